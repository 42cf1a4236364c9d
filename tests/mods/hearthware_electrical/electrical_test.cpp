// Switches, outlets and the doorbell. This game has no circuit package, so a right-click
// flips no switch; the flip itself is still there for a package that drives one.
#include "mods/hearthware_electrical/electrical.h"
#include "engine/core/effect_host.h"
#include "engine/core/event_log.h"
#include "engine/core/world_fixture.h"
#include "engine/items/interaction.h"
#include "engine/map/world_map.h"

namespace wh::mods::test {
namespace {

class electrical : public engine::test::world_fixture {
protected:
    const node_pos at{0, 1, 0};
    platform& p() { return world->api(); }
    hearthware_electrical& pkg() { return *world->packages().find_as<hearthware_electrical>(); }
};

TEST_F(electrical, without_a_circuit_package_the_switches_stand_as_placed) {
    for (const char* form : {"hearthware:light_switch_off", "hearthware:light_switch_on"})
        EXPECT_FALSE(p().registry.find(form)->on_rightclick) << form;
    EXPECT_EQ(p().registry.resolve("hearthware:light_switch"), "hearthware:light_switch_on");
}

TEST_F(electrical, a_flip_keeps_the_facing_and_a_protected_switch_stays) {
    p().map.set_node(at, "hearthware:light_switch_off", 3);
    p().map.meta(at).set_string("note", "kept");
    EXPECT_TRUE(pkg().toggle_switch(at, p().map.get_node(at), me()));
    EXPECT_EQ(p().map.node_name(at), "hearthware:light_switch_on");
    EXPECT_EQ(p().map.get_node(at).param2, 3);
    EXPECT_TRUE(pkg().toggle_switch(at, p().map.get_node(at), me()));
    EXPECT_EQ(p().map.node_name(at), "hearthware:light_switch_off");
    EXPECT_EQ(p().map.meta(at).get_string("note"), "kept");

    world->map().add_protected_area(at, at, "someone");
    EXPECT_FALSE(pkg().toggle_switch(at, p().map.get_node(at), me()));
    EXPECT_FALSE(pkg().toggle_switch(at, p().map.get_node(at), player_ref{}));
    EXPECT_EQ(p().map.node_name(at), "hearthware:light_switch_off");
}

TEST_F(electrical, an_on_switch_digs_into_the_off_switch) {
    p().map.set_node(at, "hearthware:light_switch_on");
    EXPECT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("hearthware:light_switch_off")));
    EXPECT_FALSE(me().inventory().contains_item("main", item_stack("hearthware:light_switch_on")));
}

TEST_F(electrical, the_doorbell_rings_once_a_click_for_fifteen_nodes) {
    p().map.set_node(at, "hearthware:doorbell");
    world->events().take();
    const item_def& bell = *p().registry.find("hearthware:doorbell");
    bell.on_rightclick(at, p().map.get_node(at), me(), item_stack{}, pointed_thing::at_node(at, at.above()));
    EXPECT_EQ(world->events().take().sounds, (std::vector<std::string>{"hearthware_doorbell"}));
    ASSERT_EQ(world->effects().sounds().size(), 1u);
    const auto& rung = world->effects().sounds().begin()->second;
    EXPECT_EQ(rung.params.max_hear_distance, 15);
    EXPECT_FALSE(rung.params.loop);
}

}  // namespace
}  // namespace wh::mods::test
