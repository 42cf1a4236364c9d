// The village spawn rules: a dweller comes to a floor of its rule that touches its anchor node,
// and to no other floor.
#include <gtest/gtest.h>

#include "mods/settlerkin/settlerkin_fixture.h"

namespace wh::mods {
namespace {

class VillageSpawning : public test::settlerkin_fixture {
protected:
    void SetUp() override {
        settlerkin_fixture::SetUp();
        settings.set("mobs_spawn", "true");
        settings.set("spawn_mobs", "false");
        settings.set("time_speed", "0");
        start();
        api().clock.set_time_of_day(0.5);
    }
};

TEST_F(VillageSpawning, ADwellerComesOnlyToAFloorOfItsRuleThatTouchesItsAnchor) {
    struct spawn_case {
        std::string_view creature, floor, anchor;
        int anchor_dx;  // how far along x from the floor the anchor stands, a node up
        bool comes;
        int y = 10;  // of the floor
    };
    // Up in the air, beyond the no-spawn range of the player, so that the flat world's grass is
    // no floor of theirs.
    const spawn_case cases[] = {
        {"settlerkin:grasslandmale", "default:cobble", "settlerkin:grasslandbarrel", 1, true},
        {"settlerkin:grasslandcow", "default:cobble", "settlerkin:cowdropping", 1, false},
        {"settlerkin:desertslavetrader", "wool:red", "settlerkin:desertcage", 1, true},
        {"settlerkin:desertslavetrader", "default:desert_sand", "settlerkin:desertcage", 2, false},
        {"settlerkin:cannibalmurderer", "default:junglewood", "settlerkin:driedpeople", 1, true},
        {"settlerkin:cannibalchild", "default:junglewood", "settlerkin:driedpeople", 1, false, 40},  // above 40
        {"settlerkin:lakevillagerfisher", "default:pine_wood", "settlerkin:fishtrap", 1, true},
        {"settlerkin:savannadoctor", "default:clay", "settlerkin:savannavshrine", 1, true},
    };
    int x = -40;
    for (const spawn_case& c : cases) {
        x += 10;
        api().map.set_node({x, c.y, 20}, {std::string(c.floor)});
        api().map.set_node({x + c.anchor_dx, c.y + 1, 20}, {std::string(c.anchor)});
    }
    // Five minutes: five tries of each rule, the cannibals' at one in two.
    for (int i = 0; i < 20 * 300; ++i) world->step();
    x = -40;
    for (const spawn_case& c : cases) {
        x += 10;
        SCOPED_TRACE(std::string(c.creature) + " on " + std::string(c.floor));
        int near = 0;
        for (mob* m : creatures(c.creature))
            if (distance(*m->pos(), vec3{double(x), c.y + 1.5, 20}) < 4) ++near;
        EXPECT_EQ(near > 0, c.comes);
    }
}

// He keeps to the fish trap, and walks off a lone deck towards one, so he is looked for anywhere.
TEST_F(VillageSpawning, TheMaleLakeVillagerComesBesideTheHangingFishNotTheFishTrap) {
    api().map.set_node({30, 10, 20}, {"default:pine_wood"});
    api().map.set_node({31, 11, 20}, {"settlerkin:fishtrap"});
    for (int i = 0; i < 20 * 300; ++i) world->step();
    EXPECT_TRUE(creatures("settlerkin:lakevillagermale").empty());

    api().map.set_node({-30, 10, 20}, {"default:pine_wood"});
    api().map.set_node({-31, 11, 20}, {"settlerkin:hangingfish"});
    for (int i = 0; i < 20 * 300; ++i) world->step();
    EXPECT_EQ(creatures("settlerkin:lakevillagermale").size(), 1u);
}

}  // namespace
}  // namespace wh::mods
