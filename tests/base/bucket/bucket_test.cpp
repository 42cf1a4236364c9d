// Buckets scoop sources, pour them back, and hand other clicks to the node.
#include <gtest/gtest.h>

#include "base/bucket/bucket_package.h"
#include "support/world_fixture.h"

namespace wh::base {
namespace {

using bucket_world = engine::test::world_fixture;

TEST_F(bucket_world, an_empty_bucket_scoops_a_source_and_the_full_one_pours_it_back) {
    platform& p = world->api();
    const node_pos pool{3, 0, 3};
    p.map.set_node(pool, "default:water_source");
    const item_def& empty = *p.registry.find("bucket:bucket_empty");
    // The handler is called directly, and the stack it returns is what the player would hold next.
    const std::optional<item_stack> full =
        empty.on_use(item_stack("bucket:bucket_empty"), me(), pointed_thing::at_node(pool, pool.above()));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->name, "bucket:bucket_water");
    EXPECT_EQ(p.map.node_name(pool), "air");

    const node_pos ground{5, 0, 5};
    const item_def& water = *p.registry.find("bucket:bucket_water");
    // The stack from the scoop is passed on, so the two halves are tested as one round trip.
    const std::optional<item_stack> back = water.on_place(*full, me(), pointed_thing::at_node(ground, ground.above()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "bucket:bucket_empty");
    // The water lands in the cell above the node pointed at, not in that node.
    EXPECT_EQ(p.map.node_name(ground.above()), "default:water_source");
}

// With one empty bucket the filled one takes its place, but here two empties remain in the
// returned stack, so the filled bucket goes to the main inventory instead. The second source at x
// = 4 touches the one scooped at x = 3, which is why that node is still a source afterwards.
TEST_F(bucket_world, scooping_from_a_stack_keeps_the_rest_and_river_water_beside_its_like_stays) {
    platform& p = world->api();
    const node_pos a{3, 0, 3}, b{4, 0, 3};
    p.map.set_node(a, "default:river_water_source");
    p.map.set_node(b, "default:river_water_source");
    const item_def& empty = *p.registry.find("bucket:bucket_empty");
    const std::optional<item_stack> left =
        empty.on_use(item_stack("bucket:bucket_empty", 3), me(), pointed_thing::at_node(a, a.above()));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->to_string(), "bucket:bucket_empty 2");
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("bucket:bucket_river_water")));
    EXPECT_EQ(p.map.node_name(a), "default:river_water_source") << "renewed by its neighbour";
}

// The entry is erased once the world is already running, so the test passes only if the click
// looks the liquid up at that moment rather than using a list taken at registration.
TEST_F(bucket_world, the_liquids_are_a_registry_read_at_use) {
    platform& p = world->api();
    auto& buckets = *world->packages().find_as<bucket_package>();
    const node_pos pool{3, 0, 3};
    p.map.set_node(pool, "default:water_source");
    // The reference above matters: the erasure has to reach the package the world itself uses.
    buckets.liquids().erase("default:water_source");
    const item_def& empty = *p.registry.find("bucket:bucket_empty");
    // An empty result means the bucket did nothing, and the next check confirms that the water was
    // left in place.
    EXPECT_FALSE(empty.on_use(item_stack("bucket:bucket_empty"), me(), pointed_thing::at_node(pool, pool.above())));
    EXPECT_EQ(p.map.node_name(pool), "default:water_source");
}

}  // namespace
}  // namespace wh::base
