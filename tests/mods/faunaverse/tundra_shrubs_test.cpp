// The tundra shrubs: plants that hang on the ground they stand on and give way to whatever is
// placed into them.
#include <gtest/gtest.h>

#include "mods/faunaverse/fauna_fixture.h"

namespace wh::mods {
namespace {

class TundraShrubs : public test::fauna_fixture {};

TEST_F(TundraShrubs, AShrubFallsWithItsGroundAndGivesWayToANode) {
    start();
    const node_pos ground{2, 0, 2}, at{2, 1, 2};
    api().map.set_node(ground, "default:permafrost");
    api().map.set_node(at, "faunaverse:faunaverse_tundrashrub2");
    me().inventory().set_list("main", {});
    me().set_wielded_item(item_stack("default:pick_steel"));
    EXPECT_TRUE(api().actions.node_dig(ground, api().map.get_node(ground), me()));
    steps(2);
    EXPECT_EQ(api().map.get_node(at).id, content_air);
    const bool dropped = items_near(at.center(), "faunaverse:faunaverse_tundrashrub2", 2) > 0 ||
                         me().inventory().contains_item("main", item_stack("faunaverse:faunaverse_tundrashrub2"));
    EXPECT_TRUE(dropped);

    // Placing into a shrub's space replaces it.
    const node_pos other{4, 1, 2};
    api().map.set_node(other, "faunaverse:faunaverse_tundrashrub5");
    const auto [left, placed] =
        api().actions.item_place_node(item_stack("default:dirt"), me(), pointed_thing::at_node(other, other.above()));
    ASSERT_TRUE(placed);
    EXPECT_EQ(*placed, other);
    EXPECT_EQ(api().registry.name(api().map.get_node(other).id), "default:dirt");
    // It burns in a fire, but is no fuel; dug, it gives itself.
    const item_def* shrub = api().registry.find("faunaverse:faunaverse_tundrashrub1");
    EXPECT_EQ(shrub->group("flammable"), 1);
    EXPECT_EQ(shrub->description, "Tundra Shrub");
    EXPECT_DOUBLE_EQ(craft(craft_method::fuel, {"faunaverse:faunaverse_tundrashrub1"}).time, 0);
    const node_pos standing{6, 1, 2};
    api().map.set_node(standing, "faunaverse:faunaverse_tundrashrub1");
    me().inventory().set_list("main", {});
    me().set_wielded_item({});
    EXPECT_TRUE(api().actions.node_dig(standing, api().map.get_node(standing), me()));
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("faunaverse:faunaverse_tundrashrub1")));
}

}  // namespace
}  // namespace wh::mods
