// Grass creeps over bare dirt in daylight, and dies back to dirt under whatever shuts out
// the light.
#include <memory>

#include "base/default/families.h"
#include "base/default/loaded_id.h"

namespace wh::base {

namespace {

// Turns dirt into a covered kind and back by two independent periodic actions. One looks at plain
// dirt with something suitable beside it and picks a cover from the light, the node on top and the
// neighbours. The other looks at covered dirt and strips it when the node above shuts out light.
// Both share one set of ids, kept alive by their callbacks.
constexpr int light_to_spread = 13;
constexpr double spread_interval_s = 6;
constexpr double cover_interval_s = 8;
constexpr int spread_chance = 50;

struct grass_ids {
    loaded_id snow, dirt, dry_dirt, dry_covered;
    loaded_set grass, dry_grass;
};

void spread_onto(platform& p, const grass_ids& ids, node_pos pos) {
    const node_pos above = pos.above();
    const std::optional<int> light = p.map.light(above);
    // No light value is treated like too little light: the dirt stays as it is.
    if (!light || *light < light_to_spread) return;
    const node top = p.map.get_node(above);
    if (ids.snow.is(top)) {
        p.map.set_node(pos, "default:dirt_with_snow");
        return;
    }
    // Only the neighbour's id is copied, not its params. This comes before the plants on top, so
    // an adjoining cover wins over them.
    if (const std::optional<node_pos> from = p.map.find_node_near(pos, 1, {"group:spreading_dirt_type"})) {
        p.map.set_node(pos, node{.id = p.map.get_node(*from).id});
        return;
    }
    // Nothing spreads from beside it; a grass growing on top seeds it.
    if (ids.grass.has(top))
        p.map.set_node(pos, "default:dirt_with_grass");
    else if (ids.dry_grass.has(top))
        p.map.set_node(pos, "default:dirt_with_dry_grass");
}

void cover_over(platform& p, const grass_ids& ids, node_pos pos, node n) {
    const node top = p.map.get_node(pos.above());
    // The land above is not loaded, so nothing can be said about its light; a later round decides.
    if (top.id == content_ignore) return;
    const item_def& def = p.registry.def(top.id);
    // Liquids count as cover even when light passes through them.
    const bool lets_light_in = (def.sunlight_propagates || def.paramtype_light) && def.liquidtype == liquid_kind::none;
    if (lets_light_in) return;
    // Dry grass on dry dirt goes back to dry dirt; every other cover leaves plain dirt.
    p.map.set_node(pos, node{.id = ids.dry_covered.is(n) ? *ids.dry_dirt : *ids.dirt});
}

}  // namespace

void register_grass_spread(const family_context& c) {
    platform& p = c.p;
    registry& r = p.registry;
    auto ids = std::make_shared<const grass_ids>(grass_ids{
        .snow = loaded_id(r, "default:snow"),
        .dirt = loaded_id(r, "default:dirt"),
        .dry_dirt = loaded_id(r, "default:dry_dirt"),
        .dry_covered = loaded_id(r, "default:dry_dirt_with_dry_grass"),
        .grass = loaded_set(r, {"group:grass"}),
        .dry_grass = loaded_set(r, {"group:dry_grass"}),
    });
    // At one chance in 50 every 6 s, a suitable dirt node waits about 300 s on average.
    p.node_actions.register_abm({
        .label = "Grass spread",
        .nodenames = {"default:dirt"},
        .neighbors = {"air", "group:grass", "group:dry_grass", "default:snow"},
        .interval = spread_interval_s,
        .chance = spread_chance,
        .catch_up = false,
        .action = [&p, ids](node_pos pos, node, int, int) { spread_onto(p, *ids, pos); },
    });
    p.node_actions.register_abm({
        .label = "Grass covered",
        .nodenames = {"group:spreading_dirt_type", "default:dry_dirt_with_dry_grass"},
        .interval = cover_interval_s,
        .chance = spread_chance,
        .catch_up = false,
        .action = [&p, ids](node_pos pos, node n, int, int) { cover_over(p, *ids, pos, n); },
    });
}

}  // namespace wh::base
