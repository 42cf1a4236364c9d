// Doors open and close by a click or through the door object; a steel door only for its owner.
#include <gtest/gtest.h>

#include "base/doors/doors_package.h"
#include "support/world_fixture.h"

namespace wh::base {
namespace {

using door_world = engine::test::world_fixture;

// This is a node of the ground, so a door placed on it has its lower half at y = 1 and its upper
// half at y = 2.
constexpr node_pos floor_cell{2, 0, 2};

TEST_F(door_world, a_placed_door_fills_two_cells_and_opens_and_closes) {
    platform& p = world->api();
    auto& doors = *world->packages().find_as<doors_package>();
    const item_def& item = *p.registry.find("doors:door_wood");
    // The pointed thing names the ground node first and the free cell above it second; the door
    // goes into the second.
    item.on_place(item_stack("doors:door_wood"), me(), pointed_thing::at_node(floor_cell, floor_cell.above()));
    const node_pos door = floor_cell.above();
    ASSERT_EQ(p.map.node_name(door), "doors:door_wood_a");
    EXPECT_EQ(p.map.node_name(door.above()), "doors:hidden");

    // The object is kept through opening and closing although the node's name changes under it, so
    // is_open has to follow the node.
    std::optional<door_object> obj = doors.get(door);
    ASSERT_TRUE(obj);
    EXPECT_FALSE(obj->is_open());
    EXPECT_TRUE(obj->open(me()));
    EXPECT_TRUE(obj->is_open());
    // For this door the suffix _a is shut and _c is open. The hidden node above isn't part of the
    // change.
    EXPECT_EQ(p.map.node_name(door), "doors:door_wood_c");
    EXPECT_TRUE(obj->open(me())) << "opening an open door changes nothing";
    EXPECT_EQ(p.map.node_name(door), "doors:door_wood_c");
    EXPECT_TRUE(obj->close(me()));
    EXPECT_EQ(p.map.node_name(door), "doors:door_wood_a");

    p.map.remove_node(door);
    EXPECT_EQ(p.map.node_name(door.above()), "air") << "the hidden half goes with the door";
    // With its node gone there is no door at the position, and get returns an empty optional.
    EXPECT_FALSE(doors.get(door));
}

TEST_F(door_world, a_steel_door_opens_only_for_its_owner) {
    platform& p = world->api();
    auto& doors = *world->packages().find_as<doors_package>();
    const item_def& item = *p.registry.find("doors:door_steel");
    // Placing through on_place as this player is what makes the player the owner.
    item.on_place(item_stack("doors:door_steel"), me(), pointed_thing::at_node(floor_cell, floor_cell.above()));
    const node_pos door = floor_cell.above();
    const std::optional<player_ref> stranger = world->join("stranger");
    ASSERT_TRUE(stranger);
    // A refused open returns false and must leave the door shut, which the next line checks.
    EXPECT_FALSE(doors.get(door)->open(*stranger));
    EXPECT_FALSE(doors.get(door)->is_open());
    EXPECT_TRUE(doors.get(door)->open(me()));
}

TEST_F(door_world, gates_and_trapdoors_swing_on_a_click) {
    platform& p = world->api();
    struct swing {
        const char* shut;
        const char* open;
    };
    const swing table[] = {{"doors:gate_aspen_wood_closed", "doors:gate_aspen_wood_open"},
                           {"doors:trapdoor", "doors:trapdoor_open"}};
    for (const swing& s : table) {
        const node_pos at = floor_cell.above();
        // Both kinds use the same cell, the second replacing the first. The facing of 1 is chosen
        // so that a swing that reset it to 0 would be noticed.
        p.map.set_node(at, s.shut, 1);
        // The node is read again at each click, so the second click goes to the handler of the
        // open node and not of the shut one.
        auto click = [&] {
            const node n = p.map.get_node(at);
            p.registry.def(n.id).on_rightclick(at, n, me(), item_stack{}, pointed_thing::at_node(at, at.above()));
        };
        click();
        EXPECT_EQ(p.map.node_name(at), s.open);
        EXPECT_EQ(p.map.get_node(at).param2, 1) << "keeps its facing";
        click();
        EXPECT_EQ(p.map.node_name(at), s.shut);
    }
}

}  // namespace
}  // namespace wh::base
