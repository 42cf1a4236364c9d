// The blast breaks a ball of nodes into drops, hands nodes with a blast handler their blast,
// and leaves a lock standing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/tnt/tnt_package.h"
#include "support/world_fixture.h"

namespace wh::base {
namespace {

using blast_world = engine::test::world_fixture;

TEST_F(blast_world, a_blast_breaks_stone_spills_a_chest_and_spares_a_locked_one) {
    platform& p = world->api();
    auto& tnt = *world->packages().find_as<tnt_package>();
    // The centre lies in the stone below the ground, with one chest on either side of it, both
    // well inside the radius of 2.
    const node_pos centre{0, -8, 0};
    const node_pos chest = centre + node_pos{1, 0, 0}, locked = centre + node_pos{-1, 0, 0};
    p.map.set_node(chest, "default:chest");
    p.map.meta(chest).inventory().set_stack("main", 0, item_stack("default:diamond", 3));
    p.map.set_node(locked, "default:chest_locked");

    // The radius of broken nodes and the radius of damage are set separately.
    blast_def small;
    small.radius = 2;
    small.damage_radius = 4;
    // The returned stacks are the drops of the broken nodes. What the chest held is looked for
    // among the objects in the world instead.
    const std::vector<item_stack> drops = tnt.boom(centre.center(), small);
    EXPECT_EQ(p.map.node_name(centre.above()), "air");
    EXPECT_EQ(p.map.node_name(centre + node_pos{0, 0, 1}), "air");
    EXPECT_EQ(p.map.node_name(centre + node_pos{0, 0, 4}), "default:stone") << "outside the ball";
    EXPECT_EQ(p.map.node_name(chest), "air");
    EXPECT_EQ(p.map.node_name(locked), "default:chest_locked");

    int cobble = 0, cobble_stacks = 0;
    for (const item_stack& d : drops)
        if (d.name == "default:cobble") {
            cobble += d.count;
            ++cobble_stacks;
        }
    // The bound is kept well under the number of nodes in the ball, so the exact shape of its edge
    // doesn't matter.
    EXPECT_GT(cobble, 10) << "stone breaks into its drops";
    EXPECT_EQ(cobble_stacks, 1) << "the drops lie in stacks, not an item a node";
    int diamonds = 0;
    // The search runs straight after the blast with no world time in between, so the diamonds are
    // still near the chest.
    for (const object_ref& o : p.objects.objects_inside_radius(centre.center(), 3))
        if (const std::optional<item_stack> item = o.item(); item && item->name == "default:diamond")
            diamonds += item->count;
    EXPECT_EQ(diamonds, 3) << "the chest spilled what it held";
}

TEST_F(blast_world, a_large_blast_leaves_full_stacks_of_its_drops) {
    platform& p = world->api();
    auto& tnt = *world->packages().find_as<tnt_package>();
    // At a depth of 20 a radius of 9 reaches up to y = -11, so the ball stays below the surface.
    const node_pos centre{0, -20, 0};
    blast_def large;
    large.radius = 9;
    large.damage_radius = 1;
    const std::vector<item_stack> drops = tnt.boom(centre.center(), large);
    // For each item name, total adds up the counts and partial counts the stacks that aren't full.
    std::map<std::string, int> total, partial;
    for (const item_stack& d : drops) {
        total[d.name] += d.count;
        if (d.count < p.registry.find(d.name)->stack_max) ++partial[d.name];
    }
    // A ball of radius 9 holds about 3050 nodes, so 2000 leaves room for other drops and a ragged
    // edge.
    ASSERT_GT(total["default:cobble"], 2000);
    // With a stack size of 99, for example, 2500 cobble must come as 25 full stacks and one of 25.
    for (const auto& [name, n] : partial) EXPECT_EQ(n, 1) << name << ": one stack at most is not full";
    // What lies on the ground is what the blast dropped, stack for stack.
    world->run_for(3);
    std::map<std::string, int> lying;
    int stacks = 0;
    // The radius of 12 is three more than the blast's, so stacks that moved a little are still
    // found.
    for (const object_ref& o : p.objects.objects_inside_radius(centre.center(), 12))
        if (const std::optional<item_stack> item = o.item()) {
            lying[item->name] += item->count;
            ++stacks;
        }
    // The maps must match in both directions, so a lost item and an extra one both fail.
    EXPECT_EQ(lying, total);
    // Equal numbers of stacks show that none were merged, split or lost while the world ran.
    EXPECT_EQ(stacks, int(drops.size()));
}

TEST_F(blast_world, lit_tnt_burns_for_a_moment_and_then_blows_up) {
    platform& p = world->api();
    const node_pos at{0, -8, 0};
    p.map.set_node(at, "tnt:tnt");
    const item_def& tnt = p.registry.def(p.map.get_node(at).id);
    ASSERT_TRUE(tnt.on_ignite);
    // Lighting only swaps the node for the burning one; the blast comes later, once the world
    // runs.
    tnt.on_ignite(at, me());
    EXPECT_EQ(p.map.node_name(at), "tnt:tnt_burning");
    world->run_for(5);
    EXPECT_EQ(p.map.node_name(at), "air");
    // The node below was never touched by the test, so its absence shows a blast and not just a
    // burnt-out charge.
    EXPECT_EQ(p.map.node_name(at.below()), "air");
}

}  // namespace
}  // namespace wh::base
