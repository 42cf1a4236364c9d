// The villages in the world around them, every package of the game loaded:
// - their spawn rules on an empty meadow: at most 5 % more a step than the same meadow with the
//   rules off, pair by pair (the counter `ratio`);
// - a surface chunk that holds buildings of each village kind: within the 35 ms of a biome chunk,
//   set beside the chunks of the terrain bench's line from the start in the same game.
// The other village benches (their dwellers, the hunters round walls) stand among the creature
// benches.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "creature_worlds.h"
#include "engine/core/server.h"
#include "engine/terrain/terrain_gen.h"
#include "paired_steps.h"
#include "support/test_support.h"
#include "support/world_options.h"

namespace {

using namespace wh;
using namespace wh::engine;
using namespace wh::engine::bench;

constexpr std::string_view pack = "settlerkin:";

// The package's spawn rules, by the labels the creature framework gives their node actions.
int village_spawn_rules(platform& api) {
    return int(std::ranges::count_if(api.node_actions.abms(), [](const abm_def& a) {
        return a.label.starts_with(pack) && a.label.ends_with(" spawning");
    }));
}

// A meadow that stays empty: the creatures that other packages' rules bring are taken away
// after the step they come in, so that the two meadows differ by the rules alone, not by the
// dice that the rules draw and the creatures that follow from them.
struct kept_empty : bench_world {
    long spawned = 0;
    explicit kept_empty(double half_width, const std::function<void(settings_file&)>& lay_out = {})
        : bench_world(half_width, false, lay_out) {
        world->save();
    }
    void step() {
        world->step();
        for (const object_ref& o : api().objects.all_entities()) {
            api().objects.remove(o.id());
            ++spawned;
        }
    }
};

// The meadow of the 1,000 farm animals, empty, stepped in blocks of a whole spawn interval
// (60 s), with the village rules off (a chance of 0 for each of the package's creatures) and on,
// in turn, each block from noon, as the meadow starts. Two worlds never step alike, even when
// they are the same: the control (argument 0) has the rules off in both.
void village_spawn_rules_on_empty_meadow(benchmark::State& state) {
    const bool rules = state.range(0) != 0;
    const double half_width = std::sqrt(1000 / animals_per_node) / 2;
    // A small world that names the package's creatures, kept until both meadows stand, so that
    // neither is made in the room it leaves.
    auto names = std::make_unique<bench_world>(4, false);
    std::vector<std::string> creatures;
    for (const std::string& name : names->api().registry.entity_names())
        if (name.starts_with(pack)) creatures.push_back(name);
    auto rules_off = [&](settings_file& s) {
        for (const std::string& name : creatures) s.set(name, "0");
    };
    kept_empty off(half_width, rules_off);
    kept_empty on(half_width, rules ? std::function<void(settings_file&)>{} : rules_off);
    names.reset();
    constexpr int interval_steps = 60 * 20;
    bench::step_in_pairs(
        state,
        {.small_steps = interval_steps,
         .large_steps = interval_steps,
         .pairs = 16,
         .small_name = "off",
         .large_name = "on",
         .alternate = true,
         .before_block =
             [&] {
                 on.api().clock.set_time_of_day(0.5);
                 off.api().clock.set_time_of_day(0.5);
             }},
        [&] { off.step(); }, [&] { on.step(); });
    state.counters["rules_on"] = village_spawn_rules(on.api());
    state.counters["rules_off"] = village_spawn_rules(off.api());
    state.counters["spawned_on"] = double(on.spawned);
    state.counters["spawned_off"] = double(off.spawned);
}
BENCHMARK(village_spawn_rules_on_empty_meadow)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game on ordinary terrain with the villages' tests' seed, and for each village kind a chunk
// that its buildings stand in: found by the climate where the kind's decorations may go (its
// biomes, its band of surface heights), then made to see that an anchor of the kind is there.
struct village_kind {
    std::string_view kind;
    std::vector<std::string> anchors;
};

const village_kind village_kinds[] = {
    {"jungle", {"settlerkin:cannibalshrine", "settlerkin:driedpeople"}},
    {"ice", {"settlerkin:sledge", "settlerkin:blanket"}},
    {"grassland", {"settlerkin:grasslandbarrel", "settlerkin:grasslandaltar", "settlerkin:cowdropping"}},
    {"lake", {"settlerkin:fishtrap", "settlerkin:hangingfish"}},
    {"desert", {"settlerkin:desertcrpet", "settlerkin:desertcage", "settlerkin:hookah", "settlerkin:desertseeds"}},
    {"savanna",
     {"settlerkin:savannathrone", "settlerkin:savannavessels", "settlerkin:savannavshrine",
      "settlerkin:savannacorpse"}},
};

struct village_terrain {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;
    std::vector<node_pos> chunks;  // by village_kinds, or none where no chunk was found
    std::vector<int> anchors;      // anchor nodes in each chunk

    village_terrain() {
        world = std::make_unique<server>(test::world_options(home, "villages"), settings);
        if (!world->ok()) return;
        for (const village_kind& k : village_kinds) find(k);
    }

    // The kind's band and biomes are those of its first building decoration.
    void find(const village_kind& k) {
        terrain_gen& gen = world->terrain();
        const decoration_def* deco = nullptr;
        for (const decoration_def& d : gen.decorations())
            if (d.name.starts_with(std::string(pack) + std::string(k.kind)) && !deco) deco = &d;
        std::vector<content_id> ids;
        for (const std::string& a : k.anchors) ids.push_back(world->api().registry.id(a));
        chunks.emplace_back();
        anchors.push_back(0);
        if (!deco) return;
        constexpr int reach = 3000, step = 40, most_chunks = 200;
        std::set<node_pos> tried;
        for (int z = -reach; z <= reach; z += step)
            for (int x = -reach; x <= reach; x += step) {
                // Under water the bed is the ground: the lake's band is y 0 alone.
                const bool bed = deco->y_max <= 0;
                const auto level = gen.spawn_level(x, z);
                const int y = bed ? 0 : level.value_or(-100) - 1;
                if (!bed && (!level || y < deco->y_min || y > deco->y_max)) continue;
                const auto biome = gen.biome_at({x, y, z});
                if (!biome || std::ranges::find(deco->biomes, biome->biome) == deco->biomes.end()) continue;
                const node_pos c = gen.chunk_origin({x, y, z});
                if (!tried.insert(c).second) continue;
                if (tried.size() > most_chunks) return;
                auto chunk = gen.generate_chunk(c);
                const auto found = chunk->find_nodes_in_area(chunk->chunk_min(), chunk->chunk_max(), ids);
                if (!found.empty()) {
                    chunks.back() = c;
                    anchors.back() = int(found.size());
                    return;
                }
            }
    }
};

village_terrain& villages() {
    static village_terrain v;
    return v;
}

void village_chunk(benchmark::State& state) {
    village_terrain& v = villages();
    const size_t k = size_t(state.range(0));
    state.SetLabel(std::string(village_kinds[k].kind));
    if (!v.world->ok()) {
        state.SkipWithError(("the world did not open: " + v.world->error()).c_str());
        return;
    }
    if (v.anchors[k] == 0) {
        state.SkipWithError("no chunk of the kind found");
        return;
    }
    const terrain_gen& gen = v.world->terrain();
    for (auto _ : state) {
        auto chunk = gen.generate_chunk(v.chunks[k]);
        benchmark::DoNotOptimize(chunk->data().data());
    }
    state.counters["x"] = v.chunks[k].x;
    state.counters["y"] = v.chunks[k].y;
    state.counters["z"] = v.chunks[k].z;
    state.counters["anchors"] = v.anchors[k];
}
BENCHMARK(village_chunk)->DenseRange(0, int(std::size(village_kinds)) - 1)->Unit(benchmark::kMillisecond);

// The terrain bench's surface chunks, in a line of 16 from the start, in the same game.
void game_surface_chunk(benchmark::State& state) {
    const village_terrain& v = villages();
    if (!v.world->ok()) {
        state.SkipWithError(("the world did not open: " + v.world->error()).c_str());
        return;
    }
    const terrain_gen& gen = v.world->terrain();
    const node_pos start = *gen.spawn_point();
    int i = 0;
    for (auto _ : state) {
        auto chunk = gen.generate_chunk(gen.chunk_origin({start.x + 80 * (i % 16), 0, start.z}));
        benchmark::DoNotOptimize(chunk->data().data());
        ++i;
    }
}
BENCHMARK(game_surface_chunk)->Unit(benchmark::kMillisecond);

}  // namespace
