// The wild animals and the nether creatures at work, one world step at a time:
// - 1,000 mixed wild creatures (walkers on a meadow, swimmers in a lake, fliers) against the
//   1,000 farm animals of the same meadow, stepped in turn: at most 1.5 times as costly (the
//   counter `ratio`);
// - a noodlemaster fighting a player: at most 2 ms a step, no step over 10 ms (`slowest_ms`);
// - a minute of game time around a player on generated terrain, every spawn rule of the game
//   running, against the same minute without these two packs: at most 1.5 times as costly
//   (`ratio`).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "creature_worlds.h"
#include "engine/core/server.h"
#include "engine/map/world_map.h"
#include "engine/storage/settings_file.h"
#include "mods/packages.h"
#include "paired_steps.h"
#include "support/test_support.h"

namespace {

using namespace wh;
using namespace wh::engine;
using namespace wh::engine::bench;

const char* const walkers[] = {"faunaverse:zebra",    "faunaverse:gnu",      "faunaverse:yak",  "faunaverse:wildboar",
                               "faunaverse:reindeer", "faunaverse:kangaroo", "faunaverse:oryx", "faunaverse:camel"};
const char* const swimmers[] = {"faunaverse:trout", "faunaverse:carp", "faunaverse:goby", "faunaverse:manatee"};
const char* const fliers[] = {"faunaverse:vulture", "faunaverse:bat", "faunaverse:dragonfly",
                              "faunaverse:parrotflying"};

// The farm animals' meadow with a lake in its middle: six in ten of the creatures walk, two swim
// in the lake and two fly above.
struct wild_meadow {
    bench_world w;
    explicit wild_meadow(int count) : w(std::sqrt(count / animals_per_node) / 2, false) {
        const double half_width = std::sqrt(count / animals_per_node) / 2;
        constexpr int lake = 20, depth = 3;
        platform& api = w.api();
        for (int x = -lake; x <= lake; ++x)
            for (int z = -lake; z <= lake; ++z)
                for (int y = -depth; y <= 0; ++y) api.map.set_node({x, y, z}, "default:water_source");
        random_source& rnd = api.random;
        auto anywhere = [&](double half) { return rnd.range(-int(half * 100), int(half * 100)) / 100.0; };
        for (int i = 0; i < count; ++i) {
            const int pick = i % 10;
            if (pick < 6) {
                // On land: outside the lake.
                double x = anywhere(half_width), z = anywhere(half_width);
                if (std::abs(x) <= lake + 1 && std::abs(z) <= lake + 1) x = x < 0 ? x - lake - 2 : x + lake + 2;
                api.objects.add_entity({x, 1.5, z}, walkers[i % std::size(walkers)]);
            } else if (pick < 8) {
                api.objects.add_entity({anywhere(lake - 1), -1.5, anywhere(lake - 1)},
                                       swimmers[i % std::size(swimmers)]);
            } else {
                api.objects.add_entity({anywhere(half_width), 6, anywhere(half_width)}, fliers[i % std::size(fliers)]);
            }
        }
        for (int i = 0; i < warm_up_steps; ++i) w.world->step();
    }
};

void wild_against_farm_animals(benchmark::State& state) {
    farm farm_animals(1000);
    wild_meadow wild(1000);
    farm_animals.w.world->save();
    wild.w.world->save();
    step_in_pairs(
        state, {.small_steps = 200, .large_steps = 200, .pairs = 6}, [&] { farm_animals.w.world->step(); },
        [&] { wild.w.world->step(); });
    state.counters["wild_objects"] = double(wild.w.api().objects.all_entities().size());
}
BENCHMARK(wild_against_farm_animals)->Iterations(1)->Unit(benchmark::kMillisecond);

// The noodlemaster hovers before the player and shoots; the player stands, is healed each step
// and brought back when he falls. The fight runs forty seconds before it is timed: half a
// minute in, the blocks of the world's start area that no one uses unload all in one step,
// which is the world's cost, not the fight's (the skeletons' bench meets it too).
void noodlemaster_fights_a_player(benchmark::State& state) {
    bench_world w(40, true);
    platform& api = w.api();
    player_ref me = api.player("singleplayer");
    me.set_pos({0, 0.5, 0});
    api.objects.add_entity({0, 6, 12}, "emberreach:noodlemaster");
    int deaths = 0;
    auto stand = [&](int) {
        if (me.hp() <= 0) {
            ++deaths;
            me.respawn();
            me.set_pos({0, 0.5, 0});
        }
        me.set_hp(20);
    };
    constexpr int past_the_first_unloading = 20 * 40;
    for (int i = 0; i < past_the_first_unloading; ++i) {
        stand(i);
        w.world->step();
    }
    long fireballs = 0;
    time_steps(state, w, [&](int i) {
        stand(i);
        for (const object_ref& o : api.objects.all_entities()) fireballs += o.entity_name() == "emberreach:lavaball";
    });
    state.counters["fireball_steps"] = double(fireballs);
    state.counters["deaths"] = deaths;
}
BENCHMARK(noodlemaster_fights_a_player)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(900);

// Generated terrain around a player who stands on it, creatures spawning by every rule of the
// packages loaded. The land ahead is generated before the minute starts, so that the minute
// measures the creatures and the spawn rules, not the terrain.
struct walked_world {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;

    explicit walked_world(bool with_wild_animals) {
        std::vector<package_entry> packages;
        for (package_entry& e : mods::load_order())
            if (with_wild_animals || (e.name != "faunaverse" && e.name != "emberreach"))
                packages.push_back(std::move(e));
        settings.set("mobs_spawn", "true");
        world = std::make_unique<server>(server_options{.world_dir = home.path() / "worlds" / "bench",
                                                        .home = home.path(),
                                                        .source_dir = test::source_dir(),
                                                        .world_name = "bench",
                                                        .seed = 5,
                                                        .packages = std::move(packages),
                                                        .console = true},
                                         settings);
        world->api().clock.set_time_of_day(0.4);
        const node_pos lo{-112, -48, -112}, hi{112, 80, 112};
        bool done = false;
        world->map().emerge_area(lo, hi, [&] { done = true; });
        for (int i = 0; i < 1000000 && !done; ++i) world->map().step_blocks(0);
        world->map().keep_loaded(lo, hi, 1e9);
        int ground = hi.y;
        while (ground > lo.y && !world->api().registry.def(world->api().map.get_node({0, ground, 0}).id).walkable)
            --ground;
        if (auto p = world->join("singleplayer")) p->set_pos({0, ground + 0.5, 0});
        // Ten minutes first, so that the creatures the rules bring stand about.
        for (int i = 0; i < 20 * 60 * 10; ++i) world->step();
        world->save();
    }
};

void a_minute_on_generated_terrain(benchmark::State& state) {
    walked_world without(false), with(true);
    constexpr int minute = 20 * 60;
    step_in_pairs(
        state, {.small_steps = minute / 4, .large_steps = minute / 4, .pairs = 4}, [&] { without.world->step(); },
        [&] { with.world->step(); });
    auto creatures = [](server& s) {
        int n = 0;
        for (const object_ref& o : s.api().objects.all_entities()) n += o.entity_name().find(':') != std::string::npos;
        return n;
    };
    state.counters["objects_without"] = creatures(*without.world);
    state.counters["player_y"] = with.world->api().player("singleplayer").pos().value_or(vec3{}).y;
    state.counters["objects_with"] = creatures(*with.world);
}
BENCHMARK(a_minute_on_generated_terrain)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
