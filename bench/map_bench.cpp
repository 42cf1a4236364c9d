// The map's hot paths: reading neighbouring nodes, and a world's worth of timed node
// actions over the active blocks around a player.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include <filesystem>
#include <random>
#include "engine/core/clock_impl.h"
#include "engine/core/event_log.h"
#include "engine/core/log_sink.h"
#include "engine/core/rng.h"
#include "engine/items/inventory_store.h"
#include "engine/items/item_registry.h"
#include "engine/map/node_action_runner.h"
#include "engine/map/world_map.h"
#include "engine/storage/world_db.h"

namespace wh::engine {
namespace {

// A world of stone below y 0, dirt at 0 to 2, grass at 3 and air above, over the 9³ blocks
// around the origin, with a player at the origin.
struct bench_world {
    // A fresh folder for the world, removed at the end.
    struct folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("wildhearth-map-bench-" + std::to_string(std::random_device{}()));
        ~folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    item_registry items;
    folder home;
    std::unique_ptr<world_db> db;
    clock_impl clock{72, true};
    event_log events;
    log_sink log{&events, log_level::none};
    rng random{7};
    inventory_store inventories{items};
    std::unique_ptr<world_map> map;
    std::unique_ptr<node_action_runner> actions;

    explicit bench_world(int abm_count, bool animal_pack = false) {
        for (auto name : {"bench:stone", "bench:dirt", "bench:grass", "bench:sand", "bench:gravel", "bench:ore"})
            items.register_node(name, {.groups = {{"soil", 1}}});
        items.register_node("bench:nest", {});
        std::string error;
        db = world_db::open(home.path / "world", error);
        map = std::make_unique<world_map>(items, inventories, clock, log, *db, nullptr);
        actions = std::make_unique<node_action_runner>(*map, items, random, log);
        register_actions(abm_count);
        if (animal_pack) register_animal_pack_actions();
        items.freeze();
        items.run_mods_loaded();
        map->refresh_content();
        actions->start();
        map->set_player_positions([] { return std::vector<vec3>{{8, 8, 8}}; });
        const int r = active_block_range * 16;
        bool done = false;
        map->emerge_area({-r, -r, -r}, {r + 15, r + 15, r + 15}, [&] { done = true; });
        while (!done) map->step_blocks(0.05);
        const node_pos lo{-r, -r, -r}, hi{r + 15, r + 15, r + 15};
        std::vector<node> nodes;
        for (int z = lo.z; z <= hi.z; ++z)
            for (int y = lo.y; y <= hi.y; ++y)
                for (int x = lo.x; x <= hi.x; ++x) {
                    const char* name = y < 0    ? ((x * 7 + y * 13 + z * 5) % 97 == 0 ? "bench:ore" : "bench:stone")
                                       : y < 3  ? "bench:dirt"
                                       : y == 3 ? "bench:grass"
                                                : "air";
                    nodes.push_back(node{.id = items.id(name)});
                }
        map->write_voxels(lo, hi, nodes, false);
        map->step_blocks(0.05);
    }

    // The kinds of timed actions the packages register, on the commonest nodes: spawn rules
    // (rare, on ground with air above), plant and soil rules (tens, on the surface layers),
    // and slow conversions deep in the stone.
    void register_actions(int count) {
        const char* surface[] = {"bench:dirt", "bench:grass", "group:soil"};
        for (int i = 0; i < count; ++i) {
            abm_def a{.label = "bench " + std::to_string(i), .action = [this](node_pos, node, int, int) { ++fired; }};
            switch (i % 5) {
                case 0:
                case 1:  // spawning
                    a.nodenames = {surface[i % 3]};
                    a.neighbors = {"air"};
                    a.interval = 30 + (i * 7) % 31;
                    a.chance = 5000 + (i * 131) % 15000;
                    break;
                case 2:
                case 3:  // plants and soil
                    a.nodenames = {surface[i % 2]};
                    if (i % 4 == 3) a.neighbors = {"air"};
                    a.interval = 5 + (i * 11) % 56;
                    a.chance = 20 + (i * 37) % 80;
                    break;
                default:  // conversions in the stone
                    a.nodenames = {"bench:stone"};
                    a.interval = 10 + (i * 13) % 51;
                    a.chance = 1000 + (i * 97) % 9000;
                    a.min_y = -60;
                    break;
            }
            actions->register_abm(std::move(a));
        }
        // One that hits every node of a rare kind, like lava cooling.
        actions->register_abm({.nodenames = {"bench:ore"},
                               .neighbors = {"bench:stone"},
                               .interval = 2,
                               .chance = 1,
                               .action = [this](node_pos, node, int, int) { ++fired; }});
        // One on air, as a spawn rule would be.
        actions->register_abm({.nodenames = {"air"},
                               .neighbors = {"bench:grass"},
                               .interval = 30,
                               .chance = 7000,
                               .action = [this](node_pos, node, int, int) { ++fired; }});
    }

    // The animal pack's sixteen: a spawn rule for each of fifteen animals, as the creature
    // framework registers it (the rule's nodes and neighbours, interval, chance at the pack's
    // default settings, height bounds, no catching up), and the slow clean-up of the birds'
    // nests at the engine's default chance. Here the soil rules find the surface, and those on
    // stone, leaves, crops or water find nothing to run on, as over open grassland.
    void register_animal_pack_actions() {
        constexpr int common = 20000, ambient = 6000, predator = 30000;
        const std::vector<std::string> soil{"group:soil"}, air{"air"}, meadow{"air", "group:grass", "group:flora"};
        struct rule {
            const char* animal;
            int chance;
            double interval;
            int min_y, max_y;
            std::vector<std::string> nodes, neighbors;
        };
        const rule rules[] = {
            {"chicken", common, 30, 0, 1024, soil, air},
            {"cow", common, 30, 0, 1024, soil, meadow},
            {"fox", predator, 30, 0, 1024, soil, air},
            {"horse", common, 30, 0, 1024, soil, meadow},
            {"rat", 2000, 60, -1, 1024, {"group:crop"}, air},
            {"owl", predator, 60, 3, 1024, {"group:leaves"}, air},
            {"pig", common, 30, 0, 1024, soil, air},
            {"reindeer", common, 30, 0, 1024, soil, air},
            {"sheep", common, 30, 0, 1024, soil, meadow},
            {"turkey", common, 30, 0, 1024, soil, air},
            {"wolf", predator, 30, 0, 1024, soil, air},
            {"bat", ambient, 30, -31000, 1, {"group:stone"}, air},
            {"bird", ambient, 60, 1, 1024, {"group:leaves"}, {"group:leaves"}},
            {"frog", ambient, 60, -1, 8, soil, {"group:water"}},
            {"tropical_fish", ambient, 30, -128, 1, {"group:water"}, {"group:coral"}},
        };
        for (const rule& r : rules)
            actions->register_abm({.label = std::string(r.animal) + " spawning",
                                   .nodenames = r.nodes,
                                   .neighbors = r.neighbors,
                                   .interval = r.interval,
                                   .chance = r.chance,
                                   .min_y = r.min_y,
                                   .max_y = r.max_y,
                                   .catch_up = false,
                                   .action = [this](node_pos, node, int, int) { ++fired; }});
        actions->register_abm({.label = "nest clean-up",
                               .nodenames = {"bench:nest"},
                               .interval = 900,
                               .action = [this](node_pos, node, int, int) { ++fired; }});
    }

    void step() {
        clock.advance(0.05);
        map->step_timers(0.05);
        actions->step(0.05);
        map->step_liquids(0.05);
        map->step_blocks(0.05);
    }

    long long fired = 0;
};

void node_read_neighbouring(benchmark::State& state) {
    bench_world w(0);
    // Through the platform interface, as a package reads: the compiler may not see the type.
    node_map* through = w.map.get();
    benchmark::DoNotOptimize(through);
    node_map& map = *through;
    long long sum = 0;
    for (auto _ : state) {
        for (int z = 0; z < 16; ++z)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) sum += map.get_node({x, y, z}).id;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 4096);
    state.counters["ns_per_read"] = benchmark::Counter(double(state.iterations()) * 4096,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(node_read_neighbouring)->Unit(benchmark::kMicrosecond);

// The processor time of this thread, so that other work on the machine does not count.
double thread_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// The steps of a minute of game time: the mean and the longest step; with a second argument
// of 1, the animal pack's timed actions run beside the others.
void timed_actions_729_blocks(benchmark::State& state) {
    bench_world w(int(state.range(0)), state.range(1) != 0);
    w.step();  // the blocks turn active
    double longest = 0, total = 0;
    int longest_at = 0;
    long long steps = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1200; ++i) {
            double t0 = thread_ms();
            w.step();
            double ms = thread_ms() - t0;
            if (ms > longest) longest_at = i;
            longest = std::max(longest, ms);
            total += ms;
            ++steps;
        }
    }
    state.counters["mean_step_ms"] = total / double(steps);
    state.counters["longest_step_ms"] = longest;
    state.counters["longest_step_index"] = longest_at;
    state.counters["active_blocks"] = double(w.map->active_blocks().size());
    state.counters["actions_run"] = double(w.fired);
}
BENCHMARK(timed_actions_729_blocks)
    ->Args({200, 0})
    ->Args({200, 1})
    ->ArgNames({"actions", "animal_pack"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wh::engine
