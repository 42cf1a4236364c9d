// What the field crops are made into: soups, juices, bakes, bottles and blocks, with every
// recipe and the old names that point at them. One table a crop file, loaded with its crop.
#include <map>

#include "base/default/node_sounds.h"
#include "mods/farming/farming_package.h"
#include "mods/farming/field_foods.h"
#include "mods/farming/product_row.h"
#include "mods/farming/recipe_row.h"

namespace wh::mods::crops {

namespace {

// A juice recipe uses up the glass and lists no replacement for it, because the glass goes into
// the drink and comes back through .returns when it is drunk. Where a glass of water is just an
// ingredient, as in vanilla extract, a replacement hands it back at once. The recipe texts spell
// the name out in full, so a change here must be made in them as well.
const std::string glass = "vessels:drinking_glass";
// Given back by replacements here, never by .returns: from the oil in popcorn, from the extract in
// soy milk, and from ethanol or extract burnt as fuel.
const std::string bottle = "vessels:glass_bottle";
// The soups, the chili and the potato salad ask for group:food_bowl but return this one item, so
// whichever bowl of the group went in, a farming:bowl comes out after eating.
const std::string bowl = "farming:bowl";

// Measured from the middle of the node, with -0.5 as its floor: half a node wide and 0.8 high.
// Ethanol and vanilla extract share it. Ground pepper writes the same six numbers in its own row,
// so it does not follow a change made here.
constexpr aabb vessel_box = box6(-0.25, -0.5, -0.25, 0.25, 0.3, 0.25);
// For soy sauce and soy milk: 0.6 wide and a full node high, from -0.5 to 0.5.
constexpr aabb tall_vessel_box = box6(-0.3, -0.5, -0.3, 0.3, 0.5, 0.3);

// One crop's entry in the table below. The members start empty, so an entry names just what it
// has: garlic lists recipes alone, and tomato has no aliases. The entries use the strings, boxes
// and replacements defined around here and are built at program start in order of definition, so
// those must stay above the table.
struct crop_foods {
    // A row without .eat, such as cornstarch or ethanol, is an ingredient and not a food, and a
    // negative value hurts, as chili powder does with -1. Rows that stand in the world as nodes
    // also give a .form, and mostly a .box to go with it.
    std::vector<product_row> products = {};
    // In the text a slash ends a row, a comma ends a cell and a dash is an empty cell; a prefix
    // such as cooking, fuel or shapeless replaces the grid. Amounts need to balance where a craft
    // can be undone: one garlic gives 8 cloves and 8 cloves round an empty middle give one garlic,
    // while 9 garlic make a braid and a braid gives 9 back. Three pineapples cut into 15 rings
    // make 5 juices, but pressed whole they make 6.
    std::vector<recipe_row> recipes = {};
    // The old name comes first and the item it now stands for second, so farming:peas leads to
    // farming:pea_pod. Swapping the two would point the live item at a name that no longer exists.
    std::vector<std::pair<std::string, std::string>> aliases = {};
};

// A replacement pairs what the craft takes with what it leaves in the grid. Without this one, each
// glass of carrot or pineapple juice and each bottle of soy sauce would cost a juicer.
const replacement keeps_juicer = {"group:food_juicer", "farming:juicer"};
// Shared by cornstarch, which asks for the group, and ground pepper, which names the mortar
// itself. Chili powder writes out a pair of its own with the item name on both sides.
const replacement keeps_mortar = {"group:food_mortar_pestle", "farming:mortar_pestle"};
// Used by the blueberry pie, cornstarch and the rhubarb pie. Tofu carries its own pair, so a
// change to the tray has to reach both places.
const replacement keeps_tray = {"group:food_baking_tray", "farming:baking_tray"};
// Unlike the tools above, the bucket comes back changed: soy sauce and soy milk keep the water and
// leave the bucket empty.
const replacement empties_bucket = {"bucket:bucket_water", "bucket:bucket_empty"};

// Builds the groups of a vessel that can be set down as a node. A cup of coffee passes drink 1 and
// gets vessel 1, dig_immediate 3, attached_node 1 and drink 1. The juices and the raspberry
// smoothie have no node form and write their two groups by hand. The argument is taken by value
// because merge moves entries out of it.
group_map vessel_node(group_map extra = {}) {
    // These three win over the argument: merge takes over just the keys that are not here yet, so
    // a caller can add a group but cannot change the value of one of these.
    group_map g = {{"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}};
    g.merge(extra);
    return g;
}

// clang-format off
const std::map<std::string_view, crop_foods> foods = {
    {"beetroot", {
        .products = {{.name = "farming:beetroot_soup", .label = "Beetroot Soup", .eat = 6, .returns = bowl,
                      .groups = {{"flammable", 2}}}},
        .recipes = {
            {"farming:beetroot_soup", "group:food_beetroot, group:food_beetroot, group:food_beetroot /"
                                      " group:food_beetroot, group:food_bowl, group:food_beetroot"},
            {"dye:red", "group:food_beetroot"},
        }}},
    {"blueberry", {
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
        }}},
    {"carrot", {
        .products = {
            {.name = "farming:carrot_juice", .label = "Carrot Juice", .eat = 4, .returns = glass,
             .groups = {{"vessel", 1}, {"drink", 1}}},
            {.name = "farming:carrot_gold", .label = "Golden Carrot", .eat = 10},
        },
        .recipes = {
            {"farming:carrot_juice", "group:food_carrot / farming:juicer / vessels:drinking_glass", {keeps_juicer}},
            {"farming:carrot_gold", "group:food_carrot, default:gold_lump"},
        }}},
    {"chili", {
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
        }}},
    {"coffee", {
        .products = {{.name = "farming:coffee_cup", .label = "Cup of Coffee", .eat = 2, .returns = glass,
                      .groups = vessel_node({{"drink", 1}}), .form = product_form::cup,
                      .box = box6(-0.25, -0.5, -0.25, 0.25, 0.25, 0.25)}},
        .recipes = {{"farming:coffee_cup", "group:food_saucepan, group:food_coffee, group:food_water_glass",
                     {{"group:food_saucepan", "farming:saucepan"}}}},
        .aliases = {{"farming:coffee_cup_hot", "farming:coffee_cup"}, {"farming:drinking_cup", glass}},
    }},
    {"corn", {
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
        }}},
    {"garlic", {
        .recipes = {
            {"farming:garlic_clove 8", "farming:garlic"},
            {"farming:garlic", "farming:garlic_clove, farming:garlic_clove, farming:garlic_clove /"
                               " farming:garlic_clove, -, farming:garlic_clove /"
                               " farming:garlic_clove, farming:garlic_clove, farming:garlic_clove"},
            {"farming:garlic 9", "shapeless: farming:garlic_braid"},
            {"farming:garlic_braid", "farming:garlic, farming:garlic, farming:garlic /"
                                     " farming:garlic, farming:garlic, farming:garlic /"
                                     " farming:garlic, farming:garlic, farming:garlic"},
        }}},
    {"onion", {
        .products = {{.name = "farming:onion_soup", .label = "Onion Soup", .eat = 6, .returns = bowl,
                      .groups = {{"flammable", 2}}}},
        .recipes = {
            {"farming:onion_soup", "group:food_onion, group:food_onion, group:food_onion /"
                                   " group:food_onion, group:food_pot, group:food_onion / -, group:food_bowl, -",
             {{"farming:pot", "farming:pot"}}},
            {"dye:yellow", "group:food_onion"},
        }}},
    {"peas", {
        .products = {{.name = "farming:pea_soup", .label = "Pea Soup", .eat = 4, .returns = bowl,
                      .groups = {{"flammable", 2}}}},
        .recipes = {{"farming:pea_soup", "group:food_peas / group:food_peas / group:food_bowl"}},
        .aliases = {{"farming:peas", "farming:pea_pod"}},
    }},
    {"pepper", {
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
        }}},
    {"pineapple", {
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
        }}},
    {"potato", {
        .products = {
            {.name = "farming:baked_potato", .label = "Baked Potato", .eat = 6},
            {.name = "farming:potato_salad", .label = "Cucumber and Potato Salad", .eat = 10, .returns = bowl},
        },
        .recipes = {
            {"farming:baked_potato", "cooking 10: group:food_potato"},
            {"farming:potato_salad", "group:food_cucumber / farming:baked_potato / group:food_bowl"},
        }}},
    {"raspberry", {
        .products = {{.name = "farming:smoothie_raspberry", .label = "Raspberry Smoothie", .eat = 2,
                      .returns = glass, .groups = {{"vessel", 1}, {"drink", 1}},
                      .image = "farming_raspberry_smoothie.png"}},
        .recipes = {{"farming:smoothie_raspberry", "default:snow / group:food_raspberries / vessels:drinking_glass"}},
    }},
    {"rhubarb", {
        .products = {{.name = "farming:rhubarb_pie", .label = "Rhubarb Pie", .eat = 6}},
        .recipes = {{"farming:rhubarb_pie", "farming:baking_tray, group:food_sugar, - /"
                                            " group:food_rhubarb, group:food_rhubarb, group:food_rhubarb /"
                                            " group:food_wheat, group:food_wheat, group:food_wheat", {keeps_tray}}},
    }},
    {"soy", {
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
        .aliases = {{"farming:soy_beans", "farming:soy_pod"}},
    }},
    {"tomato", {
        .products = {{.name = "farming:tomato_soup", .label = "Tomato Soup", .eat = 8, .returns = bowl,
                      .groups = {{"flammable", 2}}}},
        .recipes = {{"farming:tomato_soup", "group:food_tomato / group:food_tomato / group:food_bowl"}},
    }},
    {"vanilla", {
        .products = {{.name = "farming:vanilla_extract", .label = "Vanilla Extract", .groups = vessel_node(),
                      .form = product_form::bottle, .box = vessel_box, .ground_content = false}},
        .recipes = {
            {"farming:vanilla_extract", "group:food_vanilla, group:food_vanilla, group:food_vanilla /"
                                        " group:food_vanilla, farming:bottle_ethanol, group:food_water_glass",
             {{"group:food_water_glass", glass}}},
            {"", "fuel 25: farming:vanilla_extract", {{"farming:vanilla_extract", bottle}}},
        }}},
};
// clang-format on

// The braid hangs against one side of its node, the side image mirrored on its right.
void register_garlic_braid(farming_package& f) {
    // The garlic entry of the table has recipes but no products, so the braid those recipes make
    // and take apart comes from this call. The box is 0.26 wide and 0.9 high, and facedir turns it
    // together with its six tiles when the node is placed facing another way. Clip cuts the clear
    // pixels out of the images instead of blending them.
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

// Replaces what using a raw potato does. Nothing here registers farming:potato, so the crop itself
// must be registered before this runs.
void give_potato_its_eating(farming_package& f) {
    // The inner function keeps a reference to f and is called during play, long after this one has
    // returned, so the package has to live as long as the item definition does.
    f.api().registry.override_item("farming:potato", [&f](item_def& def) {
        def.on_use = [&f](item_stack stack, player_ref user,
                          const pointed_thing& pointed) -> std::optional<item_stack> {
            // With no user there is nobody to heal or harm, so it leaves before a random number is
            // drawn or the stack is moved.
            if (!user) return std::nullopt;
            // The draw is 1, 2 or 3: a 1 costs one point and a 2 or 3 gives one, so three potatoes
            // bring one point on average. Raising the constant makes harm rarer.
            const int hp = f.api().random.range(1, potato_bad_one_in) == 1 ? -1 : 1;
            // The stack is moved into the call and must not be read after it; what comes back is
            // the answer to the use.
            return f.api().actions.item_eat(hp, "", std::move(stack), user, pointed);
        };
    });
}

}  // namespace

// A crop's loader calls this with its toggle, which serves as the key of the table. The items are
// registered first, then the recipes that make them, then the old names.
void register_field_foods(farming_package& f, std::string_view toggle) {
    // Garlic and potato need a step that a table row cannot express. Neither returns here: both
    // also have an entry below and go on to it.
    if (toggle == "garlic") register_garlic_braid(f);
    if (toggle == "potato") give_potato_its_eating(f);
    // The keys are views of string literals, which last as long as the program, and they compare
    // by content, so the caller's view may point anywhere.
    const auto it = foods.find(toggle);
    // A crop without an entry gets no foods and no error, so a misspelt toggle shows up just as
    // missing items.
    if (it == foods.end()) return;
    // Products go first so that the recipes and aliases after them name items that exist, such as
    // farming:tofu, which is made by one soy recipe and cooked by another.
    register_products(f, it->second.products);
    // Ingredients may belong to other crops: a bowl of chili takes rice, tomato and beans, which
    // this call does not register.
    register_recipes(f, it->second.recipes);
    // Last, because targets such as farming:coffee_cup are among the products registered above.
    for (const auto& [from, to] : it->second.aliases) f.api().registry.register_alias(from, to);
}

}  // namespace wh::mods::crops
