// The player's other actions: the app's shop button and adverts, time, saving and leaving.

#include "app/console/arguments.h"
#include "app/console/commands.h"
#include "app/console/console_session.h"
#include "app/console/world_session.h"
#include "engine/core/clock_impl.h"
#include "engine/core/native_stub.h"

namespace wh::app::commands {

namespace {

// `step` runs at most this much game time a line, so that no line can hang the console.
constexpr double max_step_seconds = 86400;

}  // namespace

reply shop(console_session& s, command_args) {
    s.world().server().native().press_shop();
    return {};
}

reply advert(console_session& s, command_args a) {
    if (a[0] != "watched" && a[0] != "skipped") return reply::fail("advert takes watched or skipped");
    if (!s.world().server().native().end_advert(a[0] == "watched")) return reply::fail("no advert is running");
    return {};
}

reply step(console_session& s, command_args a) {
    std::string err;
    auto secs = parse_number(a[0], err);
    if (!secs) return reply::fail(err);
    if (*secs < 0 || *secs > max_step_seconds)
        return reply::fail("step runs from 0 to " + std::to_string(int(max_step_seconds)) + " seconds");
    s.world().server().run_for(*secs);
    return {};
}

reply save(console_session& s, command_args) {
    if (!s.world().server().save()) return reply::fail("the world '" + s.world().name() + "' could not be saved");
    return {};
}

reply leave(console_session& s, command_args) {
    std::string name = s.world().name();
    if (!s.leave_world()) return reply::fail("the world '" + name + "' could not be saved; it is closed");
    return {};
}

reply time(console_session& s, command_args a) {
    std::string err;
    auto t = parse_number(a[0], err);
    if (!t) return reply::fail(err);
    if (*t < 0 || *t > 1) return reply::fail("the time of day is a fraction from 0 to 1");
    s.world().server().clock().set_time_of_day(*t >= 1 ? 0 : *t);
    return {};
}

}  // namespace wh::app::commands
