// An autosave of a running world after a few changes: what the game thread spends on one
// save (collecting the changed blocks and players, and the transaction), with many blocks
// loaded. The figure to keep: at most 2 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/server.h"
#include "engine/map/world_map.h"
#include "engine/storage/settings_file.h"
#include "mods/packages.h"
#include "support/test_support.h"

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
        world = std::make_unique<server>(server_options{.world_dir = home.path() / "worlds" / "bench",
                                                        .home = home.path(),
                                                        .source_dir = test::source_dir(),
                                                        .world_name = "bench",
                                                        .seed = 1,
                                                        .packages = mods::load_order(),
                                                        .console = true},
                                         settings);
        const node_pos r{loaded_radius, 32, loaded_radius};
        bool done = false;
        world->map().emerge_area(node_pos{} - r, r, [&] { done = true; });
        for (int i = 0; i < 100000 && !done; ++i) world->map().step_blocks(0);
        world->map().keep_loaded(node_pos{} - r, r, 1e9);
        world->save();
    }
};

void autosave_after_a_few_changes(benchmark::State& state) {
    static running_world w;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < changes_a_save; ++i)
            w.world->api().map.set_node({i * 17 - 60, 1, (round % 100) - 50}, i % 2 ? "default:stone" : "air");
        ++round;
        state.ResumeTiming();
        benchmark::DoNotOptimize(w.world->save());
    }
    state.counters["loaded_blocks"] = double(w.world->map().loaded_block_count());
}
BENCHMARK(autosave_after_a_few_changes)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

namespace {
// The same save with nothing changed but the clock and the player: the transaction's own cost.
void autosave_with_nothing_changed(benchmark::State& state) {
    static running_world w;
    for (auto _ : state) benchmark::DoNotOptimize(w.world->save());
}
BENCHMARK(autosave_with_nothing_changed)->Unit(benchmark::kMillisecond)->MinTime(1.0);
}  // namespace
