// One turn of the screwdriver, for each kind of facing, keeping the colour bits.
#include <gtest/gtest.h>

#include "base/screwdriver/screwdriver_package.h"
#include "support/world_fixture.h"

namespace wh::base {
namespace {

TEST(screwdriver_turn, each_facing_turns_and_keeps_its_colour) {
    // An empty result means that a node of this kind can't be turned at all.
    struct turn_case {
        paramtype2 kind;
        int from;
        rotate_mode mode;
        std::optional<int> to;
    };
    // A facedir value is four times the axis plus the turn. A face turn runs through the four
    // turns, so 3 goes back to 0. An axis turn adds four and wraps after axis 5, so 21, axis 5
    // with turn 1, becomes 1. Colour sits in the bits above and stays: 0xE2 becomes 0xE3.
    const turn_case table[] = {
        {paramtype2::facedir, 0, rotate_mode::face, 1},
        {paramtype2::facedir, 3, rotate_mode::face, 0},
        {paramtype2::facedir, 1, rotate_mode::axis, 5},
        {paramtype2::facedir, 21, rotate_mode::axis, 1},
        {paramtype2::colorfacedir, 0xE0 | 2, rotate_mode::face, 0xE0 | 3},
        {paramtype2::wallmounted, 2, rotate_mode::face, 5},
        {paramtype2::colorwallmounted, 0x28 | 1, rotate_mode::axis, 0x28 | 2},
        {paramtype2::none, 0, rotate_mode::face, std::nullopt},
    };
    for (const turn_case& c : table) {
        // Only the kind of facing is set, as the turn is worked out from that, the old value and
        // the mode, with no world needed.
        item_def def;
        def.paramtype2 = c.kind;
        EXPECT_EQ(screwdriver_package::turned(def, c.from, c.mode), c.to) << int(c.kind) << " from " << c.from;
    }
}

using screwdriver_world = engine::test::world_fixture;

TEST_F(screwdriver_world, a_node_may_refuse_to_be_turned) {
    platform& p = world->api();
    const node_pos at{2, 1, 2};
    p.map.set_node(at, "default:chest", 0);
    const item_def& tool = *p.registry.find("screwdriver:screwdriver");
    const std::optional<item_stack> used =
        tool.on_use(item_stack("screwdriver:screwdriver"), me(), pointed_thing::at_node(at, at.above()));
    // One use has turned the chest from 0 to 1.
    EXPECT_EQ(p.map.get_node(at).param2, 1);
    ASSERT_TRUE(used);
    EXPECT_GT(used->wear, 0);

    // The chest's definition is changed after the first turn, so the same click is seen both with
    // and without the refusal.
    p.registry.override_item("default:chest", [](item_def& d) { d.on_rotate = screwdriver_package::disallow; });
    tool.on_use(item_stack("screwdriver:screwdriver"), me(), pointed_thing::at_node(at, at.above()));
    // Still 1; a second turn would have made it 2.
    EXPECT_EQ(p.map.get_node(at).param2, 1);
}

}  // namespace
}  // namespace wh::base
