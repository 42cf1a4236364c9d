#pragma once
// A flat world with every package loaded, its land loaded whole and kept so: the ground the
// creature benches stand on.

#include <memory>

#include "engine/core/server.h"
#include "engine/map/world_map.h"
#include "engine/storage/settings_file.h"
#include "mods/packages.h"
#include "support/test_support.h"

namespace wh::engine::bench {

// The square of `half_width` nodes about the origin and a margin round it, 16 nodes deep and
// 32 high, loaded before the function returns.
inline std::unique_ptr<server> open_flat_world(const test::temp_dir& home, settings_file& settings, double half_width,
                                               bool damage) {
    settings.set("mg_name", "flat");
    settings.set("enable_damage", damage ? "true" : "false");
    auto world = std::make_unique<server>(server_options{.world_dir = home.path() / "worlds" / "bench",
                                                         .home = home.path(),
                                                         .source_dir = test::source_dir(),
                                                         .world_name = "bench",
                                                         .seed = 1,
                                                         .packages = mods::load_order(),
                                                         .console = true},
                                          settings);
    const int r = int(half_width) + 48;
    const node_pos lo{-r, -16, -r}, hi{r, 32, r};
    bool done = false;
    world->map().emerge_area(lo, hi, [&] { done = true; });
    for (int i = 0; i < 1000000 && !done; ++i) world->map().step_blocks(0);
    world->map().keep_loaded(lo, hi, 1e9);
    return world;
}

}  // namespace wh::engine::bench
