// The bathroom package's load: the palette tiles, the fittings, the plumbing (plumbing.cpp),
// then the old names. None of the fittings tests protection or what the player holds.
#include "mods/hearthware_bathroom/bathroom.h"

#include "mods/hearthware_common/hearthware.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

namespace {

constexpr double flush_hearing_distance = 5;
const std::string marble = "building_blocks_marble.png", bright = "hearthware_generic_metal_bright.png";
const std::string table = "hearthware:glass_table_small_round",
                  inside = "hearthware_bathtub_clawfoot_bottom_inside.png";
const tile grey_metal = tinted("hearthware_generic_metal.png", color_med_grey);
const auto stone = decor_material::stone;
// The tub's body reaches one cell to the placer's right.
const std::vector<sixteenths> tub_body{{-7, -1, -8, 23, 8, -7}, {-7, -1, 7, 23, 8, 8},    {-8, 3, -7, -7, 8, 7},
                                       {23, -1, -7, 24, 8, 7},  {-5, -5, -7, -2, -1, 7},  {22, -5, -7, 23, -1, 7},
                                       {-2, -5, 6, 22, -1, 7},  {-2, -5, -7, 22, -1, -6}, {-2, -8, -6, 22, -5, 6},
                                       {-7, -1, -7, -5, 3, 7}};
const std::vector<sixteenths> toilet_body{{-6, -8, -8, 6, 1, 8}, {-6, -8, 4, 6, 9, 8}},
    toilet_all{{-6, -8, -8, 6, 9, 8}};
const std::string tub_recipe = ",,/group:marble,,group:marble/steel_ingot,group:marble,steel_ingot";
const std::string sticks = "group:stick,glass_block,group:stick";

// clang-format off
const decor_row pieces[] = {
    {.name = "towel_rod", .label = "Towel rod with towel", .material = decor_material::cloth,
     .tiles = {"hearthware_generic_terrycloth.png", "default_wood"}, .mesh = "hearthware_towel_rod.obj",
     .select = {{-6, -5, 4, 6, 6, 8}}, .image = "hearthware_towel_rod_inv.png", .walkable = false,
     .recipes = {{"group:wood,group:stick,group:wood/,building_blocks:terrycloth_towel,"}}},
    {.name = "toilet_paper", .label = "Toilet paper", .material = decor_material::paper,
     .tiles = {"hearthware_generic_quilted_paper.png", "default_wood"}, .mesh = "hearthware_toilet_paper.obj",
     .select = {{-4, 2, 1, 3, 7, 8}}, .image = "hearthware_toilet_paper_inv.png", .walkable = false,
     .recipes = {{",paper,paper/group:wood,group:stick,paper/,paper,paper"}}},
    {.name = "bathtub_clawfoot_brass_taps", .label = "Bathtub, clawfoot, with brass taps", .material = stone,
     .tiles = {grey_metal, bright, bright, "hearthware_generic_metal_brass.png", marble, inside},
     .mesh = "hearthware_bathtub_clawfoot.obj", .box = tub_body, .select = {{-8, -8, -8, 24, 5, 8}},
     .recipes = {{"hearthware:taps_brass" + tub_recipe}}},
    {.name = "bathtub_clawfoot_chrome_taps", .label = "Bathtub, clawfoot, with chrome taps", .material = stone,
     .tiles = {grey_metal, bright, bright, bright, marble, inside},
     .mesh = "hearthware_bathtub_clawfoot.obj", .box = tub_body, .select = {{-8, -8, -8, 24, 5, 8}},
     .recipes = {{"hearthware:taps" + tub_recipe}}},
    {.name = "bathroom_set", .label = "Bathroom sundries set", .material = decor_material::glass,
     .tiles = {"hearthware_bathroom_set_mirror.png", "hearthware_bathroom_set_tray.png",
               "hearthware_bathroom_set_toothbrush.png", "hearthware_bathroom_set_cup.png",
               "hearthware_bathroom_set_toothpaste.png"},
     .mesh = "hearthware_bathroom_set.obj", .select = {{-8, -8, 1, 8, 8, 8}}, .image = "hearthware_bathroom_set_inv.png",
     .walkable = false,
     .recipes = {{"," + table + ",/plastic_sheet," + table + ",plastic_sheet/group:stick,plastic_sheet,group:stick"}}},
};
const decor_row cabinet{.name = "medicine_cabinet", .label = "Medicine cabinet", .material = decor_material::glass,
    .tiles = {"default_wood", "hearthware_medicine_cabinet_mirror.png"}, .mesh = "hearthware_medicine_cabinet.obj",
    .select = {{-5, -3, 5, 5, 8, 8}}, .image = "hearthware_medicine_cabinet_inv.png", .walkable = false,
    .storage = 6, .infotext = "Medicine cabinet", .recipes = {{sticks + "/" + sticks + "/" + sticks}}};
// The open cabinet carries none of the storage callbacks: moves made while it stands open are
// not logged.
const decor_row cabinet_opened{.name = "medicine_cabinet_open", .material = decor_material::glass,
    .groups = {{"not_in_creative_inventory", 1}},
    .tiles = {"default_wood", "hearthware_medicine_cabinet_mirror.png", "hearthware_medicine_cabinet_inside.png"},
    .mesh = "hearthware_medicine_cabinet_open.obj", .select = {{-5, -3, -4, 5, 8, 8}}, .walkable = false,
    .drop = "hearthware:medicine_cabinet"};
const decor_row toilet{.name = "toilet", .label = "Toilet", .material = stone,
    .tiles = {marble, marble, marble, grey_metal}, .mesh = "hearthware_toilet_closed.obj", .box = toilet_body,
    .select = toilet_all, .recipes = {{",,water_bucket/group:marble,group:marble,group:marble/,empty_bucket,"}}};
const decor_row toilet_open{.name = "toilet_open", .material = stone,
    .tiles = {marble, marble, marble, "water", grey_metal}, .mesh = "hearthware_toilet_open.obj",
    .select = toilet_all, .collide = toilet_body, .alpha = texture_alpha::blend, .drop = "hearthware:toilet"};

// The tiles, one a shade of grout, coloured by the extended palette.
const group_map colourable{{std::string(colorable_group), 1}};
const std::string tiles_bg = "hearthware_bathroom_tiles_bg.png", tiles_fg = "hearthware_bathroom_tiles_fg.png";
const std::string marble4 = "group:marble,group:marble";
const decor_row tile_rows[] = {
    {.name = "bathroom_tiles_dark", .label = "Bathroom/kitchen tiles (dark)", .material = stone, .groups = colourable,
     .tiles = {tiles_bg}, .overlay = {tinted(tiles_fg, 0xff606060)}, .palette = palette_type::extended,
     .recipes = {{marble4 + ",/" + marble4 + ",dye_dark_grey", 4}}},
    {.name = "bathroom_tiles_medium", .label = "Bathroom/kitchen tiles (medium)", .material = stone, .groups = colourable,
     .tiles = {tiles_bg}, .overlay = {tinted(tiles_fg, 0xffc0c0c0)}, .palette = palette_type::extended,
     .recipes = {{marble4 + ",/" + marble4 + ",dye_grey", 4}}},
    {.name = "bathroom_tiles_light", .label = "Bathroom/kitchen tiles (light)", .material = stone, .groups = colourable,
     .tiles = {tiles_bg}, .overlay = {tinted(tiles_fg, 0xffffffff)}, .palette = palette_type::extended,
     .recipes = {{marble4 + "/" + marble4, 4}}},
};
// Old tiles by their colour word: the colour they had and the tile they become.
const std::array<const char*, 3> old_tiles[] = {
    {"1", "light_grey", "light"}, {"2", "grey", "light"},         {"3", "black", "light"},
    {"4", "black", "medium"},     {"red", "red_s50", "light"},    {"tan", "yellow_s50", "light"},
    {"yellow", "yellow", "light"}, {"green", "green_s50", "light"}, {"blue", "blue_s50", "light"}};
// clang-format on

}  // namespace

hearthware_bathroom::hearthware_bathroom(platform& p, const package_set& loaded)
    : p_(p), hw_(*loaded.find_as<hearthware>()), S_(p.translator_for("hearthware_bathroom")) {
    hw_.register_pieces(tile_rows, S_);
    // A tile and a dye make a tile of that colour.
    if (tintwheel* tw = loaded.find_as<tintwheel>()) {
        for (const decor_row& r : tile_rows)
            tw->register_color_craft({.output = "hearthware:" + r.name,
                                      .palette = palette_type::extended,
                                      .type = craft_kind::shapeless,
                                      .neutral_node = "hearthware:" + r.name,
                                      .recipe = {{"NEUTRAL_NODE", "MAIN_DYE"}}});
    }
    hw_.register_pieces(pieces, S_);
    // The cabinet opens and closes with a punch, keeping its contents.
    decor_def opened = hw_.piece(cabinet_opened, S_);
    opened.node.can_dig = [this](node_pos pos, player_ref) { return p_.map.meta(pos).inventory().is_empty("main"); };
    hw_.register_pair("medicine_cabinet", hw_.piece(cabinet, S_), "medicine_cabinet_open", std::move(opened),
                      {.punch = true, .swap = true});
    // Closed, a right-click opens the lid; open, it closes it again and flushes.
    hw_.register_pair("toilet", hw_.piece(toilet, S_), "toilet_open", hw_.piece(toilet_open, S_),
                      {.then = [this](node_pos pos, bool opened) {
                          if (!opened) hw_.sound_at(pos, "hearthware_toilet_flush", flush_hearing_distance);
                      }});
    register_plumbing();
    register_old_names();
}

void hearthware_bathroom::register_old_names() {
    for (const char* name : {"toilet", "toilet_open", "sink", "taps", "shower_tray", "shower_head"}) {
        p_.registry.register_alias(std::string("3radarerezo:") + name, std::string("hearthware:") + name);
        if (std::string_view(name) != "toilet_open")
            p_.registry.register_alias(name, std::string("hearthware:") + name);
    }
    p_.registry.register_alias("3radarerezo:table_lamp", "hearthware:table_lamp_off");
    p_.registry.register_alias("table_lamp", "hearthware:table_lamp_off");

    colour_conversion tiles{.label = "Convert bathroom tiles to use param2 color",
                            .name = "hearthware:convert_bathroom_tiles",
                            .palette = palette_type::extended,
                            .palette_word = "ext"};
    for (const auto& [word, colour, into] : old_tiles)
        tiles.olds.push_back(
            {std::string("hearthware:tiles_") + word, std::string("hearthware:bathroom_tiles_") + into, colour});
    hw_.convert_colours(std::move(tiles));
}

}  // namespace wh::mods
