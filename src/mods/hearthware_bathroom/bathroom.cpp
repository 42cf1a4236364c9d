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
struct tile_row {
    const char* name;
    const char* label;
    std::uint32_t grout;  // the tint of the overlay
    const char* recipe;
};
const tile_row tile_rows[] = {
    {"bathroom_tiles_dark", "Bathroom/kitchen tiles (dark)", 0xff606060,
     "group:marble,group:marble,/group:marble,group:marble,dye_dark_grey"},
    {"bathroom_tiles_medium", "Bathroom/kitchen tiles (medium)", 0xffc0c0c0,
     "group:marble,group:marble,/group:marble,group:marble,dye_grey"},
    {"bathroom_tiles_light", "Bathroom/kitchen tiles (light)", 0xffffffff,
     "group:marble,group:marble/group:marble,group:marble"},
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
    tintwheel* tw = loaded.find_as<tintwheel>();
    for (const tile_row& r : tile_rows) {
        decor_def tiles = hw_.piece({.name = r.name,
                                     .label = r.label,
                                     .material = stone,
                                     .groups = {{std::string(colorable_group), 1}},
                                     .tiles = {"hearthware_bathroom_tiles_bg.png"},
                                     .recipes = {{r.recipe, 4}}},
                                    S_);
        tiles.node.palette = std::string(extended_palette_image);
        tiles.node.overlay_tiles = {tinted("hearthware_bathroom_tiles_fg.png", r.grout)};
        tiles.node.paramtype2 = paramtype2::color;
        // A neutral tile digs back into the plain item, a coloured one keeps its colour.
        if (tw) tiles.node.on_dig = tw->on_dig_handler();
        hw_.register_decor(r.name, std::move(tiles));
        const std::string full = std::string("hearthware:") + r.name;
        if (tw)
            tw->register_color_craft({.output = full,
                                      .palette = palette_type::extended,
                                      .type = craft_kind::shapeless,
                                      .neutral_node = full,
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
                          if (!opened)
                              p_.effects.sound_play({.name = "hearthware_toilet_flush"},
                                                    {.pos = pos.center(), .max_hear_distance = flush_hearing_distance});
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

    std::vector<std::string> names;
    for (const auto& [word, colour, into] : old_tiles) names.push_back(std::string("hearthware:tiles_") + word);
    // Old nodes are unregistered: their names come with the stored block.
    auto convert = [this](node_pos pos, node, double) {
        const std::string& name = p_.map.node_name(pos);
        const std::string word = name.substr(name.find('_') + 1);
        for (const auto& [old_word, colour, into] : old_tiles) {
            if (word != old_word) continue;
            const std::string dye = std::string("tintwheel:") + colour;
            const int index = tintwheel::getpaletteidx(dye, palette_type::extended).value_or(palette_colour{}).index;
            p_.map.set_node(pos, std::string("hearthware:bathroom_tiles_") + into, index);
            p_.map.meta(pos).set_string("dye", dye);
            p_.map.meta(pos).set_string("palette", "ext");
            return;
        }
    };
    p_.node_actions.register_lbm({.label = "Convert bathroom tiles to use param2 color",
                                  .name = "hearthware:convert_bathroom_tiles",
                                  .nodenames = names,
                                  .action = convert});
}

}  // namespace wh::mods
