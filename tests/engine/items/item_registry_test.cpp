/*
 * Checks the registry that maps item names to definitions and numeric ids. Names, aliases and
 * groups are registered first, and freeze then hands out the ids. Later edits are still allowed,
 * but ids must stay as they are, edit listeners must hear of the changes, and the definitions
 * version must move on so that anything derived from names or groups can be made anew. Tests build
 * their own registry, so no state is shared between them.
 */
#include "engine/items/item_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace wh::engine {

TEST(ItemRegistry, BuiltinsHaveTheirFixedIds) {
    item_registry items;
    // A package cannot redefine a builtin: the call has no effect, and the description stays
    // "Air".
    items.register_node("air", {.description = "not allowed"});
    items.freeze();
    EXPECT_EQ(items.id("air"), content_air);
    EXPECT_EQ(items.id("ignore"), content_ignore);
    EXPECT_EQ(items.id("unknown"), content_unknown);
    EXPECT_EQ(items.def(content_air).description, "Air");
    EXPECT_FALSE(items.def(content_air).walkable);
    EXPECT_EQ(items.id("nobody:registered"), content_unknown);
    // An id that was never given out reads as the unknown item, so def can be called with any id
    // found in a map.
    EXPECT_EQ(items.def(60000).name, "unknown");
}

TEST(ItemRegistry, IdsAreArrayIndicesAfterFreeze) {
    item_registry items;
    // Each item has its own stack_max, so a definition filed under the wrong id shows up below.
    for (int i = 0; i < 300; ++i) items.register_craftitem("test:item" + std::to_string(i), {.stack_max = i + 1});
    items.freeze();
    std::set<content_id> seen;
    for (int i = 0; i < 300; ++i) {
        std::string name = "test:item" + std::to_string(i);
        content_id id = items.id(name);
        EXPECT_TRUE(id != content_air && id != content_ignore && id != content_unknown) << id;
        EXPECT_EQ(items.def(id).name, name);
        EXPECT_EQ(items.def(id).stack_max, i + 1);
        EXPECT_EQ(items.name(id), name);
        seen.insert(id);
    }
    // A set drops duplicates, so 300 entries mean that no two items share an id.
    EXPECT_EQ(seen.size(), 300u);
    // The 300 items and the three builtins, air, ignore and unknown.
    EXPECT_GE(items.id_count(), 303);
}

TEST(ItemRegistry, LaterRegistrationReplacesAndColonIsStripped) {
    item_registry items;
    items.register_node("default:stone", {.description = "Stone"});
    // The leading colon is not part of the name, so this replaces the entry above instead of
    // making a second one.
    items.register_node(":default:stone", {.description = "Better stone"});
    items.register_tool("default:pick", {});
    items.freeze();
    ASSERT_TRUE(items.find("default:stone"));
    EXPECT_EQ(items.find("default:stone")->description, "Better stone");
    EXPECT_EQ(items.find("default:stone")->type, item_type::node);
    // A tool has a limit of 1 without saying so, and a name that nobody registered gets the
    // default of 99.
    EXPECT_EQ(items.stack_max("default:pick"), 1);
    EXPECT_EQ(items.stack_max("nobody:knows"), 99);
}

TEST(ItemRegistry, OverrideChangesOnlyWhatItNames) {
    item_registry items;
    items.register_node("farming:wheat_1", {.description = "Wheat", .groups = {{"plant", 1}}});
    EXPECT_TRUE(items.override_item("farming:wheat_1", [](item_def& d) {
        d.groups["crop"] = 1;
        // The name is the key the item is filed under, so the registry keeps the old one whatever
        // the callback writes.
        d.name = "hijack";
    }));
    // There is nothing to override, and the result says so; no item is made.
    EXPECT_FALSE(items.override_item("farming:none", [](item_def&) {}));
    items.freeze();
    const item_def* d = items.find("farming:wheat_1");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->description, "Wheat");
    EXPECT_EQ(d->group("crop"), 1);
    EXPECT_EQ(d->name, "farming:wheat_1");
}

TEST(ItemRegistry, AliasesChainResolveLateAndYieldToItems) {
    item_registry items;
    // Aliases are followed when a name is looked up, not when they are registered, so "stone"
    // reaches default:stone through a second alias and an item that come later.
    items.register_alias("stone", "mapgen_stone");
    items.register_alias("mapgen_stone", "default:stone");  // registered after its user
    items.register_alias("default:dirt", "default:stone");  // a registered item wins
    items.register_alias("a", "b");
    items.register_alias("b", "a");  // a loop ends somewhere
    items.register_alias("nothing", "gone:forever");
    items.register_alias("clear", "air");
    items.register_node("default:stone", {});
    items.register_node("default:dirt", {});
    items.freeze();
    EXPECT_EQ(items.resolve("stone"), "default:stone");
    EXPECT_EQ(items.id("stone"), items.id("default:stone"));
    EXPECT_EQ(items.resolve("default:dirt"), "default:dirt");
    // Following a to b and back must stop, and the result is no item.
    EXPECT_FALSE(items.find("a"));
    EXPECT_FALSE(items.find("nothing"));
    EXPECT_EQ(items.id("clear"), content_air);
    EXPECT_TRUE(items.matches("stone", {"default:stone"}));
}

TEST(ItemRegistry, ForcedAliasReplacesARegisteredItem) {
    item_registry items;
    items.register_node("old:lamp", {});
    items.register_node("new:lamp", {});
    // A plain alias gives way to an item of the same name. The forced one removes the item, so the
    // old name is listed as an alias and no longer as an item.
    items.register_alias_force("old:lamp", "new:lamp");
    items.freeze();
    EXPECT_EQ(items.find("old:lamp")->name, "new:lamp");
    auto names = items.item_names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "old:lamp"), 0);
    EXPECT_EQ(items.alias_names(), std::vector<std::string>{"old:lamp"});
}

TEST(ItemRegistry, GroupsAndContentSets) {
    item_registry items;
    items.register_node("default:wood", {.groups = {{"wood", 1}, {"flammable", 2}}});
    items.register_node("default:pine_wood", {.groups = {{"wood", 1}, {"flammable", 0}}});
    items.register_node("default:stone", {.groups = {{"cracky", 3}}});
    items.freeze();
    content_id wood = items.id("default:wood"), pine = items.id("default:pine_wood"), stone = items.id("default:stone");
    // The entries of the list add up, and a name that nobody registered adds nothing.
    auto set = items.ids({"group:wood", "nobody:here"});
    EXPECT_TRUE(set.contains(wood));
    EXPECT_TRUE(set.contains(pine));
    EXPECT_FALSE(set.contains(stone));
    // Commas inside one group entry ask for membership in both groups, so pine with flammable 0 is
    // left out.
    auto both = items.ids({"group:wood,flammable"});  // a rating of 0 is no membership
    EXPECT_EQ(both.ids(), std::vector<content_id>{wood});
    EXPECT_TRUE(items.ids({"group:nothing", "nobody:here"}).empty());
    EXPECT_TRUE(items.matches("default:pine_wood", {"default:stone", "group:wood"}));
    EXPECT_FALSE(items.matches("default:pine_wood", {"group:flammable"}));
}

TEST(ItemRegistry, EditsAfterFreezeKeepIdsAndTellListeners) {
    item_registry items;
    items.register_node("farming:wheat_8", {});
    // Runs when run_mods_loaded is called, after freeze, so both changes in it are edits of a
    // registry whose ids are already given out.
    items.on_mods_loaded([&] {
        items.override_item("farming:wheat_8", [](item_def& d) { d.groups["crop"] = 1; });
        items.register_node("late:node", {.groups = {{"crop", 1}}});
    });
    std::vector<int> order;
    items.on_mods_loaded([&] { order.push_back(2); });
    items.freeze();
    content_id wheat = items.id("farming:wheat_8");
    std::vector<content_id> edited;
    // Listening starts before run_mods_loaded, so both edits are heard in the order they are made:
    // the wheat, then the new node.
    items.on_edit([&](content_id id) { edited.push_back(id); });
    items.run_mods_loaded();
    EXPECT_EQ(order, std::vector<int>{2});
    EXPECT_EQ(items.id("farming:wheat_8"), wheat);
    ASSERT_EQ(edited.size(), 2u);
    EXPECT_EQ(edited[0], wheat);
    EXPECT_EQ(items.def(edited[1]).name, "late:node");
    EXPECT_EQ(items.ids({"group:crop"}).ids().size(), 2u);
    // The id is not handed back; it now reads as unknown, and group sets no longer contain it.
    items.unregister_item("late:node");
    EXPECT_EQ(items.def(edited[1]).name, "unknown");
    EXPECT_EQ(items.ids({"group:crop"}).ids().size(), 1u);
}

// What is made of the ids' names holds while the version stays: every change of a definition
// once the ids are given out makes a new one, and so does giving them out.
TEST(ItemRegistry, TheDefinitionsVersionChangesWithEveryEditAndIsNoOtherRegistrys) {
    // Two fresh registries already differ, so a cached version cannot be mistaken for that of
    // another registry.
    item_registry items, other;
    EXPECT_NE(items.definitions_version(), other.definitions_version());
    items.register_node("default:stone", {});
    items.register_node("default:dirt", {});
    std::set<std::uint64_t> seen{items.definitions_version(), other.definitions_version()};
    // True if the version was not seen before. Keeping all of them in a set also catches a return
    // to an earlier value, and each call records the current one.
    auto changes = [&] { return seen.insert(items.definitions_version()).second; };
    items.freeze();
    EXPECT_TRUE(changes());
    (void)items.name(items.id("default:stone"));
    (void)items.ids({"group:cracky"});
    // Looking up names and groups leaves the version alone; otherwise caches keyed on it would be
    // rebuilt for nothing.
    EXPECT_FALSE(changes());
    items.override_item("default:stone", [](item_def& d) { d.description = "Stone"; });
    EXPECT_TRUE(changes());
    items.register_node("late:node", {});
    EXPECT_TRUE(changes());
    items.register_node("late:node", {.description = "again"});
    EXPECT_TRUE(changes());
    items.unregister_item("default:dirt");
    EXPECT_TRUE(changes());
    // Nothing was edited since the call above, so the same version comes up again.
    EXPECT_FALSE(changes());
}

TEST(ItemRegistry, EntitiesShareNamesWithItems) {
    item_registry items;
    items.register_node("mobs:spawner", {});
    // Entities have a name space of their own, so this does not replace the node, and the leading
    // colon is stripped here too.
    items.register_entity(":mobs:spawner", {.initial_properties = {.hp_max = 3}});
    items.freeze();
    ASSERT_TRUE(items.entity("mobs:spawner"));
    EXPECT_EQ(items.entity("mobs:spawner")->initial_properties.hp_max, 3);
    EXPECT_TRUE(items.find("mobs:spawner"));
    EXPECT_EQ(items.entity_names(), std::vector<std::string>{"mobs:spawner"});
}

TEST(ItemRegistry, AbortKeepsTheFirstReason) {
    item_registry items;
    EXPECT_FALSE(items.abort_reason());
    items.abort_loading("missing dependency");
    items.abort_loading("second");
    // The first reason is usually the cause of the later ones, so the second call does not
    // overwrite it.
    EXPECT_EQ(items.abort_reason(), "missing dependency");
}

TEST(ItemRegistry, UnresolvedNamesListWhatNobodyRegistered) {
    item_registry items;
    items.register_node("default:stone", {.drop = std::string("default:cobble 2")});
    items.register_node(
        "default:gravel",
        {.drop = drop_table{.items = {{.items = {"default:flint"}, .rarity = 16}, {.items = {"default:gravel"}}}}});
    items.register_alias("mapgen_lava", "default:lava_source");
    items.register_craft(shaped_recipe{.output = "default:furnace", .recipe = {{"group:stone", "default:coal"}}});
    items.note_reference("farming:soil");
    items.freeze();
    // Names come from drops, drop tables, alias targets, recipe inputs and outputs and noted
    // references, sorted and without counts: "default:cobble 2" is listed as default:cobble. The
    // group ingredient is left out although no item is in it, and so is default:gravel, which is
    // registered.
    EXPECT_EQ(items.unresolved_names(),
              (std::vector<std::string>{"default:coal", "default:cobble", "default:flint", "default:furnace",
                                        "default:lava_source", "farming:soil"}));
}

}  // namespace wh::engine
