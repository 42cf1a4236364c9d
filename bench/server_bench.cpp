// An autosave of a running world after a few changes, with some 4,000 blocks loaded: what the
// game thread spends on it, which is the step that takes the changes and hands them to the
// save worker. The figure to keep: at most 2 ms, whatever the world's size. The worker's own
// share (encoding, compression, the transaction) is `autosave_written_whole`.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/server.h"
#include "engine/map/world_map.h"
#include "engine/storage/settings_file.h"
#include "support/test_support.h"
#include "support/world_options.h"

#include "flat_world.h"

namespace {

using namespace wh;
using namespace wh::engine;

constexpr int loaded_radius = 120;  // nodes around the spawn: about 4,000 blocks
constexpr int changes_a_save = 8;

struct running_world {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;

    running_world() {
        settings.set("mg_name", "flat");
        world = std::make_unique<server>(test::world_options(home, "bench", 1), settings);
        const node_pos r{loaded_radius, 32, loaded_radius};
        bool done = false;
        world->map().emerge_area(node_pos{} - r, r, [&] { done = true; });
        for (int i = 0; i < 100000 && !done; ++i) world->map().step_blocks(0);
        world->map().keep_loaded(node_pos{} - r, r, 1e9);
        world->save();
    }
};

// One such world serves every benchmark here that asks for it.
running_world& world_of_4000_blocks() {
    static running_world w;
    return w;
}

// Whether the next step carries the autosave.
bool next_step_saves(const server& world) {
    const double before = world.game_seconds();
    return std::floor((before + 0.05 + 1e-9) / 5) > std::floor((before + 1e-9) / 5);
}

double timed_step(server& world) {
    const auto t0 = std::chrono::steady_clock::now();
    world.step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Timed is the step that carries the autosave; `plain_step_ms` is the step before it.
void autosave_after_a_few_changes(benchmark::State& state) {
    running_world& w = world_of_4000_blocks();
    // Chunks still coming in from the set-up go into the first autosaves, which are not timed.
    for (int saves = 0; saves < 3; ++saves) {
        while (!next_step_saves(*w.world)) w.world->step();
        w.world->step();
    }
    w.world->save();
    int round = 0;
    double plain_total = 0, worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        double last = 0;
        while (!next_step_saves(*w.world)) last = timed_step(*w.world);
        plain_total += last;
        for (int i = 0; i < changes_a_save; ++i)
            w.world->api().map.set_node({i * 17 - 60, 1, (round % 100) - 50}, i % 2 ? "default:stone" : "air");
        ++round;
        state.ResumeTiming();
        worst = std::max(worst, timed_step(*w.world));
    }
    state.counters["plain_step_ms"] = plain_total / double(state.iterations());
    state.counters["worst_ms"] = worst;
    state.counters["loaded_blocks"] = double(w.world->map().loaded_block_count());
}
BENCHMARK(autosave_after_a_few_changes)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same save written whole, as a save asked for directly (leaving, the console) waits for it.
void autosave_written_whole(benchmark::State& state) {
    running_world& w = world_of_4000_blocks();
    int round = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < changes_a_save; ++i)
            w.world->api().map.set_node({i * 17 - 60, 1, (round % 100) - 50}, i % 2 ? "default:stone" : "air");
        ++round;
        state.ResumeTiming();
        benchmark::DoNotOptimize(w.world->save());
    }
}
BENCHMARK(autosave_written_whole)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same save with nothing changed but the clock and the player: the transaction's own cost.
void autosave_with_nothing_changed(benchmark::State& state) {
    running_world& w = world_of_4000_blocks();
    for (auto _ : state) benchmark::DoNotOptimize(w.world->save());
}
BENCHMARK(autosave_with_nothing_changed)->Unit(benchmark::kMillisecond)->MinTime(1.0);
}  // namespace

namespace {
// Taking in generated chunks: a player of the real game flies over new land at 8 nodes a
// second in a window's world (clocks on real time), and each step's game-thread time is
// timed. The figure to keep: no step over 30 ms.
void taking_in_a_generated_chunk(benchmark::State& state) {
    for (auto _ : state) {
        test::temp_dir home;
        settings_file settings{home.path() / "wildhearth.conf"};
        server_options o = test::world_options(home, "fly");
        o.console = false;  // a window's world: clocks on real time
        server world(std::move(o), settings);
        auto player = world.join("singleplayer");
        if (!player) {
            state.SkipWithError("no player");
            return;
        }
        const vec3 start = player->pos_or({}) + vec3{0, 12, 0};
        const size_t blocks_at_start = world.map().loaded_block_count();
        constexpr double speed = 8, step_s = 0.05, seconds = 40;
        std::vector<double> steps_ms;
        double longest_unsaved = 0;  // of the steps that do not autosave (every 100th does)
        const auto began = std::chrono::steady_clock::now();
        for (int i = 0; i * step_s < seconds; ++i) {
            // A step every 50 ms, as the window runs them, so the workers get the time they would.
            std::this_thread::sleep_until(began + std::chrono::milliseconds(50 * i));
            player->set_pos(start + vec3{speed * step_s * i, 0, 0});
            auto t0 = std::chrono::steady_clock::now();
            world.step();
            steps_ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            if ((i + 1) % 100 != 0) longest_unsaved = std::max(longest_unsaved, steps_ms.back());
        }
        std::sort(steps_ms.begin(), steps_ms.end());
        state.counters["longest_step_ms"] = steps_ms.back();
        state.counters["longest_step_without_save_ms"] = longest_unsaved;
        state.counters["p99_step_ms"] = steps_ms[steps_ms.size() * 99 / 100];
        state.counters["median_step_ms"] = steps_ms[steps_ms.size() / 2];
        state.counters["steps_over_30ms"] =
            double(std::count_if(steps_ms.begin(), steps_ms.end(), [](double ms) { return ms > 30; }));
        state.counters["blocks_taken_in"] = double(world.map().loaded_block_count() - blocks_at_start);
    }
}
BENCHMARK(taking_in_a_generated_chunk)->Iterations(1)->Unit(benchmark::kSecond);

// The step that carries the autosave in a world of about 1,000 grazing farm animals: every
// block they stand in is written again, with their saved texts. Timed is that one step, whole;
// the counter `plain_step_ms` is the same step of the second before, so the save's share of
// the game thread is the difference.
constexpr int grazing_animals = 1000;
constexpr double meadow_half_width = 50;  // one animal on ten nodes
constexpr int steps_a_second = 20;

struct meadow_world {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;

    meadow_world() { world = bench::open_grazing_meadow(home, settings, meadow_half_width, grazing_animals); }
    // Whether the next step carries the autosave.
    bool next_step_saves() const {
        const double before = world->game_seconds();
        return std::floor((before + 0.05 + 1e-9) / 5) > std::floor((before + 1e-9) / 5);
    }
};

void autosave_step_with_1000_creatures(benchmark::State& state) {
    static meadow_world w;
    double plain_total = 0, slowest = 0;
    auto timed_step = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        w.world->step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    // The first autosave after the set-up is not timed.
    while (!w.next_step_saves()) w.world->step();
    w.world->step();
    for (auto _ : state) {
        state.PauseTiming();
        // Up to the autosave. The creatures take their decisions once a second, all in the
        // same step, so the plain step to compare with is the one a second before it.
        std::array<double, steps_a_second> last{};
        int n = 0;
        while (!w.next_step_saves()) last[size_t(n++ % steps_a_second)] = timed_step();
        plain_total += last[size_t(n % steps_a_second)];
        state.ResumeTiming();
        slowest = std::max(slowest, timed_step());
    }
    const double plain_ms = plain_total / double(state.iterations()) * 1000;
    state.counters["plain_step_ms"] = plain_ms;
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["objects"] = double(w.world->api().objects.all_entities().size());
}
BENCHMARK(autosave_step_with_1000_creatures)->Unit(benchmark::kMillisecond)->Iterations(12);

// The same step on a disk that holds every write back 2 ms, so that the save before is still
// being written when this one comes due: the step waits for it, and what it waits is what a
// slow disk costs the game thread. `previous_save_ms` is how long the save before took.
void autosave_step_behind_a_slow_save(benchmark::State& state) {
    setenv("WH_SLOW_WRITES_MS", "2", 1);
    static meadow_world w;
    unsetenv("WH_SLOW_WRITES_MS");
    while (!w.next_step_saves()) w.world->step();
    w.world->step();
    double slowest = 0, steps_between_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto from = std::chrono::steady_clock::now();
        while (!w.next_step_saves()) w.world->step();
        steps_between_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        w.world->step();
        slowest =
            std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["steps_between_saves_ms"] = steps_between_ms / double(state.iterations());
}
BENCHMARK(autosave_step_behind_a_slow_save)->Unit(benchmark::kMillisecond)->Iterations(4);
}  // namespace
