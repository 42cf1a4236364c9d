// Where a far portal may stand: a box free of building and protection, a surface height found
// by probing down, and the nearest standing portal that the index knows of.
#include <algorithm>

#include "mods/nether/portals/portal_framework.h"

namespace wh::mods {

namespace {

// How far down the surface search probes, and how many probes it makes at most.
constexpr int surface_search_depth = 650;
// Steps of 16, 18, 20 and so on put probe n, counted from 0, at n*n + 15*n nodes below the start.
// The twentieth probe (n = 19) is 646 down and the next would be 700, so this count and the depth
// of 650 end the search at the same probe. Raising only one of them changes nothing.
constexpr int surface_probes = 20;
// The distance within which the default surface search reuses a portal, in x and z.
constexpr double surface_reuse_distance = 10;

}  // namespace

// Both corners are inclusive. The nodes are read as one area and judged first; protection is asked
// only once the whole box has proved natural, so a single built node answers without any
// protection call.
bool portal_framework::volume_is_natural_and_unprotected(node_pos minp, node_pos maxp, std::string_view player) {
    const voxel_area area = p_.map.read_area(minp, maxp);
    for (int z = minp.z; z <= maxp.z; ++z)
        for (int y = minp.y; y <= maxp.y; ++y)
            for (int x = minp.x; x <= maxp.x; ++x) {
                const node n = area.nodes[size_t(area.index({x, y, z}))];
                if (n.id == content_air || n.id == content_ignore || n.id == content_unknown) continue;
                const item_def& def = p_.registry.def(n.id);
                // Trees and leaves are let through by group because they need not be ground
                // content, and a wood would otherwise count as building.
                if (def.name.empty() || def.is_ground_content || def.group("tree") > 0 || def.group("leaves") > 0 ||
                    def.group("leafdecay") > 0)
                    continue;
                return false;
            }
    // Protection is asked node by node, since an area may cover just a part of the box. For the
    // circular shape that is up to 7 * 7 * 7 = 343 calls.
    for (int z = minp.z; z <= maxp.z; ++z)
        for (int y = minp.y; y <= maxp.y; ++y)
            for (int x = minp.x; x <= maxp.x; ++x)
                if (p_.map.is_protected({x, y, z}, player)) return false;
    return true;
}

bool portal_framework::volume_is_natural(node_pos minp, node_pos maxp, const char* caller_file, int caller_line,
                                         const char* caller_function) {
    // The flag belongs to the framework object and is set at the first call, so the log names the
    // first caller and stays silent about later ones.
    if (!warned_volume_is_natural_) {
        warned_volume_is_natural_ = true;
        p_.log.warning(
            "[nether] volume_is_natural() is deprecated, use volume_is_natural_and_unprotected() instead. Caller: " +
            std::string(caller_file) + ":" + std::to_string(caller_line) + " in " + caller_function);
    }
    return volume_is_natural_and_unprotected(minp, maxp);
}

// An empty or unregistered name falls back to the circular shape. Without a turn the result covers
// orientations 0 and 90 together, for callers that do not yet know how the portal will stand.
std::pair<node_pos, node_pos> portal_framework::get_schematic_volume(node_pos anchor, std::optional<orientation> turn,
                                                                     std::string_view portal_name) const {
    const portaldef* def = portal_name.empty() ? nullptr : registered(portal_name);
    const portal_shape& shape = def ? *def->shape : circular_shape();
    // The far corner is inclusive, hence size minus one. The swap of x and z does not look at the
    // shape's turns flag, so a shape that does not turn needs a schematic as wide as it is deep,
    // as the platform's 5 by 5 is.
    const auto box = [&](orientation o) {
        const node_pos minp = shape.get_schematicPos_from_anchorPos(anchor, o);
        const node_pos s = shape.schematic_size - node_pos{1, 1, 1};
        return std::pair{minp, minp + (is_turned(o) ? node_pos{s.z, s.y, s.x} : s)};
    };
    if (turn) return box(*turn);
    // For the traditional shape at anchor 0, orientation 0 spans x 0 to 3 and z -2 to 2, and
    // orientation 90 spans x -2 to 2 and z 0 to 3; the union is -2 to 3 in both.
    const auto [a1, a2] = box(orientation::deg0);
    const auto [b1, b2] = box(orientation::deg90);
    return {{std::min(a1.x, b1.x), std::min(a1.y, b1.y), std::min(a1.z, b1.z)},
            {std::max(a2.x, b2.x), std::max(a2.y, b2.y), std::max(a2.z, b2.z)}};
}

std::optional<int> portal_framework::find_surface_target_y(int target_x, int target_z, std::string_view portal_name,
                                                           std::string_view player) {
    int start = -16;
    // The start lies just under the spawn level: a level of 10 gives 9 on v7 and 8 elsewhere.
    // Without a level the search starts at -16.
    if (const auto level = p_.terrain.spawn_level(target_x, target_z))
        start = *level - (p_.terrain.mg_name() == "v7" ? 1 : 2);
    const auto [box_min, box_max] = get_schematic_volume({target_x, 0, target_z}, std::nullopt, portal_name);
    const portaldef* def = portal_name.empty() ? nullptr : registered(portal_name);
    int y = start, step = 16;
    for (int probe = 0; probe < surface_probes && y > start - surface_search_depth; ++probe) {
        if (volume_is_natural_and_unprotected(box_min.above(y), box_max.above(y), player)) return y;
        // A portal room that a player built is reused.
        if (def && is_within_portal_frame(*def, {target_x, y, target_z})) return y;
        // Each step down is two nodes longer than the one before.
        y -= step;
        step += 2;
    }
    return std::nullopt;
}

// This lookup also writes: entries whose portal no longer stands are dropped from the index on the
// way to the first one that does.
std::optional<portal_shape::placement> portal_framework::find_nearest_working_portal(std::string_view portal_name,
                                                                                     node_pos anchor,
                                                                                     double distance_limit,
                                                                                     double y_factor) {
    const portaldef* def = registered(portal_name);
    if (!def) {
        p_.log.error("find_nearest_working_portal() called with portal_name '" + std::string(portal_name) +
                     "', but no portal is registered with that name.");
        return std::nullopt;
    }
    std::vector<portal_location_info> candidates = list_closest_portals(*def, anchor, distance_limit, y_factor);
    // Entries at equal distance keep the order in which the storage listed them.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (const portal_location_info& c : candidates) {
        const orientation turn = c.turn.value_or(orientation::deg0);
        if (is_portal_at_anchorPos(*def, c.anchor, turn, true).first) return portal_shape::placement{c.anchor, turn};
        // The portal went without the framework seeing it: the hint goes too.
        remove_portal_location_info(def->name, c.anchor);
    }
    return std::nullopt;
}

std::optional<portal_anchor> portal_framework::default_surface_finder(const std::string& type, node_pos pos,
                                                                      std::string_view player) {
    // The factor 0 takes height out of the distance, but the y of 0 still counts:
    // list_closest_portals() keeps only portals on the same side of the realm test as this anchor.
    if (const auto existing = find_nearest_working_portal(type, {pos.x, 0, pos.z}, surface_reuse_distance, 0))
        return portal_anchor{existing->anchor.x, existing->anchor.y, existing->anchor.z, existing->turn};
    // When no probe fits, the anchor is still returned, with its y left empty.
    return portal_anchor{pos.x, find_surface_target_y(pos.x, pos.z, type, player), pos.z, std::nullopt};
}

}  // namespace wh::mods
