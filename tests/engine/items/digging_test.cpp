/*
 * Checks digging, punching, tool wear and drops in the small world that the items_world fixture
 * provides. A test registers nodes and tools, calls start, sets nodes in the map and acts through
 * actions as the player sam. A dig passes through the tool check, the node's and tool's handlers,
 * the drops, the wear and the hooks, and much of what is tested is their order and which of them
 * can replace another. Results are read back from the map, from sam's inventory and from what the
 * handlers noted.
 */
#include "items_world.h"

namespace wh::engine::test {

namespace {

// A tool for the cracky group alone, taking 4, 2 or 1 seconds for ratings 1, 2 and 3. The given
// uses hold for a node whose level equals maxlevel; each level below that triples them.
tool_capabilities pick(int uses, int maxlevel) {
    return {.full_punch_interval = 1.0,
            .groupcaps = {{"cracky", {.times = {{1, 4.0}, {2, 2.0}, {3, 1.0}}, .uses = uses, .maxlevel = maxlevel}}},
            .damage_groups = {{"fleshy", 4}}};
}

}  // namespace

TEST_F(items_world, DigParamsFollowGroupsLevelsAndUses) {
    start();
    struct row {
        group_map groups;
        tool_capabilities caps;
        bool diggable;
        double time;
        int wear;
    };
    // Wear for one dig is 65536 divided by the uses, rounded up. With 20 uses and one level to
    // spare that is 65536 / 60 = 1092.3, so 1093; with none to spare it is 65536 / 20 = 3276.8, so
    // 3277. The spare levels change the wear but not the time, which stays the entry for the
    // rating. A node whose level is above maxlevel cannot be dug at all.
    for (const auto& r : {
             row{{{"cracky", 3}}, pick(20, 1), true, 1.0, 1093},  // one level to spare: 60 uses
             row{{{"cracky", 3}, {"level", 1}}, pick(20, 1), true, 1.0, 3277},
             row{{{"cracky", 1}}, pick(20, 2), true, 4.0, 365},  // two: 180 uses
             row{{{"cracky", 1}}, pick(20, 3), true, 4.0, 122},  // three: 540 uses
             row{{{"cracky", 2}, {"level", 2}}, pick(20, 1), false, 0, 0},
             row{{{"crumbly", 3}}, pick(20, 1), false, 0, 0},
             row{{{"cracky", 0}}, pick(20, 1), false, 0, 0},  // a rating of 0 is no membership
             row{{{"cracky", 3}}, pick(0, 1), true, 1.0, 0},  // 0 uses never wears
             row{{{"dig_immediate", 3}}, pick(20, 1), true, 0, 0},
         }) {
        dig_params d = actions->get_dig_params(r.groups, r.caps);
        EXPECT_EQ(d.diggable, r.diggable);
        EXPECT_DOUBLE_EQ(d.time, r.time);
        EXPECT_EQ(d.wear, r.wear);
    }
    // The hand digs dirt without a package defining it.
    EXPECT_TRUE(actions->get_dig_params({{"crumbly", 3}}, actions->capabilities_of(item_stack{})).diggable);
}

TEST_F(items_world, HitParamsScaleWithArmourAndTheInterval) {
    start();
    auto caps = pick(20, 1);
    // Wear from hitting has its own number of uses: 65536 / 10 = 6553.6, rounded up to 6554 below.
    caps.punch_attack_uses = 10;
    // The last argument is the time since the last punch. At 5 seconds it is well past the full
    // interval of 1.0, and the excess adds nothing: the damage stays 4.
    EXPECT_EQ(actions->get_hit_params({{"fleshy", 100}}, caps, 5).hp, 4);
    // Armour is a percentage of the damage let through: 4 * 50 / 100 = 2.
    EXPECT_EQ(actions->get_hit_params({{"fleshy", 50}}, caps, 5).hp, 2);
    // Half of the interval has passed, so half of the damage is dealt.
    EXPECT_EQ(actions->get_hit_params({{"fleshy", 100}}, caps, 0.5).hp, 2);
    EXPECT_EQ(actions->get_hit_params({{"fleshy", 100}}, caps, 5).wear, 6554);
    EXPECT_EQ(actions->get_hit_params({{"immortal", 1}}, caps, 5).hp, 0);
    // The same whole points that a punch deals, and nothing to the immortal whatever else they wear.
    EXPECT_EQ(actions->get_hit_params({{"fleshy", 90}}, caps, 5).hp, 3);
    // 4 * 90 / 100 is 3.6, cut to 3 in the check above; immortal overrides even a full fleshy
    // rating.
    EXPECT_EQ(actions->get_hit_params({{"fleshy", 100}, {"immortal", 1}}, caps, 5).hp, 0);
}

// The handlers write to one list, so the final comparison checks their order as well as what each
// could see. By the time after_dig_node runs the two lumps are already in the inventory, and it
// still gets the old node and its metadata, owner included. The general hooks come last and find
// air at the position.
TEST_F(items_world, ADigPunchesFirstAndDropsReachTheInventoryBeforeAfterDig) {
    std::vector<std::string> heard;
    items.register_node(
        "test:ore", {.groups = {{"cracky", 3}},
                     .drop = std::string("test:lump 2"),
                     .after_dig_node =
                         [&](node_pos, node old, const metadata& meta, player_ref digger) {
                             heard.push_back("after_dig " + std::to_string(count_in_main("test:lump")) + " " +
                                             meta.get_string("owner") + " " + items.name(old.id));
                         },
                     .on_punch = [&](node_pos, node, player_ref, const pointed_thing&) { heard.push_back("punch"); }});
    items.register_craftitem("test:lump", {});
    items.register_tool("test:pick", {.tool_capabilities = pick(20, 1)});
    start();
    actions->on_dignode([&](node_pos, node, player_ref) { heard.push_back("hook " + name_at({1, 0, 0})); });
    map->set_node({1, 0, 0}, "test:ore");
    map->meta({1, 0, 0}).set_string("owner", "sam");
    wield("test:pick");
    EXPECT_TRUE(actions->dig({1, 0, 0}, sam));
    EXPECT_EQ(heard, (std::vector<std::string>{"punch", "after_dig 2 sam test:ore", "hook air"}));
    // The ore has level 0 and the pick maxlevel 1, so 20 uses become 60 and one dig costs 1093.
    EXPECT_EQ(wielded(), "test:pick 1 1093");
}

TEST_F(items_world, DigHooksCanBeRunWithoutADig) {
    items.register_node("test:ore", {.groups = {{"cracky", 3}}});
    start();
    std::vector<std::string> heard;
    actions->on_dignode([&](node_pos p, node old, player_ref digger) {
        heard.push_back(items.name(old.id) + " " + std::to_string(p.x) + " " + digger.name());
        // A hook that registers another does not disturb the round it runs in.
        if (heard.size() == 1) actions->on_dignode([&](node_pos, node, player_ref) { heard.push_back("late"); });
    });
    // One call gives both entries: the hook added midway is reached in the same round, after the
    // one that added it. The size check in the first hook keeps it from adding another in a later
    // round.
    actions->run_dignode_hooks({4, 0, 0}, node{.id = items.id("test:ore")}, sam);
    EXPECT_EQ(heard, (std::vector<std::string>{"test:ore 4 sam", "late"}));
    EXPECT_EQ(name_at({4, 0, 0}), "air");  // the hooks only hear of it; nothing is dug
}

// Three ways for a node to have a say in a dig: can_dig may refuse, a level above the tool's
// maxlevel refuses, and on_dig takes over the whole default dig.
TEST_F(items_world, CanDigAndTooWeakToolsRefuseOnDigReplaces) {
    bool allow = false;
    int custom = 0;
    items.register_node("test:safe",
                        {.groups = {{"cracky", 3}}, .can_dig = [&](node_pos, player_ref) { return allow; }});
    items.register_node("test:hard", {.groups = {{"cracky", 1}, {"level", 3}}});
    items.register_node("test:odd", {.groups = {{"cracky", 3}}, .on_dig = [&](node_pos p, node n, player_ref d) {
                                         ++custom;
                                         // on_dig has to do the digging itself, and node_dig is
                                         // the default behaviour it replaced. The counter ends at
                                         // 1, so node_dig does not enter on_dig again.
                                         return actions->node_dig(p, n, d);
                                     }});
    items.register_tool("test:pick", {.tool_capabilities = pick(20, 1)});
    start();
    wield("test:pick");
    for (auto [x, name] : {std::pair{1, "test:safe"}, {2, "test:hard"}, {3, "test:odd"}})
        map->set_node({x, 0, 0}, name);
    EXPECT_FALSE(actions->dig({1, 0, 0}, sam));
    // The handler captured allow by reference, so the same node now lets itself be dug.
    allow = true;
    EXPECT_TRUE(actions->dig({1, 0, 0}, sam));
    // Level 3 is beyond the pick's maxlevel of 1, and the hand is no help with it either.
    EXPECT_FALSE(actions->dig({2, 0, 0}, sam));
    EXPECT_EQ(name_at({2, 0, 0}), "test:hard");
    EXPECT_TRUE(actions->dig({3, 0, 0}, sam));
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(count_in_main("test:odd"), 1);
    EXPECT_FALSE(actions->dig({4, 0, 0}, sam));  // air
}

TEST_F(items_world, WhatTheToolCannotDigTheHandDigsWithoutWear) {
    items.register_node("test:dirt", {.groups = {{"crumbly", 3}}});
    items.register_tool("test:pick", {.tool_capabilities = pick(20, 1)});
    start();
    wield("test:pick");
    map->set_node({1, 0, 0}, "test:dirt");
    // Taken from the hand directly, to show that dig_params_for falls back on the hand's values
    // when the wielded tool has no capability for the group.
    const dig_params by_hand = actions->get_dig_params({{"crumbly", 3}}, actions->hand_capabilities());
    const dig_params d = actions->dig_params_for({{"crumbly", 3}}, item_stack("test:pick"));
    EXPECT_TRUE(d.diggable);
    EXPECT_EQ(d.time, by_hand.time);
    EXPECT_TRUE(actions->dig({1, 0, 0}, sam));
    EXPECT_EQ(count_in_main("test:dirt"), 1);
    EXPECT_EQ(wielded(), "test:pick");  // the hand did the work: no wear
}

// Wear adds up until it passes 65535, and then the stack is gone. A tool with after_use gets no
// wear of its own accord: the stack the handler returns is what ends up in the hand.
TEST_F(items_world, ToolsWearOutAndAfterUseReplacesTheWear) {
    int after_use_calls = 0;
    items.register_tool("test:pick", {.tool_capabilities = pick(2, 1)});
    items.register_tool("test:magic", {.tool_capabilities = pick(2, 1),
                                       .after_use = [&](item_stack s, player_ref, node, const dig_params& d) {
                                           ++after_use_calls;
                                           s.meta.set_int("uses", s.meta.get_int("uses") + 1);
                                           return std::optional<item_stack>(s);
                                       }});
    // Level 1 equals the picks' maxlevel, so they get exactly their 2 uses and 65536 / 2 = 32768
    // wear for each dig. At level 0 they would have 6 uses and the second dig would not break one.
    items.register_node("test:rock", {.groups = {{"cracky", 3}, {"level", 1}}});
    start();
    wield("test:pick");
    for (int x = 1; x <= 3; ++x) map->set_node({x, 0, 0}, "test:rock");
    EXPECT_TRUE(actions->dig({1, 0, 0}, sam));
    EXPECT_EQ(wielded(), "test:pick 1 32768");
    EXPECT_TRUE(actions->dig({2, 0, 0}, sam));
    EXPECT_EQ(wielded(), "");  // broken past 65535
    wield("test:magic");
    EXPECT_TRUE(actions->dig({3, 0, 0}, sam));
    EXPECT_EQ(after_use_calls, 1);
    // The handler set a counter in the metadata and left the wear alone, and nothing was added
    // afterwards.
    EXPECT_EQ(sam.wielded_item().wear, 0);
    EXPECT_EQ(sam.wielded_item().meta.get_int("uses"), 1);
    item_stack s("test:pick");
    // 65535 is the highest wear a tool survives; one more point empties the stack.
    actions->add_wear(s, 65535);
    EXPECT_EQ(s.wear, 65535);
    actions->add_wear(s, 1);
    EXPECT_TRUE(s.empty());
}

// An item with on_use takes over the left click completely: the node hears no punch and is not
// dug.
TEST_F(items_world, OnUseReplacesPunchAndDig) {
    int punches = 0, uses = 0;
    items.register_node(
        "test:bell",
        {.groups = {{"cracky", 3}}, .on_punch = [&](node_pos, node, player_ref, const pointed_thing&) { ++punches; }});
    items.register_craftitem("test:hoe", {.on_use = [&](item_stack s, player_ref, const pointed_thing& p) {
                                 ++uses;
                                 EXPECT_EQ(p.under, (node_pos{1, 0, 0}));
                                 // Returning no stack means that the wielded one stays as it is,
                                 // not that it is used up.
                                 return std::optional<item_stack>();
                             }});
    start();
    map->set_node({1, 0, 0}, "test:bell");
    wield("test:hoe");
    // dig reports false because nothing was dug, although on_use ran. Together with hit_node that
    // makes 2 uses.
    EXPECT_FALSE(actions->dig({1, 0, 0}, sam));
    actions->hit_node({1, 0, 0}, sam);
    EXPECT_EQ(uses, 2);
    EXPECT_EQ(punches, 0);
    EXPECT_EQ(name_at({1, 0, 0}), "test:bell");
    EXPECT_EQ(wielded(), "test:hoe");
    // With an empty hand there is no on_use, and the same hit reaches the node's on_punch.
    wield("");
    actions->hit_node({1, 0, 0}, sam);
    EXPECT_EQ(punches, 1);
}

TEST_F(items_world, PlacingDiggingBreakingAndEatingAreHeard) {
    // Level 1 matches the axe's maxlevel, so its single use is not tripled. One dig then costs
    // 65536 wear, which breaks it and makes the breaking sound heard.
    items.register_node("test:wood", {.groups = {{"choppy", 3}, {"level", 1}},
                                      .sounds = {.dug = {.name = "wood_dug"}, .place = {.name = "wood_place"}}});
    items.register_tool(
        "test:axe", {.tool_capabilities =
                         tool_capabilities{.groupcaps = {{"choppy", {.times = {{3, 1.0}}, .uses = 1, .maxlevel = 1}}}},
                     .sound_breaks = {.name = "tool_breaks"}});
    items.register_craftitem("test:apple", {.sound_eat = {.name = "eat_crunch"}});
    start();
    // Throws away what starting the world recorded, so that the list below holds the sounds of
    // these actions.
    events.take();
    // The pointed node is the one below, and the wood goes into the position above it, {1, 0, 0},
    // where the axe then digs it.
    actions->item_place_node(item_stack("test:wood"), sam, pointed_thing::at_node({1, -1, 0}, {1, 0, 0}));
    wield("test:axe");
    EXPECT_TRUE(actions->dig({1, 0, 0}, sam));
    actions->item_eat(1, "", item_stack("test:apple"), sam, {});
    // The tool breaks before the node's dug sound is played.
    EXPECT_EQ(events.take().sounds, (std::vector<std::string>{"wood_place", "tool_breaks", "wood_dug", "eat_crunch"}));
}

// The punch handler replaces the definition it belongs to while the dig is still under way. The
// dig has to keep what it needs of the old definition alive, as a plain reference into the
// registry could dangle afterwards.
TEST_F(items_world, AHandlerMayReplaceItsOwnDefinition) {
    int calls = 0;
    items.register_node("test:shifty", {.groups = {{"dig_immediate", 3}},
                                        .on_punch = [&](node_pos, node, player_ref, const pointed_thing&) {
                                            ++calls;
                                            items.register_node("test:shifty", {.groups = {{"dig_immediate", 3}}});
                                            // So many new items can make the registry's storage
                                            // grow and move while the handler is still running.
                                            for (int i = 0; i < 200; ++i)
                                                items.register_craftitem("test:late" + std::to_string(i), {});
                                        }});
    start();
    map->set_node({1, 0, 0}, "test:shifty");
    EXPECT_TRUE(actions->dig({1, 0, 0}, sam));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(count_in_main("test:shifty"), 1);
}

TEST_F(items_world, DropTables) {
    // Entries are tried in order, and max_items stops after the first that drops. Flint has a
    // chance of 1 in 4, and otherwise the gravel entry, which has no rarity, gives the gravel
    // itself.
    items.register_node(
        "test:gravel",
        {.drop = drop_table{.max_items = 1,
                            .items = {{.items = {"test:flint"}, .rarity = 4}, {.items = {"test:gravel"}}}}});
    // Without max_items the entries are independent. A rarity need not be whole: 2.5 means 1 / 2.5
    // = 0.4. A tool written with "~" matches part of a name, so "~shears" accepts test:shears,
    // while the last entry wants the full name.
    items.register_node("test:leaves",
                        {.drop = drop_table{.items = {{.items = {"test:sapling"}, .rarity = 2.5},
                                                      {.items = {"test:apple"}, .tools = {"~shears"}},
                                                      {.items = {"test:leaves"}, .tools = {"test:shears"}}}}});
    items.register_node("test:wool", {.palette = "wool.png", .paramtype2 = paramtype2::color});
    items.register_node("test:rug", {.palette = "rug.png",
                                     .paramtype2 = paramtype2::colorfacedir,
                                     .drop = drop_table{.items = {{.items = {"test:rug"}, .inherit_color = true}}}});
    items.register_node("test:nothing", {.drop = std::string()});
    // Kept only by a tool in every one of the groups.
    items.register_node(
        "test:crust",
        {.drop = drop_table{.items = {{.items = {"test:crust"}, .tool_groups = {"pickaxe", "keeping"}}}}});
    items.register_tool("test:pick", {.groups = {{"pickaxe", 1}}});
    items.register_tool("test:keeping_pick", {.groups = {{"pickaxe", 1}, {"keeping", 1}}});
    items.register_alias("test:old_flint", "test:flint");
    items.register_node("test:old", {.drop = std::string("test:old_flint 3")});
    for (const char* n : {"test:flint", "test:sapling", "test:apple", "test:shears"}) items.register_craftitem(n, {});
    start();
    // Text holds name, count, wear and metadata, so one string comparison covers the whole stack.
    auto texts = [&](node n, std::string_view tool) {
        std::vector<std::string> out;
        for (auto& s : actions->node_drops(n, tool)) out.push_back(s.to_string());
        return out;
    };
    int flint = 0, sapling = 0;
    // Over 4000 rounds the standard deviation of both shares is below 0.008, so the margin of 0.03
    // is nearly four of them or more, and chance alone rarely fails the check.
    for (int i = 0; i < 4000; ++i) {
        auto g = texts(node{.id = items.id("test:gravel")}, "");
        ASSERT_EQ(g.size(), 1u);
        flint += g[0] == "test:flint";
        for (auto& s : texts(node{.id = items.id("test:leaves")}, "")) sapling += s == "test:sapling";
    }
    EXPECT_NEAR(flint / 4000.0, 0.25, 0.03);
    EXPECT_NEAR(sapling / 4000.0, 0.4, 0.03);
    auto sheared = texts(node{.id = items.id("test:leaves")}, "test:shears");
    EXPECT_EQ(std::count(sheared.begin(), sheared.end(), "test:apple"), 1);
    EXPECT_EQ(std::count(sheared.begin(), sheared.end(), "test:leaves"), 1);
    // For paramtype2 color the whole of param2 is the palette index. A node without a drop table
    // keeps its colour when it drops itself, and index 0 is written out as well.
    EXPECT_EQ(texts(node{.id = items.id("test:wool"), .param2 = 17}, ""),
              std::vector<std::string>{"test:wool 1 0 \"{\\\"palette_index\\\":\\\"17\\\"}\""});
    EXPECT_EQ(texts(node{.id = items.id("test:wool")}, ""),
              std::vector<std::string>{"test:wool 1 0 \"{\\\"palette_index\\\":\\\"0\\\"}\""});
    // colorfacedir keeps the colour in the upper three bits and the facing in the lower five. From
    // 0x43 the index is 0x40 = 64, and the facing 3 is dropped.
    EXPECT_EQ(texts(node{.id = items.id("test:rug"), .param2 = 0x40 | 3}, ""),
              std::vector<std::string>{"test:rug 1 0 \"{\\\"palette_index\\\":\\\"64\\\"}\""});
    EXPECT_TRUE(texts(node{.id = items.id("test:nothing")}, "").empty());
    // test:pick is in just one of the two groups, and that is not enough.
    for (const char* tool : {"", "test:pick", "test:shears"})
        EXPECT_TRUE(texts(node{.id = items.id("test:crust")}, tool).empty()) << tool;
    EXPECT_EQ(texts(node{.id = items.id("test:crust")}, "test:keeping_pick"), std::vector<std::string>{"test:crust"});
    // The alias in the drop string is resolved and the count of 3 kept.
    EXPECT_EQ(texts(node{.id = items.id("test:old")}, ""), std::vector<std::string>{"test:flint 3"});
}

TEST_F(items_world, DropsThatDoNotFitLandInTheWorld) {
    items.register_node("test:heap", {.groups = {{"dig_immediate", 3}}, .drop = std::string("test:dirt 150")});
    start();
    auto inv = sam.inventory();
    // Starts at 1, so that slot 0 is the one place left for the drop.
    for (int i = 1; i < inv.size("main"); ++i) inv.set_stack("main", i, item_stack("test:stone", 99));
    map->set_node({1, 0, 0}, "test:heap");
    wield("");
    EXPECT_TRUE(actions->node_dig({1, 0, 0}, map->get_node({1, 0, 0}), sam));
    // Of 150 dirt one slot takes a full stack of 99, and the other 150 - 99 = 51 become an item
    // entity in the world.
    EXPECT_EQ(count_in_main("test:dirt"), 99);
    ASSERT_EQ(dropped_items(), 1);
    EXPECT_EQ(objects->all_entities()[0].item()->to_string(), "test:dirt 51");
}

}  // namespace wh::engine::test
