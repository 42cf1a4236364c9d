#include "map_fixture.h"

namespace wh::engine::test {

namespace {
const node_pos crop{4, 4, 4};
}

struct NodeTimers : map_world {
    std::vector<double> fired;
    std::function<bool(node_pos, double)> handler;
    NodeTimers() {
        items.register_node("test:crop", {.on_timer = [this](node_pos p, double elapsed) {
                                fired.push_back(elapsed);
                                return handler ? handler(p, elapsed) : false;
                            }});
    }
    void begin() {
        start();
        emerge({0, 0, 0}, {15, 15, 15});
        players = {{4, 4, 4}};
        map->set_node(crop, "test:crop");
    }
};

TEST_F(NodeTimers, FireOnceAtTimeoutAndTrueRestarts) {
    begin();
    handler = [](node_pos, double) { return true; };
    map->timer(crop).start(2);
    run(1.9);
    EXPECT_TRUE(fired.empty());
    run(0.2);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 2.0, 0.051);
    EXPECT_TRUE(map->timer(crop).is_started());
    EXPECT_EQ(map->timer(crop).timeout(), 2);
    run(2);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(NodeTimers, FalseStopsButKeepsATimerTheHandlerStarted) {
    begin();
    map->timer(crop).start(1);
    run(1.05);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FALSE(map->timer(crop).is_started());

    handler = [this](node_pos p, double) {
        map->timer(p).start(5);
        return false;
    };
    map->timer(crop).start(1);
    run(1.05);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(map->timer(crop).timeout(), 5);
}

// A block only looks at its timers once one may be due; each still fires at its own time,
// reads its true elapsed time in between, and one set meanwhile starts from what it was given.
TEST_F(NodeTimers, TimersOfOneBlockEachFireAtTheirOwnTime) {
    begin();
    std::vector<int> order;
    handler = [&](node_pos p, double) {
        order.push_back(p.x);
        return false;
    };
    for (int x = 1; x <= 4; ++x) map->set_node({x, 5, 5}, "test:crop");
    for (int x = 1; x <= 3; ++x) map->timer({x, 5, 5}).start(x);
    run(1.5);
    EXPECT_NEAR(map->timer({3, 5, 5}).elapsed(), 1.5, 0.051);
    map->timer({4, 5, 5}).set(1, 0.25);  // due 0.75 s from now
    EXPECT_NEAR(map->timer({4, 5, 5}).elapsed(), 0.25, 1e-9);
    run(1.6);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 3}));
    ASSERT_EQ(fired.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(fired[i], (std::vector<double>{1, 2, 1, 3})[i], 0.051) << i;
}

TEST_F(NodeTimers, NegativeElapsedWaitsLonger) {
    begin();
    map->timer(crop).set(1, -2);
    run(2.9);
    EXPECT_TRUE(fired.empty());
    run(0.2);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(NodeTimers, AfterAnAbsenceFireOnceWithAllOfIt) {
    begin();
    map->timer(crop).start(10);
    run(1);
    players.clear();
    run(100);  // the block unloads
    EXPECT_EQ(map->state_of_block(crop), block_state::stored);
    EXPECT_TRUE(fired.empty());
    reopen();
    players = {{4, 4, 4}};
    run(0.1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 101, 0.2);
}

// Timers started in active blocks that had none fire in the order of the blocks, as those
// of blocks that had timers all along do.
TEST_F(NodeTimers, TimersStartedInBlocksThatHadNoneFireInTheBlocksOrder) {
    start();
    // The player's whole active area, so that no block comes in meanwhile.
    emerge({-64, -64, -64}, {79, 79, 79});
    players = {{4, 4, 4}};
    for (int x : {4, 20}) map->set_node({x, 4, 4}, "test:crop");
    run(0.5);
    std::vector<int> order;
    handler = [&](node_pos p, double) {
        order.push_back(p.x);
        return false;
    };
    map->timer({20, 4, 4}).start(1);
    map->timer({4, 4, 4}).start(1);
    run(1.05);
    EXPECT_EQ(order, (std::vector<int>{4, 20}));
}

// A block that was active without timers, and stays loaded once the player left, counts
// its absence from the last step it was active in: a timer started meanwhile runs on with it.
TEST_F(NodeTimers, AnAbsenceCountsFromTheLastStepTheBlockWasActive) {
    begin();
    run(2);
    players.clear();
    run(0.05);
    map->timer(crop).start(5);
    run(3);
    players = {{4, 4, 4}};
    run(0.05);
    EXPECT_TRUE(fired.empty());
    EXPECT_NEAR(map->timer(crop).elapsed(), 3.05, 1e-6);
    run(1.9);
    EXPECT_TRUE(fired.empty());
    run(0.1);
    ASSERT_EQ(fired.size(), 1u);
}

// A save of an active block holds the time its timers ran up to: back after a restart,
// a timer has only the time it ran.
TEST_F(NodeTimers, ASavedActiveBlockHoldsTheTimeItRanUpTo) {
    begin();
    run(2);
    map->timer(crop).start(10);
    run(1);
    reopen();
    run(0.05);
    EXPECT_NEAR(map->timer(crop).elapsed(), 1.05, 1e-6);
}

TEST_F(NodeTimers, ANodeWithoutHandlerDropsItsTimer) {
    begin();
    map->timer(crop).start(1);
    map->swap_node(crop, "test:stone");
    run(1.1);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(map->timer(crop).is_started());
}

}  // namespace wh::engine::test
