// Loading every package of the game: from the first package's constructor to the end of the
// all-loaded callbacks, with the first look-up in the recipe index (which is built then).
// Opening the world file and generating the start area are left out. The figure to keep: at
// most 60 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/server.h"
#include "engine/storage/settings_file.h"
#include "mods/packages.h"
#include "support/test_support.h"
#include "support/world_options.h"

namespace {

using namespace wh;
using namespace wh::engine;
using bench_clock = std::chrono::steady_clock;

// Marks the start and the end of loading; it loads first and last.
struct stopwatch {
    bench_clock::time_point start, end;
};

class mark final : public package {
public:
    mark(platform& p, stopwatch& w, bool first) {
        if (first) {
            w.start = bench_clock::now();
            return;
        }
        p.registry.on_mods_loaded([&p, &w] {
            std::vector<item_stack> grid(9);
            grid[0] = item_stack("dye:red");
            grid[1] = item_stack("dye:white");
            benchmark::DoNotOptimize(p.registry.craft(craft_method::normal, 3, grid));
            w.end = bench_clock::now();
        });
    }
};

package_entry marker(stopwatch& w, bool first) {
    return {.name = first ? "bench_start" : "bench_end",
            .load = [&w, first](platform& p, const package_set&) -> std::unique_ptr<package> {
                return std::make_unique<mark>(p, w, first);
            }};
}

void load_every_package(benchmark::State& state) {
    std::size_t package_count = 0;
    for (auto _ : state) {
        test::temp_dir home;
        settings_file settings{home.path() / "wildhearth.conf"};
        settings.set("mg_name", "flat");
        stopwatch w;
        server_options o = test::world_options(home, "bench", 1);
        package_count = o.packages.size();
        o.packages.insert(o.packages.begin(), marker(w, true));
        o.packages.push_back(marker(w, false));
        auto world = std::make_unique<server>(std::move(o), settings);
        if (!world->ok()) {
            state.SkipWithError(world->error().c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(w.end - w.start).count());
        state.counters["items"] = double(world->api().registry.all_items().size());
        world.reset();
    }
    state.counters["packages"] = double(package_count);
}
BENCHMARK(load_every_package)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
