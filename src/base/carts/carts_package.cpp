/*
 * Registers the rails from a table, each with its crafting recipe, and then the cart as a plain
 * carried item. The rails go through register_rail, the same public method other packages can use,
 * which turns a short rail_def into a full node definition.
 */
#include "base/carts/carts_package.h"

#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

struct rail_row {
    const char* name;
    const char* label;
    const char* kind;  // carts_rail_<kind>straight.png ...
    // How many rails one crafting gives.
    int yield;
    std::vector<std::vector<std::string>> recipe;
};

// These must stand above rail_rows: objects at namespace scope in one source file are initialised
// in order of definition, and the table copies these strings while it is being built.
const std::string steel = "default:steel_ingot", wd = "group:wood", stick = "group:stick";

// clang-format off
const std::vector<rail_row> rail_rows = {
    {"carts:rail", "Rail", "", 18, {{steel, "", steel}, {steel, stick, steel}, {steel, "", steel}}},
    {"carts:powerrail", "Powered Rail", "pwr", 18,
     {{steel, "default:mese_crystal", steel}, {steel, stick, steel}, {steel, "", steel}}},
    {"carts:brakerail", "Brake Rail", "brk", 18,
     {{steel, "default:coal_lump", steel}, {steel, stick, steel}, {steel, "", steel}}},
};
// clang-format on

}  // namespace

carts_package::carts_package(platform& p, const package_set&) : p_(p) {
    const translator S = p.translator_for("carts");
    for (const rail_row& row : rail_rows) {
        // Added after the shape's name: "pwr" gives "carts_rail_straightpwr.png", and the empty
        // kind gives "carts_rail_straight.png". The four tiles must keep the order that rail_def
        // names.
        const std::string k = row.kind;
        register_rail(
            row.name,
            {.description = S(row.label),
             .tiles = {"carts_rail_straight" + k + ".png", "carts_rail_curved" + k + ".png",
                       "carts_rail_t_junction" + k + ".png", "carts_rail_crossing" + k + ".png"},
             .groups = {{"dig_immediate", 2}, {"attached_node", 1}, {"rail", 1}, {"connect_to_raillike", 1}}});
        // The count is part of the output text, so the first row gives "carts:rail 18".
        p.registry.register_craft(
            shaped_recipe{.output = std::string(row.name) + " " + std::to_string(row.yield), .recipe = row.recipe});
    }
    // A craft item with no handlers of its own, so nothing here places or drives it.
    p.registry.register_craftitem(
        "carts:cart",
        {.description = S("Cart"), .inventory_image = "carts_cart_inv.png", .wield_image = "carts_cart_inv.png"});
    p.registry.register_craft(
        shaped_recipe{.output = "carts:cart", .recipe = {{steel, "", steel}, {steel, steel, steel}}});
}

// Groups come wholly from the caller and none are added here, so a rail from another package must
// bring its own, such as the ones the constructor passes.
void carts_package::register_rail(std::string_view name, rail_def def) {
    std::vector<tile> tiles(def.tiles.begin(), def.tiles.end());
    // The first tile, the straight piece, doubles as the item's picture. A rail_def without tiles
    // gets an empty picture name, and front() is not called on an empty list.
    const std::string picture = def.tiles.empty() ? "" : def.tiles.front();
    // The rail can be walked through, and its selection box is a thin plate 1/16 high, from -0.5
    // to -0.4375.
    p_.registry.register_node(name,
                              {
                                  .description = std::move(def.description),
                                  .groups = std::move(def.groups),
                                  .inventory_image = picture,
                                  .wield_image = picture,
                                  .drawtype = drawtype::raillike,
                                  .tiles = std::move(tiles),
                                  .paramtype_light = true,
                                  .sunlight_propagates = true,
                                  .walkable = false,
                                  .is_ground_content = false,
                                  .selection_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, -0.5 + 1.0 / 16, 0.5)}),
                                  .sounds = sounds::metal(),
                              });
}

}  // namespace wh::base
