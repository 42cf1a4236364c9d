#pragma once
// A running flat world with the game's real packages, as the console starts it.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/server.h"
#include "engine/storage/settings_file.h"
#include "mods/packages.h"
#include "support/test_support.h"

namespace wh::engine::test {

class world_fixture : public ::testing::Test {
protected:
    server_options options() {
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
    void start() {
        world = std::make_unique<server>(options(), settings);
        ASSERT_TRUE(world->ok()) << world->error();
    }
    // Closes the world (it saves) and opens it again.
    void reopen() {
        world.reset();
        start();
    }
    player_ref me() { return world->api().player("singleplayer"); }

    wh::test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    std::unique_ptr<server> world;
};

}  // namespace wh::engine::test
