#pragma once
// A flat world with the game's packages and a few small pieces that the tests register on
// the decor core: a two-high fridge, a two-wide desk, beds, banisters, an oven and a chair
// that reacts to a right-click.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/effect_host.h"
#include "engine/core/event_log.h"
#include "engine/core/server.h"
#include "engine/items/interaction.h"
#include "engine/map/world_map.h"
#include "engine/players/player_world.h"
#include "engine/storage/settings_file.h"
#include "mods/hearthware_common/hearthware.h"
#include "mods/packages.h"
#include "support/test_support.h"
#include "support/world_fixture.h"

namespace wh::mods::test {

// Counts the runs of the pieces' own callbacks.
struct decor_calls {
    int unexpanded = 0;
    int chair_clicks = 0;
};

class test_pieces final : public package {
public:
    test_pieces(platform& p, const package_set& loaded, decor_calls& calls);
};

class decor_world : public engine::test::world_fixture {
protected:
    // The game's packages, those of before_decor just before the decor core, and the test pieces last.
    engine::server_options options() override {
        engine::server_options o = world_fixture::options();
        auto decor_core = std::find_if(o.packages.begin(), o.packages.end(),
                                       [](const package_entry& e) { return e.name == "hearthware_common"; });
        o.packages.insert(decor_core, before_decor.begin(), before_decor.end());
        o.packages.push_back({.name = "test_pieces", .load = [this](platform& p, const package_set& loaded) {
                                  return std::unique_ptr<package>(std::make_unique<test_pieces>(p, loaded, calls));
                              }});
        return o;
    }
    void SetUp() override {
        settings.set("mg_name", "flat");
        start();
    }
    // The world, one step on.
    void start() {
        world_fixture::start();
        if (!HasFatalFailure()) world->step();
    }
    void reopen() {
        world.reset();
        start();
    }

    platform& p() { return world->api(); }
    hearthware& decor() { return *world->packages().find_as<hearthware>(); }
    player_ref stranger() { return *world->join("stranger"); }
    const item_def& def(std::string_view name) { return *p().registry.find(name); }
    std::string name_at(node_pos pos) { return p().map.node_name(pos); }
    // Looks along a facedir (0 +z, 1 +x, 2 -z, 3 -x), level.
    void look(int facedir) {
        me().set_look_vertical(0);
        me().set_look_horizontal(-facedir * pi / 2);
    }
    void grant(std::string_view priv) {
        privilege_set privs = p().players.privileges("singleplayer");
        privs.insert(std::string(priv));
        p().players.set_privileges("singleplayer", privs);
    }
    void sneak(bool on) { world->players().set_controls("singleplayer", {.sneak = on}); }
    // Places a stack on the top face of the cell below `at`, as a right-click there does.
    std::optional<item_stack> place(std::string_view item, node_pos at, int count = 1) {
        const item_stack stack(item, count);
        const pointed_thing on_top = pointed_thing::at_node(at.below(), at);
        const item_def& d = def(stack.name);
        if (d.on_place) return d.on_place(stack, me(), on_top);
        return p().actions.item_place(stack, me(), on_top);
    }
    std::vector<std::string> log_lines() { return world->events().take().log; }
    std::vector<std::string> chat_lines() { return world->events().take().chat; }

    decor_calls calls;
    std::vector<package_entry> before_decor;  // packages a test loads just before the decor core
};

}  // namespace wh::mods::test
