// A chunk of the nether realm, generated and handed to the realm's pass on one thread: the
// engine's rough terrain, then caverns, mantle, lava sea, basalt, tunnel, dungeons, ores,
// decorations and light. The figure to keep: at most twice a surface chunk of terrain_bench,
// and a chunk of the legacy generator ("v6") no more.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/server.h"
#include "engine/storage/settings_file.h"
#include "engine/terrain/terrain_gen.h"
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

}  // namespace
