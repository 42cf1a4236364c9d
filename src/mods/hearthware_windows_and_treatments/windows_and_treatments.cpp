// Windows, blinds, rods, the flowerbox and stained glass as rows; curtains and shutters on
// the wall-mounted palette, and the conversion of their one-colour forebears.
#include "mods/hearthware_windows_and_treatments/windows_and_treatments.h"

#include "mods/hearthware_common/hearthware.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

namespace {
// clang-format off

const group_map glassy{{"snappy", 3}, {"dig_glass", 2}};
// A pane one sixteenth thick, then the bottom, top, left and right bars of the frame. The bars are
// two sixteenths deep, so they stand out half a sixteenth on either side of the glass.
const std::vector<sixteenths> pane_in_frame{{-8, -8, -0.5, 8, 8, 0.5}, {-8, -8, -1, 8, -7, 1}, {-8, 7, -1, 8, 8, 1},
                                            {-8, -8, -1, -7, 8, 1}, {7, -8, -1, 8, 8, 1}};
// The five boxes of pane_in_frame again, plus an upright and a level bar, each one sixteenth wide,
// that cross at the cell's centre. A change to the frame has to be made in both lists.
const std::vector<sixteenths> pane_crossed{{-8, -8, -0.5, 8, 8, 0.5}, {-8, -8, -1, 8, -7, 1}, {-8, 7, -1, 8, 8, 1},
                                           {-8, -8, -1, -7, 8, 1}, {7, -8, -1, 8, 8, 1}, {-0.5, -8, -1, 0.5, 8, 1},
                                           {-8, -0.5, -1, 8, 0.5, 1}};
// One box with the outer bounds of both frames, so that pointing at a window outlines a single
// slab and not each bar.
const std::vector<sixteenths> window_select{{-8, -8, -1, 8, 8, 1}};
// The rod runs the full width along the cell's bottom edge, from z 6 to 7; two small brackets fill
// the last sixteenth, from 7 to 8, to the cell's side.
const std::vector<sixteenths> rod{{-8, -8, 6, 8, -7, 7}, {-6, -8, 7, -5, -7, 8}, {5, -8, 7, 6, -7, 8}};
// The box takes the upper quarter of the cell, y 4 to 8, and two brackets reach down from it to y
// 1 against the side at z 8.
const std::vector<sixteenths> flowerbox{{-7, 4, 2, 7, 8, 8}, {-5, 1, 7, -4, 4, 8}, {4, 1, 7, 5, 4, 8}};
// Half a sixteenth thick, flat against the side at z 8.
const std::vector<sixteenths> stained{{-8, -8, 7.5, 8, 8, 8}};

// `word` goes into both the node name and the image name: "brass" gives curtainrod_brass and
// hearthware_curtainrod_brass_inv.png. `label` is only the material, because register_pieces puts
// it into the full description. The name's prefix is what that method tests for, so the two must
// change together.
decor_row rod_row(const char* word, const char* label, std::string tile, std::string recipe) {
    return {.name = std::string("curtainrod_") + word, .label = label, .groups = glassy, .tiles = {std::move(tile)},
            .box = rod, .image = std::string("hearthware_curtainrod_") + word + "_inv.png",
            .recipes = {{std::move(recipe), 3}}};
}

// These rows are filled from glassy and the box lists during static initialisation, which runs
// from top to bottom within one source file, so those have to stay above this table.
const decor_row pieces[] = {
    {.name = "window_quartered", .label = "Window (quartered)", .groups = glassy,
     .tiles = {"hearthware_window_sides.png", "hearthware_window_sides.png", "hearthware_window_sides.png",
               "hearthware_window_sides.png", "hearthware_window_quartered.png", "hearthware_window_quartered.png"},
     .box = pane_crossed, .select = window_select, .alpha = texture_alpha::blend,
     .recipes = {{"dye_white,group:stick,group:stick,hearthware:window_plain", 1, "", true}}},
    {.name = "window_plain", .label = "Window (plain)", .groups = glassy,
     .tiles = {"hearthware_window_sides.png", "hearthware_window_sides.png", "hearthware_window_sides.png",
               "hearthware_window_sides.png", "hearthware_window_frame.png", "hearthware_window_frame.png"},
     .box = pane_in_frame, .select = window_select, .alpha = texture_alpha::blend,
     .recipes = {{"dye_white,dye_white,dye_white,dye_white,building_blocks:woodglass", 8, "", true}}},
    {.name = "blinds_thick", .label = "Window Blinds (thick)", .groups = glassy,
     .tiles = {"hearthware_windowblind_strings.png", "hearthware_windowblinds.png"},
     .mesh = "hearthware_windowblind_thick.obj", .select = {{-8, -8, 5, 8, 8, 8}},
     .image = "hearthware_windowblind_thick_inv.png", .walkable = false,
     .recipes = {{"group:stick,plastic_sheet,group:stick/farming:string,plastic_strip,plastic_strip/"
                  ",plastic_strip,plastic_strip"}}},
    {.name = "blinds_thin", .label = "Window Blinds (thin)", .groups = glassy,
     .tiles = {"hearthware_windowblind_strings.png", "hearthware_windowblinds.png"},
     .mesh = "hearthware_windowblind_thin.obj", .select = {{-8, -8, 6, 8, 8, 8}},
     .image = "hearthware_windowblind_thin_inv.png", .walkable = false,
     .recipes = {{"group:stick,plastic_sheet,group:stick/farming:string,plastic_strip,/,plastic_strip,"}}},
    rod_row("brass", "brass", "hearthware_generic_metal_brass.png",
            "hearthware:pole_brass,hearthware:pole_brass,hearthware:pole_brass"),
    rod_row("wrought_iron", "wrought iron", "hearthware_generic_metal_wrought_iron.png",
            "hearthware:pole_wrought_iron,hearthware:pole_wrought_iron,hearthware:pole_wrought_iron"),
    rod_row("wood", "wood", "default_wood", "group:stick,group:stick,group:stick"),
    {.name = "window_flowerbox", .label = "Window flowerbox", .groups = {{"snappy", 3}, {"dig_wood", 2}},
     .tiles = {"hearthware_flowerbox_top.png", "hearthware_flowerbox_bottom.png", "hearthware_flowerbox_sides.png"},
     .box = flowerbox, .image = "hearthware_flowerbox_inv.png", .alpha = texture_alpha::clip,
     .recipes = {{"hearthware:roof_tile_terracotta,dirt,hearthware:roof_tile_terracotta/"
                  ",hearthware:roof_tile_terracotta,"}}},
    {.name = "stained_glass", .label = "Stained Glass", .groups = glassy, .tiles = {"hearthware_stained_glass.png"},
     .box = stained, .image = "hearthware_stained_glass.png", .alpha = texture_alpha::blend, .light = 3,
     .recipes = {{",dye:blue,/dye:red,default:glass,dye:green/,dye:yellow,", 8},
                 {",dye:blue,/dye:red,xpanes:pane_flat,dye:green/,dye:yellow,", 3},
                 {",dye:blue,/dye:red,cottages:glass_pane_side,dye:green/,dye:yellow,", 2},
                 {",dye:blue,/dye:red,cottages:glass_pane,dye:green/,dye:yellow,", 2}}},
};

// Left is the ending of the old node's name, right the colour it becomes: the old mahogany shutter
// turns dark_red and the old red one medium_red. The left words must stay as they are, since nodes
// in existing worlds carry them.
const std::pair<const char*, const char*> shutter_colours[] = {
    {"mahogany", "dark_red"}, {"red", "medium_red"}, {"yellow", "yellow"}, {"forest_green", "dark_green"},
    {"light_blue", "medium_cyan"}, {"violet", "violet"}, {"black", "black"}, {"dark_grey", "dark_grey"},
    {"grey", "grey"}, {"white", "white"}};
// One word is enough here, because convert_old_nodes derives the new colour from the old one.
const char* const curtain_colours[] = {"red", "green", "blue", "white", "pink", "violet"};

// clang-format on
}  // namespace

// hearthware is required and dereferenced at once, while tintwheel may be absent: tw_ is then
// null, and each use of it below is guarded.
hearthware_windows_and_treatments::hearthware_windows_and_treatments(platform& p, const package_set& loaded)
    : p_(p),
      hw_(*loaded.find_as<hearthware>()),
      tw_(loaded.find_as<tintwheel>()),
      S_(p.translator_for("hearthware_windows_and_treatments")) {
    // The names are put together just as in convert_old_nodes, from the same table, so a colour
    // added there reaches both places.
    for (const auto& [old, now] : shutter_colours)
        old_shutter_nodes.push_back("hearthware:shutter_" + std::string(old));
    // Each colour had a closed and an open node, so six colours give twelve names, the two forms
    // of a colour side by side.
    for (const char* c : curtain_colours) {
        old_static_curtain_nodes.push_back("hearthware:curtain_" + std::string(c));
        old_static_curtain_nodes.push_back("hearthware:curtain_open_" + std::string(c));
    }
    register_pieces();
    register_curtains();
    register_shutters();
    convert_old_nodes();
}

void hearthware_windows_and_treatments::register_pieces() {
    for (const decor_row& row : pieces) {
        decor_def def = hw_.piece(row, S_);
        // A rod's row holds only its material, so the description made from it is replaced:
        // "brass" becomes "Curtain Rod (brass)". The material is translated by itself before it
        // goes into the phrase. This has to come before the definition is moved into
        // register_decor.
        if (row.name.starts_with("curtainrod_")) def.node.description = S_("Curtain Rod (@1)", {S_(row.label)});
        hw_.register_decor(row.name, std::move(def));
    }
}

void hearthware_windows_and_treatments::register_curtains() {
    // Builds either form from one description, so the two differ only in name, label, picture,
    // recipes and creative listing. It captures by reference, which holds because it is called
    // only within this method.
    auto curtain = [&](bool open) {
        decor_row row{.name = open ? "curtain_open" : "curtain_closed",
                      .label = open ? "Curtains (open)" : "Curtains",
                      .groups = {{"snappy", 3}, {"tintw_param2_colorable", 1}, {"dig_glass", 2}},
                      .tiles = {open ? "hearthware_curtain_open.png" : "hearthware_curtain.png"},
                      .palette = palette_type::wallmounted,
                      .drawn = drawtype::signlike,
                      .image = open ? "hearthware_curtain_open.png" : "hearthware_curtain.png",
                      .alpha = texture_alpha::blend,
                      .walkable = false};
        // Only the open form can be crafted from wool; the closed one is kept out of the creative
        // inventory and is reached by switching an open curtain.
        if (open)
            row.recipes = {{"wool_white/wool_white/wool_white", 4}, {"cottages:wool/cottages:wool/cottages:wool", 4}};
        else
            row.groups["not_in_creative_inventory"] = 1;
        decor_def def = hw_.piece(row, S_);
        // The row gives no box of its own, so the selection is set on the finished definition, as
        // a plate that goes with the wall-mounted param2.
        def.node.selection_box = nodebox::wall_plate();
        if (tw_) def.node.after_place_node = tw_->fix_rotation_handler();
        return def;
    };
    // Set anew each time: colour and wall stay in param2, the metadata goes.
    hw_.register_pair("curtain_closed", curtain(false), "curtain_open", curtain(true), {});
    // The pair is already registered by now, so without tintwheel there are still curtains, only
    // no dye recipes for them.
    if (!tw_) return;
    // Output and neutral node are the same name, so dyeing a closed curtain gives a closed one and
    // dyeing an open curtain an open one.
    for (const char* name : {"hearthware:curtain_closed", "hearthware:curtain_open"})
        tw_->register_color_craft({.output = name,
                                   .palette = palette_type::wallmounted,
                                   .type = craft_kind::shapeless,
                                   .neutral_node = name,
                                   .recipe = {{"NEUTRAL_NODE", "MAIN_DYE"}}});
}

void hearthware_windows_and_treatments::register_shutters() {
    // These boxes are in whole cells, unlike the sixteenths used above: 0.4375 is 7/16, so the
    // plate is one sixteenth thick. There is one box each for ceiling, floor and wall, and the
    // wall box lies at negative x.
    node_box plate{.type = node_box::kind::wallmounted};
    plate.wall_top = {box6(-0.5, 0.4375, -0.5, 0.5, 0.5, 0.5)};
    plate.wall_bottom = {box6(-0.5, -0.5, -0.5, 0.5, -0.4375, 0.5)};
    plate.wall_side = {box6(-0.5, -0.5, -0.5, -0.4375, 0.5, 0.5)};
    // Two nodes share the mesh and the palette. The plain shutter is the one that is crafted, and
    // the coloured one, hidden from the creative inventory, shows the colour in its param2.
    for (bool coloured : {false, true}) {
        decor_row row{.name = coloured ? "shutter_colored" : "shutter",
                      .label = "Wooden Shutter",
                      .groups = {{"snappy", 3}, {"tintw_param2_colorable", 1}, {"dig_wood", 2}},
                      // The plain shutter's own brown wins over whatever colour its param2 holds.
                      .tiles = {coloured ? tile("hearthware_window_shutter.png")
                                         : tinted("hearthware_window_shutter.png", 0xffa87034)},
                      .palette = palette_type::wallmounted,
                      .mesh = "hearthware_window_shutter.obj",
                      .image = coloured ? "hearthware_window_shutter_inv.png"
                                        : "hearthware_window_shutter_inv.png^[colorize:#a87034:150",
                      .wield = true};
        if (coloured) row.groups["not_in_creative_inventory"] = 1;
        if (!coloured) row.recipes = {{"group:stick,group:stick/group:stick,group:stick/group:stick,group:stick", 2}};
        decor_def def = hw_.piece(row, S_);
        // Set on the definition after piece() has built it, since the row carries a mesh but no
        // selection box.
        def.node.selection_box = plate;
        if (tw_) def.node.after_place_node = tw_->fix_rotation_handler();
        // Painting has to exchange the plain shutter for the coloured node, because the plain
        // one's fixed tint would hide a new colour in param2. The coloured node needs no such
        // entry.
        if (!coloured)
            def.node.fields[std::string(palette_keys::airbrush_replacement_node)] = "hearthware:shutter_colored";
        hw_.register_decor(row.name, std::move(def));
    }
    p_.registry.register_alias("hearthware:shutter_purple", "hearthware:shutter_violet");
    // The fuel recipe below names shutter_oak, which this alias leads to the plain shutter.
    p_.registry.register_alias("hearthware:shutter_oak", "hearthware:shutter");
    p_.registry.register_craft(fuel_recipe{.recipe = "hearthware:shutter_oak", .burntime = 30});
    // Here output and neutral node differ, unlike the curtains: dye turns the plain shutter into
    // the coloured node, the one that can show the result.
    if (tw_)
        tw_->register_color_craft({.output = "hearthware:shutter_colored",
                                   .palette = palette_type::wallmounted,
                                   .type = craft_kind::shapeless,
                                   .neutral_node = "hearthware:shutter",
                                   .recipe = {{"NEUTRAL_NODE", "MAIN_DYE"}}});
}

// Describes two conversions and hands each to hearthware. They are kept apart because a conversion
// has a single facing rule for all its old nodes, and shutters use `whole` where curtains use
// `wall`.
void hearthware_windows_and_treatments::convert_old_nodes() {
    colour_conversion shutters{.label = "Convert shutter static nodes to use param2 color",
                               .name = "hearthware:convert_shutters",
                               .palette = palette_type::wallmounted,
                               .facing = old_facing::whole};
    // All ten old shutters become one node and differ only in colour:
    // hearthware:shutter_forest_green turns into shutter_colored with dark_green.
    for (const auto& [old, now] : shutter_colours)
        shutters.olds.push_back(
            {.name = "hearthware:shutter_" + std::string(old), .into = "hearthware:shutter_colored", .colour = now});
    hw_.convert_colours(std::move(shutters));

    colour_conversion curtains{.label = "Convert static curtain nodes to use param2 color",
                               .name = "hearthware:convert_curtains",
                               .palette = palette_type::wallmounted,
                               .facing = old_facing::wall};
    for (const char* c : curtain_colours) {
        // White keeps its name and the others take the medium shade, so red becomes medium_red.
        // Violet becomes medium_violet here, while the violet shutter stays plain violet.
        const std::string colour = c, now = colour == "white" ? colour : "medium_" + colour;
        // The closed and open forms are listed separately, so that a converted curtain stays as it
        // was: curtain_red becomes curtain_closed and curtain_open_red becomes curtain_open, both
        // in medium_red.
        curtains.olds.push_back(
            {.name = "hearthware:curtain_" + colour, .into = "hearthware:curtain_closed", .colour = now});
        curtains.olds.push_back(
            {.name = "hearthware:curtain_open_" + colour, .into = "hearthware:curtain_open", .colour = now});
    }
    hw_.convert_colours(std::move(curtains));
}

}  // namespace wh::mods
