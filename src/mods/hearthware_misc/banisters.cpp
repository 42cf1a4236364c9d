// Banisters in four materials, each horizontal and diagonal either way; the wooden ones in
// every hue of the split palette.
#include "mods/hearthware_common/hearthware.h"
#include "mods/hearthware_misc/misc.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

// clang-format off
const std::array<hearthware_misc::banister_material, 4> hearthware_misc::banister_materials{{
    {"wood", "wood", "default_wood", "default_wood", "group:wood", "group:stick", "", ""},
    {"white_dark", "dark topped", "white_wood", "dark_wood", "group:wood", "group:stick", "dye:brown", "dye:white"},
    {"brass", "brass", "white_wood", "hearthware_generic_metal_brass.png", "technic:brass_ingot", "group:stick", "",
     "dye:white"},
    {"wrought_iron", "wrought iron", "hearthware_generic_metal_wrought_iron.png",
     "hearthware_generic_metal_wrought_iron.png", "hearthware:pole_wrought_iron", "hearthware:pole_wrought_iron", "",
     ""},
}};
// clang-format on

namespace {

// These words end the node names and the mesh file names alike, so a new one needs a matching
// hearthware_banister_ mesh. The code below treats every word except "horizontal" as a diagonal.
const char* const sides[] = {"diagonal_left", "diagonal_right", "horizontal"};
// A panel along the back edge: one cell high, or rising half a cell into the cell above.
const std::vector<sixteenths> level_panel{{-8, -8, 5, 8, 8, 8}};
// In sixteenths from the cell's centre, this runs from 4 below it to 16 above it. The cell's own
// top is at 8, so the upper 8 stand in the next cell.
const std::vector<sixteenths> rising_panel{{-8, -4, 5, 8, 16, 8}};

}  // namespace

// Three sides times four materials give twelve plain nodes. Wood alone goes on to hue variants,
// and only when tintwheel is loaded.
void hearthware_misc::register_banisters() {
    for (const char* side : sides) {
        const std::string s = side;
        const bool diagonal = s != "horizontal";
        for (const banister_material& m : banister_materials) {
            const std::string key(m.key);
            const std::string name = "banister_" + key + "_" + s;
            // Whichever way a banister leans, it drops the horizontal one of its material, so a
            // dug diagonal stacks with the pieces a player crafts.
            decor_row row{.name = name,
                          .material = decor_material::none,
                          .groups = {{"snappy", 3}},
                          .tiles = {std::string(m.tile1), std::string(m.tile2)},
                          .mesh = "hearthware_banister_" + s + ".obj",
                          .box = diagonal ? rising_panel : level_panel,
                          .image = "hearthware_banister_" + key + "_inv.png",
                          .drop = "hearthware:banister_" + key + "_horizontal"};
            if (diagonal) row.groups["not_in_creative_inventory"] = 1;
            decor_def def = hw_.piece(row, S_);
            item_def& d = def.node;
            d.description = S_("Banister for Stairs (@1, @2)", {S_(m.word), S_(diagonal ? "diagonal" : "horizontal")});
            // The lambda holds this, so the package object has to live for as long as the node can
            // be placed.
            d.on_place = [this](item_stack stack, player_ref placer, const pointed_thing& pointed) {
                return hw_.place_banister(std::move(stack), placer, pointed);
            };
            // With colorfacedir, param2 carries both the facing and the palette shade, so code
            // that writes param2 on a wooden banister must keep both parts.
            if (key == "wood") {
                d.paramtype2 = paramtype2::colorfacedir;
                d.palette = split_palette_image("grey");
                d.groups["tintw_param2_colorable"] = 1;
                if (tw_) d.on_dig = tw_->on_dig_handler();
                d.fields[std::string(palette_keys::airbrush_replacement_node)] =
                    "hearthware:banister_wood_" + s + "_grey";
            }
            // The top pieces run down the diagonal with the uprights beneath them and the dyes in
            // two opposite corners. For white_dark the rows read "group:wood,,dye:brown",
            // "group:stick,group:wood," and "dye:white,group:stick,group:wood".
            const std::vector<decor_recipe> recipes{{.grid = std::string(m.top) + ",," + std::string(m.dye1) + "/" +
                                                             std::string(m.upright) + "," + std::string(m.top) + ",/" +
                                                             std::string(m.dye2) + "," + std::string(m.upright) + "," +
                                                             std::string(m.top),
                                                     .makes = 2}};
            // Diagonals get no recipe. The row carries none either, so the output has to be named
            // on a copy here.
            if (!diagonal)
                for (const decor_recipe& r : recipes) {
                    decor_recipe named = r;
                    named.output = "hearthware:" + name;
                    hw_.register_recipes(std::vector<decor_recipe>{named});
                }
            hw_.register_decor(name, def);
            // The plain node must be registered by now, because the next step looks it up and
            // dereferences the result unchecked.
            if (key != "wood" || !tw_) continue;
            // Every hue of the split palette, each its own node that keeps its shade in param2.
            item_def coloured = *p_.registry.find("hearthware:" + name);
            // These changes touch a copy, so the plain banister keeps its own tiles and image.
            coloured.tiles = {hw_.white_wood, hw_.white_wood};
            coloured.inventory_image = "hearthware_banister_wood_colored_inv.png";
            coloured.groups["not_in_creative_inventory"] = 1;
            tw_->generate_split_palette_nodes("hearthware:" + name, coloured, "hearthware:banister_wood_horizontal",
                                              true);
        }
    }
    // This stands outside the loops so that it is registered once. Only horizontal banisters are
    // dyed by crafting.
    if (tw_)
        tw_->register_color_craft({.output = "",
                                   .palette = palette_type::split,
                                   .type = craft_kind::shapeless,
                                   .neutral_node = "hearthware:banister_wood_horizontal",
                                   .recipe = {{"NEUTRAL_NODE", "MAIN_DYE"}},
                                   .output_prefix = "hearthware:banister_wood_horizontal_"});
}

}  // namespace wh::mods
