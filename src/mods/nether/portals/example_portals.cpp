// Two portals that show what the framework allows without the realm: an ice platform that
// lifts its traveller to the floating lands, and a ring of tin that sends them along the
// surface, a fixed way along a curve that covers the whole world.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "mods/nether/portals/portal_types.h"
#include "mods/nether/portals/space_filling_curves.h"

namespace wh::mods {

namespace {

// The floating lands of the "v7" terrain.
constexpr double default_floatland_level = 1280;
constexpr double floatland_margin = 200;  // what lies this far below the level counts as up there
constexpr int arrival_above_level = 2;
constexpr double floatlands_reuse_distance = 10;

// The surface portal's curve over the world.
constexpr int curve_cells = 512;                           // a side; a power of 2
constexpr int covered_half_width = 30000;                  // nodes round the origin
constexpr int cell_size = 118;                             // ceil(2 * 30000 / 512)
constexpr int travel_cells = 26;                           // along the curve, a journey
constexpr int surface_reuse_distance = cell_size / 2 - 5;  // 54
constexpr int placement_attempts = 15;

double number_or(std::optional<std::string> text, double fallback) {
    if (!text) return fallback;
    double v = fallback;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
    return ec == std::errc{} ? v : fallback;
}

struct floatlands {
    double level = default_floatland_level;
    bool enabled = false;
};

floatlands read_floatlands(platform& p) {
    floatlands f;
    if (p.terrain.mg_name() != "v7") return f;
    f.level = number_or(p.settings.get("mgv7_floatland_level"), default_floatland_level);
    const std::string flags = p.settings.get_or("mgv7_spflags", "");
    f.enabled = flags.find("floatlands") != std::string::npos && flags.find("nofloatlands") == std::string::npos;
    return f;
}

void register_floatlands_portal(platform& p, portal_framework& portals, const translator& S) {
    const floatlands lands = read_floatlands(p);
    const std::string flavour =
        lands.enabled ? "\n\n\t" + S("Above the clouds a land of hills and forests floats on nothing; its edges drop "
                                     "perilously back down to sea level, and nobody knows how far it reaches.")
                      : std::string();
    portaldef def{
        .title = S("Floatlands Portal"),
        .book_of_portals_pagetext =
            S("Requiring 21 blocks of ice, this portal frame is built as a 3 by 3 platform with walls, like a bowl: "
              "two blocks high, and five blocks wide at its widest in both directions.\n\nIt looks like a small "
              "pool to step into, and stepping in lands one at a tremendous altitude.@1",
              {flavour}),
        .shape = &platform_shape(),
        .wormhole_node_color = 7,
        .frame_node_name = "default:ice",
        .particle_texture =
            animated_texture{"nether_particle_anim1.png", {.frame_w = 7, .frame_h = 7, .length = 1}, 1.5},
        .is_within_realm = [level = lands.level](node_pos pos) { return pos.y > level - floatland_margin; },
    };
    // No terrain is asked: the portal built up there brings its own floor of ice.
    def.find_realm_anchorPos = [&portals, level = lands.level](node_pos anchor,
                                                               std::string_view) -> std::optional<portal_anchor> {
        // A level between nodes rounds as positions do.
        const node_pos up{anchor.x, int(std::floor(level + arrival_above_level + 0.5)), anchor.z};
        if (const auto existing =
                portals.find_nearest_working_portal("floatlands_portal", up, floatlands_reuse_distance, 0))
            return portal_anchor{existing->anchor.x, existing->anchor.y, existing->anchor.z, existing->turn};
        return portal_anchor{up.x, up.y, up.z, std::nullopt};
    };
    portals.register_portal("floatlands_portal", std::move(def), "nether");
}

// Where a surface portal leads: 26 cells along the curve from the cell it stands in, at a
// place there that every portal aimed at that cell of that world tries in the same order.
std::optional<portal_anchor> surface_destination(platform& p, portal_framework& portals, node_pos anchor,
                                                 std::string_view player) {
    const int x = std::clamp(anchor.x, -covered_half_width, covered_half_width) + covered_half_width;
    const int z = std::clamp(anchor.z, -covered_half_width, covered_half_width) + covered_half_width;
    const int from_x = int(std::floor(double(x) / cell_size + 0.5)),
              from_z = int(std::floor(double(z) / cell_size + 0.5));
    const long long cells = (long long)curve_cells * curve_cells;
    const long long along = (get_moore_distance(curve_cells, from_x, from_z) + travel_cells) % cells;
    const auto [cx, cz] = get_moore_coords(curve_cells, along);
    const int target_x = cx * cell_size - covered_half_width, target_z = cz * cell_size - covered_half_width;
    if (const auto existing =
            portals.find_nearest_working_portal("surface_portal", {target_x, 0, target_z}, surface_reuse_distance, 0))
        return portal_anchor{existing->anchor.x, existing->anchor.y, existing->anchor.z, existing->turn};
    // The cell's seed, in wrapping arithmetic.
    seeded_random rng(std::uint64_t(cx) * 65732u + std::uint64_t(cz) * 729u + 3u * p.terrain.seed());
    const auto draw = [&rng] {
        const double r = (rng.range(-surface_reuse_distance, surface_reuse_distance) +
                          rng.range(-surface_reuse_distance, surface_reuse_distance)) /
                         2.0;
        return int(std::floor(r + 0.5));
    };
    int dx = 0, dz = 0;
    for (int attempt = 0; attempt < placement_attempts; ++attempt) {
        dx = draw();
        dz = draw();
        if (p.terrain.spawn_level(target_x + dx, target_z + dz)) break;
    }
    const int at_x = target_x + dx, at_z = target_z + dz;
    return portal_anchor{at_x, portals.find_surface_target_y(at_x, at_z, "surface_portal", player), at_z, std::nullopt};
}

void register_surface_portal(platform& p, portal_framework& portals, const translator& S) {
    portaldef def{
        .title = S("Surface Portal"),
        .book_of_portals_pagetext =
            S("Requiring 16 blocks of tin set in a circle, seven blocks wide and seven high, this frame stands "
              "upright like a doorway.\n\nThese portals travel a distance along the ground, and always link back up "
              "to the surface, even when built deep underground.\n\nThey favour one direction: the exit links back "
              "only while the portal stays open, and reopening it from the exit leads to a new destination further "
              "along.\n\nMy companion Tamsin would step through every ring we found, and one day she did not come "
              "back. I like to think she is still out there, following the chain."),
        .shape = &circular_shape(),
        .wormhole_node_name = "nether:portal_alt",
        .wormhole_node_color = 4,
        .frame_node_name = "default:tinblock",
        .is_within_realm = [](node_pos) { return true; },
    };
    def.find_realm_anchorPos = [&p](node_pos, std::string_view) -> std::optional<portal_anchor> {
        p.log.error("find_realm_anchorPos called for surface portal");
        return portal_anchor{0, 0, 0, std::nullopt};
    };
    def.find_surface_anchorPos = [&p, &portals](node_pos anchor, std::string_view player) {
        return surface_destination(p, portals, anchor, player);
    };
    portals.register_portal("surface_portal", std::move(def), "nether");
}

}  // namespace

void register_example_portals(platform& p, portal_framework& portals, const translator& S) {
    if (p.settings.get_bool("nether_enable_portal_example_floatlands", false))
        register_floatlands_portal(p, portals, S);
    if (p.settings.get_bool("nether_enable_portal_example_surfacetravel", false))
        register_surface_portal(p, portals, S);
}

}  // namespace wh::mods
