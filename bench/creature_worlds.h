#pragma once
// Worlds that the creature benches step: a flat world watched whole by players spread over it,
// a step timer that tells the autosaves apart, and a meadow of farm animals to measure others
// against.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/server.h"
#include "engine/storage/settings_file.h"
#include "flat_world.h"
#include "support/test_support.h"

namespace wh::engine::bench {

constexpr double animals_per_node = 0.1;  // one animal on ten nodes of meadow
constexpr double player_reach = 60;       // nodes from a watcher that stay active, with room to spare
constexpr int warm_up_steps = 40;

const char* const farm_kinds[] = {"mobs_animal:cow",    "mobs_animal:sheep_white", "mobs_animal:chicken",
                                  "mobs_animal:pumba",  "mobs_animal:bunny",       "mobs_animal:sheep_black",
                                  "mobs_animal:kitten", "mobs_animal:penguin"};

struct bench_world {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;

    // `lay_out` writes settings of the world's own before it opens.
    explicit bench_world(double half_width, bool damage, const std::function<void(settings_file&)>& lay_out = {}) {
        if (lay_out) lay_out(settings);
        world = bench::open_flat_world(home, settings, half_width, damage);
        // Watchers spread so that every creature stands in an active block.
        int n = 0;
        for (double x = -half_width; x <= half_width + 1; x += player_reach * 2)
            for (double z = -half_width; z <= half_width + 1; z += player_reach * 2) {
                const std::string name = n == 0 ? "singleplayer" : "watcher" + std::to_string(n);
                ++n;
                if (auto p = world->join(name)) p->set_pos({x, 0.5, z});
            }
        world->api().clock.set_time_of_day(0.5);
    }
    platform& api() { return world->api(); }
};

// Steps the world, timing each step by itself. The world's own autosave (every 100 steps)
// falls into some of them; the counters also give the figures of the steps without it.
inline void time_steps(benchmark::State& state, bench_world& w, const std::function<void(int)>& between = {}) {
    w.world->save();
    double slowest = 0, slowest_plain = 0, plain_total = 0;
    int plain = 0, i = 0, slowest_at = 0;
    for (auto _ : state) {
        if (between) between(i);
        ++i;
        const double before = w.world->game_seconds();
        const bool saves = std::floor((before + 0.05 + 1e-9) / 5) > std::floor((before + 1e-9) / 5);
        const auto t0 = std::chrono::steady_clock::now();
        w.world->step();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (s > slowest) slowest = s, slowest_at = i;
        if (!saves) {
            slowest_plain = std::max(slowest_plain, s);
            plain_total += s;
            ++plain;
        }
        state.SetIterationTime(s);
    }
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["slowest_step"] = slowest_at;  // counted from 1
    state.counters["no_save_mean_ms"] = plain ? plain_total / plain * 1000 : 0;
    state.counters["no_save_slowest_ms"] = slowest_plain * 1000;
    state.counters["objects"] = double(w.api().objects.all_entities().size());
}

// A meadow of `count` mixed farm animals, warmed up.
struct farm {
    bench_world w;
    template <std::size_t N = std::size(farm_kinds)>
    explicit farm(int count, const char* const (&kinds)[N] = farm_kinds)
        : w(std::sqrt(count / animals_per_node) / 2, false) {
        const double half_width = std::sqrt(count / animals_per_node) / 2;
        random_source& rnd = w.api().random;
        for (int i = 0; i < count; ++i) {
            const double x = rnd.range(-int(half_width * 100), int(half_width * 100)) / 100.0;
            const double z = rnd.range(-int(half_width * 100), int(half_width * 100)) / 100.0;
            w.api().objects.add_entity({x, 1.5, z}, kinds[std::size_t(i) % N]);
        }
        for (int i = 0; i < warm_up_steps; ++i) w.world->step();
    }
};

}  // namespace wh::engine::bench
