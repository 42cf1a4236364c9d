#pragma once
// A flat world with the game's packages and a small test pack of creature types loaded right
// after them, each test adding the types it needs before the world starts.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/chat_host.h"
#include "engine/core/screen_host.h"
#include "engine/core/server.h"
#include "engine/storage/settings_file.h"
#include "mods/mobs/mobs.h"
#include "mods/packages.h"
#include "support/test_support.h"
#include "support/world_fixture.h"

namespace wh::mods::test {

class mobs_fixture : public engine::test::world_fixture {
protected:
    // The types of the test pack, registered while it loads; tests may add or change rows
    // before start().
    std::map<std::string, mob_def> types = {
        {"test:cow",
         {.type = mob_kind::animal,
          .hp_min = 10,
          .hp_max = 10,
          .collisionbox = box6(-0.4, -0.5, -0.4, 0.4, 0.5, 0.4),
          .walk_chance = 0,
          .randomly_turn = false,
          .follow = {"default:grass_1"}}},
        {"test:zombie",
         {.type = mob_kind::monster,
          .hp_min = 20,
          .hp_max = 20,
          .walk_chance = 0,
          .randomly_turn = false,
          .attack_type = attack_kind::dogfight,
          .damage = 2}},
    };
    std::function<void(mobs&)> extra;

    // The world starts when a test has set up its types.
    void SetUp() override {
        settings.set("mg_name", "flat");
        settings.set("enable_damage", "true");
    }
    engine::server_options options() override {
        engine::server_options o = world_fixture::options();
        o.packages.push_back({.name = "test", .load = [this](platform&, const package_set& loaded) {
                                  auto* fw = loaded.find_as<mobs>();
                                  for (auto& [name, def] : types) {
                                      fw->register_mob(name, def);
                                      fw->register_egg(name, "Test", "default_dirt.png");
                                  }
                                  if (extra) extra(*fw);
                                  return std::make_unique<package>();
                              }});
        return o;
    }
    mobs& fw() { return *world->packages().find_as<mobs>(); }
    // A creature standing on the flat ground at (x, z).
    mob& add(std::string_view name, double x = 3, double z = 0, std::string_view data = {}) {
        auto o = api().objects.add_entity({x, 1, z}, name, data);
        EXPECT_TRUE(o.has_value());
        mob* m = o ? as_mob(*o) : nullptr;
        EXPECT_NE(m, nullptr);
        return *m;
    }
    std::vector<std::string> chat_lines() {
        std::vector<std::string> out;
        if (auto* r = world->chat().recent("singleplayer")) out.assign(r->begin(), r->end());
        return out;
    }
};

}  // namespace wh::mods::test
