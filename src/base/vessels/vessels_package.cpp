/*
 * Registers the vessels, their recycling recipes and the shelf that stores them. The constructor
 * walks a table of vessels, building a node, a crafting recipe and a way back to the raw material
 * from each row, then adds the fragments and the shelf. The shelf's screen, its node metadata and
 * its inventory are tied together by the screen name "vessels:shelf" and the list name "vessels",
 * which have to agree wherever they appear.
 */
#include "base/vessels/vessels_package.h"

#include <string>
#include <vector>

#include "base/default/node_sounds.h"
#include "base/default/plantlike_node.h"
#include "base/default/storage_screen.h"

namespace wh::base {

namespace {

// One vessel. The yields match the recycling recipes, so a round trip gains nothing: 5 glass make
// 10 bottles, these make 5 fragments, and those melt back into 5 glass. Likewise 5 ingots make 5
// steel bottles, and each smelts to one ingot. A higher yield would create material from nothing.
struct vessel_row {
    const char* name;
    const char* label;
    const char* material;
    int yield;
    std::vector<std::vector<std::string>> shape;  // m: the material
    bool glass;                                   // breaks into fragments
};

// clang-format off
const std::vector<vessel_row> vessel_rows = {
    {"glass_bottle", "Empty Glass Bottle", "default:glass", 10, {{"m", "", "m"}, {"m", "", "m"}, {"", "m", ""}}, true},
    {"drinking_glass", "Empty Drinking Glass", "default:glass", 14, {{"m", "", "m"}, {"m", "", "m"}, {"m", "m", "m"}},
     true},
    {"steel_bottle", "Empty Heavy Steel Bottle", "default:steel_ingot", 5,
     {{"m", "", "m"}, {"m", "", "m"}, {"", "m", ""}}, false},
};
// clang-format on

constexpr int shelf_columns = 8, shelf_rows = 2;
constexpr double shelf_burn_s = 30;

item_def vessel_node(const translator& S, const vessel_row& row) {
    return plantlike_node({.description = S(row.label),
                           .picture = "vessels_" + std::string(row.name) + ".png",
                           .groups = {{"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}},
                           .selection = box6(-0.25, -0.5, -0.25, 0.25, 0.3, 0.25),
                           .ground_content = false,
                           .sounds = row.glass ? sounds::glass() : sounds::metal()});
}

std::vector<std::vector<std::string>> recipe_of(const vessel_row& row) {
    std::vector<std::vector<std::string>> grid;
    for (const auto& line : row.shape) {
        auto& out = grid.emplace_back();
        // Any cell other than "m" becomes an empty slot, so a row can use only one material.
        for (const std::string& cell : line) out.push_back(cell == "m" ? row.material : "");
    }
    return grid;
}

// The handlers keep a reference to the platform, so it must outlive the registered node.
item_def shelf_node(platform& p, const translator& S) {
    return {
        .description = S("Vessels Shelf"),
        .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
        .tiles = {"default_wood.png", "default_wood.png", "default_wood.png", "default_wood.png", "vessels_shelf.png",
                  "vessels_shelf.png"},
        .paramtype2 = paramtype2::facedir,
        .is_ground_content = false,
        .sounds = sounds::wood(),
        .on_construct =
            [&p](node_pos pos) {
                // The metadata holds just the name of the screen; its layout comes from the
                // function registered under that name. The list gets 8 * 2 = 16 slots, the same
                // grid that function draws.
                const node_meta_ref meta = p.map.meta(pos);
                meta.set_string("formspec", "vessels:shelf");
                meta.inventory().set_size("vessels", shelf_columns * shelf_rows);
            },
        .can_dig = [&p](node_pos pos, player_ref) { return p.map.meta(pos).inventory().is_empty("vessels"); },
        .allow_metadata_inventory_put =
            [&p](node_pos, std::string_view, int, const item_stack& s, player_ref) {
                // Returns how many items may go in: the whole stack for a vessel, 0 for anything
                // else, including an item the registry doesn't know.
                const item_def* d = p.registry.find(s.name);
                return d && d->group("vessel") > 0 ? s.count : 0;
            },
    };
}

}  // namespace

vessels_package::vessels_package(platform& p, const package_set&) {
    const translator S = p.translator_for("vessels");
    for (const vessel_row& row : vessel_rows) {
        const std::string name = "vessels:" + std::string(row.name);
        p.registry.register_node(name, vessel_node(S, row));
        p.registry.register_craft(
            shaped_recipe{.output = name + " " + std::to_string(row.yield), .recipe = recipe_of(row)});
        // Glass takes two of the same vessel, so a bottle and a drinking glass don't combine. The
        // other branch always yields a steel ingot whatever the row's material, so a vessel of
        // another metal needs its own recipe.
        if (row.glass)
            p.registry.register_craft(shapeless_recipe{.output = "vessels:glass_fragments", .recipe = {name, name}});
        else
            p.registry.register_craft(cooking_recipe{.output = "default:steel_ingot", .recipe = name, .cooktime = 5});
    }
    p.registry.register_craftitem("vessels:glass_fragments", {.description = S("Glass Fragments"),
                                                              .inventory_image = "vessels_glass_fragments.png"});
    p.registry.register_craft(cooking_recipe{.output = "default:glass", .recipe = "vessels:glass_fragments"});

    p.screens.register_node_screen("vessels:shelf", [](node_pos pos, player_ref) {
        return storage_screen(pos, "vessels", shelf_columns, shelf_rows);
    });
    p.registry.register_node("vessels:shelf", shelf_node(p, S));
    // Matching by group lets the shelf be made from any mix of woods and vessels.
    const std::string wd = "group:wood", v = "group:vessel";
    p.registry.register_craft(
        shaped_recipe{.output = "vessels:shelf", .recipe = {{wd, wd, wd}, {v, v, v}, {wd, wd, wd}}});
    p.registry.register_craft(fuel_recipe{.recipe = "vessels:shelf", .burntime = shelf_burn_s});
}

}  // namespace wh::base
