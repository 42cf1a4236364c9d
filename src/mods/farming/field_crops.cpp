// The field crops: planted from their harvest (or a clove, a corn, a top) on tilled soil,
// grown by the growth engine and found wild on the surface. Each is one row, with what it is
// made into: soups, juices, bakes, bottles and blocks, every recipe and the old names that
// point at them.

#include "base/default/node_sounds.h"
#include "mods/farming/crop_modules.h"
#include "mods/farming/crop_row.h"
#include "mods/farming/farming_package.h"

namespace wh::mods::crops {

namespace {

using namespace toggle_defaults;

// The number is what a plantlike node stores in param2 to pick its mesh, so it must stay the
// engine's own value and cannot be renumbered freely. Rows use it in two places: as look.mesh for
// the stages (asparagus, garlic, onion, peas, soy) and as param2 of a wild patch (asparagus,
// ginger, spinach). A patch is written separately from the look, so changing the shape of one does
// not change the other.
constexpr int hash_shape = 3;  // mesh option: four faces in a hash
// Only the pepper row uses this shape, through look.mesh. Like the hash above it is an engine
// value for param2, not a count of faces.
constexpr int plus_shape = 1;  // mesh option: two faces in a plus
// Corn and vanilla set this in their change from stage 6. Their later entries, from 7 and from 8,
// list only drops and do not repeat the scale. The pineapple does not use it: its look has a scale
// of 1.5 for the whole plant.
constexpr double tall = 1.9;   // visual scale of the tall crops once grown

// Used as place_on by the ordinary wild patches of coffee and soy; their wild_v6 patches name no
// ground. The pineapple lists two of these three grounds itself, so an edit here does not reach
// it. This list and the constants below have to stay above field_crop_rows: objects at namespace
// scope in one file are initialised in the order they are defined, and the table reads them while
// it is being built.
const std::vector<std::string> dry_grounds = {"default:dirt_with_dry_grass", "default:dirt_with_rainforest_litter",
                                              "default:dry_dirt_with_dry_grass"};
// Every patch that names this list also sets num_spawn_by to 1, so a single tree node beside the
// spot is enough. Set the two together: the neighbour list says what to look for and the count
// says how many are needed. Artichoke, chili and garlic use it in their ordinary patch, pepper in
// both of its patches.
const std::vector<std::string> by_trees = {"group:tree"};
// Only wild_v6 patches use this, those of carrot and cucumber, again with num_spawn_by at 1. The
// ordinary patches of the two crops ask for no neighbour. The heights can differ as well: the
// carrot goes from 1 to 20 in the ordinary patch and from 1 to 30 in the other, while the cucumber
// keeps 1 to 20 in both.
const std::vector<std::string> by_water = {"group:water"};

// Serves as the returns value of the drinks, as the target of the old name farming:drinking_cup,
// and as what is left of the water glass when vanilla extract is crafted. Recipe texts are plain
// strings and spell vessels:drinking_glass out, so changing this constant alone would make a drink
// take one vessel and give back another.
const std::string glass = "vessels:drinking_glass";
// Used only as the item left behind when a bottled ingredient or fuel is spent: the oil of
// popcorn, the vanilla extract in soy milk, and ethanol or vanilla extract burnt as fuel. Recipes
// that take an empty bottle, such as ethanol and soy sauce, write the name out in their text.
const std::string bottle = "vessels:glass_bottle";
// The returns value of the soups, the chili and the potato salad. Their recipes ask for
// group:food_bowl and list no replacement for it, so crafting uses the bowl up and it is the dish
// that carries it from then on. Because the ingredient is a group and this is one item, a
// different bowl put in still comes back as farming:bowl.
const std::string bowl = "farming:bowl";

// Coordinates are in node units around the centre, so -0.5 is the floor: the box is 0.5 wide and
// deep and 0.8 high, standing on the ground. Ethanol and vanilla extract use it. Ground pepper
// writes the same six numbers in its own row and the coffee cup has a lower top at 0.25, so
// neither follows a change made here.
constexpr aabb vessel_box = box6(-0.25, -0.5, -0.25, 0.25, 0.3, 0.25);
// For the soy sauce and the soy milk: 0.6 wide and deep, and from -0.5 to 0.5 the full height of a
// node.
constexpr aabb tall_vessel_box = box6(-0.3, -0.5, -0.3, 0.3, 0.5, 0.3);

// A replacement pair reads ingredient first, then the item left in the grid. Without it the craft
// would use up the juicer along with the food. Soy sauce asks for the group, but the carrot and
// pineapple juices ask for farming:juicer by name, so for them the pair matches only as long as
// that item belongs to food_juicer.
const replacement keeps_juicer = {"group:food_juicer", "farming:juicer"};
// Cornstarch takes the mortar by group and ground pepper takes it by name, and both keep it
// through this pair. Chili powder does not use it: its row carries a pair of its own that names
// farming:mortar_pestle on both sides.
const replacement keeps_mortar = {"group:food_mortar_pestle", "farming:mortar_pestle"};
// Used by blueberry pie and cornstarch, which ask for the group, and by rhubarb pie, which asks
// for farming:baking_tray by name. Tofu has its own pair by name, so a new tray item has to be
// considered in both places. Whichever tray of the group went in, farming:baking_tray is what
// comes out.
const replacement keeps_tray = {"group:food_baking_tray", "farming:baking_tray"};
// The water is spent but the bucket is not: crafting soy sauce or soy milk turns the full bucket
// into an empty one in the grid. Both rows combine this with a second pair, since a recipe needs
// one pair for each ingredient that leaves something behind.
const replacement empties_bucket = {"bucket:bucket_water", "bucket:bucket_empty"};

// Builds the groups for products that can be set down as a node: the rows whose form is cup or
// bottle take their groups from here. Drinks that stay plain items, such as carrot juice, list
// vessel and drink by hand and leave out the two groups that matter only to a placed node. The
// argument is taken by value, so the merge below works on this function's own copy and leaves the
// caller's map alone.
group_map vessel_node(group_map extra = {}) {
    // With dig_immediate at 3 a placed vessel is picked up at once without a tool. With
    // attached_node at 1 it drops as an item when the node it stands on is removed, instead of
    // hanging in the air.
    group_map g = {{"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}};
    // Adds the caller's groups to the three above: soy milk passes food_milk_glass and drink and
    // ends with five, ethanol passes nothing and keeps three. A standard map's merge leaves a key
    // that is already present as it was, so do not count on an extra to change a base rating such
    // as dig_immediate. The rows here pass only keys the base does not have.
    g.merge(extra);
    return g;
}

// The braid hangs against one side of its node, the side image mirrored on its right.
void register_garlic_braid(farming_package& f) {
    // Reached through own_items of the garlic row, before that row's recipes are registered, two
    // of which name this node: nine garlic make one braid and a braid gives nine back. The box is
    // 0.26 wide, 0.9 high and takes the depth from 0.24 to 0.5, so it touches one face of the
    // node; facedir turns that face with the way the braid was placed. Clip alpha cuts the
    // see-through pixels of the images away instead of drawing them solid.
    f.api().registry.register_node(
        "farming:garlic_braid", {
                                    .description = f.S()("Garlic Braid"),
                                    .groups = {{"vessel", 1}, {"dig_immediate", 3}, {"flammable", 3}},
                                    .inventory_image = "crops_garlic_braid.png",
                                    .wield_image = "crops_garlic_braid.png",
                                    .drawtype = drawtype::nodebox,
                                    .tiles = {"crops_garlic_braid_side.png", "crops_garlic_braid.png",
                                              "crops_garlic_braid_side.png^[transformFx", "crops_garlic_braid_side.png",
                                              "crops_garlic_braid.png", "crops_garlic_braid.png"},
                                    .use_texture_alpha = texture_alpha::clip,
                                    .paramtype_light = true,
                                    .paramtype2 = paramtype2::facedir,
                                    .node_box = node_box::boxes({box6(-0.13, -0.45, 0.5, 0.13, 0.45, 0.24)}),
                                    .sounds = f.leaves_sounds(),
                                });
}

// Eating a raw potato harms one time in three.
constexpr int potato_bad_one_in = 3;

// A row's eat value is one fixed number, which cannot express a chance, so the potato row sets
// none and this function supplies the eating instead. It overrides an item that must already
// exist, and therefore runs as own_items, after register_crop. Adding an eat value to the row
// would have no lasting effect on use, since the on_use set here is assigned later.
void give_potato_its_eating(farming_package& f) {
    // The callback receives the item's definition and replaces on_use alone, so the label, images
    // and groups set up by the row are left as they were.
    f.api().registry.override_item("farming:potato", [&f](item_def& def) {
        // This runs each time a player uses a potato, long after the function around it has
        // returned. The capture refers to the package object itself and not to a local, so that
        // object has to live as long as the item stays registered. The returned stack is what the
        // player holds afterwards; an empty optional means the held stack is not changed.
        def.on_use = [&f](item_stack stack, player_ref user,
                          const pointed_thing& pointed) -> std::optional<item_stack> {
            // Without a user there is nobody to heal or harm, so it stops before the draw: no
            // potato is used up and no random number is taken.
            if (!user) return std::nullopt;
            // Drawn anew for every bite, not once at registration. A draw of 1 gives -1, and 2 or
            // 3 gives +1, so three potatoes bring on average -1 + 1 + 1 = 1 point. The odds hold
            // as long as range includes both of its ends; raising potato_bad_one_in makes the harm
            // rarer.
            const int hp = f.api().random.range(1, potato_bad_one_in) == 1 ? -1 : 1;
            // The shared eating action takes over from here, with a negative number of points as
            // well as a positive one, and its result becomes the answer of on_use. The stack is
            // moved into the call, so it must not be read after this line.
            return f.api().actions.item_eat(hp, "", std::move(stack), user, pointed);
        };
    });
}

// clang-format off
const std::vector<crop_row> field_crop_rows = {
    {.toggle = {"artichoke", 32, rare}, .key = "farming:artichoke", .stages = 5, .light = {13, 15},
     .label = "Artichoke", .eat = 4,
     .changes = {{.from = 5, .drops = drops({always("farming:artichoke 2"), one_in(2, "farming:artichoke")})}},
     .wild = wild_patch{.y_min = 1, .y_max = 13, .seed = 123, .spawn_by = by_trees, .num_spawn_by = 1}},
    {.toggle = {"asparagus", 36, uncommon}, .key = "farming:asparagus", .stages = 5, .light = {7, 15},
     .label = "Asparagus", .eat = 1,
     .look = {.mesh = hash_shape},
     .changes = {{.from = 4, .drops = drops({one_in(2, "farming:asparagus")})},
                 {.from = 5, .drops = drops({always("farming:asparagus"), one_in(2, "farming:asparagus 2")})}},
     .wild = wild_patch{.y_min = 8, .y_max = 32, .seed = 234, .offset = -0.1, .param2 = hash_shape,
                        .name = "farming:asparagus_5"}},
    {.toggle = {"beetroot", 22, rare}, .key = "farming:beetroot", .stages = 5, .label = "Beetroot", .eat = 1,
     .changes = {{.from = 5, .drops = drops({always("farming:beetroot"), one_in(2, "farming:beetroot"),
                                             one_in(3, "farming:beetroot"), one_in(4, "farming:beetroot")}, 4)}},
     .wild = wild_patch{.y_min = 1, .y_max = 20, .seed = 456},
     .products = {{.name = "farming:beetroot_soup", .label = "Beetroot Soup", .eat = 6, .returns = bowl,
                   .groups = {{"flammable", 2}}}},
     .recipes = {
         {"farming:beetroot_soup", "group:food_beetroot, group:food_beetroot, group:food_beetroot /"
                                   " group:food_beetroot, group:food_bowl, group:food_beetroot"},
         {"dye:red", "group:food_beetroot"},
     }},
    {.toggle = {"blackberry", 28, uncommon}, .key = "farming:blackberry", .stages = 4, .label = "Blackberries", .eat = 1,
     .food_groups = {"food_blackberries", "food_blackberry", "food_berry"},
     .look = {.waving = false},
     .changes = {{.from = 4, .drops = drops({always("farming:blackberry 2"), one_in(2, "farming:blackberry"),
                                             one_in(3, "farming:blackberry")})}},
     .wild = wild_patch{.y_min = 3, .y_max = 20, .seed = 567}},
    {.toggle = {"blueberry", 11, rare}, .key = "farming:blueberries", .prefix = "farming:blueberry", .stages = 4,
     .label = "Wild Blueberries", .eat = 1, .food_groups = {"food_blueberries", "food_blueberry", "food_berry"},
     .look = {.waving = false},
     .changes = {{.from = 4, .drops = drops({always("farming:blueberries 2"), one_in(2, "farming:blueberries"),
                                             one_in(3, "farming:blueberries")})}},
     .wild = wild_patch{.y_min = 3, .y_max = 15, .seed = 678},
     .products = {
         {.name = "farming:muffin_blueberry", .label = "Blueberry Muffin", .eat = 2,
          .image = "farming_blueberry_muffin.png"},
         {.name = "farming:blueberry_pie", .label = "Blueberry Pie", .eat = 6},
     },
     .recipes = {
         {"farming:muffin_blueberry 2", "group:food_blueberries, group:food_bread, group:food_blueberries"},
         {"farming:blueberry_pie", "group:food_flour, group:food_sugar, group:food_blueberries /"
                                   " group:food_baking_tray, -, -", {keeps_tray}},
         {"dye:blue", "farming:blueberries"},
     }},
    {.toggle = {"cabbage", 27, rare}, .key = "farming:cabbage", .stages = 6, .label = "Cabbage", .eat = 1,
     .changes = {{.from = 6, .drops = drops({always("farming:cabbage 2"), one_in(2, "farming:cabbage 1")}, 2)}},
     .wild = wild_patch{.y_min = 2, .y_max = 15, .seed = 789}},
    {.toggle = {"carrot", 1, rare}, .key = "farming:carrot", .stages = 8, .label = "Carrot", .eat = 4,
     .changes = {{.from = 7, .drops = drops({always("farming:carrot"), one_in(3, "farming:carrot 2")})},
                 {.from = 8, .drops = drops({always("farming:carrot 2"), one_in(2, "farming:carrot 3")})}},
     .wild = wild_patch{.y_min = 1, .y_max = 20, .seed = 890},
     .wild_v6 = wild_patch{.y_min = 1, .y_max = 30, .seed = 890, .spawn_by = by_water, .num_spawn_by = 1},
     .products = {
         {.name = "farming:carrot_juice", .label = "Carrot Juice", .eat = 4, .returns = glass,
          .groups = {{"vessel", 1}, {"drink", 1}}},
         {.name = "farming:carrot_gold", .label = "Golden Carrot", .eat = 10},
     },
     .recipes = {
         {"farming:carrot_juice", "group:food_carrot / farming:juicer / vessels:drinking_glass", {keeps_juicer}},
         {"farming:carrot_gold", "group:food_carrot, default:gold_lump"},
     }},
    {.toggle = {"chili", 23, common}, .key = "farming:chili_pepper", .prefix = "farming:chili", .stages = 8,
     .label = "Chili Pepper", .eat = 2,
     .harvest_groups = group_map{{"seed", 2}, {"food_chili_pepper", 1}, {"flammable", 4}},
     .look = {.flammable = 4},
     .changes = {{.from = 8, .drops = drops({always("farming:chili_pepper 3"),
                                             one_in(2, "farming:chili_pepper 2")})}},
     .wild = wild_patch{.place_on = {"default:dirt_with_grass", "default:dirt_with_rainforest_litter"},
                        .y_min = 5, .y_max = 35, .seed = 901, .spawn_by = by_trees, .num_spawn_by = 1},
     .products = {
         {.name = "farming:chili_bowl", .label = "Bowl of Chili", .eat = 8, .returns = bowl},
         {.name = "farming:chili_powder", .label = "Chili Powder", .eat = -1},
     },
     .recipes = {
         {"farming:chili_bowl", "group:food_chili_pepper, group:food_rice, group:food_tomato /"
                                " group:food_beans, group:food_bowl, -"},
         {"dye:red", "farming:chili_pepper"},
         {"farming:chili_powder", "farming:chili_pepper, farming:mortar_pestle",
          {{"farming:mortar_pestle", "farming:mortar_pestle"}}},
     }},
    {.toggle = {"coffee", 6, rare}, .key = "farming:coffee", .stages = 5, .harvest = "farming:coffee_beans",
     .label = "Coffee Beans",
     .changes = {{.from = 5, .drops = drops({always("farming:coffee_beans 2"), one_in(2, "farming:coffee_beans 2"),
                                             one_in(3, "farming:coffee_beans 2")})}},
     .wild = wild_patch{.place_on = dry_grounds, .y_min = 20, .y_max = 55, .seed = 12},
     .wild_v6 = wild_patch{.y_min = 20, .y_max = 50, .seed = 12},
     .products = {{.name = "farming:coffee_cup", .label = "Cup of Coffee", .eat = 2, .returns = glass,
                   .groups = vessel_node({{"drink", 1}}), .form = product_form::cup,
                   .box = box6(-0.25, -0.5, -0.25, 0.25, 0.25, 0.25)}},
     .recipes = {{"farming:coffee_cup", "group:food_saucepan, group:food_coffee, group:food_water_glass",
                  {{"group:food_saucepan", "farming:saucepan"}}}},
     .aliases = {{"farming:coffee_cup_hot", "farming:coffee_cup"}, {"farming:drinking_cup", glass}}},
    {.toggle = {"corn", 5, rare}, .key = "farming:corn", .stages = 8, .label = "Corn", .eat = 3,
     .changes = {{.from = 6, .visual_scale = tall},
                 {.from = 7, .drops = drops({always("farming:corn"), one_in(2, "farming:corn"),
                                             one_in(3, "farming:corn")})},
                 {.from = 8, .drops = drops({always("farming:corn 2"), one_in(2, "farming:corn 2"),
                                             one_in(2, "farming:corn 2")})}},
     .wild = wild_patch{.y_min = 12, .y_max = 25, .seed = 134, .nodes = {"farming:corn_7"}},
     .products = {
         {.name = "farming:corn_cob", .label = "Corn on the Cob", .eat = 5,
          .groups = {{"food_corn_cooked", 1}, {"flammable", 2}}},
         {.name = "farming:popcorn", .label = "Popcorn", .eat = 4, .groups = {{"food_popcorn", 1}, {"flammable", 2}}},
         {.name = "farming:cornstarch", .label = "Cornstarch",
          .groups = {{"food_cornstarch", 1}, {"food_gelatin", 1}, {"flammable", 2}}},
         {.name = "farming:bottle_ethanol", .label = "Bottle of Ethanol", .groups = vessel_node(),
          .form = product_form::bottle, .box = vessel_box, .ground_content = false},
     },
     .recipes = {
         {"farming:corn_cob", "cooking 10: group:food_corn"},
         {"farming:popcorn", "group:food_pot, group:food_oil, group:food_corn",
          {{"group:food_pot", "farming:pot"}, {"group:food_oil", bottle}}},
         {"farming:cornstarch", "group:food_mortar_pestle, group:food_corn_cooked, group:food_baking_tray /"
                                " -, group:food_bowl, -", {keeps_mortar, keeps_tray}},
         {"farming:bottle_ethanol", "group:food_corn, group:food_corn, group:food_corn /"
                                    " group:food_corn, vessels:glass_bottle, group:food_corn /"
                                    " group:food_corn, group:food_corn, group:food_corn"},
         {"", "fuel 80: farming:bottle_ethanol", {{"farming:bottle_ethanol", bottle}}},
     }},
    {.toggle = {"cucumber", 4, rare}, .key = "farming:cucumber", .stages = 4, .label = "Cucumber", .eat = 4,
     .look = {.waving = false, .sunlight = false},
     .changes = {{.from = 4, .drops = drops({always("farming:cucumber 2"), one_in(2, "farming:cucumber 2")})}},
     .wild = wild_patch{.y_min = 1, .y_max = 20, .seed = 245},
     .wild_v6 = wild_patch{.y_min = 1, .y_max = 20, .seed = 245, .spawn_by = by_water, .num_spawn_by = 1}},
    {.toggle = {"eggplant", 37, uncommon}, .key = "farming:eggplant", .stages = 4, .light = {7, 15}, .label = "Eggplant", .eat = 3,
     .changes = {{.from = 3, .drops = drops({always("farming:eggplant"), one_in(3, "farming:eggplant")})},
                 {.from = 4, .drops = drops({always("farming:eggplant 2"), one_in(2, "farming:eggplant 2")})}},
     .wild = wild_patch{.y_min = 1, .y_max = 31000, .seed = 356, .offset = -0.1, .biomes = {"deciduous_forest"}}},
    // The clove is planted; the bulb it gives plants nothing.
    {.toggle = {"garlic", 17, rare}, .key = "farming:garlic", .stages = 5, .label = "Garlic", .eat = 1,
     .harvest_groups = group_map{{"food_garlic", 1}, {"flammable", 3}}, .harvest_image = "crops_garlic.png",
     .seed = seed_row{.name = "farming:garlic_clove", .label = "Garlic clove",
                      .groups = {{"seed", 2}, {"food_garlic_clove", 1}, {"flammable", 3}},
                      .image = "crops_garlic_clove.png"},
     .look = {.flammable = 3, .mesh = hash_shape, .tiles = "crops_garlic_plant"},
     .changes = {{.from = 5, .drops = drops({always("farming:garlic 3"), one_in(2, "farming:garlic"),
                                             one_in(5, "farming:garlic")})}},
     .wild = wild_patch{.y_min = 3, .y_max = 35, .seed = 467, .spawn_by = by_trees, .num_spawn_by = 1},
     .recipes = {
         {"farming:garlic_clove 8", "farming:garlic"},
         {"farming:garlic", "farming:garlic_clove, farming:garlic_clove, farming:garlic_clove /"
                            " farming:garlic_clove, -, farming:garlic_clove /"
                            " farming:garlic_clove, farming:garlic_clove, farming:garlic_clove"},
         {"farming:garlic 9", "shapeless: farming:garlic_braid"},
         {"farming:garlic_braid", "farming:garlic, farming:garlic, farming:garlic /"
                                  " farming:garlic, farming:garlic, farming:garlic /"
                                  " farming:garlic, farming:garlic, farming:garlic"},
     },
     .own_items = register_garlic_braid},
    {.toggle = {"ginger", 39, uncommon}, .key = "farming:ginger", .stages = 4, .light = {5, brightest_lamp},
     .label = "Ginger", .eat = 1,
     .changes = {{.from = 3, .drops = drops({always("farming:ginger"), one_in(3, "farming:ginger")})},
                 {.from = 4, .drops = drops({always("farming:ginger 2"), one_in(2, "farming:ginger 2")})}},
     .wild = wild_patch{.place_on = {"default:dirt_with_rainforest_litter"}, .y_min = 1, .y_max = 80, .seed = 999,
                        .nodes = {"farming:ginger_3"}, .param2 = hash_shape, .name = "farming:ginger_4"}},
    {.toggle = {"lettuce", 31, rare}, .key = "farming:lettuce", .stages = 5, .label = "Lettuce", .eat = 2,
     .look = {.waving = false},
     .changes = {{.from = 5, .drops = drops({always("farming:lettuce 2"), one_in(2, "farming:lettuce 1")})}},
     .wild = wild_patch{.y_min = 5, .y_max = 35, .seed = 689}},
    {.toggle = {"onion", 18, rare}, .key = "farming:onion", .stages = 5, .label = "Onion", .eat = 1,
     .harvest_groups = group_map{{"seed", 2}, {"food_onion", 1}, {"flammable", 3}},
     .harvest_image = "crops_onion.png",
     .look = {.flammable = 3, .mesh = hash_shape, .tiles = "crops_onion_plant"},
     .changes = {{.from = 5, .drops = drops({always("farming:onion"), always("farming:onion"),
                                             one_in(2, "farming:onion"), one_in(2, "farming:onion"),
                                             one_in(5, "farming:onion")}, 5)}},
     .wild = wild_patch{.y_min = 5, .y_max = 28, .seed = 912},
     .products = {{.name = "farming:onion_soup", .label = "Onion Soup", .eat = 6, .returns = bowl,
                   .groups = {{"flammable", 2}}}},
     .recipes = {
         {"farming:onion_soup", "group:food_onion, group:food_onion, group:food_onion /"
                                " group:food_onion, group:food_pot, group:food_onion / -, group:food_bowl, -",
          {{"farming:pot", "farming:pot"}}},
         {"dye:yellow", "group:food_onion"},
     }},
    {.toggle = {"parsley", 33, uncommon}, .key = "farming:parsley", .stages = 3, .light = {13, 15}, .label = "Parsley",
     .changes = {{.from = 3, .drops = drops({always("farming:parsley 2"), one_in(2, "farming:parsley"),
                                             one_in(3, "farming:parsley")})}},
     .wild = wild_patch{.y_min = 10, .y_max = 40, .seed = 23}},
    {.toggle = {"peas", 21, rare}, .key = "farming:pea_pod", .prefix = "farming:pea", .stages = 5, .label = "Pea Pod", .eat = 1,
     .food_groups = {"food_peas", "food_pea_pod"},
     .look = {.mesh = hash_shape},
     .changes = {{.from = 5, .drops = drops({always("farming:pea_pod"), one_in(2, "farming:pea_pod"),
                                             one_in(3, "farming:pea_pod"), one_in(5, "farming:pea_pod")}, 5)}},
     .wild = wild_patch{.y_min = 25, .y_max = 55, .seed = 132},
     .products = {{.name = "farming:pea_soup", .label = "Pea Soup", .eat = 4, .returns = bowl,
                   .groups = {{"flammable", 2}}}},
     .recipes = {{"farming:pea_soup", "group:food_peas / group:food_peas / group:food_bowl"}},
     .aliases = {{"farming:peas", "farming:pea_pod"}}},
    // One plant ripens green, then yellow, then red; the registry still counts five stages.
    {.toggle = {"pepper", 19, uncommon}, .key = "farming:pepper", .stages = 7, .reported_steps = 5,
     .seed = seed_row{.name = "farming:peppercorn", .label = "Peppercorn",
                      .groups = {{"seed", 1}, {"food_peppercorn", 1}, {"flammable", 3}},
                      .image = "crops_peppercorn.png"},
     .look = {.flammable = 3, .mesh = plus_shape, .tiles = "crops_pepper_plant"},
     .changes = {{.from = 5, .drops = drops({always("farming:pepper 2"), one_in(2, "farming:pepper"),
                                             one_in(3, "farming:pepper")}, 2), .tall_box = true},
                 {.from = 6, .drops = drops({always("farming:pepper_yellow 2"), one_in(2, "farming:pepper_yellow"),
                                             one_in(3, "farming:pepper_yellow")}, 2)},
                 {.from = 7, .drops = drops({always("farming:pepper_red 2"), one_in(2, "farming:pepper_red"),
                                             one_in(3, "farming:pepper_red")}, 2)}},
     .wild = wild_patch{.place_on = {"default:dirt_with_rainforest_litter"}, .y_min = 5, .y_max = 35, .seed = 243,
                        .nodes = {"farming:pepper_5", "farming:pepper_6", "farming:pepper_7"},
                        .spawn_by = by_trees, .num_spawn_by = 1},
     .wild_v6 = wild_patch{.y_min = 5, .y_max = 35, .seed = 243,
                           .nodes = {"farming:pepper_5", "farming:pepper_6", "farming:pepper_7"},
                           .spawn_by = by_trees, .num_spawn_by = 1},
     .products = {
         {.name = "farming:pepper", .label = "Green Pepper", .eat = 2,
          .groups = {{"food_pepper", 1}, {"flammable", 3}}, .image = "crops_pepper.png"},
         {.name = "farming:pepper_yellow", .label = "Yellow Pepper", .eat = 3,
          .groups = {{"food_pepper", 1}, {"flammable", 3}}, .image = "crops_pepper_yellow.png"},
         {.name = "farming:pepper_red", .label = "Red Pepper", .eat = 4,
          .groups = {{"food_pepper", 1}, {"flammable", 3}}, .image = "crops_pepper_red.png"},
         {.name = "farming:pepper_ground", .label = "Ground Pepper",
          .groups = vessel_node({{"food_pepper_ground", 1}}), .image = "crops_pepper_ground.png",
          .form = product_form::bottle, .box = box6(-0.25, -0.5, -0.25, 0.25, 0.3, 0.25), .visual_scale = 0.8,
          .walkable = true, .sounds = product_row::feel::plain},
     },
     .recipes = {
         {"farming:pepper_ground", "group:food_peppercorn / farming:mortar_pestle / vessels:glass_bottle",
          {keeps_mortar}},
         {"farming:peppercorn", "group:food_pepper"},
     }},
    // The top is planted; the ripe plant gives the fruit, a node of its products.
    {.toggle = {"pineapple", 20, rare}, .key = "farming:pineapple", .stages = 8,
     .seed = seed_row{.name = "farming:pineapple_top", .label = "Pineapple Top",
                      .groups = {{"seed", 2}, {"flammable", 2}}},
     .look = {.visual_scale = 1.5},
     .changes = {{.from = 8, .drops = drops({always("farming:pineapple"), one_in(10, "farming:pineapple")})}},
     .wild = wild_patch{.place_on = {"default:dirt_with_dry_grass", "default:dry_dirt_with_dry_grass"},
                        .y_min = 11, .y_max = 30, .seed = 354},
     .wild_v6 = wild_patch{.y_min = 11, .y_max = 30, .seed = 354, .spawn_by = {"group:sand"}, .num_spawn_by = 1},
     .products = {
         {.name = "farming:pineapple", .label = "Pineapple",
          .groups = {{"food_pineapple", 1}, {"fleshy", 3}, {"dig_immediate", 3}, {"flammable", 2}},
          .form = product_form::fruit, .box = box6(-0.27, -0.37, -0.27, 0.27, 0.44, 0.27),
          .sounds = product_row::feel::none},
         {.name = "farming:pineapple_ring", .label = "Pineapple Ring", .eat = 1,
          .groups = {{"food_pineapple_ring", 1}, {"flammable", 2}}},
         {.name = "farming:pineapple_juice", .label = "Pineapple Juice", .eat = 4, .returns = glass,
          .groups = {{"vessel", 1}, {"drink", 1}}},
     },
     .recipes = {
         {"farming:pineapple_ring 5", "group:food_pineapple", {{"farming:pineapple", "farming:pineapple_top"}}},
         {"farming:pineapple_juice", "group:food_pineapple_ring, group:food_pineapple_ring,"
                                     " group:food_pineapple_ring / -, farming:juicer, - /"
                                     " -, vessels:drinking_glass, -", {keeps_juicer}},
         {"farming:pineapple_juice 2", "group:food_pineapple, - / farming:juicer, - /"
                                       " vessels:drinking_glass, vessels:drinking_glass", {keeps_juicer}},
     }},
    // Eaten raw, a potato may harm (its own items give it its eating).
    {.toggle = {"potato", 2, rare}, .key = "farming:potato", .stages = 4, .label = "Potato",
     .changes = {{.from = 3, .drops = drops({always("farming:potato"), one_in(3, "farming:potato")})},
                 {.from = 4, .drops = drops({always("farming:potato 2"), one_in(2, "farming:potato 3")})}},
     .wild = wild_patch{.y_min = 15, .y_max = 40, .seed = 465, .nodes = {"farming:potato_3"}},
     .products = {
         {.name = "farming:baked_potato", .label = "Baked Potato", .eat = 6},
         {.name = "farming:potato_salad", .label = "Cucumber and Potato Salad", .eat = 10, .returns = bowl},
     },
     .recipes = {
         {"farming:baked_potato", "cooking 10: group:food_potato"},
         {"farming:potato_salad", "group:food_cucumber / farming:baked_potato / group:food_bowl"},
     },
     .own_items = give_potato_its_eating},
    {.toggle = {"raspberry", 10, rare}, .key = "farming:raspberries", .prefix = "farming:raspberry", .stages = 4,
     .label = "Raspberries", .eat = 1, .food_groups = {"food_raspberries", "food_raspberry", "food_berry"},
     .look = {.waving = false},
     .changes = {{.from = 4, .drops = drops({always("farming:raspberries 2"), one_in(2, "farming:raspberries"),
                                             one_in(3, "farming:raspberries")})}},
     .wild = wild_patch{.y_min = 3, .y_max = 15, .seed = 687},
     .products = {{.name = "farming:smoothie_raspberry", .label = "Raspberry Smoothie", .eat = 2,
                   .returns = glass, .groups = {{"vessel", 1}, {"drink", 1}},
                   .image = "farming_raspberry_smoothie.png"}},
     .recipes = {{"farming:smoothie_raspberry", "default:snow / group:food_raspberries / vessels:drinking_glass"}}},
    // Rhubarb wants shade: its stages carry a band of their own, below full daylight.
    {.toggle = {"rhubarb", 12, rare}, .key = "farming:rhubarb", .stages = 4, .light = {10, 12}, .label = "Rhubarb", .eat = 1,
     .look = {.light = light_band{10, 12}},
     .changes = {{.from = 3, .drops = drops({always("farming:rhubarb")})},
                 {.from = 4, .drops = drops({always("farming:rhubarb 2"), one_in(2, "farming:rhubarb"),
                                             one_in(3, "farming:rhubarb")})}},
     .wild = wild_patch{.y_min = 3, .y_max = 20, .seed = 798, .nodes = {"farming:rhubarb_3"}},
     .products = {{.name = "farming:rhubarb_pie", .label = "Rhubarb Pie", .eat = 6}},
     .recipes = {{"farming:rhubarb_pie", "farming:baking_tray, group:food_sugar, - /"
                                         " group:food_rhubarb, group:food_rhubarb, group:food_rhubarb /"
                                         " group:food_wheat, group:food_wheat, group:food_wheat", {keeps_tray}}}},
    {.toggle = {"soy", 29, rare}, .key = "farming:soy_pod", .prefix = "farming:soy", .stages = 7, .label = "Soy Pod",
     .food_groups = {"food_soy", "food_soy_pod"},
     .look = {.mesh = hash_shape},
     .changes = {{.from = 5, .drops = drops({always("farming:soy_pod")}, 1)},
                 {.from = 6, .drops = drops({always("farming:soy_pod"), one_in(2, "farming:soy_pod"),
                                             one_in(3, "farming:soy_pod")}, 3)},
                 {.from = 7, .drops = drops({always("farming:soy_pod"), one_in(2, "farming:soy_pod"),
                                             one_in(3, "farming:soy_pod"), one_in(4, "farming:soy_pod"),
                                             one_in(5, "farming:soy_pod")}, 5)}},
     .wild = wild_patch{.place_on = dry_grounds, .y_min = 20, .y_max = 50, .seed = 809, .nodes = {"farming:soy_6"}},
     .wild_v6 = wild_patch{.y_min = 20, .y_max = 50, .seed = 809, .nodes = {"farming:soy_6"}},
     .products = {
         {.name = "farming:soy_sauce", .label = "Soy Sauce", .groups = vessel_node({{"food_soy_sauce", 1}}),
          .form = product_form::bottle, .box = tall_vessel_box},
         {.name = "farming:soy_milk", .label = "Soy Milk", .eat = 2, .returns = glass,
          .groups = vessel_node({{"food_milk_glass", 1}, {"drink", 1}}), .image = "farming_soy_milk_glass.png",
          .form = product_form::bottle, .box = tall_vessel_box},
         {.name = "farming:tofu", .label = "Tofu", .eat = 3,
          .groups = {{"food_tofu", 1}, {"food_meat_raw", 1}, {"flammable", 2}}},
         {.name = "farming:tofu_cooked", .label = "Cooked Tofu", .eat = 6,
          .groups = {{"food_meat", 1}, {"flammable", 2}}},
     },
     .recipes = {
         {"farming:soy_sauce", "group:food_soy, group:food_salt, group:food_soy / -, group:food_juicer, - /"
                               " -, bucket:bucket_water, vessels:glass_bottle", {empties_bucket, keeps_juicer}},
         {"farming:soy_milk", "group:food_soy, group:food_soy, group:food_soy /"
                              " farming:vanilla_extract, bucket:bucket_water, vessels:drinking_glass",
          {empties_bucket, {"farming:vanilla_extract", bottle}}},
         {"farming:tofu", "farming:baking_tray, group:food_soy, group:food_soy /"
                          " group:food_soy, group:food_soy, group:food_soy",
          {{"farming:baking_tray", "farming:baking_tray"}}},
         {"farming:tofu_cooked", "cooking 5: farming:tofu"},
     },
     .aliases = {{"farming:soy_beans", "farming:soy_pod"}}},
    {.toggle = {"spinach", 38, uncommon}, .key = "farming:spinach", .stages = 4, .light = {7, 15}, .label = "Spinach", .eat = 1,
     .changes = {{.from = 3, .drops = drops({always("farming:spinach"), one_in(3, "farming:spinach")})},
                 {.from = 4, .drops = drops({always("farming:spinach 2"), one_in(2, "farming:spinach 2"),
                                             one_in(3, "farming:spinach 2")})}},
     .wild = wild_patch{.y_min = 1, .y_max = 31000, .seed = 910, .offset = -0.1, .biomes = {"deciduous_forest"},
                        .param2 = hash_shape}},
    // Without the package whose namespace it borrows, its strawberry stands in under that name.
    {.toggle = {"strawberry", 35, uncommon}, .key = "ethereal:strawberry", .stages = 8, .label = "Strawberry", .eat = 1,
     .food_groups = {"food_strawberry", "food_berry"},
     .changes = {{.from = 6, .drops = drops({one_in(2, "ethereal:strawberry 1"), one_in(3, "ethereal:strawberry 2")})},
                 {.from = 7, .drops = drops({always("ethereal:strawberry 1"), one_in(3, "ethereal:strawberry 2")})},
                 {.from = 8, .drops = drops({always("ethereal:strawberry 2"), one_in(3, "ethereal:strawberry 3")})}},
     .wild = wild_patch{.y_min = 20, .y_max = 55, .seed = 143, .nodes = {"ethereal:strawberry_7"}}},
    {.toggle = {"tomato", 3, rare}, .key = "farming:tomato", .stages = 8, .label = "Tomato", .eat = 4,
     .changes = {{.from = 7, .drops = drops({always("farming:tomato"), one_in(3, "farming:tomato")})},
                 {.from = 8, .drops = drops({always("farming:tomato 3"), one_in(2, "farming:tomato 2"),
                                             one_in(3, "farming:tomato 1")})}},
     .wild = wild_patch{.y_min = 5, .y_max = 25, .seed = 365, .nodes = {"farming:tomato_7"}},
     .products = {{.name = "farming:tomato_soup", .label = "Tomato Soup", .eat = 8, .returns = bowl,
                   .groups = {{"flammable", 2}}}},
     .recipes = {{"farming:tomato_soup", "group:food_tomato / group:food_tomato / group:food_bowl"}}},
    {.toggle = {"vanilla", 30, rare}, .key = "farming:vanilla", .stages = 8, .label = "Vanilla", .eat = 1,
     .changes = {{.from = 6, .visual_scale = tall},
                 {.from = 7, .drops = drops({always("farming:vanilla"), one_in(2, "farming:vanilla"),
                                             one_in(3, "farming:vanilla")})},
                 {.from = 8, .drops = drops({always("farming:vanilla 2"), one_in(2, "farming:vanilla 2"),
                                             one_in(2, "farming:vanilla 2"), one_in(3, "farming:vanilla 2")})}},
     .wild = wild_patch{.y_min = 5, .y_max = 35, .seed = 476, .nodes = {"farming:vanilla_7"}},
     .products = {{.name = "farming:vanilla_extract", .label = "Vanilla Extract", .groups = vessel_node(),
                   .form = product_form::bottle, .box = vessel_box, .ground_content = false}},
     .recipes = {
         {"farming:vanilla_extract", "group:food_vanilla, group:food_vanilla, group:food_vanilla /"
                                     " group:food_vanilla, farming:bottle_ethanol, group:food_water_glass",
          {{"group:food_water_glass", glass}}},
         {"", "fuel 25: farming:vanilla_extract", {{"farming:vanilla_extract", bottle}}},
     }},
};
// clang-format on

}  // namespace

// Turns the table into modules in table order, one for each row, and registers nothing itself:
// each module pairs the row's toggle with a load function that does the work when it is called
// with the package. The table is built during static initialisation, so do not call this from
// another file's static initialiser, where the rows may not exist yet.
std::vector<crop_module> field_crop_modules() {
    std::vector<crop_module> modules;
    // The reference matters, because load keeps it and runs after this loop has ended. It is bound
    // to an element of field_crop_rows, which is const and lives until the program ends, so it
    // stays valid. Looping over copies would leave each load with a reference to a row that is
    // gone.
    for (const crop_row& row : field_crop_rows)
        modules.push_back({.toggle = row.toggle, .load = [&row](farming_package& f) {
                               // Comes first, as the steps after it build on the crop's items.
                               // Stage nodes are named by prefix, or by key where a row has no
                               // prefix, plus the stage number: the soy row has the key
                               // farming:soy_pod, the prefix farming:soy and a patch that places
                               // farming:soy_6. Patches spell such names out, so a change to
                               // prefix or stages has to be carried into them. Drops are item
                               // names with counts: the last carrot stage always gives 2 and half
                               // the time 3 more, so 2 or 5.
                               register_crop(f, row);
                               // Only garlic and potato set this, so it has to be tested before
                               // the call. Its place is fixed from both sides: the potato must be
                               // registered before it can be overridden, and the braid should
                               // exist before the garlic recipes name it.
                               if (row.own_items) row.own_items(f);
                               // Some crops get their own fruit here. The pepper and pineapple
                               // rows plant a separate seed item, and farming:pepper and
                               // farming:pineapple are products, although the stages registered
                               // above already name them as drops. Removing such a product would
                               // leave the ripe plant dropping an item nobody defines. Rows
                               // without products pass an empty list.
                               register_products(f, row.products);
                               // In a recipe text a slash starts a new grid row, a comma a new
                               // cell, and a dash is an empty cell; a leading cooking, fuel or
                               // shapeless changes the kind. Two pineapple juices are three rows
                               // of two cells: fruit and nothing, juicer and nothing, glass and
                               // glass. Recipes reach across rows by name: vanilla extract needs
                               // the ethanol of the corn row, and soy milk needs that extract. If
                               // one module is not loaded, the recipes of the others that need its
                               // items cannot be crafted.
                               register_recipes(f, row.recipes);
                               // Each pair reads old name, then current name, and swapping them
                               // would point the live item at one that no longer exists. It comes
                               // last so that targets made by the row, such as farming:coffee_cup,
                               // are already registered. A target may also belong elsewhere:
                               // farming:drinking_cup leads to the drinking glass of vessels.
                               for (const auto& [from, to] : row.aliases) f.api().registry.register_alias(from, to);
                           }});
    return modules;
}

}  // namespace wh::mods::crops
