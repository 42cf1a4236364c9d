// A cave chunk with every package's decorations registered, generated on one thread: shape,
// caves, ores, the zone rock and every cave decoration, light. The figure to keep: at most
// 35 ms a chunk, in each of the cave zones' depths.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/server.h"
#include "engine/storage/settings_file.h"
#include "engine/terrain/terrain_gen.h"
#include "support/test_support.h"
#include "support/world_options.h"

namespace {

using namespace wh;
using namespace wh::engine;

struct game_terrain {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;

    game_terrain() { world = std::make_unique<server>(test::world_options(home, "bench", 1), settings); }
};

// Chunks along a line at one depth: the moss and dripstone zones (-60), dripstone (-150),
// dripstone and bacteria (-230), bacteria (-300), and the ice and root zones near the
// surface (-20).
void cave_chunk(benchmark::State& state) {
    static game_terrain g;
    const terrain_gen& gen = g.world->terrain();
    const int y = int(state.range(0));
    int i = 0;
    for (auto _ : state) {
        auto chunk = gen.generate_chunk(gen.chunk_origin({80 * (i % 16) - 640, y, 400}));
        benchmark::DoNotOptimize(chunk->data().data());
        ++i;
    }
    state.counters["decorations"] = double(gen.content().decorations.size());
}
BENCHMARK(cave_chunk)->Arg(-20)->Arg(-60)->Arg(-150)->Arg(-230)->Arg(-300)->Unit(benchmark::kMillisecond);

}  // namespace
