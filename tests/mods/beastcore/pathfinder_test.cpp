// The three path searches on small courses, and a search sliced over its budgets.

#include <cmath>

#include "beastcore_fixture.h"

namespace wh::beastcore::test {
namespace {

// Drives the library's three path searches over small walls and platforms, and checks the shape of
// the paths and the state kept between calls. A search may answer pending and leave its progress
// in the creature's _path_data; asking again with the same ends resumes it, and a final answer or
// a halt clears it. The cases therefore ask in bounded loops. Positions name the node a creature
// stands in, so on ground at y = 0 a path runs at y = 1.
class paths : public beastcore_fixture {
protected:
    void SetUp() override {
        beastcore_fixture::SetUp();
        types["test:walker"].tracking_range = 64;
    }
    // Asks again until the search ends, as a movement method does each step.
    path_answer search(mob& m, vec3 from, vec3 to, int max_open = 400, int calls = 50) {
        path_answer a;
        for (int i = 0; i < calls; ++i) {
            a = lib().find_lvm_path(m, from, to, m.width, m.height, max_open);
            // A search still pending after the last call is returned as such, so a caller
            // asserting `found` fails instead of looping on.
            if (a.outcome != path_answer::kind::pending) break;
        }
        return a;
    }
};

TEST_F(paths, a_goal_in_the_start_s_column_gives_nothing_at_once) {
    start();
    mob& m = add("test:walker");
    using search_fn = path_answer (library::*)(mob&, vec3, vec3, double, double, int, path_flags);
    // The three searches share one signature, which lets a single member pointer type stand for
    // each of them.
    for (search_fn f : {&library::find_lvm_path, &library::find_path, &library::find_theta_path}) {
        // The flags are spelled out because default arguments do not apply to calls through a
        // member pointer.
        const path_answer a = (lib().*f)(m, {3, 1, 0}, {3, 5, 0}, m.width, m.height, 100, {});
        EXPECT_EQ(a.outcome, path_answer::kind::none);
        EXPECT_FALSE(m._path_data);
    }
}

TEST_F(paths, a_step_is_climbed_one_column_early_and_a_ledge_descended_a_node_a_move) {
    start();
    // Its top layer is y = 3, so a creature on it stands at y = 4, the height of the start below.
    wall({5, 1, -6}, {16, 3, 6});  // a platform three high from x = 5
    mob& m = add("test:walker", {0, 0.5, 0});
    const path_answer down = search(m, {12, 4, 0}, {0, 1, 0});
    ASSERT_EQ(down.outcome, path_answer::kind::found);
    EXPECT_EQ(down.path.front(), (vec3{12, 4, 0}));
    EXPECT_EQ(down.path.back(), (vec3{0, 1, 0}));
    for (std::size_t i = 1; i < down.path.size(); ++i) {
        const vec3 a = down.path[i - 1], b = down.path[i];
        // The way down is 3 nodes in total, so at least three separate moves must descend.
        EXPECT_LE(a.y - b.y, 1);
        EXPECT_GE(a.y - b.y, 0);
        EXPECT_GE(std::abs(a.x - b.x) + std::abs(a.z - b.z), 1);  // never straight down
    }

    wall({5, 2, -6}, {16, 3, 6}, "air");  // leaves a step one high
    const path_answer up = search(m, {0, 1, 0}, {10, 2, 0});
    ASSERT_EQ(up.outcome, path_answer::kind::found);
    int rises = 0;
    for (std::size_t i = 1; i < up.path.size(); ++i) {
        const double rise = up.path[i].y - up.path[i - 1].y;
        EXPECT_GE(rise, 0);
        if (rise > 0) {
            ++rises;
            EXPECT_EQ(rise, 1);
            // The edge of the platform is at x = 5. Centred on x = 4, the box covers columns 3 to
            // 5 and already overlaps the step, so it has to be up by then.
            EXPECT_EQ(up.path[i].x, 4);  // the box is three columns wide
        }
    }
    EXPECT_EQ(rises, 1);
}

TEST_F(paths, a_corridor_one_node_wide_lets_no_creature_through) {
    start();
    wall({5, 1, -40}, {5, 3, 40});
    api().map.remove_node({5, 1, 0});
    api().map.remove_node({5, 2, 0});
    api().map.remove_node({5, 3, 0});
    mob& m = add("test:walker", {0, 0.5, 0});
    // Both `none` and a search still pending after its 50 calls satisfy this; only a path through
    // would fail it.
    EXPECT_NE(search(m, {0, 1, 0}, {10, 1, 0}).outcome, path_answer::kind::found);
}

TEST_F(paths, a_goal_in_mid_air_ends_anywhere_within_one_column_of_it) {
    start();
    mob& m = add("test:walker", {0, 0.5, 0});
    // The goal hangs 5 nodes above the walking height, so the path is judged by its column and
    // must end on the ground at y = 1. On whole nodes, a tolerance of 1.1 admits x from 7 to 9 and
    // z from 2 to 4.
    const path_answer a = search(m, {0, 1, 0}, {8, 6, 3});
    ASSERT_EQ(a.outcome, path_answer::kind::found);
    EXPECT_LT(std::abs(a.path.back().x - 8), 1.1);
    EXPECT_LT(std::abs(a.path.back().z - 3), 1.1);
    EXPECT_EQ(a.path.back().y, 1);
}

TEST_F(paths, a_goal_beyond_the_tracking_range_waits_and_leaves_the_state_alone) {
    types["test:walker"].tracking_range = 16;
    start();
    mob& m = add("test:walker");
    const path_answer a = lib().find_lvm_path(m, {0, 1, 0}, {20, 1, 0}, m.width, m.height, 100);
    // Pending, unlike the `none` for a goal in the same column: the caller may ask again, yet no
    // search has been opened. The goal is 20 away against a range of 16.
    EXPECT_EQ(a.outcome, path_answer::kind::pending);
    EXPECT_FALSE(m._path_data);
}

TEST_F(paths, a_search_is_sliced_over_its_budgets_resumed_and_thrown_away_by_a_halt) {
    settings.set("beastcore_a_star_alloted_time", "100");
    start();
    mob& m = add("test:walker", {0, 0.5, 0});
    const vec3 from{0, 1, 0}, to{25, 1, 0};
    auto ask = [&] { return lib().find_lvm_path(m, from, to, m.width, m.height, 400); };
    std::vector<path_answer::kind> outcomes;
    for (int i = 0; i < 20; ++i) {
        outcomes.push_back(ask().outcome);
        if (outcomes.back() != path_answer::kind::pending) break;
        // While a search is pending its progress has to stay on the creature, or the next call
        // would have nothing to resume.
        ASSERT_TRUE(m._path_data) << "call " << i;
    }
    // The second half halts after two slices and needs the search still open at that point, so it
    // must take at least three.
    ASSERT_GE(outcomes.size(), 3u);
    EXPECT_EQ(outcomes.back(), path_answer::kind::found);
    EXPECT_FALSE(m._path_data);
    const std::size_t slices = outcomes.size();

    // Two slices, a halt, and the search starts over: it needs all its slices again.
    ask();
    ask();
    ASSERT_TRUE(m._path_data);
    const node_pos area = m._path_data->vm_max - m._path_data->vm_min;
    // The way itself spans 25 nodes in x; the area held for the search is wider and leaves room
    // for detours.
    EXPECT_GE(area.x, 48);
    m.halt();
    EXPECT_FALSE(m._path_data);
    std::size_t again = 0;
    while (again < 20 && ask().outcome == path_answer::kind::pending) ++again;
    // The loop counts the pending answers and not the one that ended it, hence the 1. A search of
    // 5 slices gives again = 4; a smaller count would mean the halt had left some progress behind.
    EXPECT_EQ(again + 1, slices);
}

TEST_F(paths, the_live_search_finds_the_same_road_with_rays) {
    start();
    wall({5, 1, -6}, {16, 1, 6});
    mob& m = add("test:walker", {0, 0.5, 0});
    path_answer a;
    for (int i = 0; i < 50; ++i) {
        a = lib().find_path(m, {0, 1, 0}, {10, 2, 0}, m.width, m.height, 400);
        // An answer other than `found` with no _path_data left has nothing to resume, so asking
        // again would only start over.
        if (a.outcome == path_answer::kind::found || !m._path_data) break;
    }
    ASSERT_EQ(a.outcome, path_answer::kind::found);
    EXPECT_EQ(a.path.back(), (vec3{10, 2, 0}));
}

TEST_F(paths, theta_keeps_only_the_turning_points) {
    start();
    mob& m = add("test:walker", {0, 0.5, 0});
    path_answer a;
    for (int i = 0; i < 50; ++i) {
        a = lib().find_theta_path(m, {0, 1, 0}, {6, 1, 3}, m.width, m.height, 300);
        if (a.outcome == path_answer::kind::found || !m._path_data) break;
    }
    ASSERT_EQ(a.outcome, path_answer::kind::found);
    // Nothing stands between the two ends, so the slanted line is a single leg and no node along
    // it is listed.
    EXPECT_EQ(a.path, (std::vector<vec3>{{0, 1, 0}, {6, 1, 3}}));

    // Round a wall it needs a corner.
    wall({3, 1, -1}, {3, 3, 8});
    // The straight line crosses x = 3 at z = 1.5, inside the wall's span of -1 to 8, so the former
    // two-point path is no longer open.
    for (int i = 0; i < 50; ++i) {
        a = lib().find_theta_path(m, {0, 1, 0}, {6, 1, 3}, m.width, m.height, 300);
        if (a.outcome == path_answer::kind::found || !m._path_data) break;
    }
    ASSERT_EQ(a.outcome, path_answer::kind::found);
    EXPECT_GE(a.path.size(), 3u);
    // Rounding the near end means going from z = 0 to at least -2 and back to 3, which is 7 moves
    // or 8 points one node at a time. Fewer than 8 shows that legs are still merged.
    EXPECT_LT(a.path.size(), 8u);
}

}  // namespace
}  // namespace wh::beastcore::test
