/*
 * Builds the stock doors, trapdoors and fence gates from three tables while the package is
 * constructed. The constructor registers the hidden upper node, then turns each row into a
 * definition for the matching register method, which creates the items, nodes and callbacks.
 * Recipes take three routes: a door's travels inside its definition, a trapdoor's is registered
 * here beside it, and a gate's is made from its material by register_fencegate. The default and
 * circuit packages are looked up first and kept for the access check and the door nodes.
 */
#include "base/doors/doors_package.h"

#include "base/default/default_package.h"
#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

// These must stay above the tables: objects in one source file are initialised from top to bottom,
// and the rows copy these strings.
const std::string wd = "group:wood", steel = "default:steel_ingot", glass = "default:glass";

struct door_row {
    const char* name;  // door_<kind>; its item image is doors_item_<kind>.png
    const char* label;
    const char* texture;
    group_map groups;
    // A function that makes the sound set. The constructor calls it with an empty set of
    // overrides.
    node_sounds (*sound)(node_sounds);
    const char* sound_open;
    const char* sound_close;
    // Becomes is_protected, which makes place_door record an owner.
    bool locked;
    // Fills all six slots of the door's recipe, two wide and three high.
    std::string material;
};

// clang-format off
const std::vector<door_row> door_rows = {
    {"door_wood", "Wooden Door", "doors_door_wood.png",
     {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}}, sounds::wood,
     "doors_door_open", "doors_door_close", false, wd},
    {"door_steel", "Steel Door", "doors_door_steel.png", {{"cracky", 1}, {"level", 2}}, sounds::metal,
     "doors_steel_door_open", "doors_steel_door_close", true, steel},
    {"door_glass", "Glass Door", "doors_door_glass.png", {{"cracky", 3}, {"oddly_breakable_by_hand", 3}},
     sounds::glass, "doors_glass_door_open", "doors_glass_door_close", false, glass},
    {"door_obsidian_glass", "Obsidian Glass Door", "doors_door_obsidian_glass.png", {{"cracky", 3}}, sounds::glass,
     "doors_glass_door_open", "doors_glass_door_close", false, "default:obsidian_glass"},
};

struct trapdoor_row {
    const char* name;
    const char* label;
    const char* texture;
    const char* side;
    group_map groups;
    node_sounds (*sound)(node_sounds);
    bool locked;
    // Kept whole because shape and yield differ: six wood make two wooden trapdoors, four steel
    // ingots make one steel trapdoor.
    shaped_recipe recipe;
};

const std::vector<trapdoor_row> trapdoor_rows = {
    {"trapdoor", "Wooden Trapdoor", "doors_trapdoor.png", "doors_trapdoor_side.png",
     {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}}, sounds::wood, false,
     {.output = "doors:trapdoor 2", .recipe = {{wd, wd, wd}, {wd, wd, wd}}}},
    {"trapdoor_steel", "Steel Trapdoor", "doors_trapdoor_steel.png", "doors_trapdoor_steel_side.png",
     {{"cracky", 1}, {"level", 2}}, sounds::metal, true,
     {.output = "doors:trapdoor_steel", .recipe = {{steel, steel}, {steel, steel}}}},
};

struct gate_row {
    const char* wood;  // gate_<wood>
    const char* label;
    // Used as both the "choppy" and the "flammable" level, so changing it alters digging and
    // burning together.
    int hardness;
};

const std::vector<gate_row> gate_rows = {
    {"wood", "Apple Wood Fence Gate", 2},
    {"junglewood", "Jungle Wood Fence Gate", 2},
    {"pine_wood", "Pine Wood Fence Gate", 3},
    {"acacia_wood", "Acacia Wood Fence Gate", 2},
    {"aspen_wood", "Aspen Wood Fence Gate", 3},
};
// clang-format on

}  // namespace

doors_package::doors_package(platform& p, const package_set& loaded)
    : p_(p),
      S_(p.translator_for("doors")),
      default_(loaded.find_as<default_package>()),
      circuits_(find_optional<circuit_api>(loaded)) {
    register_hidden();
    for (const door_row& row : door_rows) {
        const std::string& m = row.material;
        // substr(5) cuts off "door_", so "door_wood" gets the image "doors_item_wood.png". A row's
        // name must start with that prefix; one shorter than five characters would make substr
        // throw.
        register_door(row.name, {.description = S_(row.label),
                                 .tiles = {tile(row.texture, false)},
                                 .inventory_image = "doors_item_" + std::string(row.name).substr(5) + ".png",
                                 .groups = row.groups,
                                 .sounds = row.sound({}),
                                 .sound_open = {row.sound_open},
                                 .sound_close = {row.sound_close},
                                 .is_protected = row.locked,
                                 .recipe = {{m, m}, {m, m}, {m, m}}});
    }
    for (const trapdoor_row& row : trapdoor_rows) {
        // No sounds for opening and closing are given, so register_trapdoor uses its defaults, for
        // the steel trapdoor as well.
        register_trapdoor(row.name, {.description = S_(row.label),
                                     .tile_front = row.texture,
                                     .tile_side = row.side,
                                     .inventory_image = row.texture,
                                     .groups = row.groups,
                                     .sounds = row.sound({}),
                                     .is_protected = row.locked});
        p.registry.register_craft(row.recipe);
    }
    for (const gate_row& row : gate_rows) {
        // One word yields three names: "pine_wood" gives the gate "doors:gate_pine_wood", the
        // texture "default_pine_wood.png" and the material "default:pine_wood".
        const std::string wood = row.wood;
        register_fencegate(
            "doors:gate_" + wood,
            {.description = S_(row.label),
             .texture = "default_" + wood + ".png",
             .material = "default:" + wood,
             .groups = {{"choppy", row.hardness}, {"oddly_breakable_by_hand", 2}, {"flammable", row.hardness}},
             .sounds = sounds::wood()});
    }
}

}  // namespace wh::base
