#include "engine/core/clock_impl.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace wh::engine {

namespace {

constexpr double seconds_per_day = 86400;
constexpr double micros_per_second = 1e6;
// About thirty years: a longer delay is as good as never, and keeps the sum from overflowing.
constexpr double longest_delay_s = 1e9;

std::int64_t steady_micros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t delay_micros(double seconds) {
    if (!(seconds > 0)) return 0;  // negative and NaN delays mean the next step
    return std::llround(std::min(seconds, longest_delay_s) * micros_per_second);
}

calendar_date to_date(std::int64_t unix_s, bool utc) {
    std::time_t t = std::time_t(unix_s);
    std::tm tm{};
    if (utc)
        gmtime_r(&t, &tm);
    else
        localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace

clock_impl::clock_impl(double time_speed, bool follow_game_time)
    : time_speed_(std::isfinite(time_speed) && time_speed >= 0 ? time_speed : 72),
      follow_game_time_(follow_game_time),
      real_start_us_(steady_micros()) {}

void clock_impl::on_step(std::function<void(double)> f) {
    if (f) step_callbacks_.push_back(std::move(f));
}

job_id clock_impl::after(double seconds, std::function<void()> f) {
    if (!f) return {};
    std::uint64_t id = next_job_++;
    std::int64_t due = game_us_ + delay_micros(seconds);
    jobs_.emplace(job_key{due, id}, std::move(f));
    due_of_job_.emplace(id, due);
    return {id};
}

void clock_impl::cancel(job_id job) {
    auto it = due_of_job_.find(job.id);
    if (it == due_of_job_.end()) return;
    jobs_.erase(job_key{it->second, it->first});
    due_of_job_.erase(it);
}

void clock_impl::on_shutdown(std::function<void()> f) {
    if (f) shutdown_callbacks_.push_back(std::move(f));
}

void clock_impl::request_shutdown(std::string_view message, bool reconnect, double delay_s) {
    shutdown_requested_ = {game_us_ + delay_micros(delay_s), {std::string(message), reconnect}};
}

void clock_impl::set_time_of_day(double t) {
    if (!std::isfinite(t)) return;
    t = std::fmod(t, 1.0);
    time_of_day_ = t < 0 ? t + 1.0 : t;
}

std::int64_t clock_impl::wall_seconds() const {
    if (follow_game_time_) return console_epoch_s + game_us_ / 1000000;
    return std::int64_t(std::time(nullptr));
}

std::uint64_t clock_impl::micros() const {
    if (follow_game_time_) return std::uint64_t(game_us_);
    return std::uint64_t(steady_micros() - real_start_us_);
}

std::uint64_t clock_impl::budget_micros() {
    if (follow_game_time_) return ++budget_reads_ * budget_tick_us;
    return std::uint64_t(steady_micros() - real_start_us_);
}

double clock_impl::process_seconds() const {
    if (follow_game_time_) return game_time();
    return double(std::clock()) / CLOCKS_PER_SEC;
}

calendar_date clock_impl::date() const { return to_date(wall_seconds(), follow_game_time_); }

void clock_impl::advance(double dtime) {
    game_us_ += delay_micros(dtime);
    time_of_day_ += dtime * time_speed_ / seconds_per_day;
    while (time_of_day_ >= 1.0) {
        time_of_day_ -= 1.0;
        ++day_count_;
    }
    if (shutdown_requested_ && shutdown_requested_->first <= game_us_) {
        shutdown_due_ = shutdown_requested_->second;
        shutdown_requested_.reset();
    }
}

void clock_impl::run_due_jobs() {
    // Calls made while these run wait for the next step, even with a delay of 0. They are
    // due no earlier than now, so they sort after every older call that is due.
    const std::uint64_t made_before = next_job_;
    while (!jobs_.empty()) {
        auto it = jobs_.begin();  // afresh each time: a call may cancel or add others
        if (it->first.first > game_us_ || it->first.second >= made_before) break;
        auto f = std::move(it->second);
        due_of_job_.erase(it->first.second);
        jobs_.erase(it);
        f();
    }
}

void clock_impl::run_step_callbacks(double dtime) {
    // Callbacks registered during the step start with the next one.
    const std::size_t n = step_callbacks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto f = step_callbacks_[i];  // a copy: the list may grow while it runs
        f(dtime);
    }
}

void clock_impl::run_shutdown_callbacks() {
    for (std::size_t i = 0; i < shutdown_callbacks_.size(); ++i) {
        auto f = shutdown_callbacks_[i];
        f();
    }
}

void clock_impl::restore(const saved_state& s) {
    game_us_ = std::max<std::int64_t>(0, s.game_us);
    set_time_of_day(s.time_of_day);
    day_count_ = std::max(0, s.day_count);
}

}  // namespace wh::engine
