#pragma once
// Time: game steps of 0.05 s, delayed calls, time of day, and the wall clock.
// A delay of 0 means the next step. Wall clock, processor time and date are services so
// that the console can make them follow game time.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace wh {

struct job_id {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct calendar_date {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class game_clock {
public:
    virtual ~game_clock() = default;
    static constexpr double step_seconds = 0.05;

    virtual void on_step(std::function<void(double dtime)> f) = 0;
    virtual job_id after(double seconds, std::function<void()> f) = 0;
    virtual void cancel(job_id job) = 0;
    // After the step callbacks of the step in which the world shuts down.
    virtual void on_shutdown(std::function<void()> f) = 0;
    // Asks for the world to shut down after a delay (seconds of game time), showing players
    // the message; `reconnect` asks their clients to come back once it is up again.
    virtual void request_shutdown(std::string_view message, bool reconnect, double delay_s) = 0;

    virtual double time_of_day() const = 0;  // 0 midnight, 0.5 noon
    virtual void set_time_of_day(double t) = 0;
    virtual double game_time() const = 0;  // seconds since the world was created
    virtual int day_count() const = 0;
    virtual double time_speed() const = 0;  // game day lengths per real day (72 by default)

    virtual std::int64_t wall_seconds() const = 0;  // seconds since 1970
    virtual std::uint64_t micros() const = 0;       // a monotonic clock
    // A clock for budgets of work inside one step (a search that stops after so many
    // microseconds and goes on in the next step): the monotonic clock in the window. On the
    // console, where micros() stands still within a step, it moves by a fixed tick at every
    // read instead, so a sliced search stops after the same work in every run of a script.
    virtual std::uint64_t budget_micros() = 0;
    // Processor time the game process has used, in seconds (follows game time on the console).
    virtual double process_seconds() const = 0;
    virtual calendar_date date() const = 0;
};

}  // namespace wh
