#pragma once
// A flat world with every package loaded, its land loaded whole and kept so: the ground the
// creature benches stand on.

#include <memory>
#include <vector>

#include "engine/core/server.h"
#include "engine/map/world_map.h"
#include "engine/storage/settings_file.h"
#include "mods/packages.h"
#include "support/test_support.h"
#include "support/world_options.h"

namespace wh::engine::bench {

// The square of `half_width` nodes about the origin and a margin round it, 16 nodes deep and
// 32 high, loaded before the function returns. `extra` packages load after the game's; off the
// console the clocks are the machine's own.
inline std::unique_ptr<server> open_flat_world(const test::temp_dir& home, settings_file& settings, double half_width,
                                               bool damage, std::vector<package_entry> extra = {},
                                               bool console = true) {
    server_options o = test::world_options(home, "bench", 1);
    for (package_entry& e : extra) o.packages.push_back(std::move(e));
    o.console = console;
    settings.set("mg_name", "flat");
    settings.set("enable_damage", damage ? "true" : "false");
    auto world = std::make_unique<server>(std::move(o), settings);
    const int r = int(half_width) + 48;
    const node_pos lo{-r, -16, -r}, hi{r, 32, r};
    bool done = false;
    world->map().emerge_area(lo, hi, [&] { done = true; });
    for (int i = 0; i < 1000000 && !done; ++i) world->map().step_blocks(0);
    world->map().keep_loaded(lo, hi, 1e9);
    return world;
}

// The flat world above with its player at the origin at noon and `count` farm animals of six
// kinds grazing at random over the square, saved once so that the benches start from a clean
// world.
inline std::unique_ptr<server> open_grazing_meadow(const test::temp_dir& home, settings_file& settings,
                                                   double half_width, int count) {
    auto world = open_flat_world(home, settings, half_width, false);
    if (auto p = world->join("singleplayer")) p->set_pos({0, 0.5, 0});
    platform& api = world->api();
    api.clock.set_time_of_day(0.5);
    const char* const kinds[] = {"mobs_animal:cow",   "mobs_animal:sheep_white", "mobs_animal:chicken",
                                 "mobs_animal:pumba", "mobs_animal:bunny",       "mobs_animal:kitten"};
    const int w100 = int(half_width * 100);
    for (int i = 0; i < count; ++i)
        api.objects.add_entity({api.random.range(-w100, w100) / 100.0, 1.5, api.random.range(-w100, w100) / 100.0},
                               kinds[i % std::size(kinds)]);
    world->save();
    return world;
}

}  // namespace wh::engine::bench
