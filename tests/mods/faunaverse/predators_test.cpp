// The predators: whom they take for prey, the monkey's dung, and what they leave.
#include <gtest/gtest.h>

#include <algorithm>

#include "mods/faunaverse/fauna_fixture.h"

namespace wh::mods {
namespace {

class Predators : public test::fauna_fixture {};

// A bear takes the nearer animal before a player, and never another bear; a fox picks no fight.
TEST_F(Predators, ABearHuntsTheNearestAnimalAndAFoxNothing) {
    settings.set("enable_damage", "true");
    start();
    me().set_pos({0, 1, 0});
    mob& bear = add("faunaverse:bear", 6, 0);
    bear.own.walk_velocity = 0;
    mob& prey = add("faunaverse:gnu", 9, 0);
    prey.own.walk_velocity = prey.own.run_velocity = 0;
    add("faunaverse:bear", 6, 3);
    mob& fox = add("faunaverse:fox", -6, 0);
    steps(20 * 4);
    EXPECT_EQ(bear.state, mob_state::attack);
    ASSERT_TRUE(bear.attack.valid());
    EXPECT_TRUE(bear.attack.entity_name() == "faunaverse:gnu");
    EXPECT_NE(fox.state, mob_state::attack);
}

// Dung hits a player for 13 and ends at a wall, leaving nothing.
TEST_F(Predators, DungHitsForThirteenAndEndsAtAWall) {
    settings.set("enable_damage", "true");
    start();
    me().set_hp(20);
    auto ball = api().objects.add_entity({0, 1.5, 3}, "faunaverse:pooball");
    ASSERT_TRUE(ball);
    ball->as<mob_arrow>()->switch_on = true;
    ball->set_velocity({0, 0, -12});
    steps(10);
    EXPECT_EQ(me().hp(), 7);
    EXPECT_FALSE(ball->valid());
    api().map.set_node({20, 1, -3}, "default:stone");
    auto into_wall = api().objects.add_entity({20, 1.2, 0}, "faunaverse:pooball");
    into_wall->as<mob_arrow>()->switch_on = true;
    into_wall->set_velocity({0, 0, -12});
    steps(10);
    EXPECT_FALSE(into_wall->valid());
    EXPECT_EQ(items_near({20, 1, -2}, "faunaverse:pooball"), 0);
}

// A fox leaves leather only now and then; a panda gives its leather only to a player.
TEST_F(Predators, FoxAndPandaDrops) {
    start();
    int leather = 0, by_heat = 0;
    for (int i = 0; i < 70; ++i) leather += items_near(kill(add("faunaverse:fox", 3.0 * i), true), "mobs:leather", 1.2);
    EXPECT_NEAR(leather, 10, 8);
    for (int i = 0; i < 10; ++i)
        by_heat += items_near(kill(add("faunaverse:panda", 4.0 * i, 20), false), "mobs:leather", 1.5);
    EXPECT_EQ(by_heat, 0);
}

// Of many wolves, about four in six wear the plain grey skin.
TEST_F(Predators, MostWolvesAreGrey) {
    start();
    int grey = 0;
    const int wolves = 300;
    for (int i = 0; i < wolves; ++i) {
        mob& wolf = add("faunaverse:wolf", 3, 0);
        grey += wolf.base_texture == std::vector<std::string>{"texturewolf.png"};
        wolf.self.remove();
        if (i % 50 == 0) steps(1);
    }
    EXPECT_NEAR(grey, wolves * 4 / 6, wolves * 0.1);
}

// Prey runs from wolves, pandas and stingrays, except the vulture, whose list stops at the
// players; all three run from the wolverine.
TEST_F(Predators, WhoRunsFromWolves) {
    start();
    auto flees = [this](std::string_view prey, std::string_view from) {
        const auto& list = fw().type_of(prey)->def.runaway_from;
        return std::find(list.begin(), list.end(), from) != list.end();
    };
    for (std::string_view prey : {"faunaverse:trout", "faunaverse:zebra", "faunaverse:vulture"}) {
        const bool vulture = prey == "faunaverse:vulture";
        for (std::string_view hunter : {"faunaverse:wolf", "faunaverse:panda", "faunaverse:stingray"})
            EXPECT_EQ(flees(prey, hunter), !vulture) << prey << " " << hunter;
        EXPECT_TRUE(flees(prey, "faunaverse:volverine")) << prey;
        EXPECT_TRUE(flees(prey, "player")) << prey;
    }
}

}  // namespace
}  // namespace wh::mods
