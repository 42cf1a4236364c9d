#pragma once
// The options of a world as the console opens it, for the fixtures and the benches alike: the
// game's packages in their load order, a fixed seed, clocks that follow game time. A caller
// changes what it needs (packages after the game's, another seed) before it starts the world.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

// Loads a test's stand-in for a package that this game lacks, under that package's name, just
// before `before` in the load order; `made` points at it once a world has loaded it (at each
// start again).
template <class Fake>
void load_fake_before(engine::server_options& o, std::string_view before, std::string name, Fake*& made) {
    auto at = std::ranges::find(o.packages, before, &package_entry::name);
    o.packages.insert(at, {.name = std::move(name), .load = [&made](platform&, const package_set&) {
                               auto pkg = std::make_unique<Fake>();
                               made = pkg.get();
                               return std::unique_ptr<package>(std::move(pkg));
                           }});
}

}  // namespace wh::test
