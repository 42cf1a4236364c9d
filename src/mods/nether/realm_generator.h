#pragma once
// The realm generator: the engine builds rough terrain in the realm's heights from a
// placeholder biome, and the chunk pass carves caverns, a mantle and its lava seas out of it
// by one 3-D cave noise.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace wh::mods {

class nether;

// The generator's thresholds, derived in double precision as the comparisons expect.
namespace realm {
inline constexpr double tcave = 0.6;
inline constexpr int blend = 128;
inline constexpr double region_buffer_thickness = 0.2;
inline constexpr double center_region_limit = tcave - region_buffer_thickness;
inline constexpr double center_cavern_limit = center_region_limit - 0.1;
inline constexpr double surface_crust_limit = center_cavern_limit * 0.25;
inline constexpr double crust_limit = center_cavern_limit * 0.85;
inline constexpr double basalt_column_upper_limit = center_cavern_limit * 0.9;
inline constexpr double basalt_column_lower_limit = center_cavern_limit * 0.25;
inline constexpr int sea_spacing = 200;

// The cave noise that shapes the realm, squashed three to one in height; one object of it
// serves a generator's chunk pass, its ground search and the regions.
inline const noise_params np_cave{.offset = 0,
                                  .scale = 1,
                                  .spread = {384, 128, 384},
                                  .seed = 59033,
                                  .octaves = 5,
                                  .persistence = 0.7,
                                  .lacunarity = 2.0};

// The lava sea that governs height y, and how far y lies from it toward the edge of its
// influence (0 at the surface, 1 at 95 nodes above or 40 below).
struct sea_level {
    double level;
    double fraction;
};
sea_level nearest_lava_sea(double y);
}  // namespace realm

enum class realm_region { overworld, positive, positive_shell, center, center_shell, negative, negative_shell };

// The realm's parts by its cave noise, and the texts players read for them.
struct region_answer {
    realm_region region;
    std::optional<double> noise;  // none outside the realm
};

// One of the two generators, present while the realm is on.
class realm_generator {
public:
    virtual ~realm_generator() = default;
    // A y at which a portal's anchor can stand in the realm's caverns, searching down from
    // start_y; always a height.
    virtual double find_nether_ground_y(double x, double z, double start_y, std::string_view player) = 0;
    // Chunks of the realm generated in this run, those with both caverns and open mantle, and
    // those of them that got a tunnel.
    struct chunk_counts {
        int total = 0, candidates = 0, tunnels = 0;
    };
    virtual chunk_counts counts() const { return {}; }
    // Only the biome-based generator knows the realm's regions.
    virtual std::optional<region_answer> region_at(vec3) const { return std::nullopt; }
};

// The search for a cavern floor that both generators share: down from start_y, the first
// solid node under four open ones whose portal box is natural and unprotected; a refused one
// searches again from 16 under it. Without a floor, start_y (or the closed band's top).
double search_nether_ground(platform& p, const noise& cave, double floor_y, double x, double z, double start_y,
                            std::string_view player);

// The legacy generator of "v6" worlds: netherrack with caverns, glowstone, nethersand and lava
// from what the native terrain put there, without regions, mantle or lava seas.
std::unique_ptr<realm_generator> make_legacy_realm(platform& p, nether& pkg);

// The biome-based generator: moves the biomes registered so far out of the realm's heights,
// registers the realm's biome, decorations and ores, its chunk pass and "nether_whereami".
std::unique_ptr<realm_generator> make_biome_realm(platform& p, nether& pkg);

// The realm's decoration layouts, as they are registered.
enum class realm_layout_kind {
    glowstone_stalactite,
    outgrowth,
    towering_stalagmite,
    weak_trap,
    fumarole,
    fumarole_mound,
    double_fumarole
};
std::shared_ptr<const schematic> realm_layout(realm_layout_kind kind);
// A layout from its text rows: one a layer, highest first, z-columns apart by "|" and cells
// apart by spaces.
std::shared_ptr<const schematic> realm_layout_from_rows(const std::vector<std::string_view>& layers);

// The stalactites, stalagmites, lava traps and fumaroles of the realm's caverns: twelve, or
// eleven without lava decorations under the legacy generator.
void register_realm_decorations(platform& p, const nether& pkg);

// Moves every registered biome out of floor_y..ceiling_y, above when most of it lies above
// or it reaches the world's bottom, else below. Decorations and ores keep their order.
void shift_existing_biomes(terrain_service& t, double floor_y, double ceiling_y);

}  // namespace wh::mods
