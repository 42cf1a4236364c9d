#pragma once
// A running flat world with the game's real packages, as the console starts it. Fixtures that
// need more (a test package loaded after the game's, settings laid out first) extend it: they
// change options() and call start() when they are ready.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/server.h"
#include "engine/storage/settings_file.h"
#include "mods/packages.h"
#include "support/test_support.h"

namespace wh::engine::test {

class world_fixture : public ::testing::Test {
protected:
    // The world that start() opens: the flat world of the game's packages, seed 7.
    virtual server_options options() {
        return {.world_dir = home.path() / "worlds" / "flatworld",
                .home = home.path(),
                .source_dir = wh::test::source_dir(),
                .world_name = "flatworld",
                .seed = 7,
                .packages = wh::mods::load_order(),
                .console = true};
    }
    void SetUp() override {
        settings.set("mg_name", "flat");
        start();
    }
    // The world closes (it saves) before the members of a fixture that extends this one go.
    void TearDown() override { world.reset(); }
    void start() {
        world = std::make_unique<server>(options(), settings);
        ASSERT_TRUE(world->ok()) << world->error();
    }
    // Closes the world (it saves) and opens it again.
    void reopen() {
        world.reset();
        start();
    }
    platform& api() { return world->api(); }
    player_ref me() { return world->api().player("singleplayer"); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world->step();
    }

    wh::test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;
};

}  // namespace wh::engine::test
