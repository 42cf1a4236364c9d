/*
 * Registers flowers, mushrooms and a water lily, and two periodic actions that spread the first
 * two. The plants come from tables and share one helper, which the lily also starts from before it
 * is reshaped into a flat box. The groups given at registration decide what spreads: `flora` leads
 * to the flower action and `mushroom` to the mushroom action. The lily has neither; its item
 * places a separate waving node on water, and that node drops the plain lily again.
 */
#include "base/flowers/flowers_package.h"

#include <string>
#include <vector>

#include "base/default/loaded_id.h"
#include "base/default/node_sounds.h"
#include "base/default/plantlike_node.h"

namespace wh::base {

namespace {

// One row makes one node: `name` is put after "flowers:" for the node and after "flowers_" for its
// picture, so the two must agree.
struct flower_row {
    const char* name;
    const char* label;
    const char* colour;  // its color_ group, which the dyes follow
    double box_top;      // node units
};

// clang-format off
const std::vector<flower_row> flower_rows = {
    {"rose", "Red Rose", "red", 5.0 / 16},
    {"tulip", "Orange Tulip", "orange", 3.0 / 16},
    {"dandelion_yellow", "Yellow Dandelion", "yellow", 4.0 / 16},
    {"chrysanthemum_green", "Green Chrysanthemum", "green", 1.0 / 16},
    {"geranium", "Blue Geranium", "blue", 2.0 / 16},
    {"viola", "Viola", "violet", -1.0 / 16},
    {"dandelion_white", "White Dandelion", "white", -2.0 / 16},
    {"tulip_black", "Black Tulip", "black", 3.0 / 16},
};

// `hp` goes to the eating handler, where a negative number hurts: the red one costs 5, the brown
// one gives 1.
struct mushroom_row {
    const char* name;
    const char* label;
    int hp;  // eaten
};

const std::vector<mushroom_row> mushroom_rows = {
    {"mushroom_red", "Red Mushroom", -5},
    {"mushroom_brown", "Brown Mushroom", 1},
};
// clang-format on

// Flowers spread in light, into the air above grass; they are choked by too many neighbours.
constexpr double flower_spread_interval_s = 13;
// With the 13 s interval, a flower gets a try about once in 300 * 13 = 3900 s on average.
constexpr int flower_spread_chance = 300;
constexpr int flowers_crowd = 3;       // within 4 nodes
constexpr int light_for_flowers = 13;  // at noon
// Mushrooms spread in the dark, next to trees.
constexpr double mushroom_spread_interval_s = 11;
// At 11 s between runs this makes about 1650 s between tries for one mushroom.
constexpr int mushroom_spread_chance = 150;
constexpr int light_for_mushrooms = 3;

// `top` is the upper side of the selection box, measured from the node's centre; the box starts at
// the floor, -0.5. A rose at 5/16 is therefore 13/16 high.
item_def plant(const translator& S, const std::string& own, const char* label, group_map groups, double top) {
    return plantlike_node({.description = S(label),
                           .picture = "flowers_" + own + ".png",
                           .groups = std::move(groups),
                           .selection = box6(-2.0 / 16, -0.5, -2.0 / 16, 2.0 / 16, top, 2.0 / 16),
                           .waving = 1,
                           .buildable_to = true});
}

void spread_flower(platform& p, const loaded_set& sand, const loaded_set& soil, node_pos pos, node n) {
    const node under = p.map.get_node(pos.below());
    // On sand a flower withers into a dry shrub.
    if (sand.has(under)) {
        // This comes before the light and crowd tests, so a flower on sand withers whatever its
        // surroundings.
        p.map.set_node(pos, "default:dry_shrub");
        return;
    }
    // The light is asked for at noon, 0.5, so the answer does not depend on the hour at which the
    // action runs. An unknown light ends the attempt.
    const std::optional<int> light = p.map.light(pos, 0.5);
    if (!light || *light < light_for_flowers) return;
    const node_pos min = pos - node_pos{4, 1, 4}, max = pos + node_pos{4, 1, 4};
    // The search box is 9 by 3 by 9 nodes and includes the flower itself. Two other plants still
    // let it spread; three others make four and stop it.
    if (int(p.map.find_nodes_in_area(min, max, {"group:flora"}).size()) > flowers_crowd) return;
    const std::vector<node_pos> room = p.map.find_nodes_in_area_under_air(min, max, {"group:soil"});
    // Without this return the random range below would run from 0 to -1.
    if (room.empty()) return;
    const node_pos seed = room[size_t(p.random.range(0, int(room.size()) - 1))].above();
    if (!soil.has(p.map.get_node(seed.below()))) return;
    const std::optional<int> seed_light = p.map.light(seed, 0.5);
    // The new place must be bright enough too, not just the parent's. Only the id is copied, so
    // other node data starts at its default.
    if (seed_light && *seed_light >= light_for_flowers) p.map.set_node(seed, node{.id = n.id});
}

void spread_mushroom(platform& p, node_pos pos, node n) {
    const std::optional<int> light = p.map.light(pos, 0.5);
    // The limit is on noon light, so a place lit by the sun does not become suitable at night.
    if (!light || *light > light_for_mushrooms) return;
    const std::optional<node_pos> to = p.map.find_node_near(pos, 1, {"air"});
    // A mushroom needs something other than air beneath it; a spot hanging in the air ends this
    // attempt without trying another.
    if (!to || p.map.get_node(to->below()).id == content_air) return;
    const std::optional<int> light_there = p.map.light(*to, 0.5);
    if (light_there && *light_there <= light_for_mushrooms) p.map.set_node(*to, node{.id = n.id});
}

}  // namespace

flowers_package::flowers_package(platform& p, const package_set&) {
    const translator S = p.translator_for("flowers");
    for (const flower_row& row : flower_rows) {
        const std::string own = row.name;
        // `flora` is what the flower action and its crowd count look for, so a flower without it
        // would neither spread nor be counted.
        p.registry.register_node("flowers:" + own, plant(S, own, row.label,
                                                         {{"snappy", 3},
                                                          {"flower", 1},
                                                          {"flora", 1},
                                                          {"attached_node", 1},
                                                          {"flammable", 1},
                                                          {std::string("color_") + row.colour, 1}},
                                                         row.box_top));
    }
    for (const mushroom_row& row : mushroom_rows) {
        const std::string own = row.name;
        // Mushrooms carry no `flora`, which keeps them out of the flower action and out of the
        // crowd count.
        item_def def = plant(
            S, own, row.label,
            {{"mushroom", 1}, {"snappy", 3}, {"attached_node", 1}, {"flammable", 1}, {"food_mushroom", 1}}, -2.0 / 16);
        def.waving = 0;
        def.on_use = p.actions.eats(row.hp);
        p.registry.register_node("flowers:" + own, std::move(def));
    }

    // The lily floats on still water: it is placed onto the water's surface.
    item_def lily = plant(S, "waterlily", "Waterlily", {{"snappy", 3}, {"flower", 1}, {"flammable", 1}}, -15.0 / 32);
    // From here on the helper's plant settings are replaced where a floating leaf differs.
    lily.drawtype = drawtype::nodebox;
    lily.tiles = {"flowers_waterlily.png", "flowers_waterlily_bottom.png"};
    lily.paramtype2 = paramtype2::facedir;
    // The leaf is 1/64 thick and lies 1/64 above the bottom of its node, just over the water
    // below.
    lily.node_box = node_box::boxes({box6(-0.5, -31.0 / 64, -0.5, 0.5, -15.0 / 32, 0.5)});
    lily.selection_box = node_box::boxes({box6(-7.0 / 16, -0.5, -7.0 / 16, 7.0 / 16, -15.0 / 32, 7.0 / 16)});
    // Needed for placing: the pointer has to stop at the water, since the handler below looks for
    // a liquid source under it.
    lily.liquids_pointable = true;
    lily.floodable = true;
    lily.buildable_to = false;
    lily.walkable = true;
    lily.drop = "flowers:waterlily";
    // The copy is taken after the drop is set and before `on_place`, so the waving node yields the
    // plain lily and has no placing handler of its own.
    item_def waving = lily;
    waving.waving = 3;
    waving.groups["not_in_creative_inventory"] = 1;
    lily.on_place = [&p](item_stack stack, player_ref placer,
                         const pointed_thing& pointed) -> std::optional<item_stack> {
        if (!pointed.is_node()) return stack;
        const node_pos above = pointed.under.above();
        // Only a source with air directly above will do. Flowing water or an occupied space
        // returns the stack untouched.
        if (p.registry.def(p.map.get_node(pointed.under).id).liquidtype != liquid_kind::source ||
            p.map.get_node(above).id != content_air)
            return stack;
        const std::string who = placer.name();
        // The node above the water is the one that changes, so its protection counts, not that of
        // the water.
        if (p.map.is_protected(above, who)) {
            p.map.record_protection_violation(above, who);
            return stack;
        }
        // The random param2 from 0 to 3 gives each lily one of four turns about the upright axis.
        p.map.set_node(above, "flowers:waterlily_waving", p.random.range(0, 3));
        if (!p.actions.is_creative_enabled(who)) stack.take(1);
        return stack;
    };
    p.registry.register_node("flowers:waterlily", std::move(lily));
    p.registry.register_node("flowers:waterlily_waving", std::move(waving));

    // The sand and soil sets are built once here and kept in the handler, so they are not resolved
    // again for every flower.
    p.node_actions.register_abm({
        .label = "Flower spread",
        .nodenames = {"group:flora"},
        .interval = flower_spread_interval_s,
        .chance = flower_spread_chance,
        .action = [&p, sand = loaded_set(p.registry, {"group:sand"}), soil = loaded_set(p.registry, {"group:soil"})](
                      node_pos pos, node n, int, int) { spread_flower(p, sand, soil, pos, n); },
    });
    p.node_actions.register_abm({
        .label = "Mushroom spread",
        .nodenames = {"group:mushroom"},
        .interval = mushroom_spread_interval_s,
        .chance = mushroom_spread_chance,
        .action = [&p](node_pos pos, node n, int, int) { spread_mushroom(p, pos, n); },
    });
}

}  // namespace wh::base
