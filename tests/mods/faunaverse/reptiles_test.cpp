// The reptiles and amphibians: the cobra's spit, the tortoise that never harms, the carrot eater.
#include <gtest/gtest.h>

#include "mods/faunaverse/fauna_fixture.h"

namespace wh::mods {
namespace {

class Reptiles : public test::fauna_fixture {};

TEST_F(Reptiles, PoisonSpitHitsForTwo) {
    settings.set("enable_damage", "true");
    start();
    me().set_hp(20);
    auto spit = api().objects.add_entity({0, 1.5, 3}, "faunaverse:snakepoison");
    ASSERT_TRUE(spit);
    spit->as<mob_arrow>()->switch_on = true;
    spit->set_velocity({0, 0, -6});
    steps(20);
    EXPECT_EQ(me().hp(), 18);
    EXPECT_FALSE(spit->valid());
}

// A cobra takes no click of any kind; clamydosaurus leather only for a player's kill.
TEST_F(Reptiles, CobrasIgnoreClicksAndLizardsLeaveLeatherToPlayers) {
    start();
    mob& cobra = add("faunaverse:kobra", 3, 0);
    for (const char* held : {"", "mobs:lasso", "mobs:meat_raw 5", "mobs:net"}) {
        const size_t lines = chat_lines().size();
        click(cobra, held);
        EXPECT_EQ(chat_lines().size(), lines) << held;
        EXPECT_FALSE(cobra.tamed);
    }
    int by_player = 0, otherwise = 0;
    for (int i = 0; i < 10; ++i) {
        by_player += items_near(kill(add("faunaverse:clamydosaurus", 4.0 * i, 8), true), "mobs:leather", 1.5);
        otherwise += items_near(kill(add("faunaverse:clamydosaurus", 4.0 * i, 16), false), "mobs:leather", 1.5);
    }
    EXPECT_GT(by_player, 0);
    EXPECT_EQ(otherwise, 0);
}

// A tortoise eats the ripe carrot it stands in, never a lettuce crop, and never harms.
TEST_F(Reptiles, ATortoiseEatsRipeCarrotsAndHarmsNothing) {
    settings.set("enable_damage", "true");
    start();
    api().map.set_node({3, 1, 0}, "farming:carrot_8");
    api().map.set_node({9, 1, 0}, "farming:lettuce_5");
    for (int x : {3, 9}) {
        mob& t = add("faunaverse:tortoise", x, 0);
        t.own.walk_velocity = t.own.run_velocity = 0;
    }
    me().set_hp(20);
    mob& biter = add("faunaverse:tortoise", 0.5, 1);
    biter.attack = me();
    biter.state = mob_state::attack;
    steps(20 * 60);
    EXPECT_EQ(api().map.node_name({3, 1, 0}), "air");
    EXPECT_EQ(api().map.node_name({9, 1, 0}), "farming:lettuce_5");
    EXPECT_EQ(me().hp(), 20);
}

}  // namespace
}  // namespace wh::mods
