// Framework creatures going about their day on flat ground around the players: one world step
// with all of them, physics included. The figures to keep: 1,000 at most 0.7 ms a step, and
// 10,000 at the same density at most twelve times that.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/server.h"
#include "engine/map/world_map.h"
#include "engine/storage/settings_file.h"
#include "mods/mobs/mobs.h"
#include "mods/packages.h"
#include "support/test_support.h"
#include "support/world_options.h"

namespace {

using namespace wh;
using namespace wh::engine;

constexpr double area_per_creature = 16;  // square nodes of pasture each
constexpr int players_apart = 100;        // nodes between the players that keep the pasture active

// A grazing animal as the farm packs make them: it wanders, follows food, eats grass, fears
// nothing and takes lava and fall damage.
mods::mob_def grazer() {
    return {.type = mods::mob_kind::animal,
            .hp_min = 5,
            .hp_max = 10,
            .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 1.2, 0.4),
            .follow = {"farming:wheat", "default:grass_1"},
            .replace_rate = 10,
            .replace_what = {{.what = {"group:grass"}, .with = "air", .y_offset = 0},
                             {.what = {"default:dirt_with_grass"}, .with = "default:dirt", .y_offset = -1}}};
}

struct pasture {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;

    explicit pasture(int creatures) {
        settings.set("mg_name", "flat");
        settings.set("mobs_spawn", "false");
        server_options o = test::world_options(home, "bench", 1);
        o.packages.push_back({.name = "bench", .load = [](platform&, const package_set& loaded) {
                                  auto* fw = loaded.find_as<mods::mobs>();
                                  fw->register_mob("bench:grazer", grazer());
                                  return std::make_unique<package>();
                              }});
        world = std::make_unique<server>(o, settings);
        const double side = std::sqrt(creatures * area_per_creature);
        const int per_row = std::max(1, int(std::ceil(side / players_apart)));
        int n = 0;
        for (int i = 0; i < per_row; ++i)
            for (int j = 0; j < per_row; ++j) {
                const std::string name = n == 0 ? "singleplayer" : "herder" + std::to_string(n);
                auto p = world->join(name);
                if (p) p->set_pos({(i + 0.5) * side / per_row - side / 2, 0.5, (j + 0.5) * side / per_row - side / 2});
                ++n;
            }
        const node_pos r{int(side / 2) + 16, 16, int(side / 2) + 16};
        bool done = false;
        world->map().emerge_area(node_pos{} - r, r, [&] { done = true; });
        for (int i = 0; i < 100000 && !done; ++i) world->map().step_blocks(0);
        world->map().keep_loaded(node_pos{} - r, r, 1e9);
        random_source& rnd = world->api().random;
        for (int i = 0; i < creatures; ++i) {
            const vec3 at{(rnd.uniform() - 0.5) * side, 0.6, (rnd.uniform() - 0.5) * side};
            world->api().objects.add_entity(at, "bench:grazer", serialize(value(value_map{{"tamed", true}})));
        }
        // Settled on the ground, first decisions taken, and the land around every player made,
        // so that the steps measured are the creatures' own and not terrain generation.
        world->run_for(30);
    }
};

void creatures_step(benchmark::State& state) {
    pasture p(int(state.range(0)));
    for (auto _ : state) p.world->step();
    state.counters["creatures"] = double(p.world->packages().find_as<mods::mobs>()->active_mobs());
}
BENCHMARK(creatures_step)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
