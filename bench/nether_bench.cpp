// A chunk of the nether realm, generated and handed to the realm's pass on one thread: the
// engine's rough terrain, then caverns, mantle, lava sea, basalt, tunnel, dungeons, ores,
// decorations and light. The figure to keep: at most twice a surface chunk of terrain_bench,
// and a chunk of the legacy generator ("v6") no more.
//
// Then a minute of game time beside a lava sea, every package loaded and the 729 blocks
// around the player active: the mean step within three times that of map_bench's
// timed_actions_729_blocks, and no step over 10 ms.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/server.h"
#include "engine/map/world_map.h"
#include "engine/storage/settings_file.h"
#include "engine/terrain/terrain_gen.h"
#include "mods/nether/nether.h"
#include "mods/nether/realm_generator.h"
#include "support/test_support.h"
#include "support/world_options.h"

namespace {

using namespace wh;
using namespace wh::engine;

struct realm_world {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;

    explicit realm_world(const std::string& mg_name) {
        settings.set("mg_name", mg_name);
        settings.set("enable_damage", "false");
        world = std::make_unique<server>(test::world_options(home, "bench"), settings);
    }
};

// Chunks along a line through the sea level at -6000, where caverns, mantle and sea meet:
// the engine's chunk, then every package's generated-chunk callback, the realm's among them.
void realm_chunks(benchmark::State& state, const std::string& mg_name) {
    realm_world w(mg_name);
    terrain_gen& gen = w.world->terrain();
    int i = 0;
    for (auto _ : state) {
        auto chunk = gen.generate_chunk(gen.chunk_origin({80 * (i % 24) - 2000, -6000, -2000}));
        gen.run_generated_callbacks(*chunk);
        benchmark::DoNotOptimize(chunk->data().data());
        ++i;
    }
}

void BM_realm_chunk(benchmark::State& state) { realm_chunks(state, "v7"); }
void BM_legacy_realm_chunk(benchmark::State& state) { realm_chunks(state, "v6"); }
BENCHMARK(BM_realm_chunk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_legacy_realm_chunk)->Unit(benchmark::kMillisecond);

// The processor time of this thread, so that other work on the machine does not count.
double thread_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

void BM_minute_beside_the_lava_sea(benchmark::State& state) {
    realm_world w("v7");
    platform& api = w.world->api();
    const mods::realm_generator& gen = *w.world->packages().find_as<mods::nether>()->generator();
    // Open mantle over a sea whose surface is crust, at the sea level of -6000.
    std::optional<node_pos> spot;
    for (int z = -3000; z <= 3000 && !spot; z += 13)
        for (int x = -3000; x <= 3000 && !spot; x += 13) {
            const auto sea = gen.region_at({double(x), -6000, double(z)});
            const auto over = gen.region_at({double(x), -5996, double(z)});
            if (sea->region == mods::realm_region::center && over->region == mods::realm_region::center &&
                std::abs(*sea->noise) > 0.1)
                spot = node_pos{x, -5996, z};
        }
    if (!spot) {
        state.SkipWithError("no lava sea found");
        return;
    }
    player_ref me = api.player("singleplayer");
    me.set_pos({double(spot->x), double(spot->y), double(spot->z)});
    bool done = false;
    const node_pos reach{16 * 5, 16 * 5, 16 * 5};
    api.map.emerge_area(*spot - reach, *spot + reach, [&] { done = true; });
    for (int i = 0; i < 20000 && !done; ++i) w.world->step();
    for (int i = 0; i < 100; ++i) w.world->step();  // the blocks turn active and their load-time work runs
    double longest = 0, total = 0;
    long long steps = 0;
    int longest_at = 0;
    const std::uint64_t queued_before = w.world->map().liquid_cells_queued();
    for (auto _ : state) {
        for (int i = 0; i < 1200; ++i) {
            const double t0 = thread_ms();
            w.world->step();
            const double ms = thread_ms() - t0;
            if (ms > longest) longest_at = i;
            longest = std::max(longest, ms);
            total += ms;
            ++steps;
        }
    }
    state.counters["longest_step_index"] = longest_at;
    state.counters["mean_step_ms"] = total / double(steps);
    state.counters["longest_step_ms"] = longest;
    state.counters["active_blocks"] = double(w.world->map().active_blocks().size());
    // Liquid cells looked at in the minute: a settled sea asks for none.
    state.counters["liquid_cells_queued"] = double(w.world->map().liquid_cells_queued() - queued_before);
}
BENCHMARK(BM_minute_beside_the_lava_sea)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
