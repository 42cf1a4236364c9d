/*
 * Drives the clock by hand, so nothing runs until a test advances it and then asks for the due
 * jobs and step callbacks. Most clocks are built with true as second argument, which ties wall
 * time and date to game time and makes runs repeatable; one is built with false to show the
 * machine's own clocks. Tests that only read time call advance alone, while those with delayed
 * calls or callbacks go through run_step.
 */
#include "engine/core/clock_impl.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace wh::engine {
namespace {

constexpr double step = game_clock::step_seconds;

// Runs one step as the server does.
void run_step(clock_impl& c) {
    // Time moves first, so that a call whose delay ends with this step is already due when the
    // jobs are run.
    c.advance(step);
    c.run_due_jobs();
    c.run_step_callbacks(step);
}

// How many steps after scheduling a delayed call runs.
int steps_until_run(double delay) {
    clock_impl c(72, true);
    bool ran = false;
    c.after(delay, [&] { ran = true; });
    // Counts from 1, so a call that runs in the very next step gives 1. The limit of 1000 steps is
    // 50 s of game time, and -1 means the call never ran.
    for (int n = 1; n <= 1000; ++n) {
        run_step(c);
        if (ran) return n;
    }
    return -1;
}

TEST(clock, delayed_calls_run_in_the_first_step_that_reaches_them) {
    struct row {
        double delay;
        int steps;
    };
    // With steps of 0.05 s, a delay of 0.05 is reached by the first step, 0.051 needs a second,
    // and 1.0 takes exactly 20. Zero, negative and NaN delays all run in the first step.
    const row rows[] = {{0, 1}, {-3, 1}, {std::nan(""), 1}, {0.01, 1}, {0.05, 1}, {0.051, 2}, {1.0, 20}, {2.5, 50}};
    for (const auto& r : rows) EXPECT_EQ(steps_until_run(r.delay), r.steps) << "delay " << r.delay;
}

TEST(clock, calls_made_by_a_call_wait_for_the_next_step_and_keep_their_order) {
    clock_impl c(72, true);
    std::vector<std::string> order;
    c.after(0, [&] {
        order.push_back("a");
        // Added while the due jobs are being run. If it ran in the same pass, a call that kept
        // rescheduling itself with no delay would never let the step end.
        c.after(0, [&] { order.push_back("c"); });
    });
    c.after(0, [&] { order.push_back("b"); });
    run_step(c);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    run_step(c);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(clock, a_cancelled_call_never_runs_even_when_cancelled_by_one_due_with_it) {
    clock_impl c(72, true);
    int runs = 0;
    job_id second;
    // Both calls are due in the same step, so this cancel comes when the second is already due but
    // has not run. The variable is declared earlier so that the lambda can refer to it, and is
    // filled before the step.
    c.after(0, [&] { c.cancel(second); });
    second = c.after(0, [&] { ++runs; });
    c.cancel(job_id{9999});  // unknown ids do nothing
    run_step(c);
    run_step(c);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(c.pending_jobs(), 0u);
}

TEST(clock, step_callbacks_registered_during_a_step_start_with_the_next) {
    clock_impl c(72, true);
    int outer = 0, inner = 0;
    c.on_step([&](double dt) {
        EXPECT_DOUBLE_EQ(dt, step);
        // The post-increment makes this register once, in the first step, while the step callbacks
        // are being gone through.
        if (outer++ == 0) c.on_step([&](double) { ++inner; });
    });
    run_step(c);
    EXPECT_EQ(inner, 0);
    run_step(c);
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(inner, 1);
}

TEST(clock, game_time_is_exact_after_many_steps) {
    clock_impl c(72, true);
    for (int i = 0; i < 72000; ++i) c.advance(step);  // one game hour at 0.05 s
    // Compared exactly on purpose: 0.05 has no exact binary form, so a running sum of 72000
    // doubles would drift from 3600.
    EXPECT_EQ(c.game_time(), 3600.0);
    EXPECT_EQ(c.micros(), 3600u * 1000000u);
    EXPECT_DOUBLE_EQ(c.process_seconds(), 3600.0);
}

TEST(clock, time_of_day_follows_time_speed_and_counts_days) {
    clock_impl c(72, true);
    c.set_time_of_day(0.5);
    // At 72 a game day lasts 1200 s.
    for (int i = 0; i < 6000; ++i) c.advance(step);  // 300 s: a quarter day
    // 300 s of a 1200 s day is 0.25, so 0.5 becomes 0.75. The next 600 s add 0.5, which passes
    // midnight to 0.25 and counts one day.
    EXPECT_NEAR(c.time_of_day(), 0.75, 1e-9);
    for (int i = 0; i < 12000; ++i) c.advance(step);
    EXPECT_NEAR(c.time_of_day(), 0.25, 1e-9);
    EXPECT_EQ(c.day_count(), 1);

    // Values outside a day wrap into it, from above and from below, while NaN leaves the time as
    // it was.
    c.set_time_of_day(1.25);
    EXPECT_NEAR(c.time_of_day(), 0.25, 1e-12);
    c.set_time_of_day(-0.25);
    EXPECT_NEAR(c.time_of_day(), 0.75, 1e-12);
    c.set_time_of_day(std::nan(""));
    EXPECT_NEAR(c.time_of_day(), 0.75, 1e-12);
}

TEST(clock, console_clocks_follow_game_time) {
    clock_impl c(72, true);
    EXPECT_EQ(c.wall_seconds(), clock_impl::console_epoch_s);
    auto d = c.date();
    EXPECT_EQ(d.year, 2025);
    EXPECT_EQ(d.month, 6);
    EXPECT_EQ(d.day, 1);
    for (int i = 0; i < 20 * 90061; ++i) c.advance(step);  // a day, an hour, a minute and a second
    d = c.date();
    EXPECT_EQ(c.wall_seconds(), clock_impl::console_epoch_s + 90061);
    EXPECT_EQ(d.day, 2);
    EXPECT_EQ(d.hour, 1);
    EXPECT_EQ(d.minute, 1);
    EXPECT_EQ(d.second, 1);
}

TEST(clock, the_console_s_budget_clock_moves_by_a_tick_a_read_while_micros_stand_still) {
    clock_impl c(72, true);
    const std::uint64_t micros = c.micros();
    const std::uint64_t first = c.budget_micros();
    EXPECT_EQ(c.budget_micros() - first, clock_impl::budget_tick_us);
    // Each read moves the clock on by one tick, so this third read lies two ticks after the first
    // although no time was advanced.
    EXPECT_EQ(c.budget_micros() - first, 2 * clock_impl::budget_tick_us);
    EXPECT_EQ(c.micros(), micros);
    // The same reads give the same times in another world of the same script.
    clock_impl again(72, true);
    EXPECT_EQ(again.budget_micros(), first);
}

TEST(clock, real_clocks_do_not_follow_game_time) {
    clock_impl c(72, false);
    EXPECT_GT(c.wall_seconds(), clock_impl::console_epoch_s);
    std::uint64_t before = c.micros();
    c.advance(100);
    // The 100 s just advanced would be 100,000,000 microseconds here; staying under half of that
    // shows the advance was not added.
    EXPECT_LT(c.micros() - before, 50'000'000u);
}

TEST(clock, a_requested_shutdown_is_due_after_its_delay) {
    clock_impl c(72, true);
    c.request_shutdown("Back in a moment", true, 3);
    // 59 steps make 2.95 s, just short of the 3 s delay; the next step reaches it.
    for (int i = 0; i < 59; ++i) c.advance(step);
    EXPECT_FALSE(c.shutdown_due());
    c.advance(step);
    ASSERT_TRUE(c.shutdown_due());
    EXPECT_EQ(c.shutdown_due()->message, "Back in a moment");
    EXPECT_TRUE(c.shutdown_due()->reconnect);
}

TEST(clock, saved_state_round_trips) {
    clock_impl a(72, true);
    // 1500 s is a day and a quarter at this speed, so the day count compared below is not simply
    // zero.
    for (int i = 0; i < 30000; ++i) a.advance(step);
    clock_impl b(72, true);
    b.restore(a.state());
    EXPECT_EQ(b.game_time(), a.game_time());
    EXPECT_EQ(b.time_of_day(), a.time_of_day());
    EXPECT_EQ(b.day_count(), a.day_count());
    // Unusable saved values are replaced rather than taken over: the negative time and day count
    // both become 0.
    b.restore({.game_us = -5, .time_of_day = std::nan(""), .day_count = -1});
    EXPECT_EQ(b.game_time(), 0.0);
    EXPECT_EQ(b.day_count(), 0);
}

}  // namespace
}  // namespace wh::engine
