// The transaction of an autosave after a few changes, in worlds of growing size, as the save
// worker writes it: it stays flat however many blocks the world holds. What the game thread
// spends on an autosave: its copy of the changed blocks and objects, here with 1,000 creatures
// about; the whole step that carries the autosave is in server_bench.cpp.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/map/world_map.h"
#include "engine/storage/world_db.h"
#include "flat_world.h"

namespace {

using wh::engine::save_batch;
using wh::engine::world_db;

// About what a compressed block of mixed terrain takes.
constexpr std::size_t block_bytes = 1500;
constexpr int changed_blocks_a_save = 8;
constexpr int blocks_a_transaction = 5000;

std::string block_data(std::mt19937& gen) {
    std::string s(block_bytes, '\0');
    for (auto& c : s) c = char(gen() % 64);  // compressed data is dense, but not uniform
    return s;
}

wh::node_pos block_at(int i, int side) {
    return {i % side - side / 2, (i / side) % side - side / 2, i / (side * side)};
}

// One world of the given size, built once for every benchmark that asks for it.
struct bench_world {
    explicit bench_world(int blocks)
        : dir(std::filesystem::temp_directory_path() /
              ("wildhearth-bench-" + std::to_string(::getpid()) + "-" + std::to_string(blocks))) {
        std::filesystem::remove_all(dir);
        std::string error;
        db = world_db::open(dir, error);
        if (!db) throw std::runtime_error(error);
        std::mt19937 gen(1);
        for (int start = 0; start < blocks; start += blocks_a_transaction) {
            save_batch batch;
            for (int i = start; i < std::min(blocks, start + blocks_a_transaction); ++i)
                batch.blocks[block_at(i, 64)] = block_data(gen);
            if (!db->save(batch)) throw std::runtime_error(db->last_error());
        }
    }
    ~bench_world() {
        db.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<world_db> db;
};

bench_world& world_of(int blocks) {
    static std::map<int, std::unique_ptr<bench_world>> worlds;
    auto& w = worlds[blocks];
    if (!w) w = std::make_unique<bench_world>(blocks);
    return *w;
}

// A few blocks, the player, some package storage and the clock, as one step's autosave.
void autosave_after_a_few_changes(benchmark::State& state) {
    const int blocks = int(state.range(0));
    auto& world = world_of(blocks);
    std::mt19937 gen(2);
    std::vector<save_batch> batches(16);
    for (auto& batch : batches) {
        for (int i = 0; i < changed_blocks_a_save; ++i)
            batch.blocks[block_at(int(gen() % unsigned(blocks)), 64)] = block_data(gen);
        batch.players["singleplayer"] = std::string(600, 'p');
        batch.package_storage = {{"nether", "portal_1", "x"}, {"wildmoot", "spawn_points", std::string(200, 's')}};
        batch.world_values["game_time"] = std::to_string(gen());
    }
    double worst_ms = 0;
    std::size_t n = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bool ok = world.db->save(batches[n++ % batches.size()]);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst_ms = std::max(worst_ms, ms);
        if (!ok) state.SkipWithError(world.db->last_error().c_str());
    }
    state.counters["worst_ms"] = worst_ms;
    state.counters["world_blocks"] = double(blocks);
}
BENCHMARK(autosave_after_a_few_changes)->Arg(1000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);

// The map's other use of the file: reading a stored block as it loads.
void load_a_stored_block(benchmark::State& state) {
    const int blocks = int(state.range(0));
    auto& world = world_of(blocks);
    std::mt19937 gen(3);
    for (auto _ : state) benchmark::DoNotOptimize(world.db->load_block(block_at(int(gen() % unsigned(blocks)), 64)));
}
BENCHMARK(load_a_stored_block)->Arg(1000)->Arg(200000)->Unit(benchmark::kMicrosecond);

// What the game thread takes for an autosave in a world of 1,000 grazing farm animals: every
// block they stand in, with copies of the creatures' saved fields. The world runs 5 s between
// two takes, its own autosaves included, so the creatures have moved and their timers run on.
// Each take falls halfway between two of those autosaves: the game never takes a save while
// the one before is still being written, and neither does this. The figure to keep: at most 2 ms.
// A take is short against what the machine's other work may steal from it, so there are many,
// and `median_ms` is the one in the middle.
constexpr int grazing_animals = 1000;
constexpr double meadow_half_width = 50;  // one animal on ten nodes
constexpr int takes_timed = 30;

void game_thread_share_with_1000_creatures(benchmark::State& state) {
    using namespace wh::engine;
    wh::test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    auto world = bench::open_grazing_meadow(home, settings, meadow_half_width, grazing_animals);
    // The first take after the set-up is not timed. Autosaves come at whole multiples of their
    // interval of game time.
    const double interval = server::autosave_interval_s;
    world->run_for(interval + std::fmod(1.5 * interval - std::fmod(world->game_seconds(), interval), interval));
    save_batch first;
    (void)world->map().collect_changes(first);
    // The first autosave after the set-up writes every block the set-up touched; it ends here,
    // so that the takes timed find the world as its own autosaves leave it, however slowly
    // the machine runs the save worker.
    (void)world->save();
    std::size_t blocks = 0, text_bytes = 0;
    std::vector<double> takes_ms;
    for (auto _ : state) {
        state.PauseTiming();
        world->run_for(5);
        (void)world->finish_autosave();  // ended long before, unless the machine is very slow
        save_batch batch;
        map_changes taken;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        taken = world->map().collect_changes(batch);
        takes_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        blocks = taken.to_encode.blocks.size();
        text_bytes = 0;
        for (auto& b : taken.to_encode.blocks) {
            for (auto& o : b.objects) {
                o.write_staticdata();  // as the save worker does
                text_bytes += o.staticdata.size();
            }
        }
        taken = {};
        batch = {};
        state.ResumeTiming();
    }
    std::sort(takes_ms.begin(), takes_ms.end());
    if (!takes_ms.empty()) {
        state.counters["median_ms"] = takes_ms[takes_ms.size() / 2];
        state.counters["slowest_ms"] = takes_ms.back();
    }
    state.counters["objects"] = double(world->api().objects.all_entities().size());
    state.counters["blocks"] = double(blocks);
    state.counters["saved_text_bytes"] = double(text_bytes);
}
BENCHMARK(game_thread_share_with_1000_creatures)->Unit(benchmark::kMillisecond)->Iterations(takes_timed);

}  // namespace
