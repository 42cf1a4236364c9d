// The biome package's terrain: a surface chunk of each of its biomes, generated on one
// thread with every package's decorations registered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/server.h"
#include "engine/storage/settings_file.h"
#include "engine/terrain/terrain_gen.h"
#include "support/test_support.h"
#include "support/world_options.h"

namespace wh::engine {

namespace {

// A world of the game's packages over ordinary terrain, and one surface chunk of each of the
// package's biomes, found by the climate without generating anything.
struct biome_world {
    wh::test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;
    std::map<std::string, node_pos> chunks;  // by biome

    biome_world() {
        world = std::make_unique<server>(wh::test::world_options(home, "bench"), settings);
        const terrain_gen& gen = world->terrain();
        constexpr int reach = 4000, step = 40;
        for (int z = -reach; z <= reach && chunks.size() < 8; z += step)
            for (int x = -reach; x <= reach && chunks.size() < 8; x += step) {
                const auto level = gen.spawn_level(x, z);
                if (!level) continue;
                const auto biome = gen.biome_at({x, *level, z});
                if (biome && biome->biome.starts_with("terrabloom:") && !chunks.contains(biome->biome))
                    chunks[biome->biome] = gen.chunk_origin({x, *level, z});
            }
    }
};

}  // namespace

// One chunk of the biome of this index, in the order of their names, again and again.
void BM_terrabloom_surface_chunk(benchmark::State& state) {
    biome_world w;
    const terrain_gen& gen = w.world->terrain();
    auto it = w.chunks.begin();
    std::advance(it, std::min<long>(state.range(0), long(w.chunks.size()) - 1));
    state.SetLabel(it->first);
    for (auto _ : state) {
        auto chunk = gen.generate_chunk(it->second);
        benchmark::DoNotOptimize(chunk->data().data());
    }
}
BENCHMARK(BM_terrabloom_surface_chunk)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace wh::engine
