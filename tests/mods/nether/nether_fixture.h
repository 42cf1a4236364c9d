#pragma once
// A flat world whose stone reaches down into the realm's heights, with the realm generator
// off: the realm's nodes and effects need only its bounds.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "mods/nether/nether.h"
#include "support/world_fixture.h"

namespace wh::mods::test {

inline constexpr int realm_y = -6000;  // inside the realm with the default bounds

class nether_world : public engine::test::world_fixture {
protected:
    void SetUp() override {
        settings.set("mg_name", "flat");
        settings.set("nether_realm_enabled", "false");
        start();
    }
    platform& p() { return world->api(); }
    nether& pkg() { return *world->packages().find_as<nether>(); }
    const item_def& def(const char* name) { return *p().registry.find(name); }
    std::string at(node_pos pos) { return p().map.node_name(pos); }
    // The box around the position is generated and kept loaded.
    void load(node_pos pos) {
        bool done = false;
        p().map.emerge_area(pos - node_pos{8, 8, 8}, pos + node_pos{8, 8, 8}, [&] { done = true; });
        for (int i = 0; i < 400 && !done; ++i) world->step();
        ASSERT_TRUE(done);
        p().map.keep_loaded(pos - node_pos{8, 8, 8}, pos + node_pos{8, 8, 8}, 1e6);
    }
    int count_in_main(std::string_view name) {
        int n = 0;
        for (const item_stack& s : me().inventory().list("main")) n += s.name == name ? s.count : 0;
        return n;
    }
};

}  // namespace wh::mods::test
