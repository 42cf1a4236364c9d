// The base game holds every name the game's packages count on.
#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace wh::base {
namespace {

using base_world = engine::test::world_fixture;

// clang-format off
const char* const named_items[] = {
    "default:stone", "default:cobble", "default:mossycobble", "default:desert_stone", "default:desert_stonebrick",
    "default:sandstone", "default:sandstonebrick", "default:desert_sandstone", "default:silver_sandstone",
    "default:obsidian", "default:dirt", "default:dirt_with_grass", "default:dirt_with_dry_grass",
    "default:dirt_with_snow", "default:dirt_with_rainforest_litter", "default:dirt_with_coniferous_litter",
    "default:dry_dirt", "default:dry_dirt_with_dry_grass", "default:permafrost", "default:permafrost_with_moss",
    "default:permafrost_with_stones", "default:sand", "default:desert_sand", "default:silver_sand", "default:gravel",
    "default:clay", "default:snow", "default:snowblock", "default:ice",
    "default:tree", "default:wood", "default:leaves", "default:sapling", "default:apple",
    "default:jungletree", "default:junglewood", "default:jungleleaves", "default:junglesapling",
    "default:pine_tree", "default:pine_wood", "default:pine_needles", "default:pine_sapling",
    "default:acacia_wood", "default:acacia_leaves", "default:acacia_sapling",
    "default:aspen_wood", "default:aspen_leaves", "default:aspen_sapling",
    "default:bush_sapling", "default:acacia_bush_sapling", "default:acacia_bush_leaves",
    "default:blueberry_bush_leaves", "default:blueberry_bush_leaves_with_berries", "default:blueberries",
    "default:grass_1", "default:grass_2", "default:grass_3", "default:grass_4", "default:grass_5",
    "default:dry_grass_1", "default:dry_grass_3", "default:dry_grass_4", "default:dry_grass_5",
    "default:junglegrass", "default:marram_grass_2", "default:dry_shrub", "default:cactus", "default:papyrus",
    "default:coral_pink", "default:coral_orange", "default:coral_green", "default:coral_cyan", "default:coral_brown",
    "default:sand_with_kelp",
    "default:stone_with_coal", "default:stone_with_iron", "default:stone_with_copper", "default:stone_with_gold",
    "default:stone_with_mese", "default:stone_with_diamond", "default:coal_lump", "default:iron_lump",
    "default:copper_lump", "default:tin_lump", "default:gold_lump", "default:steel_ingot", "default:copper_ingot",
    "default:tin_ingot", "default:gold_ingot", "default:steelblock", "default:tinblock", "default:bronzeblock",
    "default:goldblock", "default:diamondblock", "default:mese", "default:mese_crystal",
    "default:mese_crystal_fragment", "default:diamond", "default:obsidian_shard", "default:flint",
    "default:water_source", "default:water_flowing", "default:river_water_source", "default:river_water_flowing",
    "default:lava_source", "default:lava_flowing",
    "default:pick_stone", "default:pick_bronze", "default:pick_steel", "default:pick_mese", "default:pick_diamond",
    "default:shovel_stone", "default:shovel_bronze", "default:shovel_steel", "default:shovel_mese",
    "default:shovel_diamond", "default:axe_stone", "default:axe_bronze", "default:axe_steel", "default:axe_mese",
    "default:axe_diamond", "default:sword_stone", "default:sword_bronze", "default:sword_steel",
    "default:sword_mese", "default:sword_diamond",
    "default:glass", "default:obsidian_glass", "default:torch", "default:ladder", "default:sign_wall",
    "default:sign_wall_wood", "default:book", "default:paper", "default:stick", "default:bookshelf",
    "default:brick", "default:clay_brick", "default:clay_lump", "default:chest", "default:chest_locked",
    "default:key", "default:skeleton_key", "default:furnace", "default:fence_wood", "default:fence_aspen_wood",
    "stairs:stair_cobble", "stairs:slab_wood", "stairs:slab_stone", "stairs:stair_desert_stone",
    "stairs:slab_steelblock", "stairs:stair_sandstone", "stairs:stair_inner_wood", "stairs:stair_outer_wood",
    "doors:door_wood", "doors:door_wood_a", "doors:door_wood_b", "doors:door_steel_a", "doors:door_glass",
    "doors:door_glass_a", "doors:hidden", "doors:trapdoor", "doors:trapdoor_open", "doors:trapdoor_steel",
    "doors:trapdoor_steel_open", "doors:gate_aspen_wood_closed", "walls:cobble", "xpanes:pane_flat", "xpanes:pane",
    "beds:bed", "beds:bed_bottom", "bucket:bucket_empty", "bucket:bucket_water", "bucket:bucket_river_water",
    "vessels:drinking_glass", "vessels:glass_bottle", "vessels:glass_fragments", "vessels:steel_bottle",
    "vessels:shelf", "fire:permanent_flame", "fire:basic_flame", "fire:flint_and_steel", "tnt:tnt",
    "screwdriver:screwdriver", "carts:rail", "carts:powerrail", "carts:brakerail", "carts:cart",
    "butterflies:butterfly_white", "butterflies:butterfly_violet", "butterflies:butterfly_red", "fireflies:bug_net",
    "flowers:rose", "flowers:geranium", "flowers:dandelion_yellow", "flowers:waterlily_waving", "flowers:viola",
    "flowers:tulip", "flowers:dandelion_white", "flowers:mushroom_red", "flowers:mushroom_brown",
    "flowers:chrysanthemum_green", "mapgen_stone", "mapgen_dirt", "mapgen_dirt_with_grass", "mapgen_water_source",
};
// clang-format on

TEST_F(base_world, every_name_the_packages_count_on_is_registered) {
    // EXPECT rather than ASSERT lets the loop go on after a miss, so one run reports each missing
    // name, and the streamed name says which. The four mapgen names at the end carry no package
    // prefix, yet find has to return a definition for them as well.
    for (const char* name : named_items) EXPECT_TRUE(world->api().registry.find(name)) << name;
}

// The counts are exact, so one more visible dye, or one more item of any package in the wool
// group, breaks this test just as a missing one does. The palette dyes are told apart by their
// group alone, since their names also begin with "dye:".
TEST_F(base_world, fifteen_dyes_and_wools_and_no_light_grey) {
    const registry& r = world->api().registry;
    // Both counts are taken in one pass over the whole registry, so items the test doesn't know by
    // name are counted too.
    int dyes = 0, wools = 0;
    // The palette dyes add some 250 more, all kept out of the creative inventory.
    auto palette_dye = [](const item_def& d) { return d.group("not_in_creative_inventory") > 0; };
    for (const item_def* def : r.all_items()) {
        // Three conditions must hold together. The name prefix leaves out items of other packages
        // that carry the dye group, and the lambda leaves out the palette. A dye registered for
        // the palette but without its not_in_creative_inventory group would be counted here and
        // push the total past 15.
        if (def->group("dye") > 0 && def->name.starts_with("dye:") && !palette_dye(*def)) ++dyes;
        // Wool is counted by group only, with no test of the name or of the creative inventory.
        if (def->group("wool") > 0) ++wools;
    }
    EXPECT_EQ(dyes, 15);
    EXPECT_EQ(wools, 15);
    // The name may be unknown, in which case find returns null. It may also exist, but then only
    // as one of the palette's hidden dyes; a visible one would also upset the count of 15.
    const item_def* light_grey = r.find("dye:light_grey");
    // The null test has to come first, because palette_dye takes a reference and the short circuit
    // keeps a null pointer from being dereferenced.
    EXPECT_TRUE(!light_grey || palette_dye(*light_grey));
    // The colour group is named after the dye with its underscore kept, so dark_green gives
    // color_dark_green, and its rating is exactly 1.
    EXPECT_EQ(r.find("dye:dark_green")->group("color_dark_green"), 1);
}

// Mixing the base colours gives what the palette dyes' own mixing table says, never a
// recipe of the base game's own that would take its place.
TEST_F(base_world, mixing_base_dyes_follows_the_palette_table) {
    // The reference isn't const because both lambdas below capture it and call craft on its
    // registry.
    platform& p = world->api();
    // Takes dye names without their prefix, lays them in the grid from the first slot on, and
    // returns the result as text, so that name and count are compared in one go. For red and blue
    // the grid is dye:red, dye:blue and seven empty slots.
    auto craft = [&](std::vector<std::string> items) {
        std::vector<item_stack> grid;
        for (const std::string& i : items) grid.push_back(item_stack("dye:" + i));
        // The grid is handed over with width 3, so it is filled up to nine slots to make three
        // full rows; the added stacks are empty.
        grid.resize(9);
        // Only the output is looked at. A count of one is left out of the text, which is why a
        // single dark orange is written below without a number.
        return p.registry.craft(craft_method::normal, 3, grid).output.to_string();
    };
    // Each row needs at least two dyes, since the failure message reads the first two. The counts
    // matter as much as the names: two dyes give two and three give three, except brown with
    // brown, which gives a single dark orange.
    const struct {
        std::vector<std::string> dyes;
        const char* gives;
    } mixes[] = {
        {{"red", "blue"}, "dye:magenta 2"},
        {{"yellow", "blue"}, "dye:green 2"},
        {{"red", "yellow"}, "dye:orange 2"},
        {{"green", "blue"}, "dye:cyan 2"},
        {{"blue", "magenta"}, "dye:violet 2"},
        {{"white", "black"}, "dye:grey 2"},
        {{"white", "black", "black"}, "dye:dark_grey 3"},
        {{"red", "white"}, "dye:pink 2"},
        {{"orange", "black"}, "dye:brown 2"},
        {{"brown", "brown"}, "dye:dark_orange"},
    };
    // The message names just the first two dyes, so the grey and dark grey rows both read "white
    // with black"; the expected value in the report, "dye:grey 2" or "dye:dark_grey 3", tells them
    // apart.
    for (const auto& m : mixes) EXPECT_EQ(craft(m.dyes), m.gives) << m.dyes[0] << " with " << m.dyes[1];
    // The base colours' own sources stand as the palette table has them.
    auto press = [&](const char* from) {
        // The full item name is used here, where craft puts "dye:" in front, because the sources
        // come from other packages. One item goes into the first slot and the other eight stay
        // empty.
        std::vector<item_stack> grid{item_stack(from)};
        grid.resize(9);
        return p.registry.craft(craft_method::normal, 3, grid).output.to_string();
    };
    // One source item yields four dyes. If another recipe took the same single item, the name or
    // the count in the text would differ and show it.
    EXPECT_EQ(press("default:coal_lump"), "dye:black 4");
    EXPECT_EQ(press("default:cactus"), "dye:green 4");
    EXPECT_EQ(press("flowers:geranium"), "dye:blue 4");
}

// Names alone aren't enough for recipes and rules that ask for a group, so this test pairs items
// with the groups they must be in.
TEST_F(base_world, the_groups_the_packages_count_on) {
    const registry& r = world->api().registry;
    // One row holds one item and one group. An item that must be in two groups has two rows, as
    // flowers:rose has for flower and flora.
    struct expectation {
        const char* item;
        const char* group;
    };
    // Two of these items, default:dry_grass_2 and wool:red, don't stand in named_items, so this
    // table is also what shows that they are registered.
    const expectation table[] = {
        {"default:dirt", "soil"},
        {"default:grass_3", "grass"},
        {"default:dry_grass_2", "dry_grass"},
        {"flowers:rose", "flower"},
        {"flowers:rose", "flora"},
        {"default:pine_tree", "tree"},
        {"default:jungleleaves", "leaves"},
        {"default:acacia_wood", "wood"},
        {"default:stick", "stick"},
        {"default:cobble", "stone"},
        {"default:silver_sand", "sand"},
        {"default:river_water_source", "water"},
        {"default:lava_flowing", "lava"},
        {"default:water_source", "liquid"},
        {"fire:basic_flame", "fire"},
        {"default:lava_source", "igniter"},
        {"default:snowblock", "cools_lava"},
        {"bucket:bucket_water", "water_bucket"},
        {"wool:red", "wool"},
        {"default:fence_wood", "fence"},
        {"xpanes:pane_flat", "pane"},
        {"default:coral_green", "coral"},
        {"default:book", "book"},
        {"flowers:mushroom_red", "food_mushroom"},
    };
    // Each row is looked up afresh, so a row can be added or removed without touching the others.
    for (const expectation& e : table) {
        const item_def* def = r.find(e.item);
        // This one is an ASSERT because the next line reads through the pointer. An unknown name
        // therefore ends the test, and the rows after it aren't checked.
        ASSERT_TRUE(def) << e.item;
        // Any rating above zero passes, so a package may change the rating of a group without
        // breaking this test. An item outside the group reads as 0, as the check on
        // dirt_with_grass after the loop relies on.
        EXPECT_GT(def->group(e.group), 0) << e.item << " in " << e.group;
    }
    // Grass groups belong to the plants, never to the soil under them.
    EXPECT_EQ(r.find("default:dirt_with_grass")->group("grass"), 0);
}

// The hand is looked at from two sides: the capabilities the actions use for digging and hitting,
// and the item registered for it.
TEST_F(base_world, the_bare_hand_digs_soft_things_and_hits_lightly) {
    const tool_capabilities& hand = world->api().actions.hand_capabilities();
    // All four groups must be there for a player without tools to get started. A missing one is
    // reported by name and the loop goes on.
    for (const char* group : {"snappy", "crumbly", "oddly_breakable_by_hand", "dig_immediate"})
        EXPECT_TRUE(hand.groupcaps.contains(group)) << group;
    // The times are keyed by the node's rating in the group, so this asks that the hand can dig
    // snappy nodes of rating 3. It says nothing about how long that takes or about other ratings.
    EXPECT_TRUE(hand.groupcaps.at("snappy").times.contains(3));
    EXPECT_TRUE(hand.groupcaps.at("crumbly").times.contains(3));
    // The value is exact: a hit with the bare hand counts for 1 against fleshy.
    EXPECT_EQ(hand.damage_groups.at("fleshy"), 1);
    // The hand's definition is fetched from the registry like any other item's, and it must exist
    // before its image can be read.
    const item_def* registered = world->api().registry.find("");
    ASSERT_TRUE(registered) << "the base game's own hand";
    EXPECT_EQ(registered->wield_image, "wieldhand.png");
}

}  // namespace
}  // namespace wh::base
