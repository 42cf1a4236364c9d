// A pane stands flat until it joins neighbours on two axes, and goes back when they go.
#include <gtest/gtest.h>

#include "engine/core/world_fixture.h"

namespace wh::base {
namespace {

using pane_world = engine::test::world_fixture;

TEST_F(pane_world, panes_take_the_form_their_neighbours_call_for) {
    platform& p = world->api();
    const node_pos pane{3, 1, 3};
    p.map.set_node(pane, "xpanes:pane_flat");
    EXPECT_EQ(p.map.node_name(pane), "xpanes:pane_flat");

    p.map.set_node(pane + node_pos{1, 0, 0}, "xpanes:pane_flat");
    EXPECT_EQ(p.map.node_name(pane), "xpanes:pane_flat") << "a straight run stays flat";
    p.map.set_node(pane + node_pos{0, 0, 1}, "xpanes:pane_flat");
    EXPECT_EQ(p.map.node_name(pane), "xpanes:pane") << "a corner joins";
    EXPECT_EQ(p.registry.def(p.map.get_node(pane).id).drop.index(), 1u);

    // Digging the corner's neighbour lets it lie flat again.
    ASSERT_TRUE(p.actions.dig(pane + node_pos{0, 0, 1}, me()));
    EXPECT_EQ(p.map.node_name(pane), "xpanes:pane_flat");
}

}  // namespace
}  // namespace wh::base
