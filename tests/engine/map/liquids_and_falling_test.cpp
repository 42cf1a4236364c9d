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

// The liquid goes on where it stood when the world was saved: just placed, or half spread
// (across the face of two blocks), it spreads to its full range after the world opens again.
TEST_F(Liquids, LiquidSavedWhileSpreadingFlowsOnAfterTheWorldOpensAgain) {
    begin();
    for (double spread_before : {0.0, 2.0}) {
        SCOPED_TRACE(spread_before);
        map->set_node({0, 0, 0}, "test:water_source");
        run(spread_before);
        reopen();
        run(12);
        for (node_pos p : {node_pos{8, 0, 0}, node_pos{-8, 0, 0}, node_pos{0, 0, -8}}) {
            EXPECT_EQ(name_at(p), "test:water_flowing");
            EXPECT_EQ(level(p), 0);
        }
        EXPECT_EQ(level({0, 0, 1}), 7);
        EXPECT_EQ(name_at({9, 0, 0}), "air");
        map->remove_node({0, 0, 0});
        run(14);
        EXPECT_TRUE(map->find_nodes_in_area({-10, 0, -10}, {10, 0, 10}, {"test:water_flowing"}).empty());
    }
}

// A pool with nothing open beside or under it has nothing to flow: as its blocks load again,
// across the faces of several, no cell is queued; a pool that meets open room still spreads.
TEST_F(Liquids, ASettledPoolAsksForNothingAsItsBlocksLoad) {
    begin();
    fill({-18, -1, -18}, {18, 20, 18}, "test:stone");
    fill({-17, 0, -17}, {17, 18, 17}, "test:water_source");
    fill({-17, 19, -17}, {17, 19, 17}, "air");  // open above, where a liquid does not run
    run(3);
    reopen();
    const std::uint64_t before = map->liquid_cells_queued();
    emerge({-32, -16, -32}, {31, 31, 31});
    run(3);
    EXPECT_EQ(map->liquid_cells_queued(), before);

    map->set_node({18, 5, 0}, "air");  // a hole in the wall: it fills and the water runs out
    run(4);
    EXPECT_EQ(name_at({18, 5, 0}), "test:water_flowing");
    EXPECT_GT(map->liquid_cells_queued(), before);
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

// Two pairs of liquids flow side by side, each into its own flowing node, and the thicker
// one spreads more slowly to the same range.
TEST_F(Liquids, EachPairFlowsOnItsOwnAndViscositySlowsIt) {
    items.register_node("test:honey_source", {.drawtype = drawtype::liquid,
                                              .walkable = false,
                                              .buildable_to = true,
                                              .liquidtype = liquid_kind::source,
                                              .liquid_alternative_flowing = "test:honey_flowing",
                                              .liquid_alternative_source = "test:honey_source",
                                              .liquid_viscosity = 3,
                                              .liquid_range = 3});
    items.register_node("test:honey_flowing", {.drawtype = drawtype::flowingliquid,
                                               .paramtype2 = paramtype2::flowingliquid,
                                               .walkable = false,
                                               .buildable_to = true,
                                               .liquidtype = liquid_kind::flowing,
                                               .liquid_alternative_flowing = "test:honey_flowing",
                                               .liquid_alternative_source = "test:honey_source",
                                               .liquid_viscosity = 3,
                                               .liquid_range = 3});
    begin();
    map->set_node({0, 0, 0}, "test:water_source");
    map->set_node({0, 0, 6}, "test:honey_source");
    auto spread = [&](std::string_view name) {
        return map->find_nodes_in_area({-10, 0, -10}, {10, 0, 16}, {std::string(name)}).size();
    };
    run(3);
    size_t water_soon = spread("test:water_flowing"), honey_soon = spread("test:honey_flowing");
    EXPECT_GT(honey_soon, 0u);
    EXPECT_LT(honey_soon * 2, water_soon);
    run(30);
    // Where the two meet each keeps its own cells; the honey reaches three nodes out.
    EXPECT_EQ(name_at({0, 0, 9}), "test:honey_flowing");
    EXPECT_EQ(name_at({0, 0, 10}), "air");
    EXPECT_EQ(name_at({0, 0, 2}), "test:water_flowing");
    EXPECT_EQ(map->get_node({0, 0, 8}).param2 & 7, 6);
    EXPECT_EQ(map->get_node({0, 0, 9}).param2 & 7, 5);
    EXPECT_EQ(spread("test:water_source") + spread("test:honey_source"), 2u);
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
