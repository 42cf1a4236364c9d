// Re-meshed furnishings: the new look and the added digging values, while a door still opens
// and drops as the doors package makes it.
#include "engine/map/world_map.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Checks registered meshes, images and groups, then takes one wooden door through placing, opening
// and digging in a single cell, where each step works on the node the step before it left.
class extras : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
};

TEST_F(extras, furnishings_take_their_meshes_and_a_door_still_opens) {
    const item_def& shelf = *p().registry.find("default:bookshelf");
    EXPECT_EQ(shelf.mesh, "hearthware_3d_bookshelf.obj");
    EXPECT_EQ(shelf.paramtype2, paramtype2::facedir);
    EXPECT_EQ(p().registry.find("vessels:glass_bottle")->inventory_image, "hearthware_3d_vessels_glass_bottle_inv.png");
    const item_def& trapdoor = *p().registry.find("doors:trapdoor_open");
    EXPECT_EQ(trapdoor.mesh, "hearthware_3d_trapdoor_open.obj");
    EXPECT_EQ(trapdoor.groups.at("handy"), 1);

    const node_pos at{0, 1, 0};
    p().registry.find("doors:door_wood")
        ->on_place(item_stack("doors:door_wood"), me(), pointed_thing::at_node(at.below(), at));
    ASSERT_EQ(p().map.node_name(at), "doors:door_wood_a");
    EXPECT_EQ(p().registry.find("doors:door_wood_a")->mesh, "hearthware_3d_door_wood_a.obj");
    // This copy is taken before the click, because the cell holds a changed node afterwards. The
    // later comparison only asks that the node differs, so it does not depend on the opened door's
    // name.
    const node closed = p().map.get_node(at);
    p().registry.def(closed.id).on_rightclick(at, closed, me(), item_stack{}, pointed_thing::at_node(at, at.above()));
    EXPECT_NE(p().map.get_node(at), closed);
    me().set_wielded_item(item_stack("default:axe_steel"));
    // The node is read again here since the click has changed it, and `closed` would describe a
    // door that no longer stands there.
    ASSERT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("doors:door_wood")));
}

}  // namespace
}  // namespace wh::mods::test
