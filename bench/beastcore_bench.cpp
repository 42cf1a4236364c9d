// Creatures of the utility library at work, physics included:
// - 1,000 test creatures wandering with the obstacle-avoiding method on the meadow of the
//   farm animals' bench, against its 1,000 farm animals, stepped in turn: at most 1.2 times
//   their step (the counter `ratio`);
// - the voxel path search on a rough course, each call on its 500 µs budget of the machine's
//   own clock: no call should run past it by more than one expansion (`overrun_us`; the first
//   call of a search also reads its buffer, `read_us` for the smallest, so resumed calls are
//   counted apart in `overrun_resumed_us`).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/server.h"
#include "engine/map/world_map.h"
#include "engine/storage/settings_file.h"
#include "mods/beastcore/beastcore.h"
#include "mods/packages.h"
#include "support/test_support.h"

#include "flat_world.h"
#include "paired_steps.h"

namespace {

using namespace wh;
using namespace wh::engine;

constexpr double animals_per_node = 0.1;  // as on the farm animals' meadow
constexpr double player_reach = 60;
constexpr int warm_up_steps = 40;
constexpr int meadow_animals = 1000;

const char* const farm_kinds[] = {"mobs_animal:cow",    "mobs_animal:sheep_white", "mobs_animal:chicken",
                                  "mobs_animal:pumba",  "mobs_animal:bunny",       "mobs_animal:sheep_black",
                                  "mobs_animal:kitten", "mobs_animal:penguin"};

// A wanderer as the pack's plain one: whenever it has nothing to do it walks to a spot a few
// nodes away one time in five, and else stands for up to four seconds.
beastcore::mob_def wanderer() {
    return {.tracking_range = 64,
            .hitbox = {.width = 0.4, .height = 0.9},
            .utility_stack = {{"bench:wander", [](beastcore::mob& m) {
                                   return beastcore::score{0.1, beastcore::utility_args{m.self}};
                               }}}};
}

package_entry bench_pack() {
    return {.name = "bench", .load = [](platform&, const package_set& loaded) {
                auto* lib = loaded.find_as<beastcore::library>();
                lib->register_mob("bench:wanderer", wanderer());
                lib->register_utility("bench:wander", [lib](beastcore::mob& m, const beastcore::utility_args&) {
                    m.set_utility([lib](beastcore::mob& c) {
                        if (c.get_action()) return false;
                        if (lib->p.random.range(1, 5) == 1)
                            lib->action_move(c, c.get_wander_pos(2, 4), 4, "beastcore:obstacle_avoidance", 0.5);
                        else
                            lib->action_idle(c, lib->p.random.range(1, 4));
                        return false;
                    });
                });
                return std::make_unique<package>();
            }};
}

struct meadow {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;

    meadow(int count, bool library_creatures) {
        const double half_width = std::sqrt(count / animals_per_node) / 2;
        world = bench::open_flat_world(home, settings, half_width, false, {bench_pack()});
        int n = 0;
        for (double x = -half_width; x <= half_width + 1; x += player_reach * 2)
            for (double z = -half_width; z <= half_width + 1; z += player_reach * 2) {
                const std::string name = n == 0 ? "singleplayer" : "watcher" + std::to_string(n);
                ++n;
                if (auto p = world->join(name)) p->set_pos({x, 0.5, z});
            }
        platform& api = world->api();
        api.clock.set_time_of_day(0.5);
        const int w100 = int(half_width * 100);
        for (int i = 0; i < count; ++i) {
            const vec3 at{api.random.range(-w100, w100) / 100.0, 1.5, api.random.range(-w100, w100) / 100.0};
            api.objects.add_entity(at, library_creatures ? "bench:wanderer" : farm_kinds[i % std::size(farm_kinds)]);
        }
        for (int i = 0; i < warm_up_steps; ++i) world->step();
        world->save();
    }
};

void wanderers_against_farm_animals(benchmark::State& state) {
    meadow farm(meadow_animals, false), wild(meadow_animals, true);
    bench::step_in_pairs(
        state, {.small_steps = 300, .large_steps = 300, .pairs = 6}, [&] { farm.world->step(); },
        [&] { wild.world->step(); });
    int walking = 0;
    for (const object_ref& o : wild.world->api().objects.all_entities())
        if (auto* m = beastcore::as_mob(o); m && m->_movement_data.func) ++walking;
    state.counters["walking"] = walking;
}
BENCHMARK(wanderers_against_farm_animals)->Iterations(1)->Unit(benchmark::kMillisecond);

void path_search_budget(benchmark::State& state) {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    auto world = bench::open_flat_world(home, settings, 40, false, {bench_pack()}, false);
    platform& api = world->api();
    random_source& rnd = api.random;
    // Knee-high steps and pillars three high here and there.
    for (int x = -40; x <= 40; ++x)
        for (int z = -40; z <= 40; ++z) {
            const int roll = rnd.range(1, 40);
            if (roll == 1) api.map.set_node({x, 1, z}, "default:stone");
            if (roll == 2)
                for (int y = 1; y <= 3; ++y) api.map.set_node({x, y, z}, "default:stone");
        }
    auto* lib = world->packages().find_as<beastcore::library>();
    auto o = api.objects.add_entity({0, 1.5, 0}, "bench:wanderer");
    beastcore::mob& m = *beastcore::as_mob(*o);
    const double budget_us = lib->a_star_alloted_time;
    // Every buffer lies within this box. Read once, so that the map has looked up each block of it
    // (loaded, stored or never generated) and the calls below time the search, not the disk.
    api.map.read_area({-96, -96, -96}, {96, 96, 96});
    // What the buffer of a search costs to read, the smallest one (49 nodes a side).
    const auto r0 = std::chrono::steady_clock::now();
    api.map.read_area({-24, -23, -24}, {24, 25, 24});
    state.counters["read_us"] =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - r0).count();
    // A first call reads the map into its buffer; the calls that resume a search read nothing.
    double overrun_first = 0, overrun_resumed = 0, resumed_us = 0, slowest = 0;
    long calls = 0, found = 0, suspended = 0, resumed_expansions = 0;
    for (auto _ : state) {
        m.halt();
        const vec3 from{double(rnd.range(-30, 30)), 1, double(rnd.range(-30, 30))};
        const vec3 to{double(rnd.range(-30, 30)), 1, double(rnd.range(-30, 30))};
        for (int i = 0; i < 100; ++i) {
            const bool resuming = m._path_data.has_value();
            const std::size_t before = resuming ? m._path_data->closed.size() : 0;
            const auto t0 = std::chrono::steady_clock::now();
            const beastcore::path_answer a = lib->find_lvm_path(m, from, to, 0.4, 0.9, 400);
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            ++calls;
            slowest = std::max(slowest, us);
            (resuming ? overrun_resumed : overrun_first) =
                std::max(resuming ? overrun_resumed : overrun_first, us - budget_us);
            if (m._path_data) {
                ++suspended;
                if (resuming) {
                    resumed_expansions += long(m._path_data->closed.size() - before);
                    resumed_us += us;
                }
            }
            if (a.outcome == beastcore::path_answer::kind::found) ++found;
            if (a.outcome != beastcore::path_answer::kind::pending || !m._path_data) break;
        }
    }
    state.counters["calls"] = double(calls);
    state.counters["found"] = double(found);
    state.counters["suspended"] = double(suspended);
    state.counters["slowest_call_us"] = slowest;
    // How far past the budget the worst call ran, first calls and resumed ones apart, against
    // what one expansion takes.
    state.counters["overrun_us"] = std::max(0.0, std::max(overrun_first, overrun_resumed));
    state.counters["overrun_resumed_us"] = std::max(0.0, overrun_resumed);
    state.counters["resumed_expansions"] = double(resumed_expansions);
    state.counters["resumed_ms"] = resumed_us / 1000;
}
BENCHMARK(path_search_budget)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
