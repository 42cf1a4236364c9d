// Crops grown for fibre, oil and leaves: cotton, hemp, mint and sunflowers. Each is sown from
// a seed that lies flat on the soil until it sprouts.
#include "base/default/node_sounds.h"
#include "mods/farming/crop_modules.h"
#include "mods/farming/crop_row.h"
#include "mods/farming/farming_package.h"
#include "mods/farming/product_row.h"
#include "mods/farming/recipe_row.h"

namespace wh::mods::crops {

namespace {

using namespace toggle_defaults;

// Both oil bottles, hemp and sunflower, take this box: half a node wide, standing on the floor of
// the node (-0.5) and 0.8 of a node tall.
constexpr aabb vessel_box = box6(-0.25, -0.5, -0.25, 0.25, 0.3, 0.25);
// The item that the two oil fuel recipes give back. The recipe tables below copy it while they are
// being built, and objects at this level of a file are built from top to bottom, so it has to stay
// above them.
const std::string bottle = "vessels:glass_bottle";

// Groups of a seed node. `seed` 1 and `growing` 1 are the pair by which the growth engine takes a
// node for a seed. An empty `flammable` leaves that group out altogether, which is how hemp calls
// it, whereas a 0 would still write an entry. The one `extra` passed in this file,
// food_sunflower_seeds for the sunflower, shares no key with the groups set here, so a clash never
// has to be settled.
group_map seed_groups(std::optional<int> flammable, group_map extra = {}) {
    group_map g = {{"seed", 1}, {"snappy", 3}, {"attached_node", 1}, {"growing", 1}};
    if (flammable) g["flammable"] = *flammable;
    g.merge(extra);
    return g;
}

// Writes a 3 by 3 shaped recipe in the recipe tables' text form, where commas part the slots and
// slashes the rows. ring_of("a", "b") gives "a, a, a / a, b, a / a, a, a": eight of the item
// around one centre.
std::string ring_of(const std::string& item, const std::string& centre) {
    return item + ", " + item + ", " + item + " / " + item + ", " + centre + ", " + item + " / " + item + ", " + item +
           ", " + item;
}
// With the item as its own centre the ring becomes a full grid, so a hemp block costs nine fibres.
std::string nine_of(const std::string& item) { return ring_of(item, item); }

// clang-format off
const crop_row cotton = {
    .toggle = {"", 2}, .key = "farming:cotton", .stages = 8,
    .label = "Cotton", .harvest_groups = group_map{{"flammable", 4}},
    .seed = seed_row{.name = "farming:seed_cotton", .label = "Cotton Seed", .groups = seed_groups(4), .node = true,
                     .image = "farming_cotton_seed.png"},
    .look = {.flammable = 4},
    .changes = {
        {.from = 5, .drops = drops({always("farming:seed_cotton 1")})},
        {.from = 6, .drops = drops({always("farming:cotton 1"), one_in(2, "farming:cotton 1")})},
        {.from = 7, .drops = drops({always("farming:cotton 1"), one_in(2, "farming:cotton 1"),
                                    always("farming:seed_cotton 1"), one_in(2, "farming:seed_cotton 1")})},
        {.from = 8, .drops = drops({always("farming:cotton 1"), one_in(2, "farming:cotton 1"),
                                    one_in(3, "farming:cotton 1"), always("farming:seed_cotton 1"),
                                    one_in(2, "farming:seed_cotton 1"), one_in(3, "farming:seed_cotton 1")})},
    },
};

// Wild cotton is a plant of its own that never grows; its patches do not follow a toggle.
const noise_params wild_cotton_noise = {.offset = -0.1, .scale = 0.1, .spread = {50, 50, 50}, .seed = 4242,
                                        .octaves = 3, .persistence = 0.7};
// Used on every map generator but v6. It places the separate wild node, not a stage of the crop,
// so what a player finds here never ripens.
const wild_patch wild_cotton = {.place_on = {"default:dry_dirt_with_dry_grass"}, .y_min = 1, .y_max = 31000,
                                .nodes = {"farming:cotton_wild"}, .biomes = {"savanna"},
                                .name = "farming:cotton_wild", .noise = wild_cotton_noise};
// The v6 counterpart. Only the ground and the biome differ from the patch above; height, node,
// name and noise are the same, so a change to one of those belongs in both. load_cotton picks
// exactly one of the two.
const wild_patch wild_cotton_v6 = {.place_on = {"default:dirt_with_grass"}, .y_min = 1, .y_max = 31000,
                                   .nodes = {"farming:cotton_wild"}, .biomes = {"jungle"},
                                   .name = "farming:cotton_wild", .noise = wild_cotton_noise};

// The stages are named after the key (farming:hemp_1 to farming:hemp_8), while the harvest has a
// name of its own, farming:hemp_leaf. Wild patches place stage 7, one short of ripe, whose drops
// include a certain seed, so one wild plant is enough to start a field. A ripe plant lists two
// leaves for sure with an even chance of a third, and one seed with an even chance of a second.
const crop_row hemp = {
    .toggle = {"hemp", 16, common}, .key = "farming:hemp", .stages = 8,
    .harvest = "farming:hemp_leaf", .label = "Hemp Leaf", .harvest_groups = group_map{},
    .seed = seed_row{.name = "farming:seed_hemp", .label = "Hemp Seed", .groups = seed_groups({}), .node = true,
                     .image = "farming_hemp_seed.png"},
    .changes = {
        {.from = 6, .drops = drops({one_in(2, "farming:hemp_leaf 1"), always("farming:seed_hemp 1")})},
        {.from = 7, .drops = drops({always("farming:hemp_leaf 1"), one_in(3, "farming:hemp_leaf 1"),
                                    always("farming:seed_hemp 1"), one_in(3, "farming:seed_hemp 1")})},
        {.from = 8, .drops = drops({always("farming:hemp_leaf 2"), one_in(2, "farming:hemp_leaf 1"),
                                    always("farming:seed_hemp 1"), one_in(2, "farming:seed_hemp 1")})},
    },
    .wild = wild_patch{.place_on = {"default:dirt_with_grass", "default:dirt_with_rainforest_litter"},
                       .y_min = 3, .y_max = 45, .seed = 420, .nodes = {"farming:hemp_7"},
                       .spawn_by = {"group:tree"}, .num_spawn_by = 1},
};

// With four stages, only the ripe one has drops of its own here. The chance entries come in pairs:
// a ripe plant gives two leaves or four, and one seed or three. The leaf's food_mint group is what
// the tea recipe asks for.
const crop_row mint = {
    .toggle = {"mint", 26, plentiful}, .key = "farming:mint", .stages = 4,
    .harvest = "farming:mint_leaf", .label = "Mint Leaf", .harvest_groups = group_map{{"food_mint", 1}, {"flammable", 4}},
    .seed = seed_row{.name = "farming:seed_mint", .label = "Mint Seeds", .groups = seed_groups(2), .node = true,
                     .image = "farming_mint_seeds.png"},
    .look = {.sunlight = false},
    .changes = {{.from = 4, .drops = drops({always("farming:mint_leaf 2"), one_in(2, "farming:mint_leaf 2"),
                                            always("farming:seed_mint 1"), one_in(2, "farming:seed_mint 2")})}},
    .wild = wild_patch{.place_on = {"default:dirt_with_grass", "default:dirt_with_coniferous_litter"},
                       .y_min = 0, .y_max = 75, .seed = 801, .spawn_by = {"group:water", "group:sand"},
                       .num_spawn_by = 1},
};

// The light band is narrower than the usual 12 to 15: at light 13 wheat-like crops with the
// default band grow, but a sunflower waits. The ripe drops list flowers and no seed; seeds come
// from crafting a flower, which gives five. The extra group on the seed lets the oil recipe accept
// it by group.
const crop_row sunflower = {
    .toggle = {"sunflower", 34, rare}, .key = "farming:sunflower", .stages = 8, .light = {14, 15},
    .label = "Sunflower", .harvest_groups = group_map{{"flammable", 2}},
    .seed = seed_row{.name = "farming:seed_sunflower", .label = "Sunflower Seeds",
                     .groups = seed_groups(2, {{"food_sunflower_seeds", 1}}), .node = true,
                     .image = "farming_sunflower_seeds.png"},
    .changes = {
        {.from = 6, .visual_scale = 1.9},
        {.from = 8, .drops = drops({always("farming:sunflower 1"), one_in(6, "farming:sunflower 1")})},
    },
    .wild = wild_patch{.y_min = 10, .y_max = 40, .seed = 254},
};

const std::vector<product_row> cotton_products = {
    {.name = "farming:string", .label = "String", .groups = {{"flammable", 2}}},
};
// The two cotton in the string recipe stand one above the other, and the wool takes a 2 by 2
// square. In the fuel rows, the number before the colon is the burn time.
const std::vector<recipe_row> cotton_recipes = {
    {"farming:string 2", "farming:cotton / farming:cotton"},
    {"", "fuel 1: farming:string"},
    {"wool:white", "farming:cotton, farming:cotton / farming:cotton, farming:cotton"},
    {"", "fuel 1: farming:cotton"},
};

// Hemp oil shares the food_oil group with sunflower oil, so a recipe that asks for the group takes
// either. The rope is missing from this table because it has a node definition of its own, in
// register_hemp_rope.
const std::vector<product_row> hemp_products = {
    {.name = "farming:hemp_oil", .label = "Bottle of Hemp Oil",
     .groups = {{"food_oil", 1}, {"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}},
     .form = product_form::bottle, .box = vessel_box, .ground_content = false},
    {.name = "farming:hemp_fibre", .label = "Hemp Fibre"},
    {.name = "farming:hemp_block", .label = "Hemp Block",
     .groups = {{"snappy", 1}, {"oddly_breakable_by_hand", 1}, {"flammable", 2}},
     .form = product_form::cube, .walkable = true, .sounds = product_row::feel::leaves},
};
// A "-" is an empty slot. In the seed recipe for oil the bottle sits in the middle of the bottom
// row, not of the grid, so ring_of cannot write it. Three fibres in a row make paper and three in
// a column make cotton: only the direction tells the two recipes apart. The rope may rely on
// farming:cotton, since cotton loads whatever the toggles say.
const std::vector<recipe_row> hemp_recipes = {
    {"farming:hemp_oil", "farming:hemp_leaf, farming:hemp_leaf, farming:hemp_leaf /"
                         " farming:hemp_leaf, farming:hemp_leaf, farming:hemp_leaf / -, vessels:glass_bottle, -"},
    {"farming:hemp_oil", "farming:seed_hemp, farming:seed_hemp, farming:seed_hemp /"
                         " farming:seed_hemp, farming:seed_hemp, farming:seed_hemp /"
                         " farming:seed_hemp, vessels:glass_bottle, farming:seed_hemp"},
    {"", "fuel 20: farming:hemp_oil", {{"farming:hemp_oil", bottle}}},
    {"farming:hemp_fibre 8", ring_of("farming:hemp_leaf", "group:water_bucket"),
     {{"group:water_bucket", "bucket:bucket_empty"}}},
    {"farming:hemp_block", nine_of("farming:hemp_fibre")},
    {"farming:hemp_rope 6", "farming:hemp_fibre, farming:hemp_fibre, farming:hemp_fibre /"
                            " farming:cotton, farming:cotton, farming:cotton /"
                            " farming:hemp_fibre, farming:hemp_fibre, farming:hemp_fibre"},
    {"default:paper 3", "farming:hemp_fibre, farming:hemp_fibre, farming:hemp_fibre"},
    {"farming:cotton 3", "farming:hemp_fibre / farming:hemp_fibre / farming:hemp_fibre"},
};

// The tea hands back a drinking glass when drunk, matching the glass of water that goes into its
// recipe.
const std::vector<product_row> mint_products = {
    {.name = "farming:mint_tea", .label = "Mint Tea", .eat = 2, .returns = "vessels:drinking_glass",
     .groups = {{"flammable", 4}}},
};
const std::vector<recipe_row> mint_recipes = {
    {"farming:mint_tea", "group:food_mint, group:food_mint, group:food_mint / group:food_water_glass, farming:juicer, -",
     {{"group:food_juicer", "farming:juicer"}}},
};

// The toasted seeds' group is the one the bread recipe asks for. The bread is itself in
// food_bread, so a finished loaf also fits the middle slot of its own recipe.
const std::vector<product_row> sunflower_products = {
    {.name = "farming:sunflower_seeds_toasted", .label = "Toasted Sunflower Seeds", .eat = 1,
     .groups = {{"food_sunflower_seeds_toasted", 1}, {"flammable", 2}}},
    {.name = "farming:sunflower_oil", .label = "Bottle of Sunflower Oil",
     .groups = {{"food_oil", 1}, {"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}, {"flammable", 2}},
     .form = product_form::bottle, .box = vessel_box, .ground_content = false},
    {.name = "farming:sunflower_bread", .label = "Sunflower Seed Bread", .eat = 8,
     .groups = {{"food_bread", 1}, {"flammable", 2}}},
};
// One flower makes five seeds. A bottle of oil takes eight, so two flowers cover it with two seeds
// left over; a loaf takes two toasted seeds and a bread.
const std::vector<recipe_row> sunflower_recipes = {
    {"farming:sunflower_seeds_toasted", "cooking 10: farming:seed_sunflower"},
    {"farming:sunflower_oil", ring_of("group:food_sunflower_seeds", "vessels:glass_bottle")},
    {"", "fuel 30: farming:sunflower_oil", {{"farming:sunflower_oil", bottle}}},
    {"farming:sunflower_bread",
     "group:food_sunflower_seeds_toasted, group:food_bread, group:food_sunflower_seeds_toasted"},
    {"farming:seed_sunflower 5", "farming:sunflower"},
};
// clang-format on

void register_wild_cotton(farming_package& f) {
    // The node is not in group `growing` and its name ends in no stage number, so the growth
    // engine passes it by. Its drop always includes a seed, which is how a wild plant leads to a
    // sown crop. As `buildable_to`, it gives way to a node placed on it.
    f.api().registry.register_node(
        "farming:cotton_wild",
        {
            .description = f.S()("Wild Cotton"),
            .groups = {{"snappy", 3}, {"attached_node", 1}, {"flammable", 4}},
            .inventory_image = "farming_cotton_wild.png",
            .drawtype = drawtype::plantlike,
            .tiles = {"farming_cotton_wild.png"},
            .paramtype_light = true,
            .sunlight_propagates = true,
            .walkable = false,
            .buildable_to = true,
            .waving = 1,
            .selection_box = node_box::boxes({box6(-6.0 / 16, -8.0 / 16, -6.0 / 16, 6.0 / 16, 5.0 / 16, 6.0 / 16)}),
            .drop = drops({one_in(2, "farming:cotton 1"), always("farming:seed_cotton 1")}),
            .sounds = f.leaves_sounds(),
        });
}

// Players climb the rope like a ladder.
void register_hemp_rope(farming_package& f) {
    // `walkable` has to stay false beside `climbable`: a solid node would keep the player from
    // entering the rope to climb it. Without the attached_node group, the rope does not fall when
    // a neighbouring node is dug.
    f.api().registry.register_node(
        "farming:hemp_rope",
        {
            .description = f.S()("Hemp Rope"),
            .groups = {{"flammable", 2}, {"choppy", 3}, {"oddly_breakable_by_hand", 3}},
            .inventory_image = "farming_hemp_rope.png",
            .drawtype = drawtype::plantlike,
            .tiles = {"farming_hemp_rope.png"},
            .paramtype_light = true,
            .sunlight_propagates = true,
            .walkable = false,
            .climbable = true,
            .selection_box = node_box::boxes({box6(-1.0 / 7, -0.5, -1.0 / 7, 1.0 / 7, 0.5, 1.0 / 7)}),
            .sounds = f.leaves_sounds(),
        });
}

void load_cotton(farming_package& f) {
    // The table is constant and built before the map generator is known, so the wild patch is
    // filled in on a copy at load.
    crop_row row = cotton;
    row.wild = f.mapgen() == "v6" ? wild_cotton_v6 : wild_cotton;
    register_crop(f, row);
    register_wild_cotton(f);
    register_products(f, cotton_products);
    register_recipes(f, cotton_recipes);
}

// Crop, products and rope come before the recipes, so the items of its own that a hemp recipe
// names are registered by then.
void load_hemp(farming_package& f) {
    register_crop(f, hemp);
    register_products(f, hemp_products);
    register_hemp_rope(f);
    register_recipes(f, hemp_recipes);
    // The wooden buckets' package, where it is installed, brings water for the fibre too.
    if (f.loaded().has("bucket_wooden"))
        register_recipes(f, {{"farming:hemp_fibre 8",
                              ring_of("farming:hemp_leaf", "group:water_bucket_wooden"),
                              {{"group:water_bucket_wooden", "bucket_wooden:bucket_empty"}}}});
    // The name is given without its package prefix. The block itself comes from hemp_products,
    // registered above.
    register_block_stairs(f, "hemp_block", {{"snappy", 1}, {"flammable", 2}}, "Hemp Block");
}

void load_mint(farming_package& f) {
    register_crop(f, mint);
    register_products(f, mint_products);
    register_recipes(f, mint_recipes);
}

void load_sunflower(farming_package& f) {
    register_crop(f, sunflower);
    register_products(f, sunflower_products);
    register_recipes(f, sunflower_recipes);
    // A second name for the seed, so that farming:sunflower_seeds leads to the same item that is
    // sown. The target is registered by register_crop at the top of this function.
    f.api().registry.register_alias("farming:sunflower_seeds", "farming:seed_sunflower");
}

}  // namespace

std::vector<crop_module> fibre_modules() {
    return {module_of(cotton, load_cotton), module_of(hemp, load_hemp), module_of(mint, load_mint),
            module_of(sunflower, load_sunflower)};
}

}  // namespace wh::mods::crops
