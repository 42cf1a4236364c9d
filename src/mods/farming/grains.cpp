// The grain crops: wheat, barley, rye and oat, rice, and what is milled and baked of them.
// Their seeds lie flat on the soil until the crop timer action makes them sprout; none grows
// wild, since cut grass gives the seeds.
#include "mods/farming/crop_modules.h"
#include "mods/farming/crop_row.h"
#include "mods/farming/farming_package.h"
#include "mods/farming/product_row.h"
#include "mods/farming/recipe_row.h"

namespace wh::mods::crops {

namespace {

using namespace toggle_defaults;

// Shared by the three crop rows and by rye and oat, so a .from in a row's changes must lie between
// 1 and 8.
constexpr int grain_stages = 8;
// The rows pass it as look.mesh and the registrar grains as place_param2, so all the grains here
// stand in the same shape.
constexpr int hash_shape = 3;  // mesh option: four faces in a hash

// An empty argument leaves the flammable group out altogether, as for barley seed; wheat and rice
// seed pass 4.
group_map seed_groups(std::optional<int> flammable) {
    group_map g = {{"seed", 1}, {"snappy", 3}, {"attached_node", 1}, {"growing", 1}};
    // Tests whether a value was given, not what it is, so a 0 would still be written as a group.
    if (flammable) g["flammable"] = *flammable;
    return g;
}

// clang-format off
const crop_row wheat = {
    .toggle = {"", 1}, .key = "farming:wheat", .stages = grain_stages,
    .label = "Wheat", .harvest_groups = group_map{{"food_wheat", 1}, {"flammable", 4}},
    .seed = seed_row{.name = "farming:seed_wheat", .label = "Wheat Seed", .groups = seed_groups(4), .node = true,
                     .image = "farming_wheat_seed.png"},
    .look = {.flammable = 4, .mesh = hash_shape},
    .changes = {
        {.from = 5, .drops = drops({one_in(2, "farming:wheat"), one_in(2, "farming:seed_wheat")})},
        {.from = 6, .drops = drops({one_in(2, "farming:wheat"), always("farming:seed_wheat")})},
        {.from = 7, .drops = drops({always("farming:wheat"), one_in(3, "farming:wheat"),
                                    always("farming:seed_wheat"), one_in(3, "farming:seed_wheat")})},
    },
};

// The drops improve one stage later than wheat's, at 6, 7 and 8 instead of 5, 6 and 7. At stage 8
// one grain and one seed are certain and each has a one in three chance of a second, so a harvest
// is one or two of both.
const crop_row barley = {
    .toggle = {"barley", 15, plain}, .key = "farming:barley", .stages = grain_stages,
    .label = "Barley", .harvest_groups = group_map{{"food_barley", 1}, {"flammable", 2}},
    .seed = seed_row{.name = "farming:seed_barley", .label = "Barley Seed", .groups = seed_groups({}), .node = true,
                     .image = "farming_barley_seed.png"},
    .look = {.mesh = hash_shape},
    .changes = {
        {.from = 6, .drops = drops({one_in(2, "farming:barley"), one_in(2, "farming:seed_barley")})},
        {.from = 7, .drops = drops({one_in(2, "farming:barley"), always("farming:seed_barley")})},
        {.from = 8, .drops = drops({always("farming:barley"), one_in(3, "farming:barley"),
                                    always("farming:seed_barley"), one_in(3, "farming:seed_barley")})},
    },
};

// From stage 7 the lists hold seed and no rice, which is then got by cooking the seed. Stage 7
// gives 1 to 3 seeds, and stage 8 gives 2 to 5, as 2 are certain and 2 and 1 more are possible.
const crop_row rice = {
    .toggle = {"rice", 25, plain}, .key = "farming:rice", .stages = grain_stages,
    .label = "Rice", .harvest_groups = group_map{{"seed", 2}, {"food_rice", 1}, {"flammable", 2}},
    .seed = seed_row{.name = "farming:seed_rice", .label = "Rice Seed", .groups = seed_groups(4), .node = true,
                     .image = "farming_rice_seed.png"},
    .look = {.flammable = 4, .mesh = hash_shape},
    .changes = {
        {.from = 5, .drops = drops({one_in(2, "farming:rice")})},
        {.from = 7, .drops = drops({always("farming:seed_rice"), one_in(2, "farming:seed_rice"),
                                    one_in(3, "farming:seed_rice")})},
        {.from = 8, .drops = drops({always("farming:seed_rice 2"), one_in(2, "farming:seed_rice 2"),
                                    one_in(3, "farming:seed_rice")})},
    },
};

// A loaf feeds 5, the same as the five slices it is cut into. A toast sandwich feeds 4, one more
// than its two slices and one toast eaten apart. Straw is the one block here, and its -30 takes 30
// percent off fall damage.
const std::vector<product_row> wheat_products = {
    {.name = "farming:straw", .label = "Straw",
     .groups = {{"snappy", 3}, {"flammable", 4}, {"fall_damage_add_percent", -30}},
     .form = product_form::cube, .walkable = true, .ground_content = false, .sounds = product_row::feel::leaves},
    {.name = "farming:flour", .label = "Flour", .groups = {{"food_flour", 1}, {"flammable", 1}}},
    {.name = "farming:bread", .label = "Bread", .eat = 5, .groups = {{"food_bread", 1}, {"flammable", 2}}},
    {.name = "farming:bread_slice", .label = "Sliced Bread", .eat = 1,
     .groups = {{"food_bread_slice", 1}, {"flammable", 2}}},
    {.name = "farming:toast", .label = "Toast", .eat = 1, .groups = {{"food_toast", 1}, {"flammable", 2}}},
    {.name = "farming:toast_sandwich", .label = "Toast Sandwich", .eat = 4, .groups = {{"flammable", 2}}},
};

// Must stay above the recipe tables, which copy it through flour_from while they are built at
// program start.
const replacement keeps_mortar = {"group:food_mortar_pestle", "farming:mortar_pestle"};

// Four grains and a mortar make one flour. For farming:rye the text becomes three rye in the first
// row, then rye, the mortar and an empty cell. The default output lets several grains mill to the
// same flour.
recipe_row flour_from(const std::string& grain, const std::string& flour = "farming:flour") {
    return {flour, grain + ", " + grain + ", " + grain + " / " + grain + ", farming:mortar_pestle, -", {keeps_mortar}};
}

// Straw can be undone without loss: 9 wheat make 3 straw, and each straw gives 3 wheat back.
const std::vector<recipe_row> wheat_recipes = {
    {"farming:straw 3", "farming:wheat, farming:wheat, farming:wheat / farming:wheat, farming:wheat, farming:wheat /"
                        " farming:wheat, farming:wheat, farming:wheat"},
    {"", "fuel 3: farming:straw"},
    flour_from("farming:wheat"),
    {"farming:bread", "cooking 15: farming:flour"},
    {"farming:bread_slice 5", "group:food_cutting_board, farming:bread",
     {{"group:food_cutting_board", "farming:cutting_board"}}},
    {"farming:toast", "cooking 3: farming:bread_slice"},
    {"farming:toast_sandwich", "farming:bread_slice / farming:toast / farming:bread_slice"},
    {"farming:wheat 3", "farming:straw"},
    {"", "fuel 1: farming:wheat"},
};

// The groups differ from those of wheat flour and bread, so a recipe asking for group:food_bread,
// such as the blueberry muffin, does not accept rice bread.
const std::vector<product_row> rice_products = {
    {.name = "farming:rice_flour", .label = "Rice Flour", .groups = {{"food_rice_flour", 1}, {"flammable", 1}}},
    {.name = "farming:rice_bread", .label = "Rice Bread", .eat = 5,
     .groups = {{"food_rice_bread", 1}, {"flammable", 2}}},
};

// The way to bread starts by cooking the seed into rice; four rice then make one rice flour, which
// is baked.
const std::vector<recipe_row> rice_recipes = {
    flour_from("farming:rice", "farming:rice_flour"),
    {"farming:rice_bread", "cooking 15: farming:rice_flour"},
    {"", "fuel 1: farming:rice_bread"},
    {"farming:rice", "cooking 1: farming:seed_rice"},
    {"", "fuel 1: farming:rice"},
};

// These do share food_flour and food_bread with the wheat goods, so they can stand in for them
// wherever a recipe asks for the group.
const std::vector<product_row> multigrain_products = {
    {.name = "farming:flour_multigrain", .label = "Multigrain Flour",
     .groups = {{"food_flour", 1}, {"flammable", 1}}},
    {.name = "farming:bread_multigrain", .label = "Multigrain Bread", .eat = 7,
     .groups = {{"food_bread", 1}, {"flammable", 2}}},
};

// Rye and oat alone mill to plain flour. The multigrain flour takes one each of four grains in any
// position, and two of them, wheat and barley, come from other loaders.
const std::vector<recipe_row> multigrain_recipes = {
    flour_from("farming:rye"),
    flour_from("farming:oat"),
    {"farming:flour_multigrain",
     "shapeless: farming:wheat, farming:barley, farming:oat, farming:rye, farming:mortar_pestle", {keeps_mortar}},
    {"farming:bread_multigrain", "cooking 15: farming:flour_multigrain"},
    {"", "fuel 1: farming:bread_multigrain"},
    {"", "fuel 1: farming:rye"},
    {"", "fuel 1: farming:oat"},
};

// Rye and oat come from the plant registrar, whose harvest and first stages the file then
// changes: the harvest's name and groups, and nothing dug from a young plant.
struct registrar_grain {
    // Builds both the item name and the seed image: rye gives farming:rye and
    // farming_rye_seed.png.
    const char* crop;
    const char* seed_label;
    const char* label;
    // A group name, kept apart from crop because it cannot be derived from it: oat goes with
    // food_oats.
    const char* food;
};
const registrar_grain rye_and_oat[] = {
    {.crop = "rye", .seed_label = "Rye seed", .label = "Rye", .food = "food_rye"},
    {.crop = "oat", .seed_label = "Oat seed", .label = "Oats", .food = "food_oats"},
};
// clang-format on

constexpr int bare_young_stages = 3;

// Registers the plant first, then overrides the items this has created, so the order cannot be
// turned round.
void register_registrar_grain(farming_package& f, const registrar_grain& g) {
    const std::string name = std::string("farming:") + g.crop;
    plant_def def{
        .steps = grain_stages,
        .description = f.S()(g.seed_label),
        .inventory_image = "farming_" + std::string(g.crop) + "_seed.png",
        .paramtype2 = paramtype2::meshoptions,
        .place_param2 = hash_shape,
    };
    // If the plant was not registered there is nothing to override, so the rest is skipped.
    if (!f.register_plant(name, def)) return;
    registry& r = f.api().registry;
    const std::string label = f.S()(g.label);
    // The function refers to local variables, so it counts on being run before override_item
    // returns.
    r.override_item(name, [&](item_def& item) {
        item.description = label;
        // Assigns the whole map, so groups the registrar had given the harvest are gone unless
        // listed here.
        item.groups = {{g.food, 1}, {"flammable", 4}};
    });
    // Stage names count from 1: for rye these are farming:rye_1 to farming:rye_3, and stage 4
    // onward keeps the registrar's drops.
    for (int i = 1; i <= bare_young_stages; ++i)
        r.override_item(name + "_" + std::to_string(i), [](item_def& stage) { stage.drop = drop_table{}; });
}

// The stairs come after the products because they are cut from the straw block registered there.
void load_wheat(farming_package& f) {
    register_crop(f, wheat);
    register_products(f, wheat_products);
    register_recipes(f, wheat_recipes);
    register_block_stairs(f, "straw", {{"snappy", 3}, {"flammable", 4}}, "Straw");
}

// Barley adds no items of its own, since it mills to the common flour.
void load_barley(farming_package& f) {
    register_crop(f, barley);
    register_recipes(f, {flour_from("farming:barley"), {"", "fuel 1: farming:barley"}});
}

// Both plants are registered before the multigrain recipes that need them together.
void load_rye_and_oat(farming_package& f) {
    for (const registrar_grain& g : rye_and_oat) register_registrar_grain(f, g);
    register_products(f, multigrain_products);
    register_recipes(f, multigrain_recipes);
}

void load_rice(farming_package& f) {
    register_crop(f, rice);
    register_products(f, rice_products);
    register_recipes(f, rice_recipes);
}

}  // namespace

// Runs no loader, but pairs each with the toggle that governs it. Rye and oat have no crop row to
// take a toggle from, so theirs is written out, and one toggle switches both.
std::vector<crop_module> grain_modules() {
    return {module_of(wheat, load_wheat),
            module_of(barley, load_barley),
            {.toggle = {"grains", 24, toggle_defaults::plain}, .load = load_rye_and_oat},
            module_of(rice, load_rice)};
}

}  // namespace wh::mods::crops
