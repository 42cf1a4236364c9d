#include "map_fixture.h"

namespace wh::engine::test {

struct Liquids : map_world {
    void begin() {
        start();
        emerge({-32, -16, -32}, {31, 15, 31});
        fill({-20, -1, -20}, {20, -1, 20}, "test:stone");
        players = {{0, 0, 0}};
    }
    int level(node_pos p) { return map->get_node(p).param2 & 7; }
};

TEST_F(Liquids, ASourceFlowsOutAsFarAsItsRangeAndDrainsWhenRemoved) {
    begin();
    map->set_node({0, 0, 0}, "test:water_source");
    run(12);
    EXPECT_EQ(name_at({1, 0, 0}), "test:water_flowing");
    EXPECT_EQ(level({1, 0, 0}), 7);
    EXPECT_EQ(level({4, 0, 0}), 4);
    EXPECT_EQ(name_at({8, 0, 0}), "test:water_flowing");
    EXPECT_EQ(level({8, 0, 0}), 0);
    EXPECT_EQ(name_at({9, 0, 0}), "air");
    EXPECT_EQ(name_at({0, 1, 0}), "air");

    map->remove_node({0, 0, 0});
    run(14);
    EXPECT_TRUE(map->find_nodes_in_area({-10, 0, -10}, {10, 0, 10}, {"test:water_flowing"}).empty());
}

TEST_F(Liquids, LiquidFallsBeforeItSpreads) {
    begin();
    fill({-3, 0, -3}, {3, 3, 3}, "test:stone");
    map->set_node({0, 5, 0}, "test:water_source");
    map->remove_node({0, 3, 0});
    run(6);
    EXPECT_EQ(name_at({0, 4, 0}), "test:water_flowing");  // spreads on top of the stone
    EXPECT_EQ(name_at({0, 3, 0}), "test:water_flowing");  // and falls into the hole
    EXPECT_TRUE(map->get_node({0, 3, 0}).param2 & 8);
}

TEST_F(Liquids, TwoSourcesRenewOnFirmGround) {
    begin();
    map->set_node({0, 0, 0}, "test:water_source");
    map->set_node({2, 0, 0}, "test:water_source");
    run(3);
    EXPECT_EQ(name_at({1, 0, 0}), "test:water_source");
}

TEST_F(Liquids, FloodableNodesAskTheirHandler) {
    int asked = 0;
    items.register_node("test:sign", {.walkable = false, .floodable = true, .on_flood = [&](node_pos, node, node) {
                                          ++asked;
                                          return true;  // stays
                                      }});
    begin();
    map->set_node({1, 0, 0}, "test:plant");
    map->set_node({0, 0, 1}, "test:sign");
    map->set_node({0, 0, 0}, "test:water_source");
    run(3);
    EXPECT_EQ(name_at({1, 0, 0}), "test:water_flowing");
    EXPECT_EQ(name_at({0, 0, 1}), "test:sign");
    EXPECT_GE(asked, 1);
}

using Falling = Liquids;

TEST_F(Falling, SandWithNothingBelowFallsToTheFirstSupport) {
    begin();
    map->set_node({0, 5, 0}, "test:sand");
    // Without falling entities in this world it drops straight down.
    EXPECT_EQ(name_at({0, 5, 0}), "air");
    EXPECT_EQ(name_at({0, 0, 0}), "test:sand");
    // Its metadata goes with it.
    map->set_node({3, 3, 0}, "test:stone");
    map->set_node({3, 4, 0}, "test:sand");
    map->meta({3, 4, 0}).set_string("mark", "1");
    map->remove_node({3, 3, 0});
    EXPECT_EQ(name_at({3, 0, 0}), "test:sand");
    EXPECT_EQ(map->meta({3, 0, 0}).get_string("mark"), "1");
    // A column falls whole once its support goes.
    map->set_node({0, 1, 0}, "test:sand");
    map->set_node({0, 2, 0}, "test:sand");
    map->set_node({1, 0, 0}, "test:stone");
    map->remove_node({0, 0, 0});
    EXPECT_EQ(name_at({0, 0, 0}), "test:sand");
    EXPECT_EQ(name_at({0, 1, 0}), "test:sand");
    EXPECT_EQ(name_at({0, 2, 0}), "air");
}

TEST_F(Falling, AttachedNodesFollowTheirMounting) {
    begin();
    map->set_node({5, 2, 0}, "test:stone");
    map->set_node({4, 2, 0}, "test:torch", wallmounted::plus_x);  // on the wall at +x
    map->set_node({0, 0, 0}, "test:torch", wallmounted::floor);
    EXPECT_EQ(name_at({4, 2, 0}), "test:torch");
    EXPECT_EQ(name_at({0, 0, 0}), "test:torch");
    map->remove_node({5, 2, 0});
    EXPECT_EQ(name_at({4, 2, 0}), "air");
    map->remove_node({0, -1, 0});
    EXPECT_EQ(name_at({0, 0, 0}), "air");
    // A torch hung on nothing does not stay.
    map->set_node({0, 6, 0}, "test:torch", wallmounted::ceiling);
    EXPECT_EQ(name_at({0, 6, 0}), "air");
}

}  // namespace wh::engine::test
