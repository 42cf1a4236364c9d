#pragma once
// The options of a world as the console opens it, for the fixtures and the benches alike: the
// game's packages in their load order, a fixed seed, clocks that follow game time. A caller
// changes what it needs (packages after the game's, another seed) before it starts the world.

#include <cstdint>
#include <string>

#include "engine/core/server.h"
#include "mods/packages.h"
#include "support/test_support.h"

namespace wh::test {

inline engine::server_options world_options(const temp_dir& home, const std::string& world = "flatworld",
                                            std::uint64_t seed = 7) {
    return {.world_dir = home.path() / "worlds" / world,
            .home = home.path(),
            .source_dir = source_dir(),
            .world_name = world,
            .seed = seed,
            .packages = mods::load_order(),
            .console = true};
}

}  // namespace wh::test
