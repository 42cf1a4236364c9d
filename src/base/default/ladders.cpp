// Ladders, climbed wherever they hang.
#include <string>
#include <vector>

#include "base/default/families.h"
#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

// Registers one climbable node for each row of a table, along with its crafting recipe and, where
// it burns, a fuel recipe. The rows hold what differs between ladders: name, groups, material,
// yield and sound. Shape and behaviour are the same for all and are set in ladder_node.
struct ladder_row {
    const char* name;
    const char* label;
    group_map groups;
    const char* rung;  // what the sides and rungs are made of
    // How many ladders one crafting gives; the recipe uses up 7 pieces of the material.
    int yield;
    node_sounds (*sound)(node_sounds);
    double burns_s = 0;
};

// clang-format off
const std::vector<ladder_row> ladder_rows = {
    {.name = "ladder_wood", .label = "Wooden Ladder",
     .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 2}},
     .rung = "group:stick", .yield = 5, .sound = sounds::wood, .burns_s = 7},
    {.name = "ladder_steel", .label = "Steel Ladder", .groups = {{"cracky", 2}},
     .rung = "default:steel_ingot", .yield = 15, .sound = sounds::metal},
};
// clang-format on

constexpr double ladder_depth = 7.0 / 16;  // from the wall, node units

// One picture serves as item, wield image and tile. The selection box is a thin plate against the
// wall: from 7/16 to 8/16 of a node off the centre, so 1/16 thick.
item_def ladder_node(const family_context& c, const ladder_row& row) {
    const std::string picture = std::string("default_") + row.name + ".png";
    return {
        .description = c.S(row.label),
        .groups = row.groups,
        .inventory_image = picture,
        .wield_image = picture,
        .drawtype = drawtype::signlike,
        .tiles = {picture},
        .paramtype_light = true,
        .paramtype2 = paramtype2::wallmounted,
        .sunlight_propagates = true,
        .walkable = false,
        .climbable = true,
        .is_ground_content = false,
        .selection_box = node_box{.type = node_box::kind::wallmounted,
                                  .wall_top = {box6(-0.5, ladder_depth, -0.5, 0.5, 0.5, 0.5)},
                                  .wall_bottom = {box6(-0.5, -0.5, -0.5, 0.5, -ladder_depth, 0.5)},
                                  .wall_side = {box6(-0.5, -0.5, -0.5, -ladder_depth, 0.5, 0.5)}},
        .sounds = row.sound({}),
        .legacy_wallmounted = true,
    };
}

}  // namespace

void register_ladders(const family_context& c) {
    registry& r = c.p.registry;
    for (const ladder_row& row : ladder_rows) {
        const std::string name = std::string("default:") + row.name;
        r.register_node(name, ladder_node(c, row));
        const std::string m = row.rung;
        // The count goes into the output string, as in "default:ladder_wood 5". The grid forms an
        // H, with the two gaps above and below the middle.
        r.register_craft(shaped_recipe{.output = name + " " + std::to_string(row.yield),
                                       .recipe = {{m, "", m}, {m, m, m}, {m, "", m}}});
        // The steel row leaves the time at 0 and so gets no fuel recipe.
        if (row.burns_s > 0) r.register_craft(fuel_recipe{.recipe = name, .burntime = row.burns_s});
    }
    // The old name of the wooden ladder.
    r.register_alias("default:ladder", "default:ladder_wood");
}

}  // namespace wh::base
