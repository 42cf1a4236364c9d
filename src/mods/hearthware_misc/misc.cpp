// The small pieces: rows for most, the fishtank that lights up, the two-cell pool table and
// piano, and the potted flowers where the flowers are.
#include "mods/hearthware_misc/misc.h"

#include "base/default/default_package.h"
#include "mods/hearthware_common/hearthware.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

namespace {
// clang-format off

const std::vector<sixteenths> rug{{-8, -8, -8, 8, -7, 8}};
// Boxes are in sixteenths of a cell from its centre, so -8 to 8 spans a whole cell. This post is 2
// wide and a full cell high.
const std::vector<sixteenths> thin_post{{-1, -8, -1, 1, 8, 1}};
const std::vector<sixteenths> small_box{{-5, -8, -5, 5, 0, 5}};
const std::vector<sixteenths> potted{{-4, -8, -4, 4, 4, 4}};
// The z range ends at 24, which is 16 past the cell's edge at 8, so the box covers the whole next
// cell too. right_too does the same along x.
const std::vector<sixteenths> ahead_too{{-8, -8, -8, 8, 8, 24}};
const std::vector<sixteenths> right_too{{-8, -8, -8, 24, 8, 8}};
const std::vector<sixteenths> wall_panel{{-8, -8, -1, 8, 8, 1}};
const std::vector<sixteenths> back_half{{-8, -8, 0, 8, 8, 8}};
const std::vector<sixteenths> pot_round{{-6, -8, -6, 6, 4, 6}};
const std::vector<sixteenths> tank_box{{-8, -8, -5, 8, 4, 5}};
const std::vector<sixteenths> board_on_wheels{{-3, -8, -7, 3, -6, 7}};
// Foot, stem and cup meet without gaps: -8 to -6, -6 to -3, then -3 to 3. Moving one edge means
// moving its neighbour's.
const std::vector<sixteenths> cup_on_a_stand{{-3, -8, -3, 3, -6, 3}, {-1, -6, -1, 1, -3, 1}, {-3, -3, -3, 3, 3, 3}};
const std::vector<sixteenths> bench_under_a_bar{
    {-3, -3, -7, 3, -1, 5}, {-1, -8, -6, 1, -3, 4},  // the pad on its stand
    {-6, -8, 4, -5, 5, 5}, {5, -8, 4, 6, 5, 5},      // the uprights
    {-8, 5, 4, 8, 6, 5},                             // the bar across them
};
const group_map snappy{{"snappy", 3}};
const std::string plastic = "plastic_sheet";

// Builds one full row of a crafting grid: thrice("paper") gives "paper,paper,paper". The caller
// adds the "/" that separates rows.
std::string thrice(const std::string& word) { return word + "," + word + "," + word; }

// The word goes into the node name, the flower's texture name and the old aliases. The plant is
// the crafting ingredient and may be something quite different, as with the bonsai, which is made
// from default:sapling.
struct potted_plant {
    const char* word;
    const char* label;
    const char* plant;
};
const potted_plant potted_plants[] = {
    {"rose", "Rose", "flowers:rose"}, {"tulip", "Tulip", "flowers:tulip"},
    {"dandelion_yellow", "Yellow Dandelion", "flowers:dandelion_yellow"},
    {"dandelion_white", "White Dandelion", "flowers:dandelion_white"}, {"geranium", "Blue Geranium", "flowers:geranium"},
    {"viola", "Viola", "flowers:viola"}, {"cactus", "Cactus", "default:cactus"}, {"bonsai", "Bonsai", "default:sapling"},
};

// clang-format on
}  // namespace

// The hearthware package is dereferenced at once and so must already be in the set, while
// tintwheel and the default package may be absent and leave null pointers that are tested before
// use. The banisters come first although their wrought iron recipe names
// hearthware:pole_wrought_iron, which register_decor registers later, so that recipe refers to the
// pole by name alone.
hearthware_misc::hearthware_misc(platform& p, const package_set& loaded)
    : p_(p),
      hw_(*loaded.find_as<hearthware>()),
      tw_(loaded.find_as<tintwheel>()),
      default_(loaded.find_as<base::default_package>()),
      S_(p.translator_for("hearthware_misc")),
      has_flowers_(loaded.find("flowers") != nullptr) {
    register_banisters();
    register_staircase();
    register_decor();
}

// Most pieces are plain rows. The loop turns each into a definition, patches by name what a row
// doesn't say, and registers it. The fishtank, the plain nodes, the potted plants, loose recipes
// and aliases follow.
void hearthware_misc::register_decor() {
    const decor_textures& x = hw_.textures();
    // Looks in the registry at this moment, so default:dirt has to be registered before this
    // package is built for its texture to be used. Otherwise the soil is tinted wood.
    const tile soil =
        tinted(p_.registry.find("default:dirt") ? std::string("default_dirt.png") : x.default_wood, 0xff505050);
    // The colour word makes both the node name and the pot's texture name. The label's @1 is still
    // open here and is filled in the loop below from the part of the name after "flower_pot_".
    auto pot = [&](const char* colour, std::string grid) {
        return decor_row{.name = std::string("flower_pot_") + colour,
                         .label = "Flower Pot (@1)",
                         .groups = {{"snappy", 3}, {"potting_soil", 1}},
                         .tiles = {"hearthware_flower_pot_" + std::string(colour) + ".png", soil},
                         .mesh = "hearthware_flowerpot.obj",
                         .box = pot_round,
                         .recipes = {{std::move(grid)}}};
    };
    // clang-format off
    std::vector<decor_row> rows{
        {.name = "ceiling_paint", .label = "Textured Ceiling Paint", .groups = snappy,
         .tiles = {"hearthware_ceiling_paint.png"}, .drawn = drawtype::signlike, .turns = paramtype2::wallmounted,
         .image = "hearthware_ceiling_paint_roller.png", .wield = true, .walkable = false,
         .recipes = {{"dye_white,dye_white,sand,water_bucket", 20, "", true}}},
        {.name = "ceiling_tile", .label = "Drop-Ceiling Tile", .groups = snappy, .tiles = {"hearthware_ceiling_tile.png"},
         .drawn = drawtype::signlike, .turns = paramtype2::wallmounted, .walkable = false,
         .recipes = {{",dye_white,/steel_ingot,stone,steel_ingot", 10}}},
        {.name = "rug_small", .label = "Rug (@1)", .groups = snappy, .tiles = {"hearthware_rug_small.png", "wool_grey"},
         .turns = paramtype2::wallmounted, .mesh = "hearthware_small_rug.obj", .select = rug, .walkable = false,
         .burns_s = 30, .recipes = {{"wool:red,wool:yellow,wool:blue,wool:black", 8, "", true},
                                    {"cotton:red,cotton:yellow,cotton:blue,cotton:black", 8, "", true}}},
        {.name = "rug_large", .label = "Rug (@1)", .groups = snappy,
         .tiles = {"hearthware_rug_large.png", "hearthware_rug_large.png", "wool_grey"}, .turns = paramtype2::wallmounted,
         .box = rug, .walkable = false, .burns_s = 30,
         .recipes = {{"hearthware:rug_small,hearthware:rug_small", 2, "", true}}},
        {.name = "rug_persian", .label = "Rug (@1)", .groups = snappy,
         .tiles = {"hearthware_rug_persian.png", "hearthware_rug_persian.png", "wool_grey"},
         .turns = paramtype2::wallmounted, .box = rug, .walkable = false, .burns_s = 30,
         .recipes = {{",wool:yellow,/wool:red,wool:blue,wool:red/,wool:yellow,", 8},
                     {",cotton:yellow,/cotton:red,cotton:blue,cotton:red/,cotton:yellow,", 8}}},
        pot("terracotta", "hearthware:roof_tile_terracotta,dirt,hearthware:roof_tile_terracotta/" +
                          thrice("hearthware:roof_tile_terracotta")),
        pot("green", ",dye:dark_green,/" + plastic + ",dirt," + plastic + "/" + thrice(plastic)),
        pot("black", thrice("dye_black") + "/" + plastic + ",dirt," + plastic + "/" + thrice(plastic)),
        {.name = "flower_pot_small", .label = "Small Flower Pot", .image = "hearthware_flowerpot_small_inv.png",
         .item = true, .recipes = {{"default:clay_brick,,default:clay_brick/,default:clay_brick,"},
                                   {"hearthware:flower_pot_terracotta", 3}}},
        {.name = "pole_brass", .label = "Brass Pole", .groups = snappy,
         .tiles = {"hearthware_generic_metal_brass.png^hearthware_generic_metal_lines_overlay.png"},
         .mesh = "hearthware_round_pole.obj", .select = thin_post, .collide = thin_post,
         .image = "hearthware_pole_brass_inv.png", .wield = true,
         .recipes = {{",brass_ingot,/,brass_ingot,/,brass_ingot,", 4}}},
        {.name = "pole_wrought_iron", .label = "Wrought Iron Pole", .groups = snappy,
         .tiles = {"hearthware_generic_metal_wrought_iron.png^hearthware_generic_metal_lines_overlay.png"},
         .box = thin_post, .image = "hearthware_pole_wrought_iron_inv.png", .wield = true,
         .recipes = {{"iron_lump/iron_lump/iron_lump", 4}}},
        {.name = "cardboard_box_big", .label = "Cardboard box (big)", .groups = snappy,
         .tiles = {"hearthware_cardbox_big_tb.png", "hearthware_cardbox_big_tb.png", "hearthware_cardbox_big_sides.png"},
         .alpha = texture_alpha::clip, .storage = 24, .infotext = "Cardboard box",
         .recipes = {{"paper,,paper/paper,,paper/" + thrice("paper"), 2}}},
        {.name = "cardboard_box", .label = "Cardboard box", .groups = snappy,
         .tiles = {"hearthware_cardbox_tb.png", "hearthware_cardbox_tb.png", "hearthware_cardbox_sides.png"},
         .box = small_box, .alpha = texture_alpha::clip, .storage = 8, .infotext = "Cardboard box",
         .recipes = {{"paper,,paper/" + thrice("paper"), 2}}},
        {.name = "dvd_cd_cabinet", .label = "DVD/CD cabinet",
         .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}},
         .tiles = {"default_wood", "hearthware_dvdcd_cabinet_front.png", "hearthware_dvdcd_cabinet_back.png"},
         .mesh = "hearthware_dvd_cabinet.obj", .select = back_half, .collide = back_half,
         .recipes = {{"hearthware:dvd_player,hearthware:kitchen_cabinet_colorable", 1, "", true}}},
        {.name = "trophy", .label = "Trophy", .groups = snappy, .tiles = {"default_wood", "hearthware_generic_metal_gold.png"},
         .mesh = "hearthware_trophy.obj", .select = cup_on_a_stand, .image = "hearthware_trophy_inv.png",
         .walkable = false,
         .recipes = {{"default:gold_ingot,,default:gold_ingot/,default:gold_ingot,/group:wood,default:gold_ingot,group:wood", 3}}},
        {.name = "sportbench", .label = "Sport bench", .groups = snappy,
         .tiles = {"hearthware_generic_metal_wrought_iron.png", "hearthware_generic_metal_bright.png",
                   tinted("hearthware_generic_metal.png", color_black), "wool_black"},
         .mesh = "hearthware_sport_bench.obj", .select = bench_under_a_bar, .image = "hearthware_sport_bench_inv.png",
         .walkable = false,
         .recipes = {{"stairs:slab_steelblock,steel_bar,stairs:slab_steelblock/default:steel_ingot,wool:black,"
                      "default:steel_ingot/default:steel_ingot,wool:black,default:steel_ingot"}}},
        {.name = "dartboard", .label = "Dartboard",
         .groups = {{"choppy", 2}, {"dig_immediate", 2}, {"attached_node", 1}},
         .tiles = {"hearthware_dartboard.png"}, .turns = paramtype2::wallmounted, .mesh = "hearthware_dartboard.obj",
         .image = "hearthware_dartboard_inv.png", .walkable = false,
         .recipes = {{"dye:black," + plastic + ",dye:white/" + thrice(plastic) + "/dye:dark_green," + plastic + ",dye:red"}}},
        {.name = "pool_table", .label = "Pool Table", .groups = snappy,
         .tiles = {"hearthware_pool_table_cue.png", "hearthware_pool_table_baize.png", "hearthware_pool_table_pockets.png",
                   "hearthware_pool_table_balls.png", "lux_wood"},
         .mesh = "hearthware_pool_table.obj", .select = ahead_too, .collide = ahead_too,
         .image = "hearthware_pool_table_inv.png", .fixed = true,
         .recipes = {{thrice("wool:dark_green") + "/" + thrice("building_blocks:hardwood") +
                      "/building_blocks:slab_hardwood,,building_blocks:slab_hardwood"}}},
        {.name = "piano", .label = "Piano", .groups = snappy,
         .tiles = {tinted("hearthware_generic_wood_luxury.png", color_black), "hearthware_piano_keys.png",
                   "hearthware_generic_metal_brass.png"},
         .mesh = "hearthware_piano.obj", .select = right_too, .collide = right_too, .image = "hearthware_piano_inv.png",
         .fixed = true,
         .recipes = {{",steel_wire,building_blocks:hardwood/plastic_strip,steel_wire,building_blocks:hardwood/"
                      "brass_ingot,default:steelblock,building_blocks:hardwood"}}},
    };
    // clang-format on
    for (const decor_row& row : rows) {
        // An item has no node to patch, so it is registered directly as a span of one row. Leaving
        // early also matters for the name: flower_pot_small starts with "flower_pot_" and would
        // otherwise be described as a Flower Pot (small).
        if (row.item) {
            hw_.register_pieces(std::span(&row, 1), S_);
            continue;
        }
        decor_def def = hw_.piece(row, S_);
        // A view into the row's own string, valid for the whole pass because rows outlives the
        // loop and the name is never moved from.
        const std::string_view n = row.name;
        // The prefix has 4 characters, so "rug_persian" leaves "persian", which is translated by
        // itself and then put into the translated frame. A new rug row needs a translation for its
        // last word.
        if (n.starts_with("rug_")) def.node.description = S_("Rug (@1)", {S_(n.substr(4))});
        // Here the prefix has 11 characters, so "flower_pot_terracotta" leaves "terracotta".
        if (n.starts_with("flower_pot_")) def.node.description = S_("Flower Pot (@1)", {S_(n.substr(11))});
        // Neither row gives a box, so the flat selection shape is set here.
        if (n == "ceiling_paint" || n == "ceiling_tile") def.node.selection_box = nodebox::wall_plate();
        // The get must match the row: its recipe is marked shapeless, and making it shaped would
        // throw std::bad_variant_access while loading. The replacement hands the bucket back
        // empty, and front() reaches the row's only recipe.
        if (n == "ceiling_paint")
            std::get<shapeless_recipe>(def.crafts.front()).replacements = {{"water_bucket", "empty_bucket"}};
        if (n == "dartboard") {
            def.node.selection_box = nodebox::wall_plate();
            def.node.legacy_wallmounted = true;
        }
        // Poles say so of themselves, for packages that hang things on them.
        if (n == "pole_brass") def.node.fields["check_for_pole"] = true;
        // The direction has to agree with the row's box. The pool table uses ahead_too and takes
        // the cell in front, while the piano uses right_too and takes the cell to the right.
        // Changing one without the other would leave the shape and the occupied cell apart.
        if (n == "pool_table") def.expand = decor_expand{.forward = "placeholder"};
        if (n == "piano") def.expand = decor_expand{.right = "placeholder"};
        hw_.register_decor(row.name, std::move(def));
    }
    register_fishtank();
    register_plain_nodes();
    register_potted_plants();
    // These recipes belong to no row above, so each names its own output as a third value, after
    // the grid and the count.
    const decor_recipe loose[] = {
        {"group:wood,steel_ingot,group:wood", 1, "hearthware:drawer_small"},
        {"hearthware:wood_table_small_square,hearthware:curtainrod_wood,hearthware:curtainrod_wood", 2,
         "hearthware:wall_shelf"},
    };
    hw_.register_recipes(loose);
    p_.registry.register_craft(fuel_recipe{.recipe = "hearthware:drawer_small", .burntime = 30});
    // The pool table and the piano are one node each, though they cover two cells. The name of a
    // second half therefore becomes air, and piano_left becomes the whole piano, so a pair of old
    // halves ends as one piece and not two.
    const std::pair<const char*, const char*> old_names[] = {{"hearthware:pool_table_2", "air"},
                                                             {"hearthware:piano_left", "hearthware:piano"},
                                                             {"hearthware:piano_right", "air"}};
    for (const auto& [old, now] : old_names) p_.registry.register_alias(old, now);
}

// Builds the dark and the lighted tank from one description, so the two share mesh, box and groups
// and differ only where the suffix says so.
void hearthware_misc::register_fishtank() {
    const std::vector<tile> glass{"hearthware_fishtank_gravel.png", "hearthware_fishtank_water_top.png",
                                  "hearthware_fishtank_sides.png"};
    // The suffix goes into the last four textures, as in hearthware_fishtank_fishes_lighted.png,
    // while the casing and the filter stay the same. Both rows are named "fishtank"; the two node
    // names are given in the register_pair call.
    auto tank = [&](std::string suffix) {
        decor_row row{
            .name = "fishtank",
            .label = suffix.empty() ? "Fishtank" : "Fishtank (lighted)",
            .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}},
            .tiles = {tinted("hearthware_generic_plastic.png", color_black), "hearthware_fishtank_filter.png",
                      "hearthware_fishtank_fishes" + suffix + ".png", "hearthware_fishtank_gravel" + suffix + ".png",
                      "hearthware_fishtank_water_top" + suffix + ".png", "hearthware_fishtank_sides" + suffix + ".png"},
            .mesh = "hearthware_fishtank.obj",
            .box = tank_box,
            .alpha = texture_alpha::blend};
        // Only the dark tank can be crafted. Its recipe is a shaped grid, so the shaped
        // alternative is the one to get, and the water bucket comes back empty.
        if (suffix.empty()) {
            row.recipes = {
                {plastic + ",hearthware:glowlight_small_cube," + plastic +
                 "/glass_block,water_bucket,glass_block/glass_block,building_blocks:gravel_spread,glass_block"}};
            decor_def def = hw_.piece(row, S_);
            std::get<shaped_recipe>(def.crafts.front()).replacements = {{"water_bucket", "empty_bucket"}};
            return def;
        }
        // The engine's brightest light less four.
        row.light = 10;
        // The lighted tank stays out of the creative inventory and drops the dark one, so digging
        // a tank yields the same item whether it is lit or not.
        row.groups["not_in_creative_inventory"] = 1;
        row.drop = "hearthware:fishtank";
        return hw_.piece(row, S_);
    };
    hw_.register_pair("fishtank", tank(""), "fishtank_lighted", tank("_lighted"), {});
}

// The skateboard still goes through the shared piece builder because it only needs its own
// placing. The tatami mat and the wall panels skip the builder and go straight to the registry, so
// whatever they need must be written out in full here.
void hearthware_misc::register_plain_nodes() {
    decor_def skateboard =
        hw_.piece({.name = "skateboard",
                   .label = "Skateboard",
                   .groups = snappy,
                   .tiles = {"hearthware_skateboard.png"},
                   .mesh = "hearthware_skateboard.obj",
                   .select = board_on_wheels,
                   .image = "hearthware_skateboard_inv.png",
                   .alpha = texture_alpha::clip,
                   .walkable = false,
                   .recipes = {{"dye:yellow,dye:green,dye:blue/" + thrice("hearthware:wood_table_small_square") +
                                "/default:steel_ingot,,default:steel_ingot"}}},
                  S_);
    // Without the default package the skateboard keeps the placing that piece gave it. The lambda
    // reads default_ through this when it is called, so the package object must still exist then.
    if (default_)
        skateboard.node.on_place = [this](item_stack stack, player_ref placer, const pointed_thing& pointed) {
            return default_->rotate_and_place(std::move(stack), placer, pointed);
        };
    hw_.register_decor("skateboard", std::move(skateboard));

    // Registered as they stand, with the digging values of other games written in.
    const group_map registered_groups{{"snappy", 3}, {"axey", 5}};
    // The mat reuses the rug box, a sheet one sixteenth thick on the floor of the cell, and shows
    // the same image on all six faces.
    item_def tatami{.description = S_("Japanese tatami"),
                    .groups = registered_groups,
                    .drawtype = drawtype::nodebox,
                    .tiles = std::vector<tile>(6, tile("hearthware_tatami.png")),
                    .paramtype_light = true,
                    .node_box = boxes(rug)};
    tatami.fields["_dig_hardness"] = 1.6;
    p_.registry.register_node("hearthware:tatami_mat", std::move(tatami));
    p_.registry.register_craft(shaped_recipe{.output = "hearthware:tatami_mat",
                                             .recipe = {{"farming:wheat", "farming:wheat", "farming:wheat"}}});
    const std::pair<const char*, const char*> walls[] = {
        {"top", "Japanese wall (top)"}, {"middle", "Japanese wall"}, {"bottom", "Japanese wall (bottom)"}};
    // The part goes into both the node name and the mesh file name, while the label is the text to
    // translate. The middle panel's label carries no part, so it reads simply "Japanese wall".
    for (const auto& [part, label] : walls) {
        // The mesh gives the look, and one panel 2 sixteenths thick through the middle of the cell
        // serves for selection and collision, so a player can stand close to either side. Change
        // the boxes together, or what is pointed at and what blocks the way will differ.
        item_def wall{.description = S_(label),
                      .groups = registered_groups,
                      .drawtype = drawtype::mesh,
                      .tiles = {hw_.lux_wood, tile("hearthware_japanese_paper.png")},
                      .mesh = "hearthware_wall_japanese_" + std::string(part) + ".obj",
                      .paramtype_light = true,
                      .paramtype2 = paramtype2::facedir,
                      .node_box = boxes(wall_panel),
                      .selection_box = boxes(wall_panel),
                      .collision_box = boxes(wall_panel)};
        wall.fields["_dig_hardness"] = 1.6;
        p_.registry.register_node("hearthware:japanese_wall_" + std::string(part), std::move(wall));
    }
    // The two grids are mirror images with sticks and paper swapped, and both make one top panel.
    // The middle and bottom panels have no grid of their own and are reached by the conversions
    // below.
    const decor_recipe wall_top[] = {
        {"group:stick,paper/paper,group:stick/group:stick,paper", 1, "hearthware:japanese_wall_top"},
        {"paper,group:stick/group:stick,paper/paper,group:stick", 1, "hearthware:japanese_wall_top"},
    };
    hw_.register_recipes(wall_top);
    // The three panels turn into each other in a ring.
    const char* const ring[] = {"top", "middle", "bottom", "top"};
    // The bound is one less than the array's length, since the body reads the next entry too. Each
    // step takes one panel and gives one, so going round the ring neither gains nor loses any.
    for (int i = 0; i < 3; ++i)
        p_.registry.register_craft(shapeless_recipe{.output = "hearthware:japanese_wall_" + std::string(ring[i + 1]),
                                                    .recipe = {"hearthware:japanese_wall_" + std::string(ring[i])}});
}

// Returns before registering anything when the flowers package is absent, so the aliases in its
// namespace are not made either.
void hearthware_misc::register_potted_plants() {
    if (!has_flowers_) return;
    for (const potted_plant& pp : potted_plants) {
        const std::string word = pp.word;
        // The row has no label, because the description is composed below from the plant's
        // translated label. The recipe is shapeless: the plant and a small flower pot in any
        // cells.
        decor_def def = hw_.piece({.name = "potted_" + word,
                                   .groups = snappy,
                                   .tiles = {"hearthware_flower_pot_terracotta.png",
                                             tinted("default_dirt.png", 0xff303030), "flowers_" + word + ".png"},
                                   .mesh = "hearthware_potted_plant.obj",
                                   .select = potted,
                                   .alpha = texture_alpha::clip,
                                   .walkable = false,
                                   .recipes = {{std::string(pp.plant) + ",hearthware:flower_pot_small", 1, "", true}}},
                                  S_);
        def.node.description = S_("Potted flower (@1)", {S_(pp.label)});
        hw_.register_decor("potted_" + word, std::move(def));
        // Two older spellings lead to the same node: for the rose, flowers:flower_rose_pot and
        // flowers:potted_rose both become hearthware:potted_rose. Changing a word in the table
        // would therefore break both aliases as well as the node's name.
        p_.registry.register_alias("flowers:flower_" + word + "_pot", "hearthware:potted_" + word);
        p_.registry.register_alias("flowers:potted_" + word, "hearthware:potted_" + word);
    }
    // The empty pot needs one alias only, so it stands outside the loop. Its target is the item
    // that register_decor registered from its rows before calling this method.
    p_.registry.register_alias("flowers:flower_pot", "hearthware:flower_pot_small");
}

}  // namespace wh::mods
