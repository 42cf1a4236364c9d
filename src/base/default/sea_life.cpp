// Life on the sea floor: corals rooted in their skeletons, coral blocks, and kelp rooted
// in sand that reaches up through the water.
#include <string>
#include <vector>

#include "base/default/families.h"
#include "base/default/loaded_id.h"
#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

// The alive default matters for the drop: the skeleton row sets it to false and so drops itself.
struct coral_row {
    const char* name;
    const char* label;
    bool rooted;        // a plant growing out of a skeleton; else a block
    bool alive = true;  // dug, a living coral leaves its skeleton
};

// clang-format off
const std::vector<coral_row> coral_rows = {
    {"coral_green", "Green Coral", true},
    {"coral_pink", "Pink Coral", true},
    {"coral_cyan", "Cyan Coral", true},
    {"coral_brown", "Brown Coral", false},
    {"coral_orange", "Orange Coral", false},
    {"coral_skeleton", "Coral Skeleton", false, false},
};
// clang-format on

// Kelp keeps its height in param2, sixteen to a node.
constexpr int param2_a_node = 16;
// Limits for the height that is wished for. Shallow water can still give kelp of a single node.
constexpr int kelp_min_height = 4, kelp_max_height = 6;  // nodes

item_def coral_node(const family_context& c, const coral_row& row) {
    platform& p = c.p;
    const std::string own = row.name;
    // Starts as a solid block; a rooted coral then overrides what differs.
    item_def def{
        .description = c.S(row.label),
        .groups = {{"cracky", 3}, {"coral", 1}},
        .tiles = {"default_" + own + ".png"},
        .drop = row.alive ? drop_spec{"default:coral_skeleton"} : drop_spec{drops_itself{}},
        .sounds = sounds::stone(),
    };
    if (row.rooted) {
        // Replaces the whole group table, so cracky is gone and the coral digs as a snappy plant.
        def.groups = {{"snappy", 3}, {"coral", 1}};
        def.drawtype = drawtype::plantlike_rooted;
        // The node itself looks like a skeleton, and the coral's own picture moves to the special
        // tile for the part that grows above it.
        def.tiles = {"default_coral_skeleton.png"};
        def.special_tiles = {tile("default_" + own + ".png", false)};
        def.inventory_image = "default_" + own + ".png";
        def.waving = 1;
        // The first box is the skeleton's full cube, the second the plant in the space above, from
        // 0.5 to 1.5.
        def.selection_box = node_box::boxes(
            {box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5), box6(-4.0 / 16, 0.5, -4.0 / 16, 4.0 / 16, 1.5, 4.0 / 16)});
        def.node_placement_prediction = "";
        // Puts the skeleton back once the coral is gone. The skeleton's row is not rooted and has
        // no such callback, so this does not repeat itself.
        def.after_destruct = [&p](node_pos pos, node) { p.map.set_node(pos, "default:coral_skeleton"); };
    }
    return def;
}

// Kelp is planted into sand under water, as tall as the water above allows.
std::optional<item_stack> plant_kelp(platform& p, const loaded_set& sand, const loaded_set& water, item_stack stack,
                                     player_ref placer, const pointed_thing& pointed) {
    // Accepts the top face alone, since the water is counted straight up from the sand.
    if (!pointed.is_node() || pointed.above != pointed.under.above()) return stack;
    const node floor = p.map.get_node(pointed.under);
    const item_def& floor_def = p.registry.def(floor.id);
    if (floor_def.on_rightclick && !placer.controls().sneak)
        return floor_def.on_rightclick(pointed.under, floor, placer, std::move(stack), pointed);
    if (!sand.has(floor)) return stack;

    const int wanted = p.random.range(kelp_min_height, kelp_max_height);
    // Counts water nodes upward until the wish is met or something else is in the way. With 6
    // wished for and 3 nodes of water, the height is 3.
    int height = 0;
    while (height < wanted && water.has(p.map.get_node(pointed.under.above(height + 1)))) ++height;
    if (height == 0) return stack;
    const std::string who = placer.name();
    // Starts at 0 to include the sand, which is the node that gets replaced. The whole column is
    // checked before anything changes, so height 3 tests four positions and one protected node
    // refuses the planting.
    for (int y = 0; y <= height; ++y) {
        const node_pos at = pointed.under.above(y);
        if (p.map.is_protected(at, who)) {
            p.map.record_protection_violation(at, who);
            return stack;
        }
    }
    // One node stands for the whole plant: the sand is swapped and the water above is left alone.
    // Height 3 is stored as 48, and the tallest, 6, as 96.
    p.map.set_node(pointed.under, "default:sand_with_kelp", height * param2_a_node);
    // Reached after planting has gone ahead, so a refused try costs no item.
    if (!p.actions.is_creative_enabled(who)) stack.take(1);
    return stack;
}

// The sand and water sets are made once, with the definition, and kept inside the placing
// callback. Digging turns the node back into plain sand.
item_def kelp_node(const family_context& c) {
    platform& p = c.p;
    return {
        .description = c.S("Kelp"),
        .groups = {{"snappy", 3}},
        .inventory_image = "default_kelp.png",
        .wield_image = "default_kelp.png",
        .node_placement_prediction = "",
        .drawtype = drawtype::plantlike_rooted,
        .tiles = {"default_sand.png"},
        .special_tiles = {tile("default_kelp.png", false)},
        .paramtype2 = paramtype2::leveled,
        .waving = 1,
        .selection_box = node_box::boxes(
            {box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5), box6(-2.0 / 16, 0.5, -2.0 / 16, 2.0 / 16, 3.5, 2.0 / 16)}),
        .sounds = sounds::sand({.dig = {"default_dig_snappy", 0.2}, .dug = {"default_grass_footstep", 0.25}}),
        .on_place =
            [&p, sand = loaded_set(p.registry, {"group:sand"}), water = loaded_set(p.registry, {"group:water"})](
                item_stack s, player_ref placer, const pointed_thing& pointed) {
                return plant_kelp(p, sand, water, std::move(s), placer, pointed);
            },
        .after_destruct = [&p](node_pos pos, node) { p.map.set_node(pos, "default:sand"); },
    };
}

}  // namespace

// The skeleton is registered in the same loop as the corals that drop it or turn into it, so its
// name here must match the one in coral_node.
void register_sea_life(const family_context& c) {
    for (const coral_row& row : coral_rows)
        c.p.registry.register_node(std::string("default:") + row.name, coral_node(c, row));
    c.p.registry.register_node("default:sand_with_kelp", kelp_node(c));
}

}  // namespace wh::base
