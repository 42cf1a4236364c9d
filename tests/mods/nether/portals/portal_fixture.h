#pragma once
// A flat world with the realm on: the surface at y = 0, the realm's caverns thousands of nodes
// down, and the player who builds doorways, strikes them and stands in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/event_log.h"
#include "mods/nether/nether.h"
#include "mods/nether/portals/portal_framework.h"
#include "support/world_fixture.h"

namespace wh::mods::test {

class portal_world : public engine::test::world_fixture {
protected:
    void SetUp() override {
        settings.set("mg_name", "flat");
        start();
    }
    platform& p() { return world->api(); }
    nether& pkg() { return *world->packages().find_as<nether>(); }
    portal_framework& portals() { return pkg().portals(); }
    const portaldef& nether_portal() { return *portals().registered("nether_portal"); }
    std::string at(node_pos pos) { return p().map.node_name(pos); }
    std::string key(node_pos pos, std::string_view k) { return p().map.meta(pos).get_string(k); }

    // The box around the position is generated and kept loaded.
    void load(node_pos pos, int reach = 8) {
        bool done = false;
        const node_pos r{reach, reach, reach};
        p().map.emerge_area(pos - r, pos + r, [&] { done = true; });
        for (int i = 0; i < 600 && !done; ++i) world->step();
        ASSERT_TRUE(done);
        p().map.keep_loaded(pos - r, pos + r, 1e6);
    }
    // A frame of the type with air in its opening.
    void build_frame(const portaldef& def, node_pos anchor, orientation o) {
        for (node_pos n : def.shape->frame_nodes(anchor, o)) p().map.set_node(n, def.frame_node_name);
        for (node_pos n : def.shape->wormhole_nodes(anchor, o)) p().map.set_node(n, "air");
    }
    void build_doorway(node_pos anchor, orientation o = orientation::deg0) { build_frame(nether_portal(), anchor, o); }
    // A right-click on the node with fragments in hand; true when one was used.
    bool strike(node_pos pos, int fragments = 5) {
        me().set_wielded_item(item_stack("default:mese_crystal_fragment", fragments));
        const item_def* fragment = p().registry.find("default:mese_crystal_fragment");
        const auto left = fragment->on_place(me().wielded_item(), me(), pointed_thing::at_node(pos, pos.above()));
        if (left) me().set_wielded_item(*left);
        return me().wielded_item().count < fragments;
    }
    // The player stands on the threshold, half a node east of the wormhole node's centre.
    void stand_in(node_pos wormhole) {
        me().set_pos({wormhole.x + 0.5, wormhole.y - 0.5, double(wormhole.z)});
        me().set_look_horizontal(0);
    }
    // Steps until the player's y passes the height, at most the seconds given; true when it did.
    bool wait_until_below(double y, double seconds, bool below = true) {
        for (int i = 0; i < int(seconds / 0.05); ++i) {
            world->step();
            if ((me().pos_or({}).y < y) == below) return true;
        }
        return false;
    }
    engine::event_log::batch events() { return world->events().take(); }
    static bool has(const std::vector<std::string>& lines, std::string_view text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    }
    std::string index_value(node_pos anchor, std::string_view type = "nether_portal") {
        return p().packages.storage("nether").get_string(pos_text(anchor) + " is " + std::string(type));
    }
};

}  // namespace wh::mods::test
