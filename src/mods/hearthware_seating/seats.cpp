// The seats: sofas and armchairs in any colour of the wall-mounted palette, chairs, benches
// and deck chairs, their recipes, and the conversion of the old single-colour seats.
#include <string>

#include "base/screwdriver/screwdriver_package.h"
#include "mods/hearthware_common/hearthware.h"
#include "mods/hearthware_seating/seating.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

namespace {
// clang-format off

const group_map upholstered{{"snappy", 3}, {"tintw_param2_colorable", 1}, {"dig_tree", 2}};

// A row becomes one node and its crafts in register_sofas. `seats` has to agree with the mesh,
// since it sets the length of the selection box, the number of cells `sit` may use and, when it is
// 3, the long form of the placing test.
struct sofa_row {
    // Joined to "loungekit:", so "sofa" is registered as "loungekit:sofa". convert_old_seats
    // spells out the same node names, so a row renamed here must be renamed there too.
    const char* name;
    const char* label;
    const char* mesh;
    const char* image;
    int seats;
    // Slashes part the rows and commas the cells; nothing between two separators is an empty cell,
    // so the short sofa leaves its third column free.
    const char* grid;  // the wooden slab's word is {slab}
};
// The long sofas load first, as their load line tells.
const sofa_row sofas[] = {
    {"longsofa", "Long Sofa", "loungekit_sofa_long.obj", "loungekit_longsofa_inv.png", 3,
     "wool_white,wool_white,wool_white/{slab},{slab},{slab}/group:stick,group:stick,group:stick"},
    {"sofa", "Sofa", "loungekit_sofa_short.obj", "loungekit_sofa_inv.png", 2,
     "wool_white,wool_white,/{slab},{slab},/group:stick,group:stick,"},
};
const char* const armchair_grid = "wool:white,,/{slab},,/group:stick,,";
// A grid with {slab} is registered once per word. with_slab puts the same word into all its
// places, so one recipe never mixes the two slabs.
const char* const wooden_slabs[] = {"slab_wood", "moreblocks:slab_wood"};

// Works on its own copy, so the table's text stays usable for the next slab. Each pass searches
// from the start and swaps one {slab}, six characters long, for the word; the loop ends only
// because no slab word contains {slab} itself.
std::string with_slab(std::string grid, std::string_view slab) {
    for (auto at = grid.find("{slab}"); at != std::string::npos; at = grid.find("{slab}"))
        grid.replace(at, 6, slab);
    return grid;
}

// The seat's cell and the next ones along its seat direction, hung as a wall box on the -x
// wall and turned with the seat's direction like its other cells.
node_box seat_cells(int seats) {
    // A wall-mounted box has three forms, for top, bottom and side walls, and only the side form
    // grows with the number of seats.
    node_box b{.type = node_box::kind::wallmounted};
    // On a floor or ceiling mounting the box is one full cell, whatever `seats` says.
    b.wall_top = b.wall_bottom = {box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5)};
    // The box starts at -0.5 and is `seats` nodes long: two seats end at z 1.5, three at z 2.5.
    b.wall_side = {box6(-0.5, -0.5, -0.5, 0.5, 0.5, seats - 0.5)};
    return b;
}

// Measured in sixteenths of a node from the cell's centre, so -8 to 8 spans the cell. The board is
// 2/16 thick, its top 1/16 above the centre, and stands on two legs.
const std::vector<sixteenths> bench_board{{-8, -1, -5, 8, 1, 5}, {-7, -8, -4, -5, -1, 4}, {5, -8, -4, 7, -1, 4}};
// Reaches z 16, half a node into the next cell toward +z, and only up to half height.
// register_seats claims that cell with the forward expansion.
const std::vector<sixteenths> deckchair_reach{{-8, -8, -8, 8, 0, 16}};
// Reaches x 24, which is 8 + 16 and so covers the whole next cell toward +x, the one the right
// expansion claims.
const std::vector<sixteenths> bench_reach{{-8, -8, -8, 24, 8, 8}};
// The back reaches 29/32 of a node above the centre, into the cell it claims above.
const std::vector<sixteenths> office_chair_reach{{-8, -8, -8, 8, 14.5, 8}};
// What the player bumps into is smaller than what he can point at: a seat 10/16 wide up to the
// centre and a back 2/16 thick, against a selection box as wide as the cell.
const std::vector<sixteenths> office_chair_body{{-5, -8, -5, 5, 0, 5}, {-5, 0, 3, 5, 14.5, 5}};
const group_map kitchen_chair_groups{{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}};

// Chairs and armchairs on the wall-mounted palette turn as wall pieces do, and their facing
// names the wall a quarter turn to the placer's left of his look: the chair lies on its right
// side against that wall, facing him. So their boxes are given lying: the chair's own up along
// +z, its back at +x, its sides at -y and +y.
const std::vector<sixteenths> kitchen_chair{
    {-6, -6, -8, -4, -4, -2}, {4, -6, -8, 6, -4, -2}, {-6, 4, -8, -4, 6, -2}, {4, 4, -8, 6, 6, -2},  // legs
    {-6, -6, -2, 6, 6, 0},                                                                            // seat
    {4, -6, 0, 6, 6, 8},                                                                              // back
};
// Both armchairs use this shape. With +z as the chair's up, the cushion lies 6/16 above its
// underside, the arms end 5/16 above the cushion and the back reaches the full height. It stays
// inside one cell, so turning it needs no room test.
const std::vector<sixteenths> armchair_shape{
    {-8, -8, -8, 8, 8, -2},                        // base and cushion
    {4, -8, -2, 8, 8, 8},                          // back
    {-8, -8, -2, 4, -5, 3}, {-8, 5, -2, 4, 8, 3},  // arms
};

// The chair and bench file of the package: its texts are fixed, not translated.
const decor_row plain_seats[] = {
    {.name = "deckchair", .label = "Deck Chair", .material = decor_material::wood,
     .tiles = {"hearthware_deckchair.png"}, .mesh = "hearthware_deckchair.obj", .select = deckchair_reach,
     .collide = deckchair_reach, .fixed = true,
     .recipes = {{"group:stick,building_blocks:terrycloth_towel,group:stick/"
                  "group:stick,building_blocks:terrycloth_towel,group:stick/"
                  "group:stick,building_blocks:terrycloth_towel,group:stick"}}},
    {.name = "deckchair_striped_blue", .label = "Deck Chair (blue striped)", .material = decor_material::wood,
     .tiles = {"hearthware_deckchair_striped_blue.png"}, .mesh = "hearthware_deckchair.obj",
     .select = deckchair_reach, .collide = deckchair_reach, .fixed = true,
     .recipes = {{"hearthware:deckchair,dye:blue", 1, "", true}}},
    {.name = "simple_bench", .label = "Simple Bench", .material = decor_material::wood,
     .tiles = {"hearthware_generic_wood_old.png"}, .box = bench_board,
     .recipes = {{"slab_wood,slab_wood,slab_wood/slab_wood,,slab_wood"},
                 {"moreblocks:slab_wood,moreblocks:slab_wood,moreblocks:slab_wood/moreblocks:slab_wood,,"
                  "moreblocks:slab_wood"}}},
    {.name = "bench_large_1", .label = "Garden Bench (style 1)", .material = decor_material::wood,
     .tiles = {"hearthware_generic_wood_old.png", "hearthware_generic_metal_wrought_iron.png"},
     .mesh = "hearthware_bench_large_1.obj", .select = bench_reach, .collide = bench_reach,
     .image = "hearthware_bench_large_1_inv.png", .fixed = true,
     .recipes = {{"group:wood,group:wood,group:wood/group:wood,group:wood,group:wood/steel_bar,,steel_bar"}}},
    {.name = "bench_large_2", .label = "Garden Bench (style 2)", .material = decor_material::wood,
     .tiles = {"hearthware_generic_wood_old.png"}, .mesh = "hearthware_bench_large_2.obj", .select = bench_reach,
     .collide = bench_reach, .image = "hearthware_bench_large_2_inv.png", .fixed = true,
     // Made under its old name, which leads to it.
     .recipes = {{"hearthware:shutter_oak,hearthware:shutter_oak,hearthware:shutter_oak/"
                  "group:wood,group:wood,group:wood/slab_wood,,slab_wood", 1, "hearthware:bench_large_2_left"},
                 {"hearthware:shutter_oak,hearthware:shutter_oak,hearthware:shutter_oak/"
                  "group:wood,group:wood,group:wood/moreblocks:slab_wood,,moreblocks:slab_wood", 1,
                  "hearthware:bench_large_2_left"}}},
    {.name = "kitchen_chair_wood", .label = "Kitchen chair", .groups = kitchen_chair_groups,
     .tiles = {"plain_wood", "plain_wood"}, .turns = paramtype2::wallmounted, .mesh = "hearthware_kitchen_chair.obj",
     .box = kitchen_chair, .image = "hearthware_chair_wood_inv.png", .burns_s = 15,
     .recipes = {{"group:stick,/group:wood,group:wood/group:stick,group:stick", 2}}},
    {.name = "kitchen_chair_padded", .label = "Kitchen chair",
     .groups = {{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"tintw_param2_colorable", 1}},
     .tiles = {"plain_wood", "wool_white"}, .palette = palette_type::wallmounted,
     .mesh = "hearthware_kitchen_chair.obj", .box = kitchen_chair, .image = "hearthware_chair_padded_inv.png",
     .burns_s = 15,
     .recipes = {{"hearthware:kitchen_chair_wood,wool_white", 1, "", true}}},
    {.name = "office_chair_basic", .label = "Basic office chair", .material = decor_material::wood,
     .tiles = {"hearthware_office_chair_basic.png"}, .mesh = "hearthware_office_chair_basic.obj",
     .select = office_chair_reach, .collide = office_chair_body,
     .recipes = {{",,wool_black/,wool_black,steel_ingot/group:stick,steel_bar,group:stick"}}},
    {.name = "office_chair_upscale", .label = "Upscale office chair", .material = decor_material::wood,
     .tiles = {"hearthware_office_chair_upscale.png"}, .mesh = "hearthware_office_chair_upscale.obj",
     .select = office_chair_reach, .collide = office_chair_body,
     .recipes = {{"dye_black,building_blocks:sticks,group:wool/plastic_sheet,group:wool,steel_ingot/"
                  "building_blocks:sticks,steel_bar,building_blocks:sticks"}}},
};

// Seats once made of two nodes are one node now: one half becomes the whole piece and the other
// becomes air, otherwise an old bench would turn into two. The bench_large_2_left entry is also
// needed by the recipes above, which give their output under that name.
const std::pair<const char*, const char*> old_seat_names[] = {
    {"hearthware:deckchair_foot", "hearthware:deckchair"}, {"hearthware:deckchair_head", "air"},
    {"hearthware:bench_large_1_left", "hearthware:bench_large_1"}, {"hearthware:bench_large_1_right", "air"},
    {"hearthware:bench_large_2_left", "hearthware:bench_large_2"}, {"hearthware:bench_large_2_right", "air"},
    // These lead nowhere: no package has a plain chair.
    {"3radarerezo:chair", "hearthware:chair"}, {"chair", "hearthware:chair"},
};

// The old seats' colour words, some of which became medium shades.
std::string new_colour(std::string_view old) {
    // Compared as whole words, so "dark_green" becomes "medium_green" while plain "green" is left
    // alone.
    const std::pair<std::string_view, const char*> medium[] = {
        {"red", "medium_red"}, {"dark_green", "medium_green"}, {"magenta", "medium_magenta"},
        {"cyan", "medium_cyan"}};
    for (const auto& [from, to] : medium)
        if (old == from) return to;
    // A word that is not in the table, such as "blue" or "dark_grey", is passed on unchanged.
    return std::string(old);
}

// clang-format on
}  // namespace

// Builds both sofas from the rows above. The handlers run long after the loop has ended, so they
// hold copies of the row's values, and they hold `this`, so the loungekit must live as long as its
// nodes are in use.
void loungekit::register_sofas() {
    for (const sofa_row& s : sofas) {
        const std::string name = "loungekit:" + std::string(s.name);
        // Only a row of exactly three seats counts as long; a fourth length would need place_sofa
        // to know it.
        const bool long_sofa = s.seats == 3;
        const int seats = s.seats;
        // The direction and the palette colour share param2, so one node serves all colours. The
        // sofa's bottom tile has a white tint of its own, which keeps the palette from colouring
        // it.
        item_def def{
            .description = S_(s.label),
            .groups = upholstered,
            .inventory_image = s.image,
            .palette = std::string(wallmounted_palette_image),
            .drawtype = drawtype::mesh,
            .tiles = {"loungekit_upholstery.png", tinted("loungekit_sofa_bottom.png", 0xffffffff)},
            .mesh = s.mesh,
            .paramtype_light = true,
            .paramtype2 = paramtype2::colorwallmounted,
            .selection_box = seat_cells(seats),
        };
        // Added to this node's copy of the groups; the shared `upholstered` map, which the
        // hearthware armchair also uses, does not get it.
        def.groups["axey"] = 5;
        def.after_place_node = [this, long_sofa](node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
            return place_sofa(pos, placer, long_sofa);
        };
        // The held stack is handed to `sit`, and what that returns is the answer to the click.
        def.on_rightclick = [this, seats](node_pos pos, node n, player_ref clicker, item_stack stack,
                                          const pointed_thing&) -> std::optional<item_stack> {
            return sit(pos, n, clicker, std::move(stack), seats);
        };
        if (tw_) def.on_dig = tw_->on_dig_handler();
        // place_sofa tested the other cells for one direction only. A later turn would swing the
        // seat over cells that were never tested, so sofas refuse the screwdriver.
        if (hw_.has_screwdriver()) def.on_rotate = &base::screwdriver_package::disallow;
        // `def` is moved away here, so its handlers must be set above this line; `name` is kept
        // for the recipes below.
        p_.registry.register_node(name, std::move(def));
        for (const char* slab : wooden_slabs)
            hw_.register_recipes(std::vector<decor_recipe>{{.grid = with_slab(s.grid, slab), .output = name}});
        // The sofa is both the neutral node and the output, as a dye changes its colour and not
        // its name.
        if (tw_)
            tw_->register_color_craft({.output = name,
                                       .palette = palette_type::wallmounted,
                                       .type = craft_kind::shapeless,
                                       .neutral_node = name,
                                       .recipe = {{"NEUTRAL_NODE", "MAIN_DYE"}}});
        log_loaded(long_sofa ? "longsofas" : "sofas");
    }
}

// The two armchairs take different ways: loungekit's goes straight to the registry, hearthware's
// is built from a row by `piece` and goes through register_decor. They share the shape, the
// handlers and the dye craft.
void loungekit::register_armchairs() {
    // Changes the definition in place, so it has to run before that definition is moved into a
    // registry.
    auto one_seat = [this](item_def& d) {
        d.on_rightclick = [this](node_pos pos, node n, player_ref clicker, item_stack stack,
                                 const pointed_thing&) -> std::optional<item_stack> {
            return sit(pos, n, clicker, std::move(stack), 1);
        };
        // The right-click is set before this return, so the armchairs can be sat on without the
        // tintwheel too.
        if (!tw_) return;
        d.after_place_node = tw_->fix_rotation_nsew_handler();
        d.on_rotate = tw_->fix_after_screwdriver_nsew_handler();
        d.on_dig = tw_->on_dig_handler();
    };
    item_def loungekit_chair{
        .description = S_("Armchair"),
        .groups = upholstered,
        .inventory_image = "loungekit_armchair_inv.png",
        .palette = std::string(wallmounted_palette_image),
        .drawtype = drawtype::mesh,
        .tiles = {"loungekit_upholstery.png", tinted("loungekit_sofa_bottom.png", 0xffffffff)},
        .mesh = "loungekit_armchair.obj",
        .paramtype_light = true,
        .paramtype2 = paramtype2::colorwallmounted,
        .node_box = boxes(armchair_shape),
        .selection_box = boxes(armchair_shape),
    };
    loungekit_chair.groups["axey"] = 5;
    one_seat(loungekit_chair);
    p_.registry.register_node("loungekit:armchair", std::move(loungekit_chair));
    for (const char* slab : wooden_slabs)
        hw_.register_recipes(
            std::vector<decor_recipe>{{.grid = with_slab(armchair_grid, slab), .output = "loungekit:armchair"}});

    // The row is built here and not in a table at the top because two of its textures are read
    // from `hw_`, which is known only once the package is constructed.
    const decor_row armchair{.name = "armchair",
                             .label = "Armchair",
                             .groups = upholstered,
                             .tiles = {"wool_white", tinted(hw_.textures().wool_dark_grey, 0xffffffff),
                                       tinted(hw_.textures().default_wood, 0xffffffff)},
                             .palette = palette_type::wallmounted,
                             .mesh = "roomcraft_armchair.obj",
                             .box = armchair_shape,
                             .image = "hearthware_armchair_inv.png",
                             .burns_s = 30,
                             .recipes = {{"wool_white,/group:wood,group:wood/wool_white,wool_white", 2}}};
    // `piece` makes the definition from the row; the seat handlers are then laid over its node
    // before it is registered.
    decor_def def = hw_.piece(armchair, S_);
    one_seat(def.node);
    hw_.register_decor("armchair", std::move(def));
    p_.registry.register_alias("armchair", "hearthware:armchair");
    if (tw_)
        for (const char* name : {"loungekit:armchair", "hearthware:armchair"})
            tw_->register_color_craft({.output = name,
                                       .palette = palette_type::wallmounted,
                                       .type = craft_kind::shapeless,
                                       .neutral_node = name,
                                       .recipe = {{"NEUTRAL_NODE", "MAIN_DYE"}}});
    log_loaded("armchairs");
}

// One loop serves all the plain seats, and the start of a row's name decides how it behaves. A new
// or renamed row therefore picks up, or loses, sitting, extra cells and turning by its name alone.
void loungekit::register_seats() {
    for (const decor_row& row : plain_seats) {
        // This file's descriptions are fixed texts: a translator that leaves them as written.
        decor_def def = hw_.piece(row, translator{}, {});
        item_def& d = def.node;
        // Only the two garden benches fail this test; "simple_bench" begins otherwise and can be
        // sat on.
        const bool sittable = !row.name.starts_with("bench_large");
        if (sittable)
            d.on_rightclick = [this](node_pos pos, node n, player_ref clicker, item_stack stack,
                                     const pointed_thing&) -> std::optional<item_stack> {
                return sit(pos, n, clicker, std::move(stack), 1);
            };
        // The expansion must point the way the piece's reach box leaves its cell: forward for deck
        // chairs (z to 16), right for garden benches (x to 24), up for office chairs (y to 14.5).
        if (row.name.starts_with("deckchair")) def.expand = decor_expand{.forward = "placeholder"};
        if (row.name.starts_with("bench_large")) def.expand = decor_expand{.right = "placeholder"};
        if (row.name.starts_with("office_chair")) {
            def.expand = decor_expand{.top = "placeholder"};
            // The second cell is the one above, so a turn about the upright axis leaves it where
            // it is.
            if (hw_.has_screwdriver()) d.on_rotate = &base::screwdriver_package::rotate_simple;
        }
        // Both kitchen chairs turn on the wall-mounted scheme, the wooden one without a palette,
        // so both need the tintwheel's help with their facing.
        if (row.name.starts_with("kitchen_chair") && tw_) {
            d.after_place_node = tw_->fix_rotation_nsew_handler();
            d.on_rotate = tw_->fix_after_screwdriver_nsew_handler();
        }
        hw_.register_decor(row.name, std::move(def));
    }
    // Only the padded chair has a palette, so it alone among these seats gets a dye craft.
    if (tw_)
        tw_->register_color_craft({.output = "hearthware:kitchen_chair_padded",
                                   .palette = palette_type::wallmounted,
                                   .type = craft_kind::shapeless,
                                   .neutral_node = "hearthware:kitchen_chair_padded",
                                   .recipe = {{"NEUTRAL_NODE", "MAIN_DYE"}}});
    for (const auto& [old, now] : old_seat_names) p_.registry.register_alias(old, now);
}

// Reads the three old_static lists, so they must be filled before this is called; a list that is
// still empty gives a conversion without old names.
void loungekit::convert_old_seats() {
    struct conversion {
        const char* name;
        const char* label;
        // Points at a member list, so the names are not copied into this short-lived table.
        const std::vector<std::string>* olds;
        const char* into;
    };
    const conversion conversions[] = {
        {"loungekit:convert_sofas", "Convert loungekit short sofas to use param2 color", &old_static_sofas,
         "loungekit:sofa"},
        {"loungekit:convert_longsofas", "Convert loungekit long sofas to use param2 color", &old_static_longsofas,
         "loungekit:longsofa"},
        {"loungekit:convert_armchairs", "Convert loungekit armchairs to use param2 color", &old_static_armchairs,
         "loungekit:armchair"},
    };
    for (const conversion& c : conversions) {
        colour_conversion table{
            .label = c.label, .name = c.name, .palette = palette_type::wallmounted, .facing = old_facing::facedir_wall};
        // The colour is what follows the first underscore: a name ending in "sofa_dark_green"
        // gives "dark_green", then "medium_green". No underscore may come earlier in the name, and
        // a name without one would be taken whole, as npos + 1 is 0.
        for (const std::string& old : *c.olds)
            table.olds.push_back({.name = old, .into = c.into, .colour = new_colour(old.substr(old.find('_') + 1))});
        hw_.convert_colours(std::move(table));
    }
}

}  // namespace wh::mods
