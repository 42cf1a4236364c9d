/*
 * Checks planting by letting the player place a held seed against a chosen face of a node, the way
 * a click would. The tests look at both ends of the action: the node that stands above the soil
 * afterwards, and what is left in the hand or the inventory, including the refill that comes a
 * moment later.
 */
#include <gtest/gtest.h>

#include "mods/farming/farming_fixture.h"

namespace wh::mods::test {
namespace {

class Planting : public farming_world {
protected:
    void plant_at(node_pos under, node_pos above) {
        world->actions().place_wielded(me(), pointed_thing::at_node(under, above));
    }
    inventory_ref inv() { return me().inventory(); }
};

TEST_F(Planting, SeedsGoOnlyOnTheTopOfFreeTilledSoil) {
    set({10, 0, 10}, "farming:soil");
    set({12, 0, 10}, "farming:soil_wet");
    set({14, 0, 10}, "farming:soil");
    set({14, 1, 10}, "farmtest:rye_2");
    set({16, 0, 10}, "farming:soil");
    set({16, 1, 10}, "farmtest:seed_rye");
    me().set_wielded_item(item_stack("farmtest:seed_rye", 10));
    struct row {
        node_pos under, above;
        const char* planted;  // what stands above afterwards
    };
    for (auto [under, above, planted] : {
             // The rows share one world and run in order, so the side face of the soil at x = 10
             // is tried while its top is still free.
             row{{8, 0, 10}, {8, 1, 10}, "air"},                        // untilled dirt
             row{{10, 0, 10}, {10, 0, 11}, "default:dirt_with_grass"},  // the side face
             row{{14, 0, 10}, {14, 1, 10}, "farmtest:rye_2"},           // a crop stands there
             row{{16, 0, 10}, {16, 1, 10}, "farmtest:seed_rye"},        // a seed is not replaceable
             row{{10, 0, 10}, {10, 1, 10}, "farmtest:seed_rye"},
             row{{12, 0, 10}, {12, 1, 10}, "farmtest:seed_rye"},
         }) {
        plant_at(under, above);
        EXPECT_EQ(at(above), planted) << above.x;
    }
    // At x = 16 a seed stands there before and after, so the node name can't show whether another
    // was planted. The count does: 10 less the two that took, at x = 10 and x = 12, is 8.
    EXPECT_EQ(me().wielded_item().count, 8);
    EXPECT_EQ(map().node_name({10, 1, 10}), "farmtest:seed_rye");
    EXPECT_EQ(map().get_node({10, 1, 10}).param2, 1);  // lies on the floor
}

TEST_F(Planting, TheLastSeedOfAStackIsReplacedFromAnotherSlot) {
    set({10, 0, 10}, "farming:soil");
    inv().set_stack("main", 2, item_stack("farmtest:seed_rye", 1));
    inv().set_stack("main", 6, item_stack("farmtest:seed_rye", 5));
    // The wield index counts from 1 and inventory slots from 0, so index 3 is the hand on slot 2.
    me().set_wield_index(3);
    plant_at({10, 0, 10}, {10, 1, 10});
    EXPECT_EQ(at({10, 1, 10}), "farmtest:seed_rye");
    EXPECT_TRUE(inv().stack("main", 2).empty());
    // The refill does not happen within the placing itself: the slot is empty first, and time has
    // to run before the whole stack of five moves over from slot 6.
    run(0.3);
    EXPECT_EQ(inv().stack("main", 2), item_stack("farmtest:seed_rye", 5));
    EXPECT_TRUE(inv().stack("main", 6).empty());
}

TEST_F(Planting, ACreativePlayerKeepsTheSeed) {
    set({10, 0, 10}, "farming:soil");
    world->api().players.set_privileges("singleplayer", {"creative", "interact"});
    me().set_wielded_item(item_stack("farmtest:seed_rye", 1));
    plant_at({10, 0, 10}, {10, 1, 10});
    EXPECT_EQ(at({10, 1, 10}), "farmtest:seed_rye");
    EXPECT_EQ(me().wielded_item(), item_stack("farmtest:seed_rye", 1));
}

TEST_F(Planting, NoSeedOnLandProtectedAgainstThePlayer) {
    set({10, 0, 10}, "farming:soil");
    // A check that answers true for every position and player makes the whole world protected. The
    // refusal must also leave the three seeds uncounted.
    map().register_protection_check([](node_pos, std::string_view) { return std::optional<bool>(true); });
    me().set_wielded_item(item_stack("farmtest:seed_rye", 3));
    plant_at({10, 0, 10}, {10, 1, 10});
    EXPECT_EQ(at({10, 1, 10}), "air");
    EXPECT_EQ(me().wielded_item().count, 3);
}

}  // namespace
}  // namespace wh::mods::test
