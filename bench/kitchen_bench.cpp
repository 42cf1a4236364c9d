// What a large kitchen costs the game thread: one step of a flat world with 100 cookers, half
// of them burning coal under cobble and half of them cold, and 20 coffee makers, beside the
// same world without them. The kitchen's share is the first figure less the second, over a
// minute of play. The figure to keep: at most 0.1 ms a step; and the block that holds only
// cold cookers is not written again after a save (the counter `cold_block_saved_again`).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/server.h"
#include "engine/map/map_block.h"
#include "engine/map/world_map.h"
#include "engine/storage/settings_file.h"
#include "mods/packages.h"
#include "support/test_support.h"

namespace {

using namespace wh;
using namespace wh::engine;

constexpr int warm_up_steps = 200;
constexpr int measured_steps = 1200;  // a minute
// A row of ten a block, each kind in a block of its own.
constexpr int burning_x = 16, cold_x = 48, coffee_x = 32;

struct kitchen_world {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;

    explicit kitchen_world(bool furnished) {
        settings.set("mg_name", "flat");
        settings.set("mobs_spawn", "false");
        world = std::make_unique<server>(server_options{.world_dir = home.path() / "worlds" / "bench",
                                                        .home = home.path(),
                                                        .source_dir = test::source_dir(),
                                                        .world_name = "bench",
                                                        .seed = 1,
                                                        .packages = mods::load_order(),
                                                        .console = true},
                                         settings);
        world->step();
        bool ready = false;
        world->map().emerge_area({0, -16, -16}, {63, 16, 31}, [&] { ready = true; });
        while (!ready) world->step();
        if (furnished) furnish();
        for (int i = 0; i < warm_up_steps; ++i) world->step();
        world->save();
    }

    void furnish() {
        node_map& map = world->api().map;
        const char* cookers[] = {"hearthware:oven", "hearthware:oven_steel", "hearthware:microwave_oven_locked",
                                 "hearthware:oven_locked", "hearthware:microwave_oven"};
        for (int i = 0; i < 50; ++i) {
            const node_pos burning{burning_x + i % 10, 1, i / 10}, cold{cold_x + i % 10, 1, i / 10};
            map.set_node(burning, cookers[i % 5]);
            map.set_node(cold, cookers[i % 5]);
            const inventory_ref lists = map.meta(burning).inventory();
            lists.set_stack("fuel", 0, item_stack("default:coal_lump", 99));
            lists.set_stack("src", 0, item_stack("default:cobble", 99));
        }
        for (int i = 0; i < 20; ++i) map.set_node({coffee_x + i % 10, 1, i / 10}, "hearthware:coffee_maker", i % 4);
    }

    bool cold_block_dirty() const {
        const map_block* b = world->map().loaded_block({cold_x / 16, 0, 0});
        return b && b->dirty;
    }
};

void step(benchmark::State& state, bool furnished) {
    kitchen_world w(furnished);
    for (auto _ : state) w.world->step();
    state.counters["cold_block_saved_again"] = w.cold_block_dirty() ? 1 : 0;
    state.counters["burning"] = double(w.world->api().map.node_name({burning_x, 1, 0}).ends_with("_active"));
}

void step_with_100_cookers_and_20_coffee_makers(benchmark::State& state) { step(state, true); }
void step_with_no_kitchen(benchmark::State& state) { step(state, false); }

BENCHMARK(step_with_100_cookers_and_20_coffee_makers)->Unit(benchmark::kMicrosecond)->Iterations(measured_steps);
BENCHMARK(step_with_no_kitchen)->Unit(benchmark::kMicrosecond)->Iterations(measured_steps);

}  // namespace
