// Cactus and papyrus: stalks that grow a node at a time up to a height, and come down
// together when a lower node is dug.
#include <string>
#include <vector>

#include "base/default/default_package.h"
#include "base/default/families.h"
#include "base/default/loaded_id.h"
#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

// One row drives both halves of a stalk: stalk_node reads its looks and register_stalks its
// growth. The growth action keeps its own copy of the row.
struct stalk_row {
    const char* name;
    const char* label;
    group_map groups;
    const char* grows_on;                 // the ground it grows on ("group:")
    std::vector<std::string> needs_near;  // neighbours it needs to grow
    int max_height;                       // nodes
    // Passed with chance to the block modifier: every interval, each matching node has one chance
    // in that many to act. Cactus averages 12 * 83 = 996 seconds and papyrus 14 * 71 = 994, so the
    // two grow at nearly the same pace.
    double interval_s;
    int chance;
    bool block;  // a solid column rather than a plant
    // Zero skips the light test altogether, as for papyrus.
    int light_to_grow = 0;
};

// clang-format off
const std::vector<stalk_row> stalk_rows = {
    {.name = "cactus", .label = "Cactus", .groups = {{"choppy", 3}}, .grows_on = "group:sand",
     .needs_near = {"group:sand"}, .max_height = 4, .interval_s = 12, .chance = 83, .block = true, .light_to_grow = 13},
    {.name = "papyrus", .label = "Papyrus", .groups = {{"snappy", 3}, {"flammable", 2}},
     .grows_on = "group:soil", .needs_near = {"group:water"}, .max_height = 4, .interval_s = 14, .chance = 71,
     .block = false},
};
// clang-format on

item_def stalk_node(const family_context& c, const stalk_row& row) {
    default_package& pkg = c.pkg;
    const std::string own = row.name;
    item_def def{
        .description = c.S(row.label),
        .groups = row.groups,
        .tiles = {"default_" + own + ".png"},
        .is_ground_content = false,
        .sounds = row.block ? sounds::wood() : sounds::leaves(),
        .after_dig_node = [&pkg](node_pos pos, node old, const metadata&,
                                 player_ref digger) { pkg.dig_up(pos, old, digger); },
    };
    // A block can be turned when placed, hence facedir and its own on_place. The three pictures
    // replace the single one set above and are the cactus's by name, not built from the row.
    if (row.block) {
        def.tiles = {"default_cactus_top.png", "default_cactus_top.png", "default_cactus_side.png"};
        def.paramtype2 = paramtype2::facedir;
        def.on_place = [&pkg](item_stack s, player_ref placer, const pointed_thing& pointed) {
            return pkg.rotate_and_place(std::move(s), placer, pointed);
        };
    } else {
        // A plant is drawn from one picture, which also serves in the inventory and in the hand.
        // It can be walked through, so only a selection box is given, twelve sixteenths wide.
        def.inventory_image = def.wield_image = "default_" + own + ".png";
        def.drawtype = drawtype::plantlike;
        def.paramtype_light = true;
        def.sunlight_propagates = true;
        def.walkable = false;
        def.selection_box = node_box::boxes({box6(-6.0 / 16, -0.5, -6.0 / 16, 6.0 / 16, 0.5, 6.0 / 16)});
    }
    return def;
}

// Adds a node on top of a stalk that stands on its ground and is still short.
void grow_stalk(platform& p, const stalk_row& row, const loaded_set& ground, content_id stalk, node_pos pos) {
    // The action may fire on any node of the stalk, not just its foot, so the walk down finds the
    // node that rests on the ground.
    node_pos bottom = pos;
    while (p.map.get_node(bottom.below()).id == stalk) bottom = bottom.below();
    // A stalk whose foot stands on anything else does not grow, even if the required neighbour is
    // near.
    if (!ground.has(p.map.get_node(bottom.below()))) return;
    node_pos top = pos;
    int height = 1 + (pos.y - bottom.y);
    while (p.map.get_node(top.above()).id == stalk) {
        top = top.above();
        if (++height >= row.max_height) return;
    }
    const node_pos above = top.above();
    // Growth goes into air only; water or any other node above stops it.
    if (p.map.get_node(above).id != content_air) return;
    if (row.light_to_grow > 0) {
        const std::optional<int> light = p.map.light(above);
        // Light that cannot be read counts as too dark. For cactus 12 is refused and 13 is enough.
        if (!light || *light < row.light_to_grow) return;
    }
    p.map.set_node(above, node{.id = stalk});
}

}  // namespace

void register_stalks(const family_context& c) {
    platform& p = c.p;
    for (const stalk_row& row : stalk_rows) {
        const std::string name = std::string("default:") + row.name;
        p.registry.register_node(name, stalk_node(c, row));
        // The action receives the id of the node it fired on and passes it to grow_stalk as the
        // stalk, so no name has to be looked up there.
        p.node_actions.register_abm({
            .label = std::string("Grow ") + row.name,
            .nodenames = {name},
            .neighbors = row.needs_near,
            .interval = row.interval_s,
            .chance = row.chance,
            .action = [&p, row, ground = loaded_set(p.registry, {row.grows_on})](
                          node_pos pos, node n, int, int) { grow_stalk(p, row, ground, n.id, pos); },
        });
    }
}

}  // namespace wh::base
