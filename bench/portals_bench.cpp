// Portals: lighting a doorway whose far side is not yet generated, with a thousand portals in
// the index to look through; and the steps of a world where a hundred doorways stand lit near
// the player. The figures to keep: a lighting at most a fifth of a realm chunk of nether_bench,
// generating nothing; the step with 100 lit portals at most a tenth of mobs_bench's step with
// 1,000 creatures more than the step with none.
#include <benchmark/benchmark.h>

#include <memory>

#include "flat_world.h"
#include "mods/nether/nether.h"
#include "mods/nether/portals/portal_framework.h"
#include "platform/pos_text.h"

namespace {

using namespace wh;
using namespace wh::engine;

struct portal_field {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;
    mods::portal_framework* portals = nullptr;

    portal_field() {
        world = bench::open_flat_world(home, settings, 48, false);
        if (auto p = world->join("singleplayer")) p->set_pos({0, 0.5, 0});
        portals = &world->packages().find_as<mods::nether>()->portals();
    }
    platform& api() { return world->api(); }
    void build_doorway(node_pos anchor) {
        const mods::portaldef& d = *portals->registered("nether_portal");
        for (node_pos n : d.shape->frame_nodes(anchor, mods::orientation::deg0))
            api().map.set_node(n, "default:obsidian");
    }
};

// The index holds a thousand portals, none near enough to be reused.
void fill_index(platform& api) {
    package_storage& s = api.packages.storage("nether");
    for (int i = 0; i < 1000; ++i) {
        const int x = 1000 + (i % 40) * 200, z = 1000 + (i / 40) * 200, y = i % 2 ? -6000 : 5;
        s.set_string(pos_text(node_pos{x, y, z}) + " is nether_portal",
                     serialize(value(value_map{{"orientation", 0}, {"active", true}})));
    }
}

void BM_light_portal(benchmark::State& state) {
    portal_field f;
    fill_index(f.api());
    const node_pos anchor{4, 1, 4};
    f.build_doorway(anchor);
    for (auto _ : state) {
        const bool lit = f.portals->ignite_portal(anchor + node_pos{3, 4, 0}, "singleplayer");
        benchmark::DoNotOptimize(lit);
        state.PauseTiming();
        f.portals->extinguish_portal(anchor, "default:obsidian", false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_light_portal)->Unit(benchmark::kMicrosecond);

// One world step with `range(0)` doorways in rows round the player, lit when `range(1)` is 1.
// The doorways' obsidian alone costs the timed node actions that look at stone, so the portals'
// own cost is the lit step's less the unlit one's.
void BM_portals_step(benchmark::State& state) {
    portal_field f;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        const node_pos anchor{-40 + (i % 10) * 8, 1, -40 + (i / 10) * 8};
        f.build_doorway(anchor);
        if (state.range(1)) f.portals->ignite_portal(anchor, "singleplayer");
    }
    for (int i = 0; i < 40; ++i) f.world->step();
    for (auto _ : state) f.world->step();
}
BENCHMARK(BM_portals_step)->Args({0, 0})->Args({100, 0})->Args({100, 1})->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
