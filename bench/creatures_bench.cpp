// Creatures of the framework packs at work, physics included, one world step at a time:
// - 1,000 mixed farm animals grazing and wandering on a meadow: at most 0.7 ms a step;
// - 10,000 at the same density over a meadow ten times as large: at most twelve times that
//   (each alone, and both in turn in one run);
// - 1,000 of the utility-AI pack's farm animals and horses on the same meadow: at most 1.5 times
//   the framework's 1,000 a step, and 10,000 at most twelve times that;
// - 100 skeletons hunting a player who walks round a ring of walls: at most 2 ms a step,
//   and no step over 10 ms (the counter `slowest_ms`); the villages' cannibals, raiders and
//   lions there at most what the skeletons cost;
// - 1,000 village traders and animals beside their anchors: at most twice 1,000 farm animals;
// - a village of 30 people with their dogs and mounts, and 20 zombies hunting there at night:
//   the same 2 ms a step, and no step over 10 ms;
// - a minute of game time 400 nodes down among the ores, with every spawn rule of the game:
//   at most 1.5 times the same minute without the villagers (the counter `ratio`).
// Each figure is the mean wall time of a step; the world around is a flat one, loaded whole.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <span>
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

const char* const pack_kinds[] = {"wildmoot:cow",      "wildmoot:sheep",  "wildmoot:chicken", "wildmoot:pig",
                                  "wildmoot:reindeer", "wildmoot:turkey", "wildmoot:horse"};

void farm_animals(benchmark::State& state) {
    farm f(int(state.range(0)));
    time_steps(state, f.w);
}
BENCHMARK(farm_animals)->Arg(0)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

void pack_animals(benchmark::State& state) {
    farm f(int(state.range(0)), pack_kinds);
    time_steps(state, f.w);
}
BENCHMARK(pack_animals)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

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

// A ring of wall pieces with gaps, the player walking round inside it at night, hunted by 100
// creatures of these kinds.
void hunt_round_walls(benchmark::State& state, std::span<const char* const> kinds) {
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
    for (int i = 0; i < skeletons; ++i) {
        const double r = rnd.range(0, 359) * M_PI / 180, d = rnd.range(10, 24);
        api.objects.add_entity({d * std::cos(r), 1.5, d * std::sin(r)}, kinds[size_t(i) % kinds.size()]);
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
void skeletons_hunt_round_walls(benchmark::State& state) {
    const char* const kinds[] = {"mobs_skeletons:skeleton", "mobs_skeletons:skeleton_archer",
                                 "mobs_skeletons:skeleton_archer_dark"};
    hunt_round_walls(state, kinds);
}
BENCHMARK(skeletons_hunt_round_walls)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

// The villages' hunters in the same ring: cannibals of four kinds, desert raiders and rangers,
// and lions.
void village_hunters_round_walls(benchmark::State& state) {
    const char* const kinds[] = {"settlerkin:cannibalking",  "settlerkin:cannibalarcher", "settlerkin:cannibalmurderer",
                                 "settlerkin:cannibalchild", "settlerkin:desertraider",   "settlerkin:desertranger",
                                 "settlerkin:malelion",      "settlerkin:femalelion"};
    hunt_round_walls(state, kinds);
}
BENCHMARK(village_hunters_round_walls)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

// 1,000 traders and animals of the six village kinds on the meadow of 1,000 farm animals, each
// on a patch of its floor beside its anchor node.
void village_dwellers(benchmark::State& state) {
    struct dweller {
        const char* name;
        const char* floor;
        const char* anchor;
    };
    const dweller kinds[] = {
        {"settlerkin:icesledgetrader", "default:snowblock", "settlerkin:sledge"},
        {"settlerkin:icevillagerfemale", "default:snowblock", "settlerkin:blanket"},
        {"settlerkin:icedog", "default:snowblock", "settlerkin:sledge"},
        {"settlerkin:desertslavetrader", "default:desert_sand", "settlerkin:desertcage"},
        {"settlerkin:desertchicken", "default:desert_sand", "settlerkin:desertseeds"},
        {"settlerkin:lakevillagerfisher", "default:pine_wood", "settlerkin:fishtrap"},
        {"settlerkin:grasslandcow", "default:dirt_with_grass", "settlerkin:cowdropping"},
        {"settlerkin:grasslandfemale", "default:dirt_with_grass", "settlerkin:grasslandbarrel"},
        {"settlerkin:cannibalchild", "default:junglewood", "settlerkin:driedpeople"},
        {"settlerkin:savannamale", "default:dry_dirt_with_dry_grass", "settlerkin:savannavessels"},
        {"settlerkin:savannaqueen", "default:dry_dirt_with_dry_grass", "settlerkin:savannathrone"},
    };
    constexpr int count = 1000;
    const double half_width = std::sqrt(count / animals_per_node) / 2;
    bench_world w(half_width, false);
    platform& api = w.api();
    random_source& rnd = api.random;
    for (int i = 0; i < count; ++i) {
        const dweller& d = kinds[size_t(i) % std::size(kinds)];
        const int x = rnd.range(-int(half_width) + 2, int(half_width) - 2);
        const int z = rnd.range(-int(half_width) + 2, int(half_width) - 2);
        api.map.set_node({x, 0, z}, d.floor);
        api.map.set_node({x + 1, 0, z}, d.floor);
        api.map.set_node({x + 1, 1, z + 1}, d.anchor);
        api.objects.add_entity({double(x), 1.5, double(z)}, d.name);
    }
    for (int i = 0; i < warm_up_steps; ++i) w.world->step();
    time_steps(state, w);
}
BENCHMARK(village_dwellers)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

// Traders and villagers of every profession on their planks, ten dogs and six mounts among
// them, and twenty zombies come to hunt them and the player at night.
void village_at_night(benchmark::State& state) {
    bench_world w(40, true);
    platform& api = w.api();
    api.clock.set_time_of_day(0.0);
    for (int x = -16; x <= 16; ++x)
        for (int z = -16; z <= 16; ++z) api.map.set_node({x, 0, z}, "default:pine_wood");
    const char* const people[] = {"people:nordoctor", "people:norfarmer", "people:norinstructor",
                                  "people:norminer",  "people:norsmith",  "people:norvillager"};
    const char* const mounts[] = {"people:ridepig",   "people:rideelephant", "people:rideostrich",
                                  "people:ridehorse", "people:ridereindeer", "people:rideox"};
    random_source& rnd = api.random;
    auto somewhere = [&](int reach) {
        return vec3{double(rnd.range(-reach, reach)), 1.5, double(rnd.range(-reach, reach))};
    };
    for (int i = 0; i < 30; ++i) api.objects.add_entity(somewhere(15), people[i % std::size(people)]);
    for (int i = 0; i < 10; ++i) api.objects.add_entity(somewhere(15), "people:dog");
    for (const char* m : mounts) api.objects.add_entity(somewhere(15), m);
    for (int i = 0; i < 20; ++i) {
        const double r = rnd.range(0, 359) * M_PI / 180;
        api.objects.add_entity({30 * std::cos(r), 1.5, 30 * std::sin(r)}, "people:zombievillager");
    }
    player_ref me = api.player("singleplayer");
    auto keep_alive = [&](int) {
        if (me.hp() <= 0) me.respawn();
        me.set_hp(20);
        me.set_pos({0, 1.5, 0});
    };
    for (int i = 0; i < warm_up_steps; ++i) {
        keep_alive(i);
        w.world->step();
    }
    time_steps(state, w, keep_alive);
    int hunting = 0;
    for (const object_ref& o : api.objects.all_entities())
        if (const mods::mob* m = mods::as_mob(o); m && m->state == mods::mob_state::attack) ++hunting;
    state.counters["hunting"] = hunting;
}
BENCHMARK(village_at_night)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

// A player deep in generated stone, its blocks around him loaded; the world steps a minute.
double deep_minute(bool with_people) {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    settings.set("mg_name", "v7");
    std::vector<package_entry> packages = mods::load_order();
    if (!with_people) std::erase_if(packages, [](const package_entry& e) { return e.name == "people"; });
    server world(server_options{.world_dir = home.path() / "worlds" / "deep",
                                .home = home.path(),
                                .source_dir = test::source_dir(),
                                .world_name = "deep",
                                .seed = 3,
                                .packages = std::move(packages),
                                .console = true},
                 settings);
    const node_pos at{0, -400, 0}, reach{64, 64, 64};
    bool done = false;
    world.map().emerge_area(at - reach, at + reach, [&] { done = true; });
    for (int i = 0; i < 1000000 && !done; ++i) world.map().step_blocks(0);
    world.map().keep_loaded(at - reach, at + reach, 1e9);
    world.api().player("singleplayer").set_pos({0, -400, 0});
    for (int i = 0; i < warm_up_steps; ++i) world.step();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 20 * 60; ++i) world.step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void deep_minute_among_ores(benchmark::State& state) {
    double with = 0, without = 0;
    for (auto _ : state) {
        without += deep_minute(false);
        const double one = deep_minute(true);
        with += one;
        state.SetIterationTime(one);
    }
    state.counters["with_ms"] = with * 1000 / double(state.iterations());
    state.counters["without_ms"] = without * 1000 / double(state.iterations());
    state.counters["ratio"] = without > 0 ? with / without : 0;
}
BENCHMARK(deep_minute_among_ores)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
