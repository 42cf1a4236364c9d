// The kitchen: water in glasses, sugar, caramel, salt, rose water and some thirty dishes,
// with their recipes. Recipes ask for most ingredients by food group, so that another
// package's meat, eggs, milk or cheese serve as well as this package's.
#include "base/default/node_sounds.h"
#include "mods/farming/farming_package.h"

namespace wh::mods {
namespace {

// Used both as what a dish leaves behind and as what a recipe gives back, so a change here reaches
// both.
constexpr const char* bowl = "farming:bowl";
constexpr const char* glass = "vessels:drinking_glass";
constexpr const char* bottle = "vessels:glass_bottle";
constexpr const char* empty_bucket = "bucket:bucket_empty";

// A dish or kitchen material, a craft item unless it is one of the small nodes.
struct food_row {
    // Joined with "farming:" for the item name and with "farming_" and ".png" for the image, so
    // the prefix must not be repeated in a row.
    std::string_view name;  // after "farming:"
    std::string_view label;
    // Without a value the item gets no use handler at all; 0 would still give it one.
    std::optional<int> eat;   // nothing: not edible
    std::string_view leaves;  // what is left in the hand once eaten
    group_map groups;
    std::string_view image = {};  // "" : "farming_<name>.png"
};

// A dish that leaves a bowl takes a bowl in each of its recipes, and those recipes do not give it
// back: the bowl is locked up in the dish until someone eats it. The berry smoothie does the same
// with its glass. Returning the vessel in the recipe as well would make a second one out of
// nothing. Sugar, caramel, pasta and the glass of water have no eat value and serve as
// ingredients.
const food_row foods[] = {
    {"glass_water",
     "Glass of Water",
     {},
     "",
     {{"food_water_glass", 1}, {"flammable", 3}, {"vessel", 1}},
     "farming_water_glass.png"},
    {"sugar", "Sugar", {}, "", {{"food_sugar", 1}, {"flammable", 3}}},
    {"caramel", "Caramel", {}, "", {}},
    {"turkish_delight", "Turkish Delight", 2, "", {{"flammable", 3}}},
    {"garlic_bread", "Garlic Bread", 2, "", {{"flammable", 3}}},
    {"donut", "Donut", 4, "", {}},
    {"donut_chocolate", "Chocolate Donut", 6, "", {}},
    {"donut_apple", "Apple Donut", 6, "", {}},
    {"porridge", "Porridge", 6, bowl, {}},
    {"jaffa_cake", "Jaffa Cake", 6, "", {}},
    {"apple_pie", "Apple Pie", 6, "", {}},
    {"pasta", "Pasta", {}, "", {{"food_pasta", 1}}},
    {"mac_and_cheese", "Mac & Cheese", 6, bowl, {}},
    {"spaghetti", "Spaghetti", 8, "", {}},
    {"bibimbap", "Bibimbap", 8, bowl, {}},
    {"burger", "Burger", 16, "", {}},
    {"salad", "Salad", 8, bowl, {}},
    {"smoothie_berry", "Triple Berry Smoothie", 6, glass, {{"vessel", 1}, {"drink", 1}}, "farming_berry_smoothie.png"},
    {"spanish_potatoes", "Spanish Potatoes", 8, bowl, {}},
    {"potato_omelet", "Potato omelet", 6, bowl, {}},
    {"paella", "Paella", 8, bowl, {}},
    {"flan", "Vanilla Flan", 6, "", {}, "farming_vanilla_flan.png"},
    {"cheese_vegan", "Vegan Cheese", 2, "", {{"food_cheese", 1}, {"flammable", 2}}},
    {"onigiri", "Onigiri", 2, "", {{"flammable", 2}}},
    {"gyoza", "Gyoza", 4, "", {{"flammable", 2}}},
    {"mochi", "Mochi", 3, "", {{"flammable", 2}}},
};

// The small nodes stand on the ground like plants, a little smaller.
struct small_node_row {
    std::string_view name;
    std::string_view label;
    group_map groups;
    // The salt crystal alone sets this and glows faintly at 1.
    int light_source = 0;
};

// The salt and the rose water carry a food group, by which recipes ask for them. The crystal has
// none, so a recipe that wants salt does not take a crystal until it is ground.
const small_node_row small_nodes[] = {
    {"salt", "Salt", {{"food_salt", 1}, {"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}}},
    {"salt_crystal", "Salt crystal", {{"dig_immediate", 3}, {"attached_node", 1}}, 1},
    {"rose_water", "Rose Water", {{"food_rose_water", 1}, {"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}}},
};

constexpr double small_node_scale = 0.8;
// The box is 0.8 high, from the floor of the node at -0.5 up to 0.3, to match the drawing scale of
// 0.8. A change of the scale calls for a new top edge.
constexpr aabb small_node_box = box6(-0.25, -0.5, -0.25, 0.25, 0.3, 0.25);
// Cactus juice disagrees with one drinker in five.
constexpr double cactus_juice_upset = 5;
// With one bad drink in five, a glass gives 2 x 4/5 - 1 x 1/5 = 1.4 points on average.
constexpr int cactus_juice_gain = 2, cactus_juice_loss = -1;

using grid = std::vector<std::vector<std::string>>;
using swaps = std::vector<replacement>;

// The recipe is a list of rows from top to bottom, and an empty string is a cell that stays empty.
// The rows of one recipe are equally long.
struct shaped_row {
    std::string output;
    grid recipe;
    // Pairs of an ingredient and what comes back for it. A tool such as the skillet is paired with
    // itself or with its group and so survives the crafting; an ingredient without a pair is used
    // up.
    swaps replacements = {};
};
struct shapeless_row {
    std::string output;
    // Place does not matter here, only number: an ingredient listed twice, like the potato of the
    // Spanish potatoes, is needed twice.
    std::vector<std::string> recipe;
    swaps replacements = {};
};

// Must stand above the recipe table, which copies it: objects at this level are set up in the
// order they are written, and a string further down would not exist yet when the table is filled.
const std::string roses = "flowers:rose";

// Several rows form chains. Two hemp fibres turn a bucket of water into river water, which fills
// four glasses without more fibre, while plain water takes one fibre for the same four. Nine sugar
// make a cube and a cube gives nine back; salt and its crystal go the same way, with a mortar that
// is kept. The bottle that goes into rose water returns when the rose water becomes Turkish
// delight. The two vegan cheeses return " 3" glasses in one pair, for the three soy milks they
// take.
const shaped_row shaped[] = {
    {"bucket:bucket_river_water", {{"farming:hemp_fibre"}, {"farming:hemp_fibre"}, {"bucket:bucket_water"}}},
    {"farming:glass_water 4",
     {{glass, glass}, {glass, glass}, {"bucket:bucket_river_water", ""}},
     {{"bucket:bucket_river_water", empty_bucket}}},
    {"farming:glass_water 4",
     {{glass, glass}, {glass, glass}, {"bucket:bucket_water", "farming:hemp_fibre"}},
     {{"bucket:bucket_water", empty_bucket}}},
    {"farming:sugar_cube", grid(3, std::vector<std::string>(3, "farming:sugar"))},
    {"farming:sugar 9", {{"farming:sugar_cube"}}},
    {"farming:salt 9",
     {{"farming:salt_crystal", "farming:mortar_pestle"}},
     {{"farming:mortar_pestle", "farming:mortar_pestle"}}},
    {"farming:salt_crystal", grid(3, std::vector<std::string>(3, "farming:salt"))},
    {"farming:rose_water",
     {{roses, roses, roses}, {roses, roses, roses}, {"group:food_water_glass", "group:food_pot", bottle}},
     {{"group:food_water_glass", glass}, {"group:food_pot", "farming:pot"}}},
    {"farming:turkish_delight 4",
     {{"group:food_gelatin", "group:food_sugar", "group:food_gelatin"},
      {"group:food_sugar", "group:food_rose_water", "group:food_sugar"},
      {"group:food_sugar", "dye:pink", "group:food_sugar"}},
     // Cornstarch stands in for gelatin and leaves its bowl.
     {{"group:food_cornstarch", bowl}, {"group:food_rose_water", bottle}}},
    {"farming:garlic_bread", {{"group:food_toast", "group:food_garlic_clove", "group:food_garlic_clove"}}},
    {"farming:donut 3",
     {{"", "group:food_wheat", ""},
      {"group:food_wheat", "group:food_sugar", "group:food_wheat"},
      {"", "group:food_wheat", ""}}},
    {"farming:donut_chocolate", {{"group:food_cocoa"}, {"farming:donut"}}},
    {"farming:donut_apple", {{"default:apple"}, {"farming:donut"}}},
    // Another package's milk in a bucket is not given back: only glasses come back here.
    {"farming:porridge",
     {{"group:food_oats", "group:food_oats", "group:food_oats"},
      {"group:food_oats", "group:food_bowl", "group:food_milk_glass"}},
     {{"mobs:glass_milk", glass}, {"farming:soy_milk", glass}}},
    // A bucket of milk gives its bucket back, the wild yak's as the cow's.
    {"farming:jaffa_cake 3",
     {{"farming:baking_tray", "group:food_egg", "group:food_sugar"},
      {"group:food_flour", "group:food_cocoa", "group:food_orange"},
      {"group:food_milk", "", ""}},
     {{"farming:baking_tray", "farming:baking_tray"},
      {"mobs:bucket_milk", empty_bucket},
      {"faunaverse:bucket_milk", empty_bucket},
      {"mobs:wooden_bucket_milk", "wooden_bucket:bucket_wood_empty"}}},
    {"farming:apple_pie",
     {{"group:food_flour", "group:food_sugar", "group:food_apple"}, {"", "group:food_baking_tray", ""}},
     {{"group:food_baking_tray", "farming:baking_tray"}}},
    {"farming:cactus_juice",
     {{"default:cactus"}, {"farming:juicer"}, {glass}},
     {{"group:food_juicer", "farming:juicer"}}},
    {"farming:pasta",
     {{"group:food_flour", "group:food_butter", "group:food_mixing_bowl"}},
     {{"group:food_mixing_bowl", "farming:mixing_bowl"}}},
    {"farming:pasta",
     {{"group:food_flour", "group:food_oil", "group:food_mixing_bowl"}},
     {{"group:food_mixing_bowl", "farming:mixing_bowl"}, {"group:food_oil", bottle}}},
    {"farming:mac_and_cheese", {{"group:food_pasta", "group:food_cheese", "group:food_bowl"}}},
    {"farming:spaghetti",
     {{"group:food_pasta", "group:food_saucepan", "group:food_tomato"},
      {"group:food_garlic_clove", "group:food_garlic_clove", ""}},
     {{"group:food_saucepan", "farming:saucepan"}}},
    {"farming:bibimbap",
     {{"group:food_skillet", "group:food_bowl", "group:food_egg"},
      {"group:food_rice", "group:food_chicken_raw", "group:food_cabbage"},
      {"group:food_carrot", "group:food_chili_pepper", ""}},
     {{"group:food_skillet", "farming:skillet"}}},
    {"farming:burger",
     {{"farming:bread", "group:food_meat", "group:food_cheese"},
      {"group:food_tomato", "group:food_cucumber", "group:food_onion"},
      {"group:food_lettuce", "", ""}}},
    {"farming:flan",
     {{"group:food_sugar", "group:food_milk", "farming:caramel"},
      {"group:food_egg", "group:food_egg", "farming:vanilla_extract"}},
     {{"cucina_vegana:soy_milk", glass},
      {"mobs:bucket_milk", empty_bucket},
      {"faunaverse:bucket_milk", empty_bucket},
      {"mobs:wooden_bucket_milk", "wooden_bucket:bucket_wood_empty"},
      {"farming:vanilla_extract", bottle}}},
    {"farming:cheese_vegan",
     {{"farming:soy_milk", "farming:soy_milk", "farming:soy_milk"},
      {"group:food_salt", "group:food_peppercorn", "farming:bottle_ethanol"},
      {"group:food_gelatin", "group:food_pot", ""}},
     {{"farming:soy_milk", std::string(glass) + " 3"},
      {"farming:pot", "farming:pot"},
      {"farming:bottle_ethanol", bottle}}},
    {"farming:cheese_vegan",
     {{"farming:soy_milk", "farming:soy_milk", "farming:soy_milk"},
      {"group:food_salt", "group:food_peppercorn", "group:food_lemon"},
      {"group:food_gelatin", "group:food_pot", ""}},
     {{"farming:soy_milk", std::string(glass) + " 3"}, {"farming:pot", "farming:pot"}}},
    {"farming:onigiri", {{"group:food_rice", "group:food_salt", "group:food_rice"}, {"", "group:food_seaweed", ""}}},
    {"farming:gyoza 4",
     {{"group:food_cabbage", "group:food_garlic_clove", "group:food_onion"},
      {"group:food_meat_raw", "group:food_salt", "group:food_flour"},
      {"", "group:food_skillet", ""}},
     {{"group:food_skillet", "farming:skillet"}}},
    {"farming:mochi",
     {{"group:food_rice", "group:food_sugar", "group:food_rice"},
      {"", "group:food_mortar_pestle", ""},
      {"", "farming:glass_water", ""}},
     {{"group:food_mortar_pestle", "farming:mortar_pestle"}, {"farming:glass_water", glass}}},
};

// The Spanish potatoes list nine ingredients, which fills a grid of three by three, so nothing
// more can be added there. The bibimbap here is the meatless one: two mushrooms stand where the
// shaped recipe has egg and raw chicken.
const shapeless_row shapeless[] = {
    {"farming:bibimbap",
     {"group:food_skillet", "group:food_bowl", "group:food_mushroom", "group:food_mushroom", "group:food_rice",
      "group:food_cabbage", "group:food_carrot", "group:food_chili_pepper"},
     {{"group:food_skillet", "farming:skillet"}}},
    {"farming:salad",
     {"group:food_bowl", "group:food_tomato", "group:food_cucumber", "group:food_lettuce", "group:food_oil"}},
    {"farming:smoothie_berry",
     {"group:food_raspberries", "group:food_blackberries", "group:food_strawberry", "group:food_banana", glass}},
    {"farming:spanish_potatoes",
     {"farming:potato", "farming:potato", "group:food_parsley", "group:food_egg", "group:food_flour", "farming:onion",
      "farming:garlic_clove", "group:food_bowl", "group:food_skillet"},
     {{"group:food_skillet", "farming:skillet"}}},
    {"farming:potato_omelet",
     {"group:food_egg", "farming:potato", "group:food_onion", "group:food_skillet", "group:food_bowl"},
     {{"group:food_skillet", "farming:skillet"}}},
    {"farming:paella",
     {"group:food_rice", "dye:orange", "farming:pepper_red", "group:food_peas", "group:food_chicken", "group:food_bowl",
      "group:food_skillet"},
     {{"group:food_skillet", "farming:skillet"}}},
};

}  // namespace

// Registers the items first and the recipes after them, so that a dish made here already exists
// when a recipe names it as its output. The tables supply the plain cases; the cactus juice and
// the sugar cube are written out because their handler or their look fits none of the rows.
void farming_package::register_foods() {
    registry& r = p_.registry;
    for (const food_row& f : foods) {
        const std::string name = "farming:" + std::string(f.name);
        item_def def{
            .description = S_(std::string(f.label)),
            .groups = f.groups,
            .inventory_image = f.image.empty() ? "farming_" + std::string(f.name) + ".png" : std::string(f.image),
        };
        // The amount and the leftover are fixed now, once for the item, unlike the cactus juice,
        // which draws its amount at each drink.
        if (f.eat) def.on_use = p_.actions.eats(*f.eat, std::string(f.leaves));
        r.register_craftitem(name, std::move(def));
    }
    // Cactus juice does not agree with everyone.
    r.register_craftitem(
        "farming:cactus_juice",
        {.description = S_("Cactus Juice"),
         .groups = {{"vessel", 1}, {"drink", 1}},
         .inventory_image = "farming_cactus_juice.png",
         .on_use = [this](item_stack stack, player_ref user, const pointed_thing& pt) -> std::optional<item_stack> {
             // Without a user there is nobody to heal or harm, so the handler ends before the draw
             // and before a glass is handed out.
             if (!user) return std::nullopt;
             const int hp = p_.random.one_in(cactus_juice_upset) ? cactus_juice_loss : cactus_juice_gain;
             // The same call serves the gain and the loss, so the glass is passed on whether or
             // not the juice agrees with the drinker.
             return p_.actions.item_eat(hp, glass, std::move(stack), user, pt);
         }});

    // A cube with the sound and the digging group of loose ground, not a plantlike node, so it
    // stays out of the small node table.
    r.register_node("farming:sugar_cube", {
                                              .description = S_("Sugar Cube"),
                                              .groups = {{"crumbly", 2}},
                                              .tiles = {"farming_sugar_cube.png"},
                                              .floodable = true,
                                              .sounds = base::sounds::gravel(),
                                          });
    for (const small_node_row& n : small_nodes) {
        // One picture serves as the item, the item in the hand and the node, so a new small node
        // needs a single image.
        const std::string image = "farming_" + std::string(n.name) + ".png";
        r.register_node("farming:" + std::string(n.name), {
                                                              .description = S_(std::string(n.label)),
                                                              .groups = n.groups,
                                                              .inventory_image = image,
                                                              .wield_image = image,
                                                              .drawtype = drawtype::plantlike,
                                                              .visual_scale = small_node_scale,
                                                              .tiles = {image},
                                                              .paramtype_light = true,
                                                              .light_source = n.light_source,
                                                              .selection_box = node_box::boxes({small_node_box}),
                                                              .sounds = base::sounds::general(),
                                                          });
    }

    for (const shaped_row& s : shaped)
        r.register_craft(shaped_recipe{.output = s.output, .recipe = s.recipe, .replacements = s.replacements});
    // The wooden bucket's group is asked for only when its package is loaded. The recipe repeats
    // the plain water one, with one hemp fibre and four glasses, but gives the wooden bucket back
    // instead of the metal one.
    if (loaded_.has("bucket_wooden"))
        r.register_craft(shaped_recipe{
            .output = "farming:glass_water 4",
            .recipe = {{glass, glass}, {glass, glass}, {"group:water_bucket_wooden", "farming:hemp_fibre"}},
            .replacements = {{"group:water_bucket_wooden", "bucket_wooden:bucket_empty"}}});
    for (const shapeless_row& s : shapeless)
        r.register_craft(shapeless_recipe{.output = s.output, .recipe = s.recipe, .replacements = s.replacements});
    // One papyrus gives two sugar, so a full sugar cube of nine takes five papyrus and leaves one
    // sugar over.
    r.register_craft(cooking_recipe{.output = "farming:sugar 2", .recipe = "default:papyrus"});
    // Asks for the group, so another package's sugar can be melted as well, whereas the sugar cube
    // takes this package's sugar alone.
    r.register_craft(cooking_recipe{.output = "farming:caramel", .recipe = "group:food_sugar", .cooktime = 6});
    // Boiling a bucket dry yields one salt and the empty bucket. A crystal made by hand needs nine
    // salt, so nine buckets and nine times the cooking time of 15.
    r.register_craft(cooking_recipe{.output = "farming:salt",
                                    .recipe = "bucket:bucket_water",
                                    .cooktime = 15,
                                    .replacements = {{"bucket:bucket_water", empty_bucket}}});
    register_salt_crystals();
}

}  // namespace wh::mods
