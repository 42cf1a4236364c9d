// Terrain: bulk noise, a decorated and lit surface chunk on one thread, and the memory of a
// world flown across for 5,000 nodes.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/core/clock_impl.h"
#include "engine/core/event_log.h"
#include "engine/core/log_sink.h"
#include "engine/items/inventory_store.h"
#include "engine/map/block_codec.h"
#include "engine/map/world_map.h"
#include "engine/storage/world_db.h"
#include "engine/terrain/base_terrain.h"
#include "engine/terrain/terrain_map_world.h"
#include "engine/terrain/value_noise.h"
#include "resident_memory.h"
#include "support/test_support.h"

namespace wh::engine {

namespace {

struct terrain_world : test::terrain_map_world {
    terrain_world() : terrain_map_world(20261228) {}
};

using bench::resident_megabytes;

// The noise the bulk map and the point reads are measured with.
value_noise chunk_noise(int octaves) {
    return value_noise({.offset = 0,
                        .scale = 1,
                        .spread = {250, 125, 250},
                        .seed = 5,
                        .octaves = octaves,
                        .persistence = 0.6,
                        .eased = true},
                       42);
}

}  // namespace

void BM_noise_bulk_3d(benchmark::State& state) {
    const int octaves = int(state.range(0));
    const value_noise n = chunk_noise(octaves);
    std::vector<double> out;
    double x = 0;
    for (auto _ : state) {
        n.map_3d({x, -32, 17}, 80, 80, 80, out);
        benchmark::DoNotOptimize(out.data());
        x += 80;
    }
    state.SetItemsProcessed(state.iterations() * 80 * 80 * 80 * octaves);
    state.counters["octave_samples_per_s"] =
        benchmark::Counter(double(state.iterations()) * 80 * 80 * 80 * octaves, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_noise_bulk_3d)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

// The points of the bulk map above read one at a time through the noise interface, as
// decorations, ores and caves read them: along x, then y, then z, or (second argument 1) in a
// scattered order over the same chunk. Set beside the bulk map's time, per point.
void BM_noise_point_3d(benchmark::State& state) {
    const int octaves = int(state.range(0));
    const bool scattered = state.range(1) != 0;
    const value_noise n = chunk_noise(octaves);
    const noise& reader = n;
    constexpr int side = 80, count = side * side * side;
    // A walk over the chunk's cells with a stride prime to their count, which visits each once.
    constexpr int stride = 387433;
    double x = 0;
    for (auto _ : state) {
        double sum = 0;
        if (scattered) {
            for (int i = 0, c = 0; i < count; ++i, c = (c + stride) % count)
                sum += reader.at(vec3{x + c % side, -32.0 + c / side % side, 17.0 + c / (side * side)});
        } else {
            for (int k = 0; k < side; ++k)
                for (int j = 0; j < side; ++j)
                    for (int i = 0; i < side; ++i) sum += reader.at(vec3{x + i, -32.0 + j, 17.0 + k});
        }
        benchmark::DoNotOptimize(sum);
        x += side;
    }
    state.SetItemsProcessed(state.iterations() * count * octaves);
}
BENCHMARK(BM_noise_point_3d)->Args({1, 0})->Args({5, 0})->Args({1, 1})->Args({5, 1})->Unit(benchmark::kMillisecond);

void BM_surface_chunk(benchmark::State& state) {
    terrain_world w;
    const terrain_gen& gen = *w.terrain.gen;
    node_pos start = *gen.spawn_point();
    int i = 0;
    for (auto _ : state) {
        // A different surface chunk each time, along a line of them from the start.
        node_pos c = gen.chunk_origin({start.x + 80 * (i % 16), 0, start.z});
        auto chunk = gen.generate_chunk(c);
        benchmark::DoNotOptimize(chunk->data().data());
        ++i;
    }
}
BENCHMARK(BM_surface_chunk)->Unit(benchmark::kMillisecond);

// A surface chunk as the game makes it: asked for by the map, made by its workers, taken in
// (its blocks put in place) and lit. The chunks are BM_surface_chunk's, each new to its world:
// a world makes the 16 of them, after a few chunks far away that warm its workers up. The
// figure to hold: at most 1.1 times BM_surface_chunk.
void BM_surface_chunk_in_the_map(benchmark::State& state) {
    std::unique_ptr<terrain_world> w;
    node_pos start;
    auto make = [&](node_pos c) {
        bool done = false;
        w->map->emerge_area(c, c + node_pos{79, 79, 79}, [&] { done = true; });
        while (!done) w->map->step_blocks(0.05);
    };
    int i = 0;
    for (auto _ : state) {
        if (i % 16 == 0) {
            state.PauseTiming();
            w.reset();
            w = std::make_unique<terrain_world>();
            start = *w->terrain.gen->spawn_point();
            for (int k = 0; k < 6; ++k) make(w->terrain.gen->chunk_origin({start.x + 8000 + 80 * k, 0, start.z}));
            state.ResumeTiming();
        }
        make(w->terrain.gen->chunk_origin({start.x + 80 * (i % 16), 0, start.z}));
        ++i;
    }
}
BENCHMARK(BM_surface_chunk_in_the_map)->Unit(benchmark::kMillisecond)->UseRealTime();

// Flies at 20 nodes a second for 5,000 nodes, keeping the blocks around the player loaded
// as a client would ask for them, and reports the resident memory at the end.
void BM_fly_5000_nodes(benchmark::State& state) {
    for (auto _ : state) {
        terrain_world w;
        state.counters["rss_mb_at_0"] = resident_megabytes();
        node_pos start = *w.terrain.gen->spawn_point();
        vec3 player = start.center() + vec3{0, 10, 0};
        w.map->set_player_positions([&] { return std::vector<vec3>{player}; });
        constexpr double speed = 20, step = 0.05, distance = 5000;
        constexpr int view_blocks = 3;
        double peak = 0, peak_at = 0, since_save = 0;
        constexpr double autosave_s = 5;
        std::optional<node_pos> asked;  // the block the player was in when the area was last asked for
        for (double flown = 0; flown < distance; flown += speed * step) {
            player.x = start.x + flown;
            node_pos p = round_node(player);
            node_pos block{p.x >> 4, p.y >> 4, p.z >> 4};
            constexpr int reach = view_blocks * 16;
            if (asked != block)
                w.map->emerge_area(p - node_pos{reach, reach, reach}, p + node_pos{reach, reach, reach});
            asked = block;
            w.clock.advance(step);
            w.map->step_blocks(step);
            // The server's autosave, every 5 s of game time.
            if ((since_save += step) >= autosave_s) {
                since_save = 0;
                save_batch batch;
                auto changes = w.map->collect_changes(batch);
                block_compressor compressor;
                finish_block_encoding(changes.to_encode, batch, compressor);
                if (w.db->save(batch)) w.map->changes_saved(changes);
            }
            if (const double now = resident_megabytes(); now > peak) {
                peak = now;
                peak_at = flown;
            }
            // Every 1,000 nodes, the memory so far: it levels off once blocks start unloading.
            int mark = int(flown / 1000);
            if (mark > 0 && int((flown - speed * step) / 1000) < mark)
                state.counters["rss_mb_at_" + std::to_string(mark * 1000)] = resident_megabytes();
        }
        state.counters["peak_rss_mb"] = peak;
        state.counters["peak_at_node"] = peak_at;
        state.counters["heap_in_use_mb"] = double(mallinfo2().uordblks) / (1024.0 * 1024.0);
        state.counters["loaded_blocks"] = double(w.map->loaded_block_count());
    }
}
BENCHMARK(BM_fly_5000_nodes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace wh::engine
