// The kitchen's appliances: rows for the pieces, one oven call for each cooker, and the
// faucet that runs only over a sink.
#include "mods/hearthware_kitchen/kitchen.h"

#include "base/default/default_package.h"
#include "mods/hearthware_common/hearthware.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

namespace {
// clang-format off

// The fridge reaches from its own floor into the cell above.
const std::vector<sixteenths> two_high{{-8, -8, -8, 8, 24, 8}};
// Objects at namespace scope in one file are initialised from top to bottom, so the box above,
// this map and the name below must stay ahead of the table that copies them.
const group_map snappy_stone{{"snappy", 3}, {"dig_stone", 1}};
const std::string steel_fridge = "hearthware:refrigerator_steel";

// In a grid a comma parts two cells and a slash parts two rows. The steel fridge is built from
// parts, while the white one starts from a finished steel fridge and three white dyes.
const decor_row fridges[] = {
    {.name = "refrigerator_steel", .label = "Refrigerator (stainless steel)", .groups = snappy_stone,
     .tiles = {"hearthware_refrigerator_steel.png"}, .mesh = "hearthware_refrigerator.obj", .select = two_high,
     .collide = two_high, .two_cells = true, .storage = 50, .lockable = true, .infotext = "Refrigerator",
     .recipes = {{"steel_ingot,hearthware:glowlight_small_cube,steel_ingot/steel_ingot,copper_ingot,steel_ingot/"
                  "steel_ingot,clay_lump,steel_ingot"}}},
    {.name = "refrigerator_white", .label = "Refrigerator", .groups = snappy_stone,
     .tiles = {"hearthware_refrigerator_white.png"}, .mesh = "hearthware_refrigerator.obj", .select = two_high,
     .collide = two_high, .two_cells = true, .storage = 50, .lockable = true, .infotext = "Refrigerator",
     .recipes = {{steel_fridge + ",dye_white,dye_white,dye_white", 1, "", true}}},
};

// Old two-node fridges: the lower half is the fridge now, the upper half plain air.
const std::pair<const char*, const char*> old_fridges[] = {
    {"hearthware:refrigerator_white_bottom", "hearthware:refrigerator_white"},
    {"hearthware:refrigerator_white_top", "air"},
    {"hearthware:refrigerator_steel_bottom", "hearthware:refrigerator_steel"},
    {"hearthware:refrigerator_steel_top", "air"},
    {"hearthware:refrigerator_white_bottom_locked", "hearthware:refrigerator_white_locked"},
    {"hearthware:refrigerator_white_top_locked", "air"},
    {"hearthware:refrigerator_locked", "hearthware:refrigerator_white_locked"},
    {"hearthware:refrigerator_steel_bottom_locked", "hearthware:refrigerator_steel_locked"},
    {"hearthware:refrigerator_steel_top_locked", "air"},
};

// A dishwasher under a counter of each top material.
struct counter_dishwasher {
    // Serves twice: as the end of the node name, as in dishwasher_granite, and as the word in
    // brackets in the description.
    const char* material;
    // Replaces the first tile, the top face; the other five faces stay those of the plain
    // dishwasher.
    const char* top;
    std::vector<std::string> on_top;  // what goes on the plain dishwasher to make it
};
// register_dishwashers pairs row i with entry i - 1 of this table, so each entry must yield
// exactly one row, in this order.
const counter_dishwasher counter_dishwashers[] = {
    {"granite", "hearthware_kitchen_cabinet_top_granite.png", {"technic:slab_granite_1"}},
    {"marble", "hearthware_kitchen_cabinet_top_marble.png", {"building_blocks:slab_marble", "technic:slab_marble_1"}},
    {"steel", "hearthware_kitchen_cabinet_top_steel.png", {"moreblocks:slab_steelblock_1"}},
    {"wood", "hearthware_kitchen_cabinet_top.png", {"stairs:slab_wood", "moreblocks:slab_wood", "moreblocks:slab_wood_1"}},
};
// The faces run top, bottom, two sides, back, front. The top has to stay first, because the
// counter rows overwrite tiles[0].
const std::vector<tile> dishwasher_faces{"hearthware_dishwasher_top.png", "hearthware_dishwasher_bottom.png",
    "hearthware_dishwasher_sides.png", "hearthware_dishwasher_sides.png", "hearthware_dishwasher_back.png",
    "hearthware_dishwasher_front.png"};
// The hole {grate} is filled through with(), once for each piece that can serve as the grate,
// which gives two recipes from one grid.
const std::string dishwasher_grid = "ic,{grate},steel_ingot/steel_ingot,hearthware:shower_head,motor/"
                                    "steel_ingot,heating_element,water_bucket";

// Works on its own copy of the grid and fills the first hole found, so "steel_ingot,{glass},ic"
// with "glass_block" becomes "steel_ingot,glass_block,ic". The hole must be in the grid: otherwise
// find gives npos and replace throws std::out_of_range.
std::string with(std::string grid, std::string_view hole, std::string_view filling) {
    grid.replace(grid.find(hole), hole.size(), filling);
    return grid;
}

// The microwave's case wears one image all round, turned on the sides and the back.
const std::string microwave_case = "hearthware_microwave_top.png";
// The faces follow the same order as the dishwasher's, front last. Just the front depends on the
// state, so the idle and the cooking microwave differ in one image.
std::vector<tile> microwave_faces(bool active) {
    return {microwave_case, microwave_case + "^[transformR180", microwave_case + "^[transformR270",
            microwave_case + "^[transformR90", microwave_case + "^[transformR180",
            active ? "hearthware_microwave_front_active.png" : "hearthware_microwave_front.png"};
}

// The drops leave a little off the cell's centre and move down at 0.3, drifting up to 0.05 to
// either side in x and up to 0.1 towards negative z.
const particledef faucet_stream{.outlet = {0, -0.19, 0.13}, .velocity_x = {-0.05, 0.05}, .velocity_y = -0.3,
                                .velocity_z = {-0.1, 0}, .spread = 0};

// The {glass} hole here and in the microwave's grid is filled in register_recipes, once for each
// kind of glass.
const std::string oven_grid = "heating_element,steel_ingot,heating_element/steel_ingot,{glass},steel_ingot/"
                              "steel_ingot,heating_element,steel_ingot";
const std::string microwave_grid = "steel_ingot,steel_ingot,steel_ingot/steel_ingot,{glass},ic/"
                                   "steel_ingot,copper_ingot,energy_crystal_simple";
// The empty text before the first comma and after the second is an empty cell, so the glass stands
// alone in the middle of the upper row.
const std::string cutlery_grid = ",vessels:drinking_glass,/steel_strip,{marble},steel_strip";
// clang-format on

}  // namespace

// The common hearthware package is dereferenced at once and must be loaded, while the palette
// package and the default package may be absent and leave null pointers. The members are set
// before the registering calls in the body, which read them.
hearthware_kitchen::hearthware_kitchen(platform& p, const package_set& loaded)
    : p_(p),
      hw_(*loaded.find_as<hearthware>()),
      S_(p.translator_for("hearthware_kitchen")),
      tw_(loaded.find_as<tintwheel>()),
      default_(loaded.find_as<base::default_package>()) {
    register_fridges();
    register_cookers();
    register_dishwashers();
    register_cabinets();
    register_small_pieces();
    register_recipes();
    convert_old_cabinets();
}

void hearthware_kitchen::register_fridges() {
    hw_.register_pieces(fridges, S_);
    // Stored nodes and items under an old name resolve to the new one. Leading the upper halves to
    // air matters, since the one fridge node already fills that cell with its shape.
    for (const auto& [old, now] : old_fridges) p_.registry.register_alias(old, now);
}

// Both ovens name their images by a pattern with two gaps. The microwave gives two full tile lists
// instead, since its faces are turned copies of one image.
void hearthware_kitchen::register_cookers() {
    furnace_def oven{.description = S_("Oven"), .tile_format = "hearthware_oven_%s%s.png", .cook_speed = 1.25};
    hw_.register_furnace("oven", oven);
    furnace_def steel{.description = S_("Oven (stainless steel)"),
                      .tile_format = "hearthware_oven_steel_%s%s.png",
                      .cook_speed = 1.25};
    hw_.register_furnace("oven_steel", steel);
    furnace_def microwave{.description = S_("Microwave Oven"),
                          .tiles = microwave_faces(false),
                          .tiles_active = microwave_faces(true),
                          .output_slots = 2,
                          .cook_speed = 1.5,
                          .extra_nodedef_fields = [](item_def& d) {
                              d.use_texture_alpha = texture_alpha::clip;
                              // The case is 9 sixteenths high and 11 deep: y runs from -8 to 1,
                              // and z from -3 to 8, which sets it against the back of the cell.
                              d.node_box = boxes({{-8, -8, -3, 8, 1, 8}});
                          }};
    hw_.register_furnace("microwave_oven", microwave);
}

// Builds the rows first and registers them afterwards in one loop. Row 0 is the plain dishwasher,
// and the counter rows follow in the order of their table.
void hearthware_kitchen::register_dishwashers() {
    std::vector<decor_row> rows;
    // clang-format off
    rows.push_back({.name = "dishwasher", .label = "Dishwasher", .groups = snappy_stone, .tiles = dishwasher_faces,
                    .box = {{-8, -8, -7, 8, 6, 8}, {-8, 6, -8, 8, 8, 8}, {-8, -6, -8, 8, 5, -7}, {-7, -8, -8, 7, -6, -7}},
                    .select = whole_cell,
                    .recipes = {{with(dishwasher_grid, "{grate}", "building_blocks:slab_grate_1")},
                                {with(dishwasher_grid, "{grate}", "hearthware:fence_chainlink")}}});
    // clang-format on
    for (const counter_dishwasher& c : counter_dishwashers) {
        // The label is left out because the loop below writes the description, with the material
        // as a separately translated word.
        decor_row row{.name = std::string("dishwasher_") + c.material,
                      .groups = {{"snappy", 3}, {"dig_tree", 1}},
                      .tiles = dishwasher_faces};
        // The row holds its own copy of the faces, so changing the top here leaves the shared list
        // as it is for the next material.
        row.tiles[0] = c.top;
        for (const std::string& slab : c.on_top) row.recipes.push_back({slab + "/hearthware:dishwasher"});
        // The string_view makes this a comparison of text; two const char pointers would be
        // compared by address. The ingot recipe goes in front of the slab recipe already added.
        if (std::string_view(c.material) == "steel")
            row.recipes.insert(row.recipes.begin(), {"steel_ingot,steel_ingot,steel_ingot/,hearthware:dishwasher,"});
        rows.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        decor_def def = hw_.piece(rows[i], S_);
        // Row 1 belongs to entry 0, so dishwasher_granite reads "Dishwasher (granite)". Row 0
        // keeps the label from its row; without the test its index would run below the table.
        if (i > 0) def.node.description = S_("Dishwasher (@1)", {S_(counter_dishwashers[i - 1].material)});
        hw_.register_decor(rows[i].name, std::move(def));
    }
}

void hearthware_kitchen::register_small_pieces() {
    // The pans are registered apart from the rows below, because their place handler has to be set
    // between making the definition and handing it over.
    decor_row pans{.name = "copper_pans",
                   .label = "Copper pans",
                   .groups = snappy_stone,
                   .tiles = {"hearthware_copper_pans.png"},
                   .mesh = "hearthware_copper_pans.obj",
                   .select = {{-8, -8, -6, 8, -4, 6}},
                   .walkable = false,
                   .recipes = {{"copper_strip,,copper_strip/copper_ingot,,copper_ingot/copper_ingot,,copper_ingot"}}};
    decor_def pans_def = hw_.piece(pans, S_);
    // Without the default package the definition keeps the placing that piece() gave it. The
    // lambda holds the package's pointer, not the kitchen's.
    if (base::default_package* dp = default_)
        pans_def.node.on_place = [dp](item_stack s, player_ref placer, const pointed_thing& pointed) {
            return dp->rotate_and_place(std::move(s), placer, pointed);
        };
    hw_.register_decor(pans.name, std::move(pans_def));

    // The faucet runs over every sink the packages registered; the set is made once they are all in.
    p_.registry.on_mods_loaded([this] {
        // Until this runs basins_ is empty, also while the faucet's row below is being built.
        // Items that are not nodes are passed over before their names are looked at.
        for (const item_def* d : p_.registry.all_items())
            if (d->is_node() && names_a_sink(d->name)) basins_.add(p_.registry.id(d->name));
    });
    // clang-format off
    const decor_row rows[] = {
        {.name = "kitchen_faucet", .label = "Kitchen Faucet", .groups = snappy_stone,
         .tiles = {"hearthware_generic_metal_bright.png"}, .mesh = "hearthware_kitchen_faucet.obj",
         .select = {{-2, -8, 1, 2, 2, 8}}, .walkable = false, .fixed = true,
         .recipes = {{",steel_ingot/steel_ingot,/hearthware:taps,"}, {"steel_ingot,/,steel_ingot/,hearthware:taps"}},
         .click = hw_.spray_over(1, basins_, faucet_stream, "hearthware_faucet"), .destruct = hw_.stop_spray_above(0)},
        {.name = "paper_towel", .label = "Paper towels", .groups = {{"snappy", 3}, {"dig_tree", 1}},
         .tiles = {"hearthware_generic_quilted_paper.png", "default_wood"}, .mesh = "hearthware_paper_towel.obj",
         .select = {{-7, 2, 3, 7, 7, 8}}, .walkable = false,
         .recipes = {{"hearthware:toilet_paper,hearthware:toilet_paper"}}},
    };
    // clang-format on
    hw_.register_pieces(rows, S_);
}

// The recipes of the pieces that the oven call makes, and the cutlery of the table decor.
void hearthware_kitchen::register_recipes() {
    // Gathers the recipes whose grids have holes and hands them over in one call. Each one names
    // its output in full, as it belongs to no row.
    std::vector<decor_recipe> recipes;
    // Both kinds of glass give a recipe for the steel oven and one for the microwave, four in
    // total; the microwave's yields two.
    for (const char* glass : {"moreblocks:iron_glass", "glass_block"}) {
        recipes.push_back({.grid = with(oven_grid, "{glass}", glass), .output = "hearthware:oven_steel"});
        recipes.push_back(
            {.grid = with(microwave_grid, "{glass}", glass), .makes = 2, .output = "hearthware:microwave_oven"});
    }
    // The white oven has no grid of parts: it is a steel oven dyed with two white dyes, in any
    // arrangement.
    recipes.push_back(
        {.grid = "hearthware:oven_steel,dye_white,dye_white", .output = "hearthware:oven", .shapeless = true});
    for (const char* marble : {"building_blocks:slab_marble", "building_blocks:micro_marble_1"})
        recipes.push_back({.grid = with(cutlery_grid, "{marble}", marble), .output = "hearthware:cutlery_set"});
    hw_.register_recipes(recipes);
}

}  // namespace wh::mods
