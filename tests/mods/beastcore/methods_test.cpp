// Probes, steering, the stock actions and the four movement methods, in a real world.

#include <cmath>

#include "beastcore_fixture.h"

namespace wh::beastcore::test {
namespace {

// Probes and steering are called directly on placed creatures, while actions run in one of two
// ways. run_action calls an action by hand with a chosen dtime, which makes its number of runs
// exact. give_errand instead installs a utility before start(), and the stepped world then selects
// it, starts the move and reports its end through a shared flag.
class methods : public beastcore_fixture {
protected:
    // A utility that walks its creature to `goal` with `method` and then stands.
    struct errand {
        vec3 goal;
        std::string method;
        // Shared, because the utility sets it from inside the world while the test polls its own
        // copy of the errand pointer.
        std::shared_ptr<bool> arrived = std::make_shared<bool>(false);
    };
    void give_errand(const std::string& type, std::shared_ptr<errand> e) {
        types[type].utility_stack = {{"test:go", [](mob& m) { return score{0.5, utility_args{m.self}}; }}};
        // Keeps a hook set earlier, so that giving an errand adds to the loading work and does not
        // replace it.
        auto previous = extra;
        extra = [e, previous](library& l) {
            if (previous) previous(l);
            library* lp = &l;
            l.register_utility("test:go", [e, lp](mob& m, const utility_args&) {
                lp->action_move(m, e->goal, 40, e->method, 0.5);
                m.set_utility([e](mob& c) {
                    // The flag means that the move action has ended, for whatever reason, so a
                    // test that cares where the creature stopped must check its position too.
                    if (!c.get_action()) *e->arrived = true;
                    return false;
                });
            });
        };
    }
    // Runs an action by hand until it is done; the number of runs.
    static int run_action(mob& m, double dtime, int most = 100) {
        for (int i = 1; i <= most; ++i) {
            m.dtime = dtime;
            // Holds a copy of the action during the call, since an action may replace the
            // creature's current one while it runs.
            const auto a = m.action;
            if ((*a)(m)) return i;
        }
        // Tells an action that never finished from any real count, which starts at 1.
        return -1;
    }
};

TEST_F(methods, the_short_probe_sees_only_what_rises_above_the_step) {
    start();
    mob& low = add("test:walker", {0, 0.5, 0});
    mob& tall = add("test:tall", {10, 0.5, 0});
    low.self.set_yaw(0);
    tall.self.set_yaw(0);
    wall({-1, 1, 1}, {1, 3, 2});
    // The outer optional says whether the probe could run at all, the inner one whether it hit
    // something. The walker is only 0.6 high, so even a wall three nodes high gives no hit.
    ASSERT_TRUE(lib().get_collision(low).has_value());
    EXPECT_FALSE(lib().get_collision(low)->has_value());
    // 1.65 ahead of the tall one: a step-high node is no collision, one at head height is.
    api().map.set_node({10, 1, 2}, "default:stone");
    EXPECT_FALSE(lib().get_collision(tall)->has_value());
    api().map.set_node({10, 2, 2}, "default:stone");
    auto hit = lib().get_collision(tall);
    ASSERT_TRUE(hit && *hit);
    EXPECT_NEAR((*hit)->z, 1.65, 1e-9);
    // The probe ends at height 2.46, inside the node at y 2, which spans 1.5 to 2.5; the node at y
    // 1 ends below it.
    EXPECT_NEAR((*hit)->y, 0.51 + 1.95, 1e-9);
    tall.self.remove();
    EXPECT_FALSE(lib().get_collision(tall).has_value());
}

TEST_F(methods, context_steering_weighs_the_directions_toward_the_goal) {
    start();
    mob& m = add("test:tall", {0, 0.5, 0});
    auto open = lib().get_context_steering(m, vec3{10, 0.5, 0});
    ASSERT_TRUE(open);
    EXPECT_NEAR(open->x, 2, 1e-9);
    EXPECT_NEAR(open->z, 0, 1e-9);
    EXPECT_FALSE(lib().get_context_steering(m, std::nullopt));
    wall({2, 1, -1}, {2, 3, 3});
    auto blocked = lib().get_context_steering(m, vec3{10, 0.5, 0}, 1);
    auto at_two = lib().get_context_steering(m, vec3{10, 0.5, 0}, 2);
    ASSERT_TRUE(blocked && at_two);
    // A range of 1 gives the same answer as a range of 2, and the wall at x 2 lowers the pull
    // along x.
    EXPECT_EQ(*blocked, *at_two);
    EXPECT_LT(blocked->x, 2);
}

TEST_F(methods, falling_over_takes_half_a_second_and_may_pass_the_quarter_turn) {
    start();
    mob& m = add("test:walker");
    lib().action_fallover(m);
    // Five runs make 0.45 s and the sixth 0.54 s, past the half second. The roll is not cut back
    // on that run, so it ends beyond a quarter turn, about 1.571.
    EXPECT_EQ(run_action(m, 0.09), 6);
    EXPECT_NEAR(std::abs(m.self.rotation().z), 6 * 0.09 * M_PI, 1e-9);  // about 1.696
    lib().action_fallover(m);
    // One run of 2 s ends the fall at exactly a quarter turn and not at the 2 * pi that the rate
    // alone would give.
    EXPECT_EQ(run_action(m, 2), 1);
    EXPECT_NEAR(std::abs(m.self.rotation().z), M_PI / 2, 1e-12);
}

TEST_F(methods, idling_halts_and_walking_to_an_unsafe_goal_ends_at_once) {
    start();
    mob& m = add("test:walker");
    m._movement_data.goal = vec3{5, 1, 5};
    lib().action_idle(m, 0.25);
    // Three runs of 0.1 s are needed to pass 0.25 s.
    EXPECT_EQ(run_action(m, 0.1), 3);
    EXPECT_FALSE(m._movement_data.goal);
    wall({6, -3, 0}, {6, 0, 0}, "air");  // four deep
    const vec3 before = m.self.pos_or({});
    lib().action_move(m, {6, 1, 0});
    EXPECT_EQ(run_action(m, 0.05), 1);
    EXPECT_EQ(m.self.velocity(), vec3{});
    EXPECT_EQ(m.self.pos_or({}), before);
}

// Each method walks its creature round a wall to a goal behind it.
class round_a_wall : public methods, public ::testing::WithParamInterface<const char*> {};

TEST_P(round_a_wall, reaches_the_goal) {
    auto e = std::make_shared<errand>(errand{{0.5, 1, 12.5}, GetParam()});
    give_errand("test:tall", e);
    start();
    wall({-2, 1, 6}, {2, 3, 6});
    mob& m = add("test:tall", {0.5, 0.5, 0.5});
    // 600 steps are 30 s, less than the 40 s the action is allowed, so a timeout cannot set the
    // flag within this loop.
    for (int i = 0; i < 600 && !*e->arrived; ++i) steps(1);
    EXPECT_TRUE(*e->arrived);
    EXPECT_LT(distance(m.self.pos_or({}), e->goal), 2.5);
}

INSTANTIATE_TEST_SUITE_P(stock, round_a_wall,
                         ::testing::Values("beastcore:obstacle_avoidance", "beastcore:context_based_steering",
                                           "beastcore:pathfind", "beastcore:theta_pathfind"),
                         [](const auto& info) {
                             std::string n = info.param;
                             // Test names may hold only letters, digits and underscores, so the
                             // part up to the colon is cut: "beastcore:pathfind" becomes
                             // "pathfind".
                             return n.substr(n.find(':') + 1);
                         });

TEST_F(methods, a_walker_under_its_step_height_walks_straight_and_never_searches) {
    auto e = std::make_shared<errand>(errand{{0.5, 1, 8.5}, "beastcore:pathfind"});
    give_errand("test:walker", e);
    start();
    mob& m = add("test:walker", {0.5, 0.5, 0.5});
    for (int i = 0; i < 200 && !*e->arrived; ++i) {
        steps(1);
        // Checked after each step, because a path found and dropped on the way would not show at
        // the end.
        EXPECT_FALSE(m._path_data);
    }
    EXPECT_TRUE(*e->arrived);
}

TEST_F(methods, an_unregistered_method_moves_nothing_and_the_action_times_out) {
    start();
    mob& m = add("test:walker");
    EXPECT_EQ(m.move_to(vec3{9, 1, 9}, "test:no_such_method", 0.5), std::nullopt);
    lib().action_move(m, {9, 1, 9}, 0.45, "test:no_such_method");
    // The method never reports arrival, so the 0.45 s limit ends the action on the fifth run, at
    // 0.5 s.
    EXPECT_EQ(run_action(m, 0.1), 5);
}

}  // namespace
}  // namespace wh::beastcore::test
