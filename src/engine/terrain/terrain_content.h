#pragma once
// The registered biomes, ores, decorations and schematics resolved to content ids, once
// loading has ended. Immutable after that, so worker threads may read it freely.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/terrain/value_noise.h"
#include "platform/registry.h"
#include "platform/terrain.h"

namespace wh::engine {

using biome_id = std::uint16_t;
inline constexpr biome_id no_biome = 0xFFFF;

struct biome_entry {
    std::string name;
    content_id dust, top, filler, stone, water_top, water, river_water, riverbed;
    int depth_top, depth_filler, depth_water_top, depth_riverbed;
    std::vector<content_id> cave_liquids;  // empty: caves stay air
    content_id dungeon, dungeon_alt, dungeon_stair;
    int y_min, y_max;
    double heat, humidity;
};

// Which biomes a list names: any (no list), some, or none at all (only unknown names).
struct biome_filter {
    bool any = true;
    std::vector<bool> ids;
    bool accepts(biome_id b) const { return any || (b != no_biome && b < ids.size() && ids[b]); }
    bool places_nothing() const { return !any && std::find(ids.begin(), ids.end(), true) == ids.end(); }
};

struct resolved_schematic {
    node_pos size;
    struct cell {
        content_id id;
        std::uint8_t prob, param2;
        bool force;
    };
    std::vector<cell> cells;
    std::vector<std::uint8_t> yslice_prob;
};

struct ore_entry {
    ore_def::kind kind;
    content_id ore;
    std::uint8_t param2;
    content_set wherein;
    int scarcity, num_ores, size;
    int y_min, y_max;
    std::optional<value_noise> noise;
    double threshold;
    biome_filter biomes;
};

struct decoration_entry {
    decoration_def::kind kind;
    content_set place_on;
    int sidelen;
    double fill_ratio;
    std::optional<value_noise> noise;
    biome_filter biomes;
    int y_min, y_max;
    content_set spawn_by;
    int check_offset;
    int num_spawn_by;  // -1: no condition
    bool all_floors, all_ceilings, liquid_surface, force;
    std::vector<content_id> nodes;  // simple
    int height, height_max, param2, param2_max, offset;
    std::shared_ptr<const resolved_schematic> schematic;
    unsigned flags;
    int rotation;  // quarter turns, or -1 for a random one
};

// What generation needs to know of each content id.
struct content_traits {
    std::vector<std::uint8_t> bits;
    static constexpr std::uint8_t ground = 1, liquid = 2, facedir = 4, wallmounted = 8, air = 16;
    bool has(content_id id, std::uint8_t b) const { return id < bits.size() && (bits[id] & b); }
    bool is_ground(content_id id) const { return has(id, ground); }
    bool is_liquid(content_id id) const { return has(id, liquid); }
    bool is_air(content_id id) const { return id == content_air; }
};

struct terrain_content {
    content_traits traits;
    // The base nodes, through the "mapgen_" aliases.
    content_id stone, dirt, dirt_with_grass, water, river_water, lava, cobble, mossycobble, stair_cobble, sand, gravel;
    std::vector<biome_entry> biomes;
    // Heights where some biome's range starts or ends, ascending; between two of them the
    // biomes to choose from stay the same.
    std::vector<int> biome_edges;
    std::vector<std::vector<biome_id>> biomes_between;  // one list more than there are edges
    int band_of(int y) const {
        return int(std::upper_bound(biome_edges.begin(), biome_edges.end(), y) - biome_edges.begin());
    }
    void index_biomes();
    std::vector<ore_entry> ores;
    std::vector<decoration_entry> decorations;
    int biome_index(std::string_view name) const;
};

// Resolves one schematic against the registry, with name replacements.
std::shared_ptr<const resolved_schematic> resolve_schematic(const schematic& s, const registry& items,
                                                            const std::map<std::string, std::string>& replacements);
// Quarter turns from "0", "90", "180", "270"; -1 for "random".
int rotation_turns(std::string_view rotation);

}  // namespace wh::engine
