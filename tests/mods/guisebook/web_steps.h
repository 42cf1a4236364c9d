#pragma once
// Stepping a world that waits for a loopback web server's replies.

#include <chrono>
#include <thread>

#include "engine/core/http_client.h"
#include "engine/core/server.h"

namespace wh::mods::test {

// Steps the world until `done` holds. While a request is on its way, each step leaves the
// server a moment to answer; the deadline only ends a test that would otherwise hang, and is
// long enough for a machine under heavy load.
template <class F>
bool step_until(engine::server& world, F done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        world.step();
        if (world.http().in_flight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Steps the world until no request is on its way any more.
inline bool step_until_answered(engine::server& world) {
    return step_until(world, [&] { return world.http().in_flight() == 0; });
}

}  // namespace wh::mods::test
