// What growing crops cost the game thread: one step of a flat world with a field of 10,000
// crops on wet soil, beside the same world with the wet field and no crops, and with neither.
// The crops' share is the first figure less the second. The figure to keep: at most 0.1 ms a
// step on average, with every crop's timer running and the timer-start action going round.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/server.h"
#include "engine/map/world_map.h"
#include "engine/storage/settings_file.h"
#include "mods/farming/farming_package.h"
#include "mods/packages.h"
#include "support/test_support.h"
#include "support/world_options.h"

namespace {

using namespace wh;
using namespace wh::engine;

// A crop defined the way a crop package defines one.
class bench_crops final : public package {
public:
    bench_crops(platform&, const package_set& loaded) {
        mods::plant_def grain{.steps = 8};
        loaded.find_as<mods::farming_package>()->register_plant("farmbench:grain", grain);
    }
};

enum class field { none, soil, crops };

constexpr int field_x = 125, field_z = 100;  // every fifth row is water: 10,000 crops
constexpr int warm_up_steps = 8000;          // 400 s: every crop's timer has fired at least once
constexpr int measured_steps = 12000;        // 600 s: two rounds of the timer-start action

struct farm_world {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;
    int crops = 0;

    explicit farm_world(field what) {
        settings.set("mg_name", "flat");
        server_options o = test::world_options(home, "bench", 1);
        o.packages.push_back({.name = "farmbench", .load = [](platform& p, const package_set& loaded) {
                                  return std::unique_ptr<package>(std::make_unique<bench_crops>(p, loaded));
                              }});
        world = std::make_unique<server>(std::move(o), settings);
        world->step();
        const node_pos lo{-field_x / 2 - 16, -16, -field_z / 2 - 16}, hi{field_x / 2 + 16, 16, field_z / 2 + 16};
        bool ready = false;
        world->map().emerge_area(lo, hi, [&] { ready = true; });
        while (!ready) world->step();
        node_map& map = world->api().map;
        if (what != field::none)
            for (int i = 0; i < field_x; ++i)
                for (int k = 0; k < field_z; ++k) {
                    const node_pos soil{i - field_x / 2, 0, k - field_z / 2};
                    if (i % 5 == 0) {
                        map.set_node(soil, "default:water_source");
                        continue;
                    }
                    map.set_node(soil, "farming:soil_wet");
                    if (what == field::crops) {
                        map.set_node(soil.above(), "farmbench:grain_1");
                        ++crops;
                    }
                }
        for (int i = 0; i < warm_up_steps; ++i) world->step();
    }

    // Crops in the field with a running timer, and ripe ones.
    std::pair<int, int> growing_and_ripe() const {
        int growing = 0, ripe = 0;
        node_map& map = world->api().map;
        for (int i = 0; i < field_x; ++i)
            for (int k = 0; k < field_z; ++k) {
                const node_pos p{i - field_x / 2, 1, k - field_z / 2};
                growing += map.timer(p).is_started();
                ripe += map.node_name(p) == "farmbench:grain_8";
            }
        return {growing, ripe};
    }
};

void step(benchmark::State& state, field what) {
    farm_world w(what);
    for (auto _ : state) w.world->step();
    state.counters["crops"] = w.crops;
    const auto [growing, ripe] = w.growing_and_ripe();
    state.counters["growing"] = growing;
    state.counters["ripe"] = ripe;
}

void step_with_10000_growing_crops(benchmark::State& state) { step(state, field::crops); }
void step_with_the_wet_field_alone(benchmark::State& state) { step(state, field::soil); }
void step_with_no_field(benchmark::State& state) { step(state, field::none); }

BENCHMARK(step_with_10000_growing_crops)->Unit(benchmark::kMicrosecond)->Iterations(measured_steps);
BENCHMARK(step_with_the_wet_field_alone)->Unit(benchmark::kMicrosecond)->Iterations(measured_steps);
BENCHMARK(step_with_no_field)->Unit(benchmark::kMicrosecond)->Iterations(measured_steps);

}  // namespace
