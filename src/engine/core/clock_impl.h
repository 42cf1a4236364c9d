#pragma once
// The world's clock: game time in whole microseconds (so that steps never drift), time of
// day, delayed calls, step callbacks and the wall clock services.
//
// A delayed call runs in the first step whose game time has reached its due time, and never
// in the step that scheduled it: a delay of 0 means the next step. Calls due at the same time
// run in the order they were made.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace wh::engine {

class clock_impl final : public game_clock {
public:
    // The date that the console's clocks start from: 1 June 2025, 00:00 UTC.
    static constexpr std::int64_t console_epoch_s = 1748736000;

    // `follow_game_time`: the wall clock, micros and date advance with game time only (the
    // console), so that the same script gives the same replies.
    clock_impl(double time_speed, bool follow_game_time);

    void on_step(std::function<void(double dtime)> f) override;
    job_id after(double seconds, std::function<void()> f) override;
    void cancel(job_id job) override;
    void on_shutdown(std::function<void()> f) override;
    void request_shutdown(std::string_view message, bool reconnect, double delay_s) override;

    double time_of_day() const override { return time_of_day_; }
    void set_time_of_day(double t) override;
    // Divided, not multiplied by 1e-6, so that a whole number of steps reads as the nearest
    // double (0.05, not 0.049999999999999996).
    double game_time() const override { return double(game_us_) / 1e6; }
    int day_count() const override { return day_count_; }
    double time_speed() const override { return time_speed_; }

    std::int64_t wall_seconds() const override;
    std::uint64_t micros() const override;
    std::uint64_t budget_micros() override;
    // How far the console's budget clock moves at each read.
    static constexpr std::uint64_t budget_tick_us = 10;
    double process_seconds() const override;
    calendar_date date() const override;

    // The server's side of one step.
    void advance(double dtime);
    void run_due_jobs();
    void run_step_callbacks(double dtime);
    void run_shutdown_callbacks();
    std::size_t pending_jobs() const { return jobs_.size(); }

    struct shutdown_request {
        std::string message;
        bool reconnect = false;
    };
    // Set once a requested shutdown is due.
    const std::optional<shutdown_request>& shutdown_due() const { return shutdown_due_; }

    // What a world keeps of its clock.
    struct saved_state {
        std::int64_t game_us = 0;
        double time_of_day = 0.5;
        int day_count = 0;
    };
    saved_state state() const { return {game_us_, time_of_day_, day_count_}; }
    void restore(const saved_state& s);

private:
    using job_key = std::pair<std::int64_t, std::uint64_t>;  // due time, order of scheduling

    double time_speed_;
    bool follow_game_time_;
    std::int64_t game_us_ = 0;
    double time_of_day_ = 0.5;
    int day_count_ = 0;
    std::int64_t real_start_us_ = 0;
    std::uint64_t budget_reads_ = 0;

    std::uint64_t next_job_ = 1;
    std::map<job_key, std::function<void()>> jobs_;
    std::unordered_map<std::uint64_t, std::int64_t> due_of_job_;
    std::vector<std::function<void(double)>> step_callbacks_;
    std::vector<std::function<void()>> shutdown_callbacks_;
    std::optional<std::pair<std::int64_t, shutdown_request>> shutdown_requested_;
    std::optional<shutdown_request> shutdown_due_;
};

}  // namespace wh::engine
