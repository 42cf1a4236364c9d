#pragma once
// A running flat world with the game's real packages, as the console starts it. Fixtures that
// need more (a test package loaded after the game's, settings laid out first) extend it: they
// change options() and call start() when they are ready.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/server.h"
#include "engine/storage/settings_file.h"
#include "mods/packages.h"
#include "support/test_support.h"
#include "support/world_options.h"

namespace wh::engine::test {

class world_fixture : public ::testing::Test {
protected:
    // The world that start() opens: the flat world of the game's packages, seed 7.
    // The world that start() opens: the flat world of the game's packages, seed 7.
    virtual server_options options() { return wh::test::world_options(home); }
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
    // Starts a new world as an older game would have written it: one without `package`, which
    // had `old_nodes` as plain nodes that a test sets before reopen() brings the game back.
    void start_older(std::string_view package, std::vector<std::string> old_nodes) {
        world.reset();
        std::filesystem::remove_all(home.path() / "worlds");
        struct old_game final : wh::package {
            old_game(platform& p, const std::vector<std::string>& names) {
                for (const std::string& n : names)
                    p.registry.register_node(":" + n, {.description = "Old node", .paramtype2 = paramtype2::facedir});
            }
        };
        server_options older = options();
        std::erase_if(older.packages, [package](const package_entry& e) { return e.name == package; });
        older.packages.push_back({.name = "old_game", .load = [old_nodes](platform& p, const package_set&) {
                                      return std::unique_ptr<wh::package>(std::make_unique<old_game>(p, old_nodes));
                                  }});
        world = std::make_unique<server>(std::move(older), settings);
        ASSERT_TRUE(world->ok()) << world->error();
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
