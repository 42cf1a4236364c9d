#include "map_fixture.h"

namespace wh::engine::test {

struct Searches : map_world {
    void begin() {
        start();
        emerge({-32, -16, -32}, {31, 15, 31});
        fill({-20, -1, -20}, {20, -1, 20}, "test:stone");
    }
};

TEST_F(Searches, FindNearLeavesOutTheCentreAndPrefersTheNearest) {
    begin();
    map->swap_node({0, 0, 0}, "test:dirt");
    map->swap_node({2, 0, 0}, "test:dirt");
    map->swap_node({0, 0, 3}, "test:dirt");
    EXPECT_EQ(map->find_node_near({0, 0, 0}, 5, {"test:dirt"}), (node_pos{2, 0, 0}));
    EXPECT_EQ(map->find_node_near({0, 0, 0}, 5, {"test:dirt"}, true), (node_pos{0, 0, 0}));
    EXPECT_EQ(map->find_node_near({0, 0, 0}, 1, {"test:dirt"}), std::nullopt);
    EXPECT_EQ(map->find_node_near({0, 0, 0}, 5, {"nobody:knows"}), std::nullopt);
    // Ties go the same way every time.
    map->swap_node({-2, 0, 0}, "test:dirt");
    EXPECT_EQ(map->find_node_near({0, 0, 0}, 5, {"test:dirt"}), (node_pos{-2, 0, 0}));
}

TEST_F(Searches, AreaSearchesGoInAFixedOrderAndUnderAirNeedsAirAbove) {
    begin();
    map->swap_node({1, 0, 1}, "test:dirt");
    map->swap_node({0, 0, 0}, "test:dirt");
    map->swap_node({0, 1, 0}, "test:glass");
    auto all = map->find_nodes_in_area({2, 2, 2}, {-2, -2, -2}, {"test:dirt", "test:glass"});
    EXPECT_EQ(all, (std::vector<node_pos>{{0, 0, 0}, {0, 1, 0}, {1, 0, 1}}));
    EXPECT_EQ(map->find_nodes_in_area_under_air({-2, -2, -2}, {2, 2, 2}, {"test:dirt"}),
              (std::vector<node_pos>{{1, 0, 1}}));
    // Huge or inverted areas are handled, never a hang.
    EXPECT_TRUE(map->find_nodes_in_area({-31000, -31000, -31000}, {31000, 31000, 31000}, {"test:dirt"}).empty());
}

// Searches over several blocks, by names or by ids resolved beforehand, find the same nodes in
// the same order, and what is not there reads as ignore.
TEST_F(Searches, AreaSearchesAcrossBlocksGiveTheSameByNamesAndByIds) {
    begin();
    const std::vector<node_pos> placed = {{-17, 0, -1}, {-1, 0, -1}, {0, 0, -1}, {15, 0, 0}, {16, 0, 0}, {-1, 1, 16}};
    for (node_pos p : placed) map->swap_node(p, "test:dirt");
    map->swap_node({16, 1, 0}, "test:stone");
    const content_set dirt = items.ids({"test:dirt"});
    std::vector<node_pos> expected = placed;
    std::sort(expected.begin(), expected.end(),
              [](node_pos a, node_pos b) { return std::tie(a.z, a.y, a.x) < std::tie(b.z, b.y, b.x); });
    EXPECT_EQ(map->find_nodes_in_area({-20, 0, -2}, {20, 1, 17}, {"test:dirt"}), expected);
    EXPECT_EQ(map->find_nodes_in_area({-20, 0, -2}, {20, 1, 17}, dirt), expected);
    // Searched again and again over blocks that change between the searches, the area gives
    // what it holds now, in the same order.
    map->swap_node({-18, 1, 17}, "test:dirt");
    expected.push_back({-18, 1, 17});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(map->find_nodes_in_area({-20, 0, -2}, {20, 1, 17}, dirt), expected);
    map->swap_node({-18, 1, 17}, "test:stone");
    expected.pop_back();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(map->find_nodes_in_area({-20, 0, -2}, {20, 1, 17}, dirt), expected);
    map->swap_node({-18, 1, 17}, "test:dirt");
    const std::vector<node_pos> under_air = {{-17, 0, -1}, {-1, 0, -1}, {0, 0, -1},
                                             {15, 0, 0},   {-1, 1, 16}, {-18, 1, 17}};
    EXPECT_EQ(map->find_nodes_in_area_under_air({-20, 0, -2}, {20, 1, 17}, dirt), under_air);
    EXPECT_EQ(map->find_node_near({14, 0, 0}, 3, dirt), (node_pos{15, 0, 0}));
    // Outside what was generated there is nothing but ignore.
    const content_set ignore = items.ids({"ignore"});
    if (!ignore.empty()) { EXPECT_EQ(map->find_nodes_in_area({40, 0, 0}, {41, 0, 0}, ignore).size(), 2u); }
    EXPECT_TRUE(map->find_nodes_in_area({40, 0, 0}, {41, 0, 0}, dirt).empty());
}

TEST_F(Searches, RaysGiveHitsInOrderWithFacesAndSkipWhatTheyShould) {
    items.register_node("test:slab", {.drawtype = drawtype::nodebox,
                                      .paramtype2 = paramtype2::facedir,
                                      .node_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 0, 0.5)})});
    items.register_node("test:ghost", {.pointable = false});
    items.register_node("test:tall", {.drawtype = drawtype::nodebox,
                                      .node_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 1.5, 0.5)})});
    begin();
    map->swap_node({3, 0, 0}, "test:ghost");
    map->swap_node({5, 0, 0}, "test:slab");
    map->swap_node({7, 0, 0}, "test:stone");
    map->swap_node({9, 0, 0}, "test:water_source");
    auto hits = map->raycast({0, 0, 0}, {12, 0, 0}, false, false);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].under, (node_pos{5, 0, 0}));
    EXPECT_EQ(hits[0].above, (node_pos{4, 0, 0}));
    EXPECT_EQ(hits[0].intersection_normal, (node_pos{-1, 0, 0}));
    EXPECT_NEAR(hits[0].intersection_point.x, 4.5, 1e-9);
    EXPECT_EQ(hits[1].under, (node_pos{7, 0, 0}));
    // A ray above the slab's half misses it.
    auto over = map->raycast({0, 0.25, 0}, {6, 0.25, 0}, false, false);
    EXPECT_TRUE(over.empty());
    // Turned upside down (facedir 20), the slab fills the upper half instead.
    map->swap_node({5, 0, 0}, "test:slab", 20);
    EXPECT_EQ(map->raycast({0, 0.25, 0}, {6, 0.25, 0}, false, false).size(), 1u);
    // Liquids only on request.
    map->swap_node({7, 0, 0}, "air");
    EXPECT_EQ(map->raycast({8, 0, 0}, {12, 0, 0}, false, true).size(), 1u);
    // A box that reaches a cell up is hit from that cell, as soon as it stands there and
    // no longer once it is gone.
    EXPECT_TRUE(map->raycast({-3, 1, 5}, {3, 1, 5}, false, false).empty());
    map->swap_node({0, 0, 5}, "test:tall");
    auto tall = map->raycast({-3, 1, 5}, {3, 1, 5}, false, false);
    ASSERT_EQ(tall.size(), 1u);
    EXPECT_EQ(tall[0].under, (node_pos{0, 0, 5}));
    map->swap_node({0, 0, 7}, "test:stone");  // a change elsewhere in the block leaves it there
    EXPECT_EQ(map->raycast({-3, 1, 5}, {3, 1, 5}, false, false).size(), 1u);
    map->swap_node({0, 0, 5}, "air");
    EXPECT_TRUE(map->raycast({-3, 1, 5}, {3, 1, 5}, false, false).empty());
}

// A segment that starts on a face between two cells and runs away from the cell it starts in
// passes the cells it runs into, to its end: a creature's eye is often level with a face.
TEST_F(Searches, ARayFromAFaceMeetsTheCellsItRunsInto) {
    begin();
    map->swap_node({1, 1, 0}, "test:stone");
    auto hits = map->raycast({2, 1.5, 0}, {-0.5, 1, 0}, false, false);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].under, (node_pos{1, 1, 0}));
    EXPECT_EQ(map->line_of_sight({2, 1.5, 0}, {-0.5, 1, 0}).blocker, (node_pos{1, 1, 0}));
    map->swap_node({1, 1, 0}, "air");
    map->swap_node({-2, 3, 0}, "test:stone");
    EXPECT_EQ(map->line_of_sight({1.5, 3, 0}, {-2, 3.1, 0}).blocker, (node_pos{-2, 3, 0}));
    EXPECT_TRUE(map->line_of_sight({1.5, 3, 0}, {-1, 3.1, 0}).clear);
}

// A post grows an arm toward each neighbour it connects to, and only then can a ray meet it.
TEST_F(Searches, RaysMeetTheArmsOfConnectedBoxesOnlyTowardWhatTheyConnectTo) {
    node_box post{.type = node_box::kind::connected,
                  .fixed = {box6(-0.125, -0.5, -0.125, 0.125, 0.5, 0.125)},
                  .connect_front = {box6(-0.0625, 0, -0.5, 0.0625, 0.25, -0.125)},
                  .connect_right = {box6(0.125, 0, -0.0625, 0.5, 0.25, 0.0625)},
                  .disconnected_sides = {box6(-0.25, -0.5, -0.25, 0.25, -0.25, 0.25)}};
    items.register_node(
        "test:post",
        {.drawtype = drawtype::nodebox, .node_box = post, .connects_to = {"test:stone", "group:nobody_has_it"}});
    begin();
    map->swap_node({0, 0, 10}, "test:post");
    auto across_right_arm = [&] { return map->raycast({0.3, 0.1, 5}, {0.3, 0.1, 15}, false, false); };
    // These two stop short of the cell at +x.
    auto across_front_arm = [&] { return map->raycast({-5, 0.1, 9.7}, {0.4, 0.1, 9.7}, false, false); };
    auto across_foot = [&] { return map->raycast({-5, -0.4, 10.2}, {0.4, -0.4, 10.2}, false, false); };
    EXPECT_TRUE(across_right_arm().empty());
    EXPECT_TRUE(across_front_arm().empty());
    EXPECT_EQ(across_foot().size(), 1u);  // standing alone it has its foot

    map->swap_node({1, 0, 10}, "test:stone");
    ASSERT_EQ(across_right_arm().size(), 1u);
    EXPECT_EQ(across_right_arm()[0].under, (node_pos{0, 0, 10}));
    EXPECT_TRUE(across_front_arm().empty());
    EXPECT_TRUE(across_foot().empty());  // connected on a side, the foot goes

    map->swap_node({0, 0, 9}, "test:dirt");  // not a thing it connects to
    EXPECT_TRUE(across_front_arm().empty());
    map->swap_node({0, 0, 9}, "test:stone");
    ASSERT_EQ(across_front_arm().size(), 1u);
    EXPECT_EQ(across_front_arm()[0].under, (node_pos{0, 0, 10}));
}

// A wall-mounted box hangs where its param2 says: on the ceiling, the floor or one of the four
// walls (its side form, given against -x, turns about the upright axis), and a ray that skims
// the inside of a wall meets it there alone.
TEST_F(Searches, RaysMeetAWallMountedBoxOnlyOnTheWallItHangsOn) {
    items.register_node("test:plate", {.drawtype = drawtype::nodebox,
                                       .paramtype2 = paramtype2::wallmounted,
                                       .node_box = {.type = node_box::kind::wallmounted,
                                                    .wall_top = {box6(-0.4, 0.4, -0.3, 0.4, 0.5, 0.3)},
                                                    .wall_bottom = {box6(-0.4, -0.5, -0.3, 0.4, -0.4, 0.3)},
                                                    .wall_side = {box6(-0.5, -0.3, -0.4, -0.4, 0.3, 0.4)}}});
    begin();
    const node_pos at{0, 0, 20};
    // Per wallmounted value: a point just inside that wall, and a direction along the wall.
    const struct {
        vec3 inside, along;
    } walls[6] = {{{0, 0.45, 0}, {1, 0, 0}},  {{0, -0.45, 0}, {1, 0, 0}}, {{0.45, 0, 0}, {0, 0, 1}},
                  {{-0.45, 0, 0}, {0, 0, 1}}, {{0, 0, 0.45}, {1, 0, 0}},  {{0, 0, -0.45}, {1, 0, 0}}};
    for (int mounted = 0; mounted < 6; ++mounted) {
        map->swap_node(at, node{items.id("test:plate"), 0, std::uint8_t(mounted)});
        for (int probe = 0; probe < 6; ++probe) {
            SCOPED_TRACE("mounted " + std::to_string(mounted) + ", skimming wall " + std::to_string(probe));
            const vec3 through = at.center() + walls[probe].inside;
            const auto hits =
                map->raycast(through - walls[probe].along * 3, through + walls[probe].along * 3, false, false);
            EXPECT_EQ(hits.size(), probe == mounted ? 1u : 0u);
        }
    }
}

TEST_F(Searches, LineOfSightIsBlockedByAnythingButAirAndNamesTheBlocker) {
    begin();
    EXPECT_TRUE(map->line_of_sight({0, 0, 0}, {10, 3, 2}).clear);
    map->swap_node({5, 1, 1}, "test:plant");
    auto r = map->line_of_sight({0, 0, 0}, {10, 3, 2});
    EXPECT_FALSE(r.clear);
    EXPECT_EQ(r.blocker, (node_pos{5, 1, 1}));
    // Straight down and up: the first node that is not air, counted from the start.
    const auto down = map->line_of_sight({0, 0.4, 0}, {0, -5, 0});
    EXPECT_FALSE(down.clear);
    EXPECT_EQ(down.blocker, (node_pos{0, -1, 0}));
    // Positions round half up: -0.5 is still in the cell above the ground.
    EXPECT_TRUE(map->line_of_sight({0, 0.4, 0}, {0, -0.5, 0}).clear);
    EXPECT_FALSE(map->line_of_sight({0, 0.4, 0}, {0, -0.51, 0}).clear);
    map->swap_node({2, 3, 0}, "test:stone");
    EXPECT_EQ(map->line_of_sight({2, 0, 0}, {2, 9, 0}).blocker, (node_pos{2, 3, 0}));
    EXPECT_TRUE(map->line_of_sight({2, 0, 0}, {2, 2, 0}).clear);
    EXPECT_FALSE(map->line_of_sight({0, 0, 0}, {NAN, 0, 0}).clear);
}

TEST_F(Searches, PathsWalkJumpAndDropWithinTheirLimits) {
    begin();
    // A step up of one and a wall of two between start and goal.
    fill({3, 0, -5}, {3, 0, 5}, "test:stone");
    auto path = map->find_path({.from = {0, 0, 0}, .to = {6, 1, 0}, .max_jump = 1, .max_drop = 1});
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front(), (node_pos{0, 0, 0}));
    EXPECT_EQ(path->back(), (node_pos{6, 0, 0}));  // the goal in the air is taken to the ground
    EXPECT_NE(std::find(path->begin(), path->end(), node_pos{3, 1, 0}), path->end());
    for (size_t i = 1; i < path->size(); ++i) {
        node_pos d = (*path)[i] - (*path)[i - 1];
        EXPECT_EQ(std::abs(d.x) + std::abs(d.z), 1);
        EXPECT_LE(std::abs(d.y), 1);
    }

    fill({3, 0, -20}, {3, 1, 20}, "test:stone");
    EXPECT_FALSE(map->find_path({.from = {0, 0, 0}, .to = {6, 0, 0}, .max_jump = 1, .max_drop = 1}));
    EXPECT_TRUE(map->find_path({.from = {0, 0, 0}, .to = {6, 0, 0}, .max_jump = 2, .max_drop = 2}));
    EXPECT_FALSE(map->find_path({.from = {0, 0, 0}, .to = {6, 0, 0}, .max_jump = 2, .max_drop = 1}));
}

}  // namespace wh::engine::test
