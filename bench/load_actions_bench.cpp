// What the load-time node actions of every package cost a block as it loads: all of them,
// those that run once as well as those that run at every load, matched against a stored block
// of dirt and stone that holds none of their nodes. The figure to keep: at most what reading a
// stored block costs (storage_bench's load_a_stored_block).

#include <benchmark/benchmark.h>

#include "engine/map/map_block.h"
#include "engine/map/node_action_runner.h"
#include "flat_world.h"

namespace {

using namespace wh;
using namespace wh::engine;

void match_every_load_action_on_a_block_without_their_nodes(benchmark::State& state) {
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    settings.set("mobs_spawn", "false");
    auto world = bench::open_flat_world(home, settings, 0, false);
    map_block* block = world->map().loaded_block({0, -1, 0});
    if (!block) {
        state.SkipWithError("no block");
        return;
    }
    const std::size_t actions = world->node_actions().lbms().size();
    for (auto _ : state) {
        // As stored before any of the actions existed: the once-only ones are due too.
        block->session_when_loaded = 0;
        world->node_actions().run_load_actions(*block, 0);
    }
    state.counters["load_actions"] = double(actions);
}
BENCHMARK(match_every_load_action_on_a_block_without_their_nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
