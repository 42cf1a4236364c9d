// Melons and pumpkins: seven plant stages on tilled soil, then a whole block that is dug,
// built with and cut into the slices that are planted. The pumpkin also makes the
// jack-o'-lantern, which a punch lights and puts out, a scarecrow post and pumpkin bread.
#include "base/default/node_sounds.h"
#include "mods/farming/crop_modules.h"
#include "mods/farming/crop_row.h"
#include "mods/farming/farming_package.h"
#include "mods/farming/product_row.h"
#include "mods/farming/recipe_row.h"

namespace wh::mods::crops {

namespace {

using namespace toggle_defaults;

// The eighth stage is the whole block, which the loaders below register themselves as
// farming:melon_8 and farming:pumpkin_8. Those names are written out, so a change of this number
// must be carried into them by hand.
constexpr int gourd_stages = 8;
constexpr int lantern_light = 13;

// Defined ahead of the crop rows because both copy it while they are being initialised.
const std::vector<std::string> by_water = {"group:water"};

// clang-format off
const crop_row melon = {
    .toggle = {"melon", 7, rare}, .key = "farming:melon", .stages = gourd_stages,
    .seed = seed_row{.name = "farming:melon_slice", .label = "Melon Slice",
                     .groups = {{"seed", 2}, {"food_melon_slice", 1}, {"flammable", 3}}, .eat = 2},
    .look = {.waving = false},
    .ripe_by_crop_file = true,
    .wild = wild_patch{.place_on = {"default:dirt_with_dry_grass", "default:dirt_with_rainforest_litter"},
                       .y_min = 1, .y_max = 6, .seed = 790},
    .wild_v6 = wild_patch{.y_min = 1, .y_max = 20, .seed = 790, .spawn_by = by_water, .num_spawn_by = 1},
};

// Unlike the melon, this row leaves the look and the ground of the wild patch at their defaults.
// Its key is also the alias that load_pumpkin points at the whole block.
const crop_row pumpkin = {
    .toggle = {"pumpkin", 8, rare}, .key = "farming:pumpkin", .stages = gourd_stages,
    .seed = seed_row{.name = "farming:pumpkin_slice", .label = "Pumpkin Slice",
                     .groups = {{"seed", 2}, {"food_pumpkin_slice", 1}, {"flammable", 2}}, .eat = 2},
    .ripe_by_crop_file = true,
    .wild = wild_patch{.y_min = 1, .y_max = 6, .seed = 576},
    .wild_v6 = wild_patch{.y_min = 1, .y_max = 20, .seed = 576, .spawn_by = by_water, .num_spawn_by = 1},
};
// clang-format on

const std::string pumpkin_top = "farming_pumpkin_bottom.png^farming_pumpkin_top.png";

// food is the group that recipes ask for, such as food_pumpkin for the lantern. The plant group,
// together with a drop given by name, also lets the scythe work on the block: farming:melon_8
// comes out as an item and farming:melon_1 is looked up to stand in its place.
group_map gourd_groups(const char* food) {
    return {{food, 1}, {"snappy", 3}, {"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}, {"plant", 1}};
}

// The ripe block: a solid cube that faces the way it was placed, and drops itself.
void register_gourd(farming_package& f, const std::string& name, const char* label, const char* food, tile top,
                    tile bottom, tile side) {
    // The tiles run top, bottom, then the four sides. A gourd has the same picture on all four, so
    // its facing shows only in how the top and bottom are turned.
    f.api().registry.register_node(name, {
                                             .description = f.S()(label),
                                             .groups = gourd_groups(food),
                                             .tiles = {top, bottom, side, side, side, side},
                                             .paramtype2 = paramtype2::facedir,
                                             .drop = name,
                                             .sounds = base::sounds::wood(),
                                         });
}

// The lantern's two nodes switch into each other on a punch, keeping their facing.
void register_lanterns(farming_package& f) {
    registry& r = f.api().registry;
    // Builds what the two lanterns share. The face is laid over the last of the six tiles, the
    // front, and twin names the node that a punch puts in place of this one.
    auto lantern = [&](const char* face, std::string twin) {
        const std::string side = "farming_pumpkin_side.png";
        item_def def{
            .groups = {{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}},
            .tiles = {pumpkin_top, "farming_pumpkin_bottom.png", side, side, side, side + "^" + face},
            .paramtype2 = paramtype2::facedir,
            .sounds = base::sounds::wood(),
        };
        // The handler holds the package by reference, so the package must outlive the registered
        // node; twin is moved in and owned by the handler.
        def.on_punch = [&f, twin = std::move(twin)](node_pos pos, node n, player_ref puncher, const pointed_thing&) {
            platform& p = f.api();
            // A punch without a player is checked under an empty name. On protected land the
            // lantern stays as it is and no violation is recorded.
            if (p.map.is_protected(pos, puncher ? puncher.name() : std::string())) return;
            // Passing on param2 is what keeps the facing; a swap also runs no node handlers, so
            // this counts as neither digging nor placing.
            p.map.swap_node(pos, twin, n.param2);
        };
        return def;
    };
    // The twin is only a name until someone punches, so the dark lantern may refer to the lit one
    // before that is registered.
    item_def dark = lantern("farming_pumpkin_face_off.png", "farming:jackolantern_on");
    dark.description = f.S()("Jack 'O Lantern (punch to turn on and off)");
    r.register_node("farming:jackolantern", std::move(dark));
    item_def lit = lantern("farming_pumpkin_face_on.png", "farming:jackolantern");
    // The lit lantern exists only as a state of the dark one: it is kept out of the creative
    // inventory and gives back the dark one when dug.
    lit.groups["not_in_creative_inventory"] = 1;
    lit.light_source = lantern_light;
    lit.drop = std::string("farming:jackolantern");
    r.register_node("farming:jackolantern_on", std::move(lit));
}

// A cross of two boxes: a post 2/16 wide over the full height of the node, and a bar from -12/16
// to 12/16. A node ends at 8/16, so the bar reaches 4/16 into the neighbour on either side.
void register_scarecrow_bottom(farming_package& f) {
    f.api().registry.register_node(
        "farming:scarecrow_bottom",
        {
            .description = f.S()("Scarecrow Bottom"),
            .groups = {{"snappy", 3}, {"flammable", 2}},
            .drawtype = drawtype::nodebox,
            .tiles = {"default_wood.png"},
            .paramtype_light = true,
            .paramtype2 = paramtype2::facedir,
            .sunlight_propagates = true,
            .node_box = node_box::boxes({box6(-1.0 / 16, -8.0 / 16, -1.0 / 16, 1.0 / 16, 8.0 / 16, 1.0 / 16),
                                         box6(-12.0 / 16, 2.0 / 16, -1.0 / 16, 12.0 / 16, 4.0 / 16, 1.0 / 16)}),
        });
}

// The first name is the item used in the grid and the second is what is left there, so cutting
// does not use up the board.
const replacement keeps_board = {"farming:cutting_board", "farming:cutting_board"};

void load_melon(farming_package& f) {
    register_crop(f, melon);
    register_gourd(f, "farming:melon_8", "Melon", "food_melon", "farming_melon_top.png", "farming_melon_bottom.png",
                   "farming_melon_side.png");
    // Four slices make a block and a block cuts into four slices, so going back and forth neither
    // gains nor loses any.
    register_recipes(f, {
                            {"farming:melon_8",
                             "farming:melon_slice, farming:melon_slice /"
                             " farming:melon_slice, farming:melon_slice"},
                            {"farming:melon_slice 4", "farming:cutting_board, farming:melon_8", {keeps_board}},
                        });
}

void load_pumpkin(farming_package& f) {
    register_crop(f, pumpkin);
    register_gourd(f, "farming:pumpkin_8", "Pumpkin", "food_pumpkin", pumpkin_top, "farming_pumpkin_bottom.png",
                   "farming_pumpkin_side.png");
    registry& r = f.api().registry;
    // Lets the recipes below say farming:pumpkin for the block, whose real name carries the stage
    // number.
    r.register_alias("farming:pumpkin", "farming:pumpkin_8");
    register_lanterns(f);
    register_scarecrow_bottom(f);
    register_products(f, {
                             {.name = "farming:pumpkin_dough", .label = "Pumpkin Dough"},
                             {.name = "farming:pumpkin_bread",
                              .label = "Pumpkin Bread",
                              .eat = 8,
                              .groups = {{"food_bread", 1}, {"flammable", 2}}},
                         });
    // A slash starts the next row of the grid, a comma the next cell, and a dash leaves a cell
    // empty; the scarecrow's sticks thus form a plus sign.
    register_recipes(
        f, {
               {"farming:pumpkin",
                "farming:pumpkin_slice, farming:pumpkin_slice /"
                " farming:pumpkin_slice, farming:pumpkin_slice"},
               {"farming:pumpkin_slice 4", "farming:cutting_board, farming:pumpkin", {keeps_board}},
               {"farming:jackolantern", "default:torch / group:food_pumpkin"},
               {"farming:scarecrow_bottom",
                "-, group:stick, - / group:stick, group:stick, group:stick /"
                " -, group:stick, -"},
               {"farming:pumpkin_dough", "group:food_pumpkin_slice, group:food_flour, group:food_pumpkin_slice"},
               {"farming:pumpkin_bread", "cooking 10: farming:pumpkin_dough"},
           });
}

}  // namespace

// Pairs each crop row with the function that loads it, so the caller decides when a crop is
// registered.
std::vector<crop_module> gourd_modules() { return {module_of(melon, load_melon), module_of(pumpkin, load_pumpkin)}; }

}  // namespace wh::mods::crops
