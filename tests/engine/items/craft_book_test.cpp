/*
 * Checks how an item registry turns a grid of stacks into a craft result: matching, precedence,
 * replacements, cooking and fuel times, and later edits of the recipes. gtest builds a new fixture
 * for each test, and its SetUp registers items but leaves the registry open. A test then adds
 * recipes, calls freeze and asks craft for a result that holds the output, the time and what
 * remains of the input. Recipes can also be added or cleared after freeze, and crafting has to
 * follow at once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/items/item_registry.h"

namespace wh::engine {

namespace {

// A small base game's worth of items for recipes.
struct crafting : ::testing::Test {
    item_registry items;

    // Nothing is frozen here, as the tests still have recipes to add. Both woods are in group
    // wood, so default:pine_wood matches a group ingredient but not the exact name default:wood.
    void SetUp() override {
        for (const char* n :
             {"default:stick", "default:cobble", "default:coal_lump", "default:torch", "default:pick_stone",
              "default:furnace", "default:chest", "bucket:bucket_empty", "bucket:bucket_water", "farming:flour",
              "farming:bread", "farming:dough", "default:glass", "default:sand"}) {
            items.register_craftitem(n, {});
        }
        items.register_node("default:wood", {.groups = {{"wood", 1}}});
        items.register_node("default:pine_wood", {.groups = {{"wood", 1}}});
        items.register_craftitem("farming:bowl", {.groups = {{"food_bowl", 1}}});
        items.register_craftitem("farming:mortar", {.groups = {{"food_mortar_pestle", 1}}});
        items.register_alias("flour", "farming:flour");
    }

    // Cells run row by row. The parse result is dereferenced, so each text must be a valid item
    // string; an empty one gives an empty cell, and a count and wear may follow the name, as in
    // "default:coal_lump 1 300".
    std::vector<item_stack> grid(std::initializer_list<const char*> cells) {
        std::vector<item_stack> g;
        for (const char* c : cells) g.push_back(*item_stack::parse(c));
        return g;
    }
    // With width 3, cell i lies in column i % 3 and row i / 3, so a list of two items is one short
    // row. Tests that need the time or the leftovers call craft themselves.
    item_stack craft3(std::initializer_list<const char*> cells) {
        return items.craft(craft_method::normal, 3, grid(cells)).output;
    }
};

}  // namespace

TEST_F(crafting, ShapedMatchesAnywhereInTheGridButNotMirrored) {
    items.register_craft(shaped_recipe{.output = "default:pick_stone",
                                       .recipe = {{"default:cobble", "default:cobble"}, {"", "default:stick"}}});
    items.freeze();
    // Cobble in cells 1 and 2 and the stick in cell 5 put the 2 by 2 shape in the two right
    // columns.
    EXPECT_EQ(craft3({"", "default:cobble", "default:cobble", "", "", "default:stick", "", "", ""}).name,
              "default:pick_stone");
    // One row down and one column left: cobble in 3 and 4, stick in 7.
    EXPECT_EQ(craft3({"", "", "", "default:cobble", "default:cobble", "", "", "default:stick", ""}).name,
              "default:pick_stone");
    // The stick lies under the left cobble instead of the right one, which is the mirror image.
    EXPECT_TRUE(craft3({"default:cobble", "default:cobble", "", "default:stick", "", "", "", "", ""}).empty());
    // Cells 0, 1 and 4 would match, but the extra stick in cell 5 is outside the shape and spoils
    // it.
    EXPECT_TRUE(
        craft3({"default:cobble", "default:cobble", "", "", "default:stick", "default:stick", "", "", ""}).empty());
}

TEST_F(crafting, IngredientsIgnoreMetadataAndWearButOutputsKeepTheirs) {
    items.register_craft(shapeless_recipe{.output = "default:chest 1 0 \"{\\\"owner\\\":\\\"sam\\\"}\"",
                                          .recipe = {"default:wood", "default:coal_lump"}});
    items.freeze();
    // The coal has wear 300 and the plank gets a label, neither of which the recipe mentions, yet
    // both count as ingredients.
    auto g = grid({"default:coal_lump 1 300", "", "default:wood"});
    g[2].meta.set_string("label", "odd plank");
    auto r = items.craft(craft_method::normal, 3, g);
    EXPECT_EQ(r.output.name, "default:chest");
    // The owner comes from the metadata written in the recipe's output string.
    EXPECT_EQ(r.output.meta.get_string("owner"), "sam");
}

TEST_F(crafting, PrecedenceExactBeforeGroupsShapedBeforeShapelessLaterWins) {
    // Registered from the weakest kind to the strongest, each with its own output.
    std::vector<std::pair<int, std::function<void(const char*)>>> kinds = {
        {3,
         [&](const char* o) {
             items.register_craft(shapeless_recipe{.output = o, .recipe = {"group:wood", "default:stick"}});
         }},
        {2,
         [&](const char* o) {
             items.register_craft(shapeless_recipe{.output = o, .recipe = {"default:wood", "default:stick"}});
         }},
        {1,
         [&](const char* o) {
             items.register_craft(shaped_recipe{.output = o, .recipe = {{"group:wood", "default:stick"}}});
         }},
        {0,
         [&](const char* o) {
             items.register_craft(shaped_recipe{.output = o, .recipe = {{"default:wood", "default:stick"}}});
         }},
    };
    // Indexed by rank, 0 being the strongest: torch is shaped and exact, furnace shaped with a
    // group, chest shapeless and exact, glass shapeless with a group.
    const char* outputs[] = {"default:torch", "default:furnace", "default:chest", "default:glass"};
    for (auto& [rank, add] : kinds) add(outputs[rank]);
    // The same pattern as the torch recipe, registered later, so torch is not the answer to any
    // grid below.
    items.register_craft(shaped_recipe{.output = "default:sand", .recipe = {{"default:wood", "default:stick"}}});
    items.freeze();
    EXPECT_EQ(craft3({"default:wood", "default:stick", "", "", "", "", "", "", ""}).name,
              "default:sand");  // later exact
    // Pine rules out the exact recipes. Both group recipes fit, and the shaped one wins.
    EXPECT_EQ(craft3({"default:pine_wood", "default:stick", "", "", "", "", "", "", ""}).name, "default:furnace");
    // The swapped order rules out the shaped recipes, and of the two shapeless ones the exact one
    // wins.
    EXPECT_EQ(craft3({"default:stick", "default:wood", "", "", "", "", "", "", ""}).name, "default:chest");
    // Pine in a column below the stick leaves just the shapeless group recipe.
    EXPECT_EQ(craft3({"default:stick", "", "", "default:pine_wood", "", "", "", "", ""}).name, "default:glass");
}

TEST_F(crafting, AliasesAndUnknownNamesInRecipes) {
    items.register_craft(shapeless_recipe{.output = "farming:dough", .recipe = {"flour", "bucket:bucket_water"}});
    items.register_craft(shapeless_recipe{.output = "farming:bread", .recipe = {"nobody:yeast"}});
    items.register_craft(shapeless_recipe{.output = "nobody:cake", .recipe = {"default:sand"}});
    items.register_craft(shapeless_recipe{.output = "farming:bread", .recipe = {"group:no_such_group"}});
    items.freeze();
    // The recipe says "flour" and the grid the full name; the next check has the alias on both
    // sides.
    EXPECT_EQ(craft3({"bucket:bucket_water", "farming:flour"}).name, "farming:dough");
    EXPECT_EQ(craft3({"bucket:bucket_water", "flour"}).name, "farming:dough");
    // The grid holds the very name the recipe asks for, but no such item is registered, so the
    // recipe cannot match.
    EXPECT_TRUE(craft3({"nobody:yeast"}).empty());
    // Here the ingredient exists and the output does not, which also yields nothing.
    EXPECT_TRUE(craft3({"default:sand"}).empty());
    // A group without members matches no item, rather than every item.
    EXPECT_TRUE(craft3({"default:glass"}).empty());
}

TEST_F(crafting, ReplacementsAreUsedOncePerCraftForOneCell) {
    items.register_craft(shapeless_recipe{
        .output = "farming:dough",
        .recipe = {"bucket:bucket_water", "bucket:bucket_water", "group:food_mortar_pestle", "farming:flour"},
        .replacements = {{"bucket:bucket_water", "bucket:bucket_empty"},
                         {"group:food_mortar_pestle", "farming:mortar"}}});
    items.freeze();
    // Four ingredients meet two replacement pairs. Each cell gives up one item, and a replacement
    // goes into a cell that this empties.
    auto r = items.craft(craft_method::normal, 3,
                         grid({"bucket:bucket_water", "bucket:bucket_water", "farming:mortar", "farming:flour 5"}));
    ASSERT_EQ(r.output.name, "farming:dough");
    ASSERT_EQ(r.decremented_input.size(), 4u);
    EXPECT_EQ(r.decremented_input[0].to_string(), "bucket:bucket_empty");
    EXPECT_TRUE(r.decremented_input[1].empty());  // the pair was spent on the first bucket
    // The mortar is used up and its replacement takes the empty cell, so it looks untouched.
    EXPECT_EQ(r.decremented_input[2].to_string(), "farming:mortar");
    EXPECT_EQ(r.decremented_input[3].to_string(), "farming:flour 4");
    // Both replacements found an empty cell, so none is left for the caller to place.
    EXPECT_TRUE(r.replacements.empty());
}

TEST_F(crafting, AReplacementForACellThatStaysFullIsLeftOver) {
    items.register_craft(shapeless_recipe{.output = "farming:bread",
                                          .recipe = {"farming:bowl"},
                                          .replacements = {{"group:food_bowl", "farming:bowl 2"}}});
    items.freeze();
    auto r = items.craft(craft_method::normal, 3, grid({"farming:bowl 3"}));
    // One bowl of three is used, which leaves two in the cell. The replacement is not merged into
    // them although it is the same item; it comes back in the separate list.
    EXPECT_EQ(r.decremented_input[0].to_string(), "farming:bowl 2");
    ASSERT_EQ(r.replacements.size(), 1u);
    EXPECT_EQ(r.replacements[0].to_string(), "farming:bowl 2");
}

TEST_F(crafting, CookingAndFuel) {
    items.register_craft(cooking_recipe{.output = "default:glass", .recipe = "default:sand"});
    items.register_craft(cooking_recipe{.output = "farming:bread", .recipe = "group:wood", .cooktime = 7});
    items.register_craft(fuel_recipe{.recipe = "group:wood", .burntime = 15});
    items.register_craft(fuel_recipe{.recipe = "bucket:bucket_water",
                                     .burntime = 60,
                                     .replacements = {{"bucket:bucket_water", "bucket:bucket_empty"}}});
    items.freeze();
    auto glass = items.craft(craft_method::cooking, 1, grid({"default:sand 4"}));
    EXPECT_EQ(glass.output.name, "default:glass");
    // The recipe gives no cooktime, so this is the default.
    EXPECT_EQ(glass.time, 3);
    EXPECT_EQ(glass.decremented_input[0].to_string(), "default:sand 3");
    EXPECT_EQ(items.craft(craft_method::cooking, 1, grid({"default:pine_wood"})).time, 7);
    EXPECT_EQ(items.craft(craft_method::fuel, 1, grid({"default:wood"})).time, 15);
    auto lava = items.craft(craft_method::fuel, 1, grid({"bucket:bucket_water"}));
    EXPECT_EQ(lava.time, 60);
    // Fuel yields burning time and no item, but its replacements work as in other crafts.
    EXPECT_TRUE(lava.output.empty());
    EXPECT_EQ(lava.decremented_input[0].to_string(), "bucket:bucket_empty");
    // Without a matching recipe the time is 0 and the input comes back whole.
    auto none = items.craft(craft_method::fuel, 1, grid({"default:glass"}));
    EXPECT_EQ(none.time, 0);
    EXPECT_EQ(none.decremented_input[0].to_string(), "default:glass");
}

TEST_F(crafting, ClearingAndEditingRebuildTheIndex) {
    items.register_craft(
        shapeless_recipe{.output = "default:torch 4", .recipe = {"default:coal_lump", "default:stick"}});
    items.register_craft(cooking_recipe{.output = "default:glass", .recipe = "default:sand"});
    items.freeze();
    EXPECT_EQ(craft3({"default:stick", "default:coal_lump"}).count, 4);
    // Clearing goes by the output's name: the recipe makes "default:torch 4", and the count need
    // not be given.
    EXPECT_EQ(items.clear_craft_output("default:torch"), 1);
    EXPECT_TRUE(craft3({"default:stick", "default:coal_lump"}).empty());
    EXPECT_EQ(items.clear_craft_input(craft_method::cooking, "default:sand"), 1);
    EXPECT_TRUE(items.craft(craft_method::cooking, 1, grid({"default:sand"})).output.empty());
    // A recipe asking for a group finds an item that joins it later.
    items.register_craft(shapeless_recipe{.output = "default:chest", .recipe = {"group:wood", "group:wood"}});
    EXPECT_TRUE(craft3({"default:glass", "default:wood"}).empty());
    // Glass joins the group after both the freeze and the recipe. A list of group members made
    // earlier and not rebuilt would miss it.
    items.override_item("default:glass", [](item_def& d) { d.groups["wood"] = 1; });
    EXPECT_EQ(craft3({"default:glass", "default:wood"}).name, "default:chest");
}

TEST_F(crafting, RecipeForAGuide) {
    // None of the four ingredients is a registered item; a guide is still shown the recipe.
    items.register_craft(shapeless_recipe{.output = "farming:bread", .recipe = {"a", "b", "c", "d"}});
    items.freeze();
    auto r = items.recipe_for("farming:bread");
    ASSERT_TRUE(r);
    // Four shapeless ingredients are laid out in two rows, as for a 2 by 2 grid.
    EXPECT_EQ(r->recipe.size(), 2u);
    EXPECT_FALSE(items.recipe_for("default:stick"));
}

}  // namespace wh::engine
