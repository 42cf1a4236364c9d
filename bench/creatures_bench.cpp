// Creatures of the framework packs at work, physics included, one world step at a time:
// - 1,000 mixed farm animals grazing and wandering on a meadow: at most 0.7 ms a step;
// - 10,000 at the same density over a meadow ten times as large: at most twelve times that
//   (each alone, and both in turn in one run);
// - 100 skeletons hunting a player who walks round a ring of walls: at most 2 ms a step,
//   and no step over 10 ms (the counter `slowest_ms`).
// Each figure is the mean wall time of a step; the world around is a flat one, loaded whole.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/server.h"
#include "engine/map/world_map.h"
#include "engine/storage/settings_file.h"
#include "mods/mobs/mobs.h"
#include "mods/packages.h"
#include "support/test_support.h"

#include "creature_worlds.h"
#include "paired_steps.h"

namespace {

using namespace wh;
using namespace wh::engine;
using namespace wh::engine::bench;

void farm_animals(benchmark::State& state) {
    farm f(int(state.range(0)));
    time_steps(state, f.w);
}
BENCHMARK(farm_animals)->Arg(0)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

// 1,000 farm animals and 10,000 at the same density, stepped in turn, each block holding whole
// periods of autosaves: what a step of the large meadow costs against one of the small, pair by
// pair (the counter `ratio`).
void farm_animals_ten_times(benchmark::State& state) {
    farm small(1000), large(10000);
    small.w.world->save();
    large.w.world->save();
    bench::step_in_pairs(
        state, {.small_steps = 400, .large_steps = 200, .pairs = 6}, [&] { small.w.world->step(); },
        [&] { large.w.world->step(); });
}
BENCHMARK(farm_animals_ten_times)->Iterations(1)->Unit(benchmark::kMillisecond);

// A ring of wall pieces with gaps, the player walking round inside it at night.
void skeletons_hunt_round_walls(benchmark::State& state) {
    constexpr int skeletons = 100;
    constexpr double ring = 14, walk_radius = 8;
    bench_world w(40, true);
    platform& api = w.api();
    api.clock.set_time_of_day(0.0);
    for (int a = 0; a < 360; a += 4) {
        if (a % 60 < 12) continue;  // gaps to come through
        const double r = a * M_PI / 180;
        const node_pos at{int(std::lround(ring * std::cos(r))), 1, int(std::lround(ring * std::sin(r)))};
        for (int y = 1; y <= 3; ++y) api.map.set_node({at.x, y, at.z}, "default:stone");
    }
    random_source& rnd = api.random;
    const char* const kinds[] = {"mobs_skeletons:skeleton", "mobs_skeletons:skeleton_archer",
                                 "mobs_skeletons:skeleton_archer_dark"};
    for (int i = 0; i < skeletons; ++i) {
        const double r = rnd.range(0, 359) * M_PI / 180, d = rnd.range(10, 24);
        api.objects.add_entity({d * std::cos(r), 1.5, d * std::sin(r)}, kinds[i % 3]);
    }
    player_ref me = api.player("singleplayer");
    long attack_seen = 0;
    int deaths = 0;
    auto walk = [&](int i) {
        for (const object_ref& o : api.objects.all_entities())
            if (const mods::mob* m = mods::as_mob(o); m && m->state == mods::mob_state::attack) ++attack_seen;
        // A fallen player comes back at once and walks on.
        if (me.hp() <= 0) {
            ++deaths;
            me.respawn();
        }
        me.set_hp(20);
        const double t = i * 0.05 * 0.3;  // radians a step
        me.set_pos({walk_radius * std::cos(t), 0.5, walk_radius * std::sin(t)});
    };
    for (int i = 0; i < warm_up_steps; ++i) {
        walk(i);
        w.world->step();
    }
    time_steps(state, w, walk);
    int hunting = 0;
    for (const object_ref& o : api.objects.all_entities())
        if (const mods::mob* m = mods::as_mob(o); m && m->state == mods::mob_state::attack) ++hunting;
    state.counters["hunting"] = hunting;
    // Creature steps spent attacking, and how often the hunted player fell and came back.
    state.counters["attack_steps"] = double(attack_seen);
    state.counters["deaths"] = deaths;
}
BENCHMARK(skeletons_hunt_round_walls)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
