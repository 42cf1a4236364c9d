// The nether portal: an obsidian doorway between the world and the realm, where ten strides
// in the realm are as many as the fast-travel factor times ten outside it.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "mods/nether/nether.h"
#include "mods/nether/portals/portal_types.h"
#include "mods/nether/realm_generator.h"

namespace wh::mods {

namespace {

constexpr double realm_reuse_distance = 8;  // nodes in the realm, either way
constexpr double world_edge = 30900;
constexpr int least_start_depth = 500, most_start_depth = 1500;

std::string shortest(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v + 0.0);
    return std::string(buf, r.ptr);
}

// Halves go up, as positions round.
int to_node(double v) { return int(std::floor(v + 0.5)); }

}  // namespace

void register_nether_portal(platform& p, portal_framework& portals, nether& pkg, const translator& S) {
    const double factor = pkg.settings().fasttravel_factor;
    const double ceiling = pkg.depth_ceiling(), floor = pkg.depth_floor();
    portaldef def{
        .title = S("Nether Portal"),
        .book_of_portals_pagetext =
            S("Construction requires 14 blocks of obsidian, which we found deep underground where water had solidified "
              "molten rock. The finished frame is four blocks wide, five blocks high, and stands vertically, like a "
              "doorway.\n\nThis opens to a truly hellish place, though for small mercies the air there is still "
              "breathable. There is an intriguing dimensional mismatch happening between this realm and ours, as "
              "after opening the second portal into it we observed that 10 strides taken in the Nether appear to be "
              "an equivalent of @1 in the natural world.\n\nThe expedition parties have found no diamonds or gold, "
              "and after an experienced search party failed to return from the trail of a missing expedition party, "
              "I must conclude this is a dangerous place.",
              {shortest(10 * factor)}),
        .shape = &traditional_shape(),
        .wormhole_node_color = 0,
        .frame_node_name = "default:obsidian",
        .is_within_realm = [floor, ceiling](node_pos pos) { return pos.y > floor && pos.y < ceiling; },
    };
    def.find_realm_anchorPos = [&p, &portals, &pkg, factor, ceiling](
                                   node_pos anchor, std::string_view player) -> std::optional<portal_anchor> {
        const int x = to_node(anchor.x / factor), z = to_node(anchor.z / factor);
        if (const auto existing =
                portals.find_nearest_working_portal("nether_portal", {x, int(ceiling) - 1, z}, realm_reuse_distance, 0))
            return portal_anchor{existing->anchor.x, existing->anchor.y, existing->anchor.z, existing->turn};
        const double start = ceiling - p.random.range(least_start_depth, most_start_depth);
        realm_generator* realm = pkg.generator();
        const double y = realm ? realm->find_nether_ground_y(x, z, start, player) : start;
        return portal_anchor{x, to_node(y), z, std::nullopt};
    };
    def.find_surface_anchorPos = [&portals, factor, ceiling](node_pos anchor,
                                                             std::string_view player) -> std::optional<portal_anchor> {
        const int x = to_node(std::clamp(anchor.x * factor, -world_edge, world_edge));
        const int z = to_node(std::clamp(anchor.z * factor, -world_edge, world_edge));
        if (const auto existing = portals.find_nearest_working_portal("nether_portal", {x, int(ceiling) + 1, z},
                                                                      realm_reuse_distance * factor, 0))
            return portal_anchor{existing->anchor.x, existing->anchor.y, existing->anchor.z, existing->turn};
        return portal_anchor{x, portals.find_surface_target_y(x, z, "nether_portal", player), z, std::nullopt};
    };
    // A short burst of sparks over the doorway.
    def.on_ignite = [&p](const portaldef& d, node_pos anchor, orientation turn) {
        const auto [p1, p2] = d.shape->get_p1_and_p2_from_anchorPos(anchor, turn);
        const vec3 centre = (p1.center() + p2.center()) / 2;
        const double scale = d.texture_scale();
        p.effects.add_particlespawner({.amount = 110,
                                       .time = 0.1,
                                       .minpos = centre - vec3{0.5, 1.2, 0.5},
                                       .maxpos = centre + vec3{0.5, 1.2, 0.5},
                                       .minvel = {-5, -1, -5},
                                       .maxvel = {5, 1, 5},
                                       .minexptime = 0.1,
                                       .maxexptime = 0.5,
                                       .minsize = 0.2 * scale,
                                       .maxsize = 0.8 * scale,
                                       .texture = d.texture_name() + "^[colorize:#F4F:alpha",
                                       .animation = d.particle_texture_animation,
                                       .glow = 8});
    };
    portals.register_portal("nether_portal", std::move(def), "nether");
}

}  // namespace wh::mods
