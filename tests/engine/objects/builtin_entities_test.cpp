// Dropped items and falling nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/objects/world_fixture.h"
#include "platform/value.h"

namespace wh::test {
namespace {

// SetUp starts the world before each test body, so the tests can use objects and players at once.
// The hook test further down makes its own world_fixture instead, because it changes the entity
// registry before calling start().
struct dropped_item_test : ::testing::Test, world_fixture {
    void SetUp() override { start(); }
};

TEST_F(dropped_item_test, a_dropped_stack_falls_rests_and_keeps_a_writable_item_text) {
    auto o = objects.add_item({0.5, 3, 0.5}, item_stack("test:apple", 3));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->entity_name(), "__builtin:item");
    EXPECT_EQ(o->item()->to_string(), "test:apple 3");
    run(2);
    // Compared exactly, not within a tolerance: the item must come to rest on one definite height
    // and not hover or sink by a rounding error.
    EXPECT_EQ(o->pos()->y, -0.2);
    o->set_item(item_stack("test:stone", 7));
    EXPECT_EQ(o->item()->to_string(), "test:stone 7");
    // The saved text is read back after set_item, so this fails if the stack changes while its
    // stored form still says 3 apples.
    auto saved = deserialize(o->entity()->peek_staticdata());
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["itemstring"].as_string(), "test:stone 7");
}

TEST_F(dropped_item_test, a_punch_picks_it_up_and_walking_over_it_never_does) {
    auto player = *players.join("singleplayer");
    auto o = *objects.add_item({2, 0, 0.5}, item_stack("test:apple", 3));
    players.set_controls("singleplayer", {.up = true});
    player.set_look_horizontal(radians(-90));  // toward +x
    run(2);
    // Two seconds of walking pass with no punch, so contact alone must leave both the item and the
    // inventory as they were.
    EXPECT_TRUE(o.valid());
    EXPECT_TRUE(player.inventory().is_empty("main"));

    o.punch(player, 1, nullptr);
    EXPECT_FALSE(o.valid());
    EXPECT_EQ(player.inventory().stack("main", 0).to_string(), "test:apple 3");
}

TEST_F(dropped_item_test, what_does_not_fit_stays_on_the_ground) {
    auto player = *players.join("singleplayer");
    auto inv = player.inventory();
    // Stones fill every slot first, then slot 3 gets 8 apples, which leaves it the only place with
    // room. Of the 5 punched apples 2 bring that stack to its limit of 10, and 3 stay in the
    // entity.
    for (int i = 0; i < inv.size("main"); ++i) inv.set_stack("main", i, item_stack("test:stone", 99));
    inv.set_stack("main", 3, item_stack("test:apple", 8));
    auto o = *objects.add_item({1, 0, 0}, item_stack("test:apple", 5));
    o.punch(player, 1, nullptr);
    EXPECT_EQ(inv.stack("main", 3).count, 10);
    ASSERT_TRUE(o.valid());
    EXPECT_EQ(o.item()->count, 3);
}

TEST_F(dropped_item_test, like_stacks_that_touch_merge_up_to_the_stack_limit) {
    auto a = *objects.add_item({0, 0, 0}, item_stack("test:apple", 6));
    auto b = *objects.add_item({0.5, 0, 0}, item_stack("test:apple", 3));
    auto c = *objects.add_item({0, 0, 0.5}, item_stack("test:apple", 4));
    auto other = *objects.add_item({0.3, 0, 0.3}, item_stack("test:stone", 1));
    run(0.5);
    // Which entities survive the merging is left open, so the apples are summed over whatever
    // remains instead of through a, b and c. The sum catches apples lost or doubled: 6 + 3 + 4 =
    // 13.
    int apples = 0;
    for (const object_ref& o : objects.all_entities())
        if (o.item()->name == "test:apple") {
            apples += o.item()->count;
            EXPECT_LE(o.item()->count, 10);
        }
    EXPECT_EQ(apples, 13);
    EXPECT_EQ(int(objects.all_entities().size()), 3);  // 13 apples in two stacks, and the stone
    EXPECT_TRUE(other.valid());
    (void)a, (void)b, (void)c;
}

TEST_F(dropped_item_test, a_pile_settles_into_full_stacks_that_stay_whole) {
    // Five full stacks on one spot, and then a few single apples dropped onto them: the singles
    // join each other, and no full stack is drawn from again.
    std::vector<object_ref> full;
    for (int i = 0; i < 5; ++i) full.push_back(*objects.add_item({0, 0, 0}, item_stack("test:apple", 10)));
    run(0.5);
    for (int i = 0; i < 4; ++i) (void)objects.add_item({0.1, 0, 0}, item_stack("test:apple", 1));
    // Looked at after each second, not only at the end: a full stack that lent an apple and got it
    // back later would leave the same final counts.
    for (int second = 0; second < 3; ++second) {
        run(1);
        for (const object_ref& o : full) {
            ASSERT_TRUE(o.valid());
            EXPECT_EQ(o.item()->count, 10);
        }
    }
    // Sorted because the order of the entities is no part of the test. The four singles make the
    // 4, beside five untouched tens.
    std::vector<int> counts;
    for (const object_ref& o : objects.all_entities()) counts.push_back(o.item()->count);
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<int>{4, 10, 10, 10, 10, 10}));
}

TEST_F(dropped_item_test, items_disappear_after_their_time) {
    // Set after the world has started but before the item is added. The checks at 2.9 and 3.1
    // seconds lie on either side of the limit.
    config.set("item_entity_ttl", "3");
    auto o = *objects.add_item({0, 0, 0}, item_stack("test:apple"));
    run(2.9);
    EXPECT_TRUE(o.valid());
    run(0.2);
    EXPECT_FALSE(o.valid());
}

// A package hooks the dropped item's step without knowing the engine's class.
class counting_item : public entity_wrapper {
public:
    // Takes over the wrapped entity but only refers to the counter, which must therefore outlive
    // the last step of the item.
    counting_item(std::unique_ptr<entity> inner, int& steps) : entity_wrapper(std::move(inner)), steps_(steps) {}
    void on_step(double dtime, const move_result* r) override {
        ++steps_;
        // Passes the step on to the wrapped entity; without this the item would be counted but
        // would not fall.
        entity_wrapper::on_step(dtime, r);
    }

private:
    int& steps_;
};

TEST(dropped_item_hook, a_package_can_wrap_the_step_of_dropped_items) {
    world_fixture w;
    int steps = 0;
    const entity_type* builtin = w.items.entity("__builtin:item");
    ASSERT_TRUE(builtin);
    // Copied out before the name is registered again, so the new factory holds the engine's one by
    // value and needs nothing from the old entry when it runs later.
    auto inner = builtin->make;
    w.items.register_entity("__builtin:item",
                            {.initial_properties = builtin->initial_properties,
                             .make = [inner, &steps] { return std::make_unique<counting_item>(inner(), steps); }});
    w.start();
    auto player = *w.players.join("singleplayer");
    auto o = *w.objects.add_item({0, 2, 0}, item_stack("test:apple", 2));
    w.run(1);
    // One second is 20 steps of 0.05 s, so each step reaches the wrapper exactly once.
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(o.pos()->y, -0.2);  // the engine's own step still runs: it fell and rests
    // The wrapper overrides only the step, so a punch must still reach the engine's item through
    // it and hand over the stack.
    o.punch(player, 1, nullptr);
    EXPECT_EQ(player.inventory().stack("main", 0).to_string(), "test:apple 2");
}

struct falling_node_test : ::testing::Test, world_fixture {
    void SetUp() override { start(); }
};

TEST_F(falling_node_test, a_node_set_loose_falls_and_is_set_again_with_its_metadata) {
    map.swap_node({0, 5, 0}, "test:sand");  // a swap runs nothing, so it hangs in the air
    map.meta({0, 5, 0}).set_string("owner", "someone");
    map.spawn_falling_node({0, 5, 0});
    // The cell is emptied as soon as the node is set loose, before any step runs, so node and
    // entity never stand for the same sand twice.
    EXPECT_EQ(map.node_name({0, 5, 0}), "air");
    ASSERT_EQ(objects.all_entities().size(), 1u);
    EXPECT_EQ(objects.all_entities()[0].entity_name(), "__builtin:falling_node");
    run(3);
    EXPECT_TRUE(objects.all_entities().empty());
    EXPECT_EQ(map.node_name({0, 0, 0}), "test:sand");
    EXPECT_EQ(map.meta({0, 0, 0}).get_string("owner"), "someone");
}

TEST_F(falling_node_test, it_replaces_what_can_be_built_over_and_otherwise_drops_as_an_item) {
    map.set_node({0, 0, 0}, "test:grass");
    ASSERT_TRUE(objects.add_falling_node({0, 4, 0}, node{items.id("test:sand")}, {}));
    run(3);
    // The sand takes the grass's own cell and does not stack on top of it in cell 1.
    EXPECT_EQ(map.node_name({0, 0, 0}), "test:sand");

    // On a slab it comes to rest above the slab.
    map.set_node({3, 0, 0}, "test:slab");
    ASSERT_TRUE(objects.add_falling_node({3, 4, 0}, node{items.id("test:sand")}, {}));
    run(3);
    EXPECT_EQ(map.node_name({3, 0, 0}), "test:slab");
    EXPECT_EQ(map.node_name({3, 1, 0}), "test:sand");

    // A ladder does not hold it up, but its cell is taken: the sand drops as an item.
    map.set_node({6, 0, 0}, "test:ladder");
    ASSERT_TRUE(objects.add_falling_node({6, 4, 0}, node{items.id("test:sand")}, {}));
    run(3);
    EXPECT_EQ(map.node_name({6, 0, 0}), "test:ladder");
    // The sand from the two earlier drops is back in the map, so the one entity left must be the
    // item. Its text has no number because the count is 1.
    auto left = objects.all_entities();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].item()->to_string(), "test:sand");
}

}  // namespace
}  // namespace wh::test
