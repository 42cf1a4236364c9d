// A pane stands flat until it joins neighbours on two axes, and goes back when they go.
#include <gtest/gtest.h>

#include "engine/map/node_shape.h"
#include "support/world_fixture.h"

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

// Joined panes, bars and walls meet a flat pane at its edges, never at its face: a flat pane
// turned a quarter has its edges on the other axis.
TEST_F(pane_world, a_flat_pane_is_joined_at_its_edges_only) {
    platform& p = world->api();
    const content_id id = p.registry.id("xpanes:pane_flat");
    const item_def& flat = p.registry.def(id);
    struct row {
        std::uint8_t facedir;
        node_pos dir;  // from the joining node towards the flat pane
        bool joins;
    };
    const row rows[] = {
        {0, {1, 0, 0}, true},  {0, {-1, 0, 0}, true}, {0, {0, 0, 1}, false}, {0, {0, 0, -1}, false},
        {1, {1, 0, 0}, false}, {1, {0, 0, 1}, true},  {1, {0, 0, -1}, true}, {0, {0, 1, 0}, false},
    };
    for (const row& r : rows)
        EXPECT_EQ(engine::joinable_from(flat, node{id, 0, r.facedir}, r.dir), r.joins)
            << "facedir " << int(r.facedir) << ", from " << r.dir.x << "," << r.dir.y << "," << r.dir.z;
    // A joined pane has no such sides: it is joined from everywhere.
    const content_id joined = p.registry.id("xpanes:pane");
    EXPECT_TRUE(engine::joinable_from(p.registry.def(joined), node{joined}, {0, 0, 1}));
}

}  // namespace
}  // namespace wh::base
