// The base game's services in a running world: the furnace, leaf decay, saplings, lava
// cooling and the owner test of the locked chest.
#include <gtest/gtest.h>

#include "base/default/default_package.h"
#include "support/world_fixture.h"

namespace wh::base {
namespace {

using base_services = engine::test::world_fixture;

// The flat world's ground is at y = 0; everything here stands on it at y = 1.
constexpr node_pos here{3, 1, 3};

// Follows one lump of coal through its whole burn: lit, still burning after the input has run out,
// then cold.
TEST_F(base_services, the_furnace_smelts_with_fuel_and_goes_cold_when_the_fuel_is_spent) {
    platform& p = world->api();
    p.map.set_node(here, "default:furnace");
    // The reference is taken while the node is the cold furnace and still used after it has become
    // the active one, so the change of node must leave the inventory in place.
    const inventory_ref inv = p.map.meta(here).inventory();
    inv.set_stack("src", 0, item_stack("default:cobble", 2));
    inv.set_stack("fuel", 0, item_stack("default:coal_lump", 1));
    // The smelting runs on the node's timer. The test has filled the slots itself, so it also
    // starts the timer itself.
    p.map.timer(here).start(1);

    // Eight seconds must be enough for both cobbles, so one of them may take at most four on
    // average.
    world->run_for(8);
    EXPECT_EQ(inv.stack("dst", 0).to_string(), "default:stone 2");
    EXPECT_TRUE(inv.stack("src", 0).empty());
    // The lump leaves its slot when it is lit, not when it has burnt out, so the slot is empty
    // while the furnace is still active.
    EXPECT_TRUE(inv.stack("fuel", 0).empty());
    EXPECT_EQ(p.map.node_name(here), "default:furnace_active");

    world->run_for(40);  // a lump burns 40 s
    // By now 48 s have gone by, more than the 40 s of the one lump, and there is no more fuel to
    // light.
    EXPECT_EQ(p.map.node_name(here), "default:furnace");
    // A cold furnace must stop its timer; otherwise each idle one would go on firing for nothing.
    EXPECT_FALSE(p.map.timer(here).is_started());
}

// Input and fuel are both plentiful here, so room in the output is the only thing that can stop
// the work.
TEST_F(base_services, a_furnace_catches_up_on_the_time_it_was_away_and_stops_at_a_full_output) {
    platform& p = world->api();
    p.map.set_node(here, "default:furnace");
    const inventory_ref inv = p.map.meta(here).inventory();
    inv.set_stack("src", 0, item_stack("default:iron_lump", 99));
    inv.set_stack("fuel", 0, item_stack("default:coalblock", 5));
    // Three slots are blocked by full stacks of dirt and the fourth has room for 99 - 95 = 4
    // ingots. That room is the limit the test measures.
    inv.set_list("dst", {item_stack("default:dirt", 99), item_stack("default:dirt", 99), item_stack("default:dirt", 99),
                         item_stack("default:steel_ingot", 95)});
    // One firing after a long absence does all the work there was room for.
    const item_def& furnace = p.registry.def(p.map.get_node(here).id);
    // The handler is called directly with 1000 s as the elapsed time. No world time passes, so all
    // the smelting has to happen inside this one call.
    furnace.on_timer(here, 1000);
    // Four lumps became four ingots: 95 + 4 = 99 in the output, and 99 - 4 = 95 left in the input.
    // A lump used up without room for its ingot would show in the second number.
    EXPECT_EQ(inv.stack("dst", 3).to_string(), "default:steel_ingot 99");
    EXPECT_EQ(inv.stack("src", 0).count, 95);
    EXPECT_EQ(p.map.meta(here).get_string("infotext"), "Furnace output bin full");
}

TEST_F(base_services, the_furnace_takes_only_fuel_into_its_fuel_slot) {
    platform& p = world->api();
    p.map.set_node(here, "default:furnace");
    const item_def& furnace = p.registry.def(p.map.get_node(here).id);
    // The handler answers with how many items of the stack may go in, so 3 means the whole stack
    // and 0 means refused. Cobble is turned away as fuel but welcome as input, and the output slot
    // takes nothing from a player.
    EXPECT_EQ(furnace.allow_metadata_inventory_put(here, "fuel", 0, item_stack("default:coal_lump", 3), me()), 3);
    EXPECT_EQ(furnace.allow_metadata_inventory_put(here, "fuel", 0, item_stack("default:cobble", 3), me()), 0);
    EXPECT_EQ(furnace.allow_metadata_inventory_put(here, "dst", 0, item_stack("default:cobble", 3), me()), 0);
    EXPECT_EQ(furnace.allow_metadata_inventory_put(here, "src", 0, item_stack("default:cobble", 3), me()), 3);
}

TEST_F(base_services, felled_trunks_leave_their_leaves_to_decay_but_not_those_a_player_placed) {
    platform& p = world->api();
    // The second trunk stands six nodes away along x, at 9 against 3, and it is never felled.
    const node_pos trunk = here, other_trunk = here + node_pos{6, 0, 0};
    p.map.set_node(trunk, "default:tree");
    p.map.set_node(other_trunk, "default:tree");
    // The three leaves hang two nodes above the trunks' height. At x = 6, held is three nodes from
    // either trunk, while lone at x = 3 and placed at x = 2 are six and seven away from the
    // standing one. The decay radius must lie between those distances for the outcome below.
    const node_pos lone = trunk.above(2), placed = trunk + node_pos{-1, 2, 0}, held = trunk + node_pos{3, 2, 0};
    for (node_pos leaf : {lone, held}) p.map.set_node(leaf, "default:leaves");
    // The last argument is param2. The value 1 marks a leaf as placed by a player, and it is the
    // only thing that saves this one, as no trunk is left near it.
    p.map.set_node(placed, "default:leaves", 1);

    p.map.remove_node(trunk);
    world->run_for(12);  // the longest decay delay is 10 s
    EXPECT_EQ(p.map.node_name(lone), "air");
    EXPECT_EQ(p.map.node_name(placed), "default:leaves");
    EXPECT_EQ(p.map.node_name(held), "default:leaves") << "another trunk within the radius holds it";
}

// Each plant is grown from its schematic, stripped of its trunks and given time to decay, all on
// the same spot.
TEST_F(base_services, every_leaf_of_a_felled_tree_or_bush_falls_however_wide_its_crown) {
    platform& p = world->api();
    auto& pkg = *world->packages().find_as<default_package>();
    // The trunk and leaf names belong to the schematic and must match what it places; a wrong leaf
    // name is caught by the check made before felling.
    struct grown {
        const char* schematic;
        const char* trunk;
        const char* leaves;
    };
    const grown plants[] = {
        {"default_apple_tree.mts", "default:tree", "default:leaves"},
        {"default_jungle_tree.mts", "default:jungletree", "default:jungleleaves"},
        {"default_emergent_jungle_tree.mts", "default:jungletree", "default:jungleleaves"},
        {"default_pine_tree.mts", "default:pine_tree", "default:pine_needles"},
        {"default_acacia_tree.mts", "default:acacia_tree", "default:acacia_leaves"},
        {"default_aspen_tree.mts", "default:aspen_tree", "default:aspen_leaves"},
        {"default_bush.mts", "default:bush_stem", "default:bush_leaves"},
        {"default_acacia_bush.mts", "default:acacia_bush_stem", "default:acacia_bush_leaves"},
        {"default_pine_bush.mts", "default:pine_bush_stem", "default:pine_bush_needles"},
    };
    // The search box reaches six nodes to each side and 26 up from the root, so it covers 13 by 27
    // by 13 nodes. A larger plant added to the table may need more, or its outer leaves would go
    // unseen.
    const node_pos reach{6, 26, 6};
    for (const grown& g : plants) {
        SCOPED_TRACE(g.schematic);
        // The same kind of sapling is set for each plant; what grows is decided by the schematic
        // name alone.
        p.map.set_node(here, "default:sapling");
        ASSERT_TRUE(pkg.grow_from_schematic(here, g.schematic));
        const node_pos min = here - node_pos{reach.x, 0, reach.z}, max = here + reach;
        // There must be leaves to begin with, or finding none at the end would prove nothing.
        ASSERT_FALSE(p.map.find_nodes_in_area(min, max, {g.leaves}).empty());
        // All trunks in the box go, since one left standing would hold the leaves within its
        // radius.
        for (node_pos trunk : p.map.find_nodes_in_area(min, max, {g.trunk})) p.map.remove_node(trunk);
        world->run_for(12);
        EXPECT_EQ(p.map.find_nodes_in_area(min, max, {g.leaves}).size(), 0u);
        // A schematic fills only air: what is left would stand in the next one's way.
        for (node_pos left : p.map.find_nodes_in_area(min, max, {g.leaves, "default:apple"})) p.map.remove_node(left);
    }
}

TEST_F(base_services, a_sapling_on_soil_in_daylight_grows_and_one_on_stone_waits) {
    platform& p = world->api();
    auto& pkg = *world->packages().find_as<default_package>();
    // The saplings stand eight nodes apart on the same level, and only the ground beneath the
    // second is changed.
    const node_pos on_soil = here, on_stone = here + node_pos{8, 0, 0};
    p.map.set_node(on_stone.below(), "default:stone");
    p.map.set_node(on_soil, "default:sapling");
    p.map.set_node(on_stone, "default:sapling");
    EXPECT_TRUE(pkg.can_grow(on_soil));
    EXPECT_FALSE(pkg.can_grow(on_stone));

    // Starting the timers by hand with one second replaces the saplings' own waiting time, so two
    // seconds of running are enough.
    for (node_pos s : {on_soil, on_stone}) p.map.timer(s).start(1);
    world->run_for(2);
    // The trunk has taken the sapling's own cell and the one above it, so a tree has grown and not
    // just a single node been swapped.
    EXPECT_EQ(p.map.node_name(on_soil), "default:tree");
    EXPECT_EQ(p.map.node_name(on_soil.above()), "default:tree");
    EXPECT_EQ(p.map.node_name(on_stone), "default:sapling");
    EXPECT_TRUE(p.map.timer(on_stone).is_started()) << "it tries again later";
}

TEST_F(base_services, lava_touched_by_water_cools_into_obsidian_or_stone) {
    platform& p = world->api();
    // A basin of stone keeps the liquids where they are put.
    for (int x = 0; x <= 4; ++x)
        for (int z = 2; z <= 4; ++z) p.map.set_node({x, 1, z}, "default:stone");
    p.map.set_node({1, 1, 3}, "default:lava_source");
    // The coolant is a snowblock, which is in the cools_lava group. It takes the place of one of
    // the basin's stones, right beside the lava.
    p.map.set_node({2, 1, 3}, "default:snowblock");
    world->run_for(30);
    // This is the outcome for a lava source; flowing lava isn't set up here.
    EXPECT_EQ(p.map.node_name({1, 1, 3}), "default:obsidian");
}

TEST_F(base_services, only_the_owner_or_a_key_holder_opens_a_locked_chest) {
    platform& p = world->api();
    auto& pkg = *world->packages().find_as<default_package>();
    const player_ref owner = me();
    // The chest is placed through the action and in the player's name, because placing is what
    // writes the owner into its metadata.
    const auto placed = p.actions.item_place_node(item_stack("default:chest_locked"), owner,
                                                  pointed_thing::at_node(here.below(), here));
    // The second part of the result is the position, and it is empty when nothing was placed, so
    // it is tested before being read.
    ASSERT_TRUE(placed.second);
    const node_pos chest = *placed.second;
    EXPECT_EQ(p.map.meta(chest).get_string("owner"), "singleplayer");

    const std::optional<player_ref> stranger = world->join("stranger");
    ASSERT_TRUE(stranger);
    const item_def& def = p.registry.def(p.map.get_node(chest).id);
    const item_stack gold("default:gold_ingot", 4);
    EXPECT_TRUE(pkg.can_interact_with_node(owner, chest));
    EXPECT_FALSE(pkg.can_interact_with_node(*stranger, chest));
    // The owner may put in all 4 ingots, while the stranger may take 0. Putting, taking and
    // digging are asked separately because each has its own handler.
    EXPECT_EQ(def.allow_metadata_inventory_put(chest, "main", 0, gold, owner), 4);
    EXPECT_EQ(def.allow_metadata_inventory_take(chest, "main", 0, gold, *stranger), 0);
    EXPECT_FALSE(def.can_dig(chest, *stranger));

    // The owner cuts a key; whoever holds it may open the chest.
    const item_def& skeleton = *p.registry.find("default:skeleton_key");
    // Using the skeleton key on the chest gives back the stack that replaces it in the hand, here
    // the finished key.
    const std::optional<item_stack> key =
        skeleton.on_use(item_stack("default:skeleton_key"), owner, pointed_thing::at_node(chest, chest.above()));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->name, "default:key");
    // The chest and the key carry the same secret, and that match is what opens the lock.
    EXPECT_EQ(key->meta.get_string("secret"), p.map.meta(chest).get_string("key_lock_secret"));
    // The key is put into the stranger's hand, after which the same question that was answered
    // with no above is answered with yes.
    stranger->set_wielded_item(*key);
    EXPECT_TRUE(pkg.can_interact_with_node(*stranger, chest));
    // A skeleton key in other hands cuts nothing.
    EXPECT_FALSE(def.on_skeleton_key_use(chest, *stranger, "guess"));
}

}  // namespace
}  // namespace wh::base
