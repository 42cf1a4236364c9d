#pragma once
// A flat world with the game's packages, the creature packs among them, started by each test
// once it has laid out what it needs (settings, a pack's spawn file).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/chat_host.h"
#include "engine/core/server.h"
#include "engine/storage/settings_file.h"
#include "mods/mobs/mobs.h"
#include "mods/packages.h"
#include "support/test_support.h"
#include "support/world_fixture.h"

namespace wh::mods::test {

class pack_fixture : public engine::test::world_fixture {
protected:
    // The world starts once a test has laid out what it needs.
    void SetUp() override { settings.set("mg_name", "flat"); }
    // The world, one step on.
    void start() {
        world_fixture::start();
        if (!HasFatalFailure()) world->step();
    }
    void reopen() {
        world.reset();
        start();
    }
    // A file in a package's writable folder, as a user would put it there.
    void write_package_file(std::string_view package, std::string_view name, std::string_view text) {
        const auto dir = home.path() / "packages" / std::string(package);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / std::string(name)) << text;
    }

    mobs& fw() { return *world->packages().find_as<mobs>(); }

    // A creature standing on the flat ground at (x, z).
    mob& add(std::string_view name, double x = 3, double z = 0, std::string_view data = {}) {
        auto o = api().objects.add_entity({x, 1, z}, name, data);
        EXPECT_TRUE(o.has_value()) << name;
        mob* m = o ? as_mob(*o) : nullptr;
        EXPECT_NE(m, nullptr) << name;
        return *m;
    }
    // Tamed and owned by the player, as eight feeds leave it.
    mob& add_tamed(std::string_view name, double x = 3, double z = 0) {
        mob& m = add(name, x, z);
        m.tamed = true;
        m.owner = "singleplayer";
        return m;
    }
    void click(mob& m, std::string_view wielded) {
        me().set_wielded_item(item_stack::parse(wielded).value_or(item_stack{}));
        m.self.right_click(me());
    }
    std::vector<std::string> chat_lines() {
        std::vector<std::string> out;
        if (auto* r = world->chat().recent("singleplayer")) out.assign(r->begin(), r->end());
        return out;
    }
    bool chat_has(std::string_view line) {
        for (const auto& l : chat_lines())
            if (l == line) return true;
        return false;
    }
    // Dropped items of that name near a point.
    int items_near(vec3 at, std::string_view item, double radius = 3) {
        int n = 0;
        for (const object_ref& o : api().objects.objects_inside_radius(at, radius))
            if (auto s = o.item(); s && s->name == item) n += s->count;
        return n;
    }
    int count_of(std::string_view entity) {
        int n = 0;
        for (const object_ref& o : api().objects.all_entities())
            if (o.valid() && o.entity_name() == entity) ++n;
        return n;
    }
};

}  // namespace wh::mods::test
