// The utility scheduler, physics and vitals. Creatures here are stepped by hand with the step
// lengths the cases name; the world itself does not step them.

#include <cmath>

#include "beastcore_fixture.h"

namespace wh::beastcore::test {
namespace {

// Feeds creatures hand-made steps and checks which utility runs, how physics changes their speed
// and how their vitals fall. A utility stack pairs names with scoring functions; scoring picks a
// name, the constructor registered under it starts the utility, and later steps run it until
// another wins or it is reset. Types and registrations are set before start(), and creatures are
// added after it. Expected values depend on the exact step lengths, because timers add up the
// dtime passed in.
class scheduler : public beastcore_fixture {
protected:
    // Steps one creature by itself, as the engine would, standing on the ground or not.
    static void step(mob& m, double dtime, bool ground = true) {
        move_result mr;
        // The ground contact is the one part of the move result the cases choose; the rest keeps
        // its defaults.
        mr.touching_ground = ground;
        m.step(dtime, &mr);
    }
    // The arguments are the same at each scoring, so they give no cause for a restart.
    static score with_self(mob& m, double s) { return {s, utility_args{m.self}}; }

    // Wander always at 0.1, flee at 0.6 while a puncher is known; a punch, then the puncher
    // is forgotten.
    void flee_then_wander(bool flee_last) {
        // Shared, because the scoring function is copied into the type's stack and every copy has
        // to see the flag change.
        auto punched = std::make_shared<bool>(false);
        counting_utility wander, flee;
        const utility_entry wander_entry{"test:wander", [](mob& m) { return with_self(m, 0.1); }};
        const utility_entry flee_entry{"test:flee", [punched](mob& m) { return with_self(m, *punched ? 0.6 : 0); }};
        types["test:walker"].utility_stack =
            flee_last ? std::vector{wander_entry, flee_entry} : std::vector{flee_entry, wander_entry};
        // The counters are captured by reference, so the registrations must run while this
        // function is still active.
        extra = [&](library& l) {
            l.register_utility("test:wander", wander.ctor());
            l.register_utility("test:flee", flee.ctor());
        };
        start();
        mob& m = add("test:walker");
        step(m, 0.05);
        EXPECT_EQ(m.get_utility(), "test:wander");
        *punched = true;
        // Scores need not be taken on each step; 21 steps of 0.05 make 1.05 s, enough for the next
        // scoring to come round.
        for (int i = 0; i < 21 && m.get_utility() != "test:flee"; ++i) step(m, 0.05);
        EXPECT_EQ(m.get_utility(), "test:flee");
        EXPECT_DOUBLE_EQ(m.get_utility_score(), 0.6);
        *punched = false;
        // The loop stops at the very step that drops flee, which makes the moment without a
        // utility visible when flee is listed last.
        for (int i = 0; i < 21 && m.get_utility() == "test:flee"; ++i) step(m, 0.05);
        if (flee_last) {
            // Wander was scored against the old 0.6: nothing is adopted in this pass.
            EXPECT_EQ(m.get_utility(), std::nullopt);
            step(m, 0.05);
        }
        EXPECT_EQ(m.get_utility(), "test:wander");
        // One start at the beginning and one after flee: coming back is a fresh start, not a
        // resumption.
        EXPECT_EQ(*wander.starts, 2);
    }
};

TEST_F(scheduler, a_flee_listed_last_resets_and_wander_comes_back_a_step_later) { flee_then_wander(true); }
TEST_F(scheduler, a_flee_listed_first_resets_and_wander_comes_back_in_the_same_pass) { flee_then_wander(false); }

TEST_F(scheduler, ties_go_to_the_later_entry_which_keeps_running) {
    counting_utility first, second;
    types["test:walker"].utility_stack = {{"test:first", [](mob& m) { return with_self(m, 0.3); }},
                                          {"test:second", [](mob& m) { return with_self(m, 0.3); }}};
    extra = [&](library& l) {
        l.register_utility("test:first", first.ctor());
        l.register_utility("test:second", second.ctor());
    };
    start();
    mob& m = add("test:walker");
    for (int i = 0; i < 100; ++i) step(m, 0.05);
    EXPECT_EQ(m.get_utility(), "test:second");
    // The earlier entry is not even started and then replaced; the tie is settled before a
    // constructor is called.
    EXPECT_EQ(*first.starts, 0);
    EXPECT_EQ(*second.starts, 1);
    // One run for each of the 100 steps, the first included: a utility runs in the step that
    // adopts it, and later scorings do not interrupt it.
    EXPECT_EQ(*second.runs, 100);
}

TEST_F(scheduler, a_forced_score_is_the_bar_that_candidates_must_reach) {
    auto bid = std::make_shared<double>(0.4);
    counting_utility forced, rival;
    types["test:walker"].utility_stack = {{"test:rival", [bid](mob& m) { return with_self(m, *bid); }}};
    extra = [&](library& l) {
        l.register_utility("test:forced", forced.ctor());
        l.register_utility("test:rival", rival.ctor());
    };
    start();
    mob& m = add("test:walker");
    step(m, 0.05);  // makes the running record; the rival starts
    m.initiate_utility("test:forced", {});
    m.set_utility_score(0.7);
    // 3 s hold several scorings, and the rival's 0.4 stays below the bar of 0.7 in each.
    for (int i = 0; i < 60; ++i) step(m, 0.05);
    EXPECT_EQ(m.get_utility(), "test:forced");
    *bid = 0.7;
    // The bid now equals the bar, 0.7 against 0.7, and that is enough to take over.
    for (int i = 0; i < 21; ++i) step(m, 0.05);
    EXPECT_EQ(m.get_utility(), "test:rival");
    // An unregistered name changes nothing.
    m.initiate_utility("test:nobody", {});
    EXPECT_EQ(m.get_utility(), "test:rival");
}

TEST_F(scheduler, the_same_arguments_keep_a_utility_and_another_object_restarts_it) {
    auto target = std::make_shared<object_ref>();
    counting_utility follow;
    types["test:walker"].utility_stack = {{"test:follow", [target](mob& m) {
                                               // The target is read at scoring time and travels in
                                               // the arguments, so changing it changes the
                                               // arguments while the score stays at 0.5.
                                               return score{0.5, utility_args{m.self, *target}};
                                           }}};
    extra = [&](library& l) { l.register_utility("test:follow", follow.ctor()); };
    start();
    mob& m = add("test:walker");
    mob& a = add("test:walker", {6, 0.5, 0});
    mob& b = add("test:walker", {8, 0.5, 0});
    *target = a.self;
    for (int i = 0; i < 60; ++i) step(m, 0.05);
    EXPECT_EQ(*follow.starts, 1);
    // This action keeps returning false and does not finish by itself, so if it is gone later the
    // restart removed it.
    m.set_action([](mob&) { return false; });
    *target = b.self;
    for (int i = 0; i < 21; ++i) step(m, 0.05);
    EXPECT_EQ(*follow.starts, 2);
    EXPECT_EQ(m.get_action(), nullptr);  // a restart clears the action
}

TEST_F(scheduler, step_delay_runs_the_utility_every_few_steps_with_the_time_between) {
    std::vector<double> seen;
    int step_no = 0;
    std::vector<int> ran_at;
    types["test:walker"].utility_stack = {
        {.utility = "test:slow", .get_score = [](mob& m) { return with_self(m, 0.5); }, .step_delay = 0.25}};
    extra = [&](library& l) {
        l.register_utility("test:slow", [&](mob& m, const utility_args&) {
            // The constructor only installs this function; the delay governs how often the
            // function is called.
            m.set_utility([&](mob& c) {
                seen.push_back(c.dtime);
                ran_at.push_back(step_no);
                c.turn_to(c.self.yaw() + 1, 5);
                return false;
            });
        });
    };
    start();
    mob& m = add("test:walker");
    m.self.set_yaw(0);
    // The loop counts in the outer `step_no`, since the utility reads that variable to record when
    // it ran.
    for (step_no = 0; step_no < 9; ++step_no) step(m, 0.09);
    // After a run, three steps make 0.27 and pass the delay of 0.25, and the next step runs the
    // utility: 0, then 4, then 8.
    EXPECT_EQ(ran_at, (std::vector<int>{0, 4, 8}));
    ASSERT_EQ(seen.size(), 3u);
    // The time handed over is the delay plus one step, 0.25 + 0.09 = 0.34, although the four steps
    // add up to 0.36.
    EXPECT_NEAR(seen[1], 0.34, 1e-9);
    // Turning asked for by the utility is applied on every step in between.
    const double yaw = m.self.yaw();
    // This is step 9 and the next run is due at 12, so a change of yaw here comes from the turn
    // requested earlier.
    step(m, 0.09);
    EXPECT_NE(m.self.yaw(), yaw);
}

TEST_F(scheduler, a_dead_creature_scores_nothing_and_plays_its_dying_utility_every_step) {
    counting_utility wander, dying;
    types["test:walker"].utility_stack = {{"test:wander", [](mob& m) { return with_self(m, 0.1); }}};
    types["test:walker"].death_func = [](mob& m) {
        // The function can be called again on later dead steps; without this test each call would
        // restart the dying utility.
        if (m.get_utility() != "test:die") {
            m.initiate_utility("test:die", {});
            m.set_utility_score(1);
        }
    };
    extra = [&](library& l) {
        l.register_utility("test:wander", wander.ctor());
        l.register_utility("test:die", dying.ctor());
    };
    start();
    mob& m = add("test:walker");
    // One living step starts wander and accounts for the whole active time checked at the end.
    step(m, 0.05);
    m.hp = 0;
    for (int i = 0; i < 50; ++i) step(m, 0.05);
    EXPECT_EQ(m.get_utility(), "test:die");
    EXPECT_EQ(*dying.starts, 1);
    EXPECT_EQ(*dying.runs, 49);  // started in the death branch of the first dead step
    EXPECT_EQ(*wander.starts, 1);
    EXPECT_DOUBLE_EQ(m.active_time, 0.05);  // the dead do not age
}

TEST_F(scheduler, friction_depends_on_ground_liquid_and_gravity) {
    start();
    mob& m = add("test:walker", {3, 0.5, 0});
    struct row {
        bool ground;
        double gravity;
        double left;
    };
    // `left` is the share of speed kept by one step: of 2, ground leaves 1, air leaves 1.5, and
    // without gravity it stays 2.
    for (const row& r : {row{true, -9.8, 0.5}, row{false, -9.8, 0.75}, row{true, 0, 1}}) {
        m.set_gravity(r.gravity);
        // The same creature serves each row, so its speed is put back before the step.
        m.self.set_velocity({2, 0, 0});
        step(m, 0.09, r.ground);
        EXPECT_NEAR(m.self.velocity().x, 2 * r.left, 1e-9);
    }
    // Halved at every step, a speed still comes to a stop, so that the creature can rest.
    m.set_gravity(-9.8);
    m.self.set_velocity({1, 0, 0});
    // Twenty halvings alone would leave 2^-20, about a millionth; exactly 0 shows that a tiny
    // speed is cut off.
    for (int i = 0; i < 20; ++i) step(m, 0.09);
    EXPECT_EQ(m.self.velocity().x, 0);
}

TEST_F(scheduler, water_lifts_toward_a_speed_set_by_the_height) {
    types["test:box1"] = {.hitbox = {.width = 0.3, .height = 1}};
    types["test:box2"] = {.hitbox = {.width = 0.3, .height = 2}};
    start();
    wall({20, -3, 0}, {26, 0, 4}, "default:water_source");
    // The target speed is 4.9 divided by the height: 4.9 for a box 1 high, 2.45 for one 2 high.
    for (const auto& [name, target] : {std::pair{"test:box1", 4.9}, std::pair{"test:box2", 2.45}}) {
        mob& m = add(name, {22, -2.5, 2});
        m.self.set_velocity({1, 0, 0});
        step(m, 0.09, false);
        EXPECT_FALSE(m.in_liquid.empty());
        // One step covers half its length times the target: 4.9 * 0.045 = 0.2205 for the lower
        // box.
        EXPECT_NEAR(m.self.velocity().y, target * 0.045, 1e-9);
        EXPECT_NEAR(m.self.velocity().x, 1, 1e-9);  // no friction in liquid
        m.self.remove();
    }
}

TEST_F(scheduler, falls_hurt_by_their_height_less_the_resistance) {
    types["test:tough"] = {.fall_resistance = 0.5};
    start();
    struct row {
        const char* type;
        double drop, hp;
    };
    // A drop of 2.9 does no harm, while one of 3 costs 3 of the 20 hit points. A drop of 4 at
    // resistance 0.5 costs 4 * 0.5 = 2.
    for (const row& r : {row{"test:walker", 2.9, 20}, row{"test:walker", 3, 17}, row{"test:tough", 4, 18}}) {
        mob& m = add(r.type, {3, 0.5 + r.drop, 0});
        // A step in the air comes first so that the fall has a height to be measured from; the
        // move down and a step on the ground then end it.
        step(m, 0.05, false);
        m.self.set_pos({3, 0.5, 0});
        step(m, 0.05, true);
        EXPECT_EQ(m.hp, r.hp) << r.type << " dropping " << r.drop;
        m.self.remove();
    }
}

TEST_F(scheduler, breath_runs_out_under_water_and_grows_without_a_cap_on_land) {
    start();
    wall({20, -3, 0}, {22, 0, 2}, "default:water_source");
    mob& m = add("test:walker", {21, -2.5, 1});
    // With no breath left, drowning sets in at once: the 2.25 s below cost 2 hit points.
    m._breath = 0;
    for (int i = 0; i < 45; ++i) step(m, 0.05, true);
    EXPECT_EQ(m.hp, 18);
    mob& dry = add("test:walker", {3, 0.5, 0});
    for (int i = 0; i < 65; ++i) step(dry, 0.05, true);
    EXPECT_EQ(dry._breath, 33);
    // The count is also kept in the creature's memory, and the two must agree.
    EXPECT_EQ(dry.recall("_breath"), value(33));
}

TEST_F(scheduler, fire_burns_by_its_damage_less_the_resistance) {
    types["test:immune"] = {.fire_resistance = 1};
    start();
    // The node at y = 1 reaches down to 0.5, so a creature placed at y = 0.5 stands inside the
    // embers.
    api().map.set_node({3, 1, 0}, "test:embers");
    api().map.set_node({5, 1, 0}, "test:embers");
    mob& m = add("test:walker", {3, 0.5, 0});
    mob& safe = add("test:immune", {5, 0.5, 0});
    for (int i = 0; i < 25; ++i) {
        step(m, 0.05);
        step(safe, 0.05);
    }
    // 1.25 s of burning take 2 hit points; a resistance of 1 reduces that to nothing for the other
    // creature.
    EXPECT_EQ(m.hp, 18);
    EXPECT_EQ(safe.hp, 20);
}

TEST_F(scheduler, fancy_collision_pushes_touching_creatures_apart) {
    types["test:pusher"] = {.hitbox = {.width = 0.3, .height = 0.6}, .fancy_collide = true};
    start();
    mob& a = add("test:pusher", {3, 0.5, 0});
    mob& b = add("test:walker", {3.4, 0.5, 0});
    step(a, 0.05, false);  // in the air: friction takes a quarter of what the push gave
    EXPECT_NEAR(a.self.velocity().x, -2.2 * 0.75, 1e-9);
    // Only the pusher is stepped, so the other creature keeps the full 1.1 it was given, with no
    // friction taken off.
    EXPECT_NEAR(b.self.velocity().x, 1.1, 1e-9);
    EXPECT_NEAR(a.self.velocity().z, 0, 1e-9);
}

TEST_F(scheduler, a_crowd_of_eleven_crams_each_other_to_death) {
    auto deaths = std::make_shared<int>(0);
    types["test:walker"].death_func = [deaths](mob&) { ++*deaths; };
    start();
    std::vector<mob*> crowd;
    // All eleven share one spot, while only the first is stepped, for 5.05 s in total.
    for (int i = 0; i < 11; ++i) crowd.push_back(&add("test:walker", {3, 0.5, 0}));
    for (int i = 0; i < 101; ++i) step(*crowd.front(), 0.05);
    // Hit points are not held at zero, so a death by cramming can leave them negative.
    EXPECT_EQ(crowd.front()->hp, -1);
    EXPECT_GE(*deaths, 1);
}

}  // namespace
}  // namespace wh::beastcore::test
