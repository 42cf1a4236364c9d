// The bathroom's rows and callbacks. No fitting tests protection or what the player holds.
#include "mods/hearthware_bathroom/bathroom.h"

#include "mods/hearthware_common/hearthware.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

namespace {
// clang-format off

constexpr double flush_hearing_distance = 5;
// These names hold texture files, not items, whereas the "group:marble" in the recipes below is a
// craft group. The strings are initialised in the order they stand, so they must stay above the
// rows that copy them.
const std::string marble = "building_blocks_marble.png", metal = "hearthware_generic_metal.png";
const std::string bright = "hearthware_generic_metal_bright.png", brass = "hearthware_generic_metal_brass.png";
// The first string is a node name used as a craft ingredient in the sundries set, the second the
// texture in the last tile slot of both tubs.
const std::string table = "hearthware:glass_table_small_round", inside = "hearthware_bathtub_clawfoot_bottom_inside.png";
const tile grey_metal = tinted(metal, color_med_grey);
const auto stone = decor_material::stone;
// The tub's body reaches one cell to the placer's right.
const std::vector<sixteenths> tub_body{{-7, -1, -8, 23, 8, -7}, {-7, -1, 7, 23, 8, 8}, {-8, 3, -7, -7, 8, 7},
    {23, -1, -7, 24, 8, 7}, {-5, -5, -7, -2, -1, 7}, {22, -5, -7, 23, -1, 7}, {-2, -5, 6, 22, -1, 7},
    {-2, -5, -7, 22, -1, -6}, {-2, -8, -6, 22, -5, 6}, {-7, -1, -7, -5, 3, 7}};
// Units are sixteenths of a cell, so a cell runs from -8 to 8. The body is a low bowl up to 1 with
// a tank behind it (z from 4 to 8) up to 9, one sixteenth above the cell. The second list is one
// box around both, so the toilet is pointed at as a whole.
const std::vector<sixteenths> toilet_body{{-6, -8, -8, 6, 1, 8}, {-6, -8, 4, 6, 9, 8}}, toilet_all{{-6, -8, -8, 6, 9, 8}};
// A slash ends a recipe row and a comma ends a cell. The string starts in mid-row, because each
// tub puts its taps in front: "hearthware:taps" + ",,/..." gives a first row of taps and two empty
// cells, then marble, empty, marble, then steel, marble, steel.
const std::string tub_recipe = ",,/group:marble,,group:marble/steel_ingot,group:marble,steel_ingot";
// One recipe row; the cabinet joins three of them with slashes into a full three by three grid.
const std::string sticks = "group:stick,glass_block,group:stick";

// Pieces that stand alone, with no second state and no callback. The two tubs share mesh, boxes
// and tile order and differ in the fourth tile, which shows the taps' metal, and in the taps that
// start the recipe.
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
     .tiles = {grey_metal, bright, bright, brass, marble, inside},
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
// Kept out of the table above because it is registered as a pair with its open form. Its selection
// box is only the back 3 sixteenths of the cell (z from 5 to 8), while the open form's reaches
// forward to -4 to take in the swung door.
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
// The two leading commas of the recipe leave two empty cells, which puts the water bucket in the
// top right corner above a full row of marble.
const decor_row toilet{.name = "toilet", .label = "Toilet", .material = stone,
    .tiles = {marble, marble, marble, grey_metal}, .mesh = "hearthware_toilet_closed.obj", .box = toilet_body,
    .select = toilet_all, .recipes = {{",,water_bucket/group:marble,group:marble,group:marble/,empty_bucket,"}}};
// The open bowl shows water as its fourth tile, so the grey metal moves from fourth place to
// fifth; the order has to follow the mesh's materials. Blending lets the water texture be
// see-through. There is no label or recipe, and digging it yields the closed toilet.
const decor_row toilet_open{.name = "toilet_open", .material = stone,
    .tiles = {marble, marble, marble, "water", grey_metal}, .mesh = "hearthware_toilet_open.obj",
    .select = toilet_all, .collide = toilet_body, .alpha = texture_alpha::blend, .drop = "hearthware:toilet"};

// The tiles, one a shade of grout, coloured by the extended palette.
const group_map colourable{{std::string(colorable_group), 1}};
// The background is the same for all three shades; only the tint given to the overlay tells them
// apart.
const std::string tiles_bg = "hearthware_bathroom_tiles_bg.png", tiles_fg = "hearthware_bathroom_tiles_fg.png";
// This holds one row's two marbles. Each tile recipe uses it twice, which makes the four.
const std::string marble4 = "group:marble,group:marble";
// In the dark and medium recipes the lone comma before the slash leaves an empty third cell, so
// both rows are three wide: marble, marble, empty over marble, marble, dye. The light shade takes
// no dye and stays two by two. Each recipe yields 4 tiles. The constructor walks this table twice,
// for the pieces and for the dye crafts, so a new row gets both.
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

// Offsets and speeds are in nodes, from the centre of the fitting. The fittings' boxes lie against
// the +z side of their cell, so a z speed between -0.1 and 0 carries the water away from the wall
// and never into it.
const particledef taps_stream{.outlet = {0, -0.44, 0.28}, .velocity_x = {-0.1, 0.1}, .velocity_y = -0.3,
                              .velocity_z = {-0.1, 0}, .spread = 0, .die_on_collision = true};
// The shower's drops rest on what they hit.
const particledef shower_stream{.outlet = {0, -0.42, 0.1}, .velocity_x = {-0.15, 0.15}, .velocity_y = -2,
                                .velocity_z = {-0.3, 0.1}, .spread = 0.12};
// clang-format on

}  // namespace

// Registers everything at construction. The hearthware package must already be in the set, as its
// pointer is dereferenced at once, while tintwheel is optional and only adds the dye crafts.
// Several callbacks capture this object, so it has to live as long as they can be called.
hearthware_bathroom::hearthware_bathroom(platform& p, const package_set& loaded)
    : p_(p), hw_(*loaded.find_as<hearthware>()), S_(p.translator_for("hearthware_bathroom")) {
    // The translator goes along with each batch, so labels are looked up in this package's own
    // text domain although the node names begin with "hearthware:".
    hw_.register_pieces(tile_rows, S_);
    // A tile and a dye make a tile of that colour.
    if (tintwheel* tw = loaded.find_as<tintwheel>()) {
        // clang-format off
        for (const decor_row& r : tile_rows)
            tw->register_color_craft({.output = "hearthware:" + r.name, .palette = palette_type::extended,
                .type = craft_kind::shapeless, .neutral_node = "hearthware:" + r.name, .recipe = {{"NEUTRAL_NODE", "MAIN_DYE"}}});
        // clang-format on
    }
    // Only the single pieces go in here; the cabinet and the toilet follow as pairs, and the water
    // fittings come last because their rows need callbacks made in this constructor.
    hw_.register_pieces(pieces, S_);
    // The cabinet opens and closes with a punch, keeping its contents.
    decor_def opened = hw_.piece(cabinet_opened, S_);
    // The open row sets no storage, so the emptiness test is put on its definition by hand, before
    // that definition is moved into the pair. Without it an open cabinet could be dug with stacks
    // still in its "main" list.
    opened.node.can_dig = [this](node_pos pos, player_ref) { return p_.map.meta(pos).inventory().is_empty("main"); };
    // The swap option matters here: the contents live in the node's metadata, which a plain node
    // replacement would clear. The toilet below holds nothing and sets neither option.
    hw_.register_pair("medicine_cabinet", hw_.piece(cabinet, S_), "medicine_cabinet_open", std::move(opened),
                      {.punch = true, .swap = true});
    // Closed, a right-click opens the lid; open, it closes it again and flushes.
    hw_.register_pair("toilet", hw_.piece(toilet, S_), "toilet_open", hw_.piece(toilet_open, S_),
                      {.then = [this](node_pos pos, bool opened) {
                          // The flag tells the state just reached, so the flush sounds on closing
                          // and opening stays silent.
                          if (!opened) hw_.sound_at(pos, "hearthware_toilet_flush", flush_hearing_distance);
                      }});
    // Water runs from the fittings over their basins.
    p_.registry.on_mods_loaded([this] {
        // Any package may register a sink, even one loaded after this, so the search waits until
        // all items are known. Until then both sets are empty, also at the moment they are handed
        // to spray_over below.
        for (const item_def* d : p_.registry.all_items())
            if (d->is_node() && names_a_sink(d->name)) basins_.add(p_.registry.id(d->name));
        // The tray is added by its own name, so taps placed above it run whatever the sink name
        // test makes of it.
        basins_.add(p_.registry.id("hearthware:shower_tray"));
        // The shower runs over its tray or over either clawfoot tub, but not over a sink.
        shower_floors_ = p_.registry.ids({"hearthware:shower_tray", "hearthware:bathtub_clawfoot_brass_taps",
                                          "hearthware:bathtub_clawfoot_chrome_taps"});
    });
    // The number is how many cells below the fitting its basin lies: 1 for taps, 2 for the shower
    // head. The destruct callbacks in the rows look the other way with the same distances. With a
    // tray at y 10, the taps are at y 11 and the head at y 12, so removing the tray stops both; a
    // fitting that is itself removed uses 0. Keep the two directions in step.
    const auto taps = hw_.spray_over(1, basins_, taps_stream, "hearthware_faucet");
    // Shared by both kinds of taps: half a cell wide, 3 sixteenths high and set against the back,
    // near the cell's floor, where it meets the basin below.
    const std::vector<sixteenths> on_basin{{-4, -7, 4, 4, -4, 8}};
    // clang-format off
    const decor_row rows[] = {
        {.name = "sink", .label = "Bathroom Sink", .material = stone, .tiles = {marble, marble, "water"},
         .mesh = "hearthware_bathroom_sink.obj", .select = {{-5, -8, 1, 5, 8, 8}},
         .collide = {{-5, 5, 1, -4, 8, 8}, {4, 5, 1, 5, 8, 8}, {-5, 5, 1, 5, 8, 2}, {-5, 5, 6, 5, 8, 8},
                     {-4, -8, 1, 4, 5, 6}},
         .image = "hearthware_bathroom_sink_inv.png", .alpha = texture_alpha::blend,
         .recipes = {{"group:marble,empty_bucket,group:marble/,group:marble,"}}, .destruct = hw_.stop_spray_above(1)},
        {.name = "taps", .label = "Bathroom taps/faucet", .material = stone,
         .tiles = {grey_metal, bright, metal, bright}, .mesh = "hearthware_bathroom_faucet.obj",
         .select = on_basin, .image = "3radarerezo_taps_inv.png", .wield = true, .walkable = false, .fixed = true,
         .recipes = {{"steel_ingot,water_bucket,steel_ingot"}}, .click = taps, .destruct = hw_.stop_spray_above(0)},
        {.name = "taps_brass", .label = "Bathroom taps/faucet (brass)", .material = stone,
         .tiles = {brass, brass, metal, brass}, .mesh = "hearthware_bathroom_faucet.obj", .select = on_basin,
         .image = "3radarerezo_taps_brass_inv.png", .wield = true, .walkable = false, .fixed = true,
         .recipes = {{"brass_ingot,water_bucket,brass_ingot"}}, .click = taps, .destruct = hw_.stop_spray_above(0)},
        {.name = "shower_tray", .label = "Shower Tray", .material = stone, .groups = {{"cracky", 2}},
         .tiles = {"roomcraft_marble_base_ducha_top.png", marble},
         .box = {{-8, -8, -8, 8, -7.2, 8}, {-8, -8, -8, 8, -6.4, -7.2}, {-8, -8, 7.2, 8, -6.4, 8},
                 {-8, -8, -7.2, -7.2, -6.4, 7.2}, {7.2, -8, -7.2, 8, -6.4, 7.2}},
         .select = {{-8, -8, -8, 8, -6.4, 8}}, .recipes = {{"group:marble,empty_bucket,group:marble"}},
         // The shower head two cells up, then the taps just above.
         .destruct = [head = hw_.stop_spray_above(2), taps = hw_.stop_spray_above(1)](node_pos pos) { head(pos); taps(pos); }},
        {.name = "shower_head", .label = "Shower Head", .groups = {{"snappy", 3}, {"dig_stone", 2}},
         .tiles = {metal, "hearthware_shower_head.png"}, .mesh = "hearthware_shower_head.obj",
         .select = {{-3.2, -6.4, -0.8, 3.2, 1.6, 8}}, .image = "hearthware_shower_head_inv.png", .walkable = false,
         .fixed = true, .recipes = {{"steel_ingot,water_bucket"}},
         .click = hw_.spray_over(2, shower_floors_, shower_stream, "hearthware_shower"), .destruct = hw_.stop_spray_above(0)},
    };
    // clang-format on
    hw_.register_pieces(rows, S_);

    // Each name gets an alias under its former prefix, and all but the open toilet also a bare
    // one, so "sink" and "3radarerezo:sink" both lead to "hearthware:sink". The string_view is
    // needed because comparing two char pointers would compare addresses, not text.
    for (const char* name : {"toilet", "toilet_open", "sink", "taps", "shower_tray", "shower_head"}) {
        p_.registry.register_alias(std::string("3radarerezo:") + name, std::string("hearthware:") + name);
        if (std::string_view(name) != "toilet_open")
            p_.registry.register_alias(name, std::string("hearthware:") + name);
    }
    // The lamp stands outside the loop because its target has another name: it leads to the unlit
    // form.
    p_.registry.register_alias("3radarerezo:table_lamp", "hearthware:table_lamp_off");
    p_.registry.register_alias("table_lamp", "hearthware:table_lamp_off");

    // The label and name identify this conversion to the engine, which remembers by name what it
    // has already run on a block; renaming it would make it run again on old blocks.
    colour_conversion tiles{.label = "Convert bathroom tiles to use param2 color",
                            .name = "hearthware:convert_bathroom_tiles",
                            .palette = palette_type::extended,
                            .palette_word = "ext"};
    // Each entry unpacks as old word, colour, new shade. For example {"4", "black", "medium"}
    // turns "hearthware:tiles_4" into "hearthware:bathroom_tiles_medium" coloured black.
    for (const auto& [word, colour, into] : old_tiles)
        tiles.olds.push_back(
            {std::string("hearthware:tiles_") + word, std::string("hearthware:bathroom_tiles_") + into, colour});
    // The list is moved away here, so it has to be complete by this point.
    hw_.convert_colours(std::move(tiles));
}

}  // namespace wh::mods
