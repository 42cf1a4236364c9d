// Grasses and other small plants. A plant with several heights is one row: its first
// height is what players carry, and placing it picks a height at random.
#include <string>
#include <vector>

#include "base/default/families.h"
#include "base/default/node_sounds.h"
#include "base/default/plantlike_node.h"

namespace wh::base {

namespace {

// One row yields one node per height, or a single node when heights is 0.
struct plant_row {
    const char* name;  // <name>_1 ... <name>_<heights>, or <name> alone
    const char* label;
    group_map groups;
    int heights = 0;  // 0: a single node of that name
    double visual_scale = 1.0;
    // Each further height adds 2/16 to this, so the five grasses end at -5/16, -3/16, -1/16, 1/16
    // and 3/16.
    double box_top = -5.0 / 16;  // of the shortest, node units
    double burns_s = 0;
};

const group_map grass_groups = {{"snappy", 3}, {"flora", 1}, {"attached_node", 1}, {"grass", 1}, {"flammable", 1}};
// Carries dry_grass where the other table has grass, so a match on the grass group does not take
// in savanna grass.
const group_map dry_grass_groups = {
    {"snappy", 3}, {"flora", 1}, {"attached_node", 1}, {"dry_grass", 1}, {"flammable", 1}};

// clang-format off
const std::vector<plant_row> plant_rows = {
    {.name = "grass", .label = "Grass", .groups = grass_groups, .heights = 5, .burns_s = 2},
    {.name = "dry_grass", .label = "Savanna Grass", .groups = dry_grass_groups, .heights = 5, .burns_s = 2},
    {.name = "fern", .label = "Fern", .groups = {{"snappy", 3}, {"flammable", 3}, {"flora", 1}, {"grass", 1},
                                                   {"attached_node", 1}}, .heights = 3, .box_top = -0.25},
    {.name = "marram_grass", .label = "Marram Grass", .groups = {{"snappy", 3}, {"flammable", 3},
                                                                   {"attached_node", 1}}, .heights = 3,
     .box_top = -0.25},
    {.name = "junglegrass", .label = "Jungle Grass",
     .groups = {{"snappy", 3}, {"flora", 1}, {"attached_node", 1}, {"grass", 1}, {"junglegrass", 1},
                {"flammable", 1}},
     .visual_scale = 1.69, .box_top = 0.5, .burns_s = 3},
    {.name = "dry_shrub", .label = "Dry Shrub", .groups = {{"snappy", 3}, {"flammable", 3}, {"attached_node", 1}},
     .box_top = 4.0 / 16, .burns_s = 2},
};
// clang-format on

std::string height_name(const plant_row& row, int height) {
    // The height is ignored for a row without heights: junglegrass gives default:junglegrass,
    // while grass at height 3 gives default:grass_3.
    return "default:" + std::string(row.name) + (row.heights ? "_" + std::to_string(height) : "");
}

item_def plant_node(const family_context& c, const plant_row& row, int height) {
    const std::string own = row.heights ? std::string(row.name) + "_" + std::to_string(height) : row.name;
    const std::string picture = "default_" + own + ".png";
    // Heights count from 1, so a single node keeps box_top as it is. The cap at 0.5 stops the box
    // at the top of its own node.
    const double top = std::min(0.5, row.box_top + (height - 1) * 2.0 / 16);
    item_def def = plantlike_node({.description = c.S(row.label),
                                   .picture = picture,
                                   .groups = row.groups,
                                   .selection = box6(-6.0 / 16, -0.5, -6.0 / 16, 6.0 / 16, top, 6.0 / 16),
                                   .visual_scale = row.visual_scale,
                                   .waving = 1,
                                   .buildable_to = true});
    // Taller variants are kept out of the creative list and drop the first height, so digging any
    // of them gives back the item that players carry and that stacks with the rest.
    if (height > 1) {
        def.groups["not_in_creative_inventory"] = 1;
        def.drop = height_name(row, 1);
    }
    return def;
}

// Placing the carried height puts down any of them, so a lawn does not look mown.
void grow_randomly_when_placed(const family_context& c, const plant_row& row, item_def& first) {
    platform& p = c.p;
    // The row is copied into the callback, which outlives this call; the platform is held by
    // reference and must outlive the node definition.
    first.on_place = [&p, row](item_stack stack, player_ref placer, const pointed_thing& pointed) {
        item_stack one = stack;
        // The whole stack is renamed for the placement, not one item split off, so the leftover
        // comes back under the rolled name.
        one.name = height_name(row, p.random.range(1, row.heights));
        item_stack left = p.actions.item_place(std::move(one), placer, pointed).value_or(stack);
        // Restores the carried name. If ten default:grass_1 are placed as default:grass_4 and nine
        // come back, they become default:grass_1 again. An empty leftover is passed on untouched.
        if (!left.empty()) left.name = stack.name;
        return std::optional<item_stack>(left);
    };
}

}  // namespace

void register_plants(const family_context& c) {
    registry& r = c.p.registry;
    for (const plant_row& row : plant_rows) {
        // The lower bound of 1 lets a row with heights 0 run once, as height 1.
        for (int h = 1; h <= std::max(1, row.heights); ++h) {
            item_def def = plant_node(c, row, h);
            // Must come before the definition is moved into the registry. Single nodes keep the
            // default placing.
            if (h == 1 && row.heights > 1) grow_randomly_when_placed(c, row, def);
            r.register_node(height_name(row, h), std::move(def));
        }
        // Fuel is registered for the first height alone, the one players carry. Rows that leave
        // burns_s at 0, such as fern, get no fuel recipe.
        if (row.burns_s > 0) r.register_craft(fuel_recipe{.recipe = height_name(row, 1), .burntime = row.burns_s});
    }
}

}  // namespace wh::base
