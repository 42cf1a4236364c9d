// The fliers: aloft without gravity, the puffin's two media, the hunters and the bat's leather.
#include <gtest/gtest.h>

#include "mods/faunaverse/fauna_fixture.h"

namespace wh::mods {
namespace {

class Fliers : public test::fauna_fixture {};

// A standing bat keeps its height in open air; a parrot on the ground glides only when it falls.
TEST_F(Fliers, ABatStaysAloftWhileItStands) {
    start();
    auto o = api().objects.add_entity({3, 6, 0}, "faunaverse:bat");
    ASSERT_TRUE(o);
    mob& bat = *as_mob(*o);
    bat.own.walk_velocity = bat.own.run_velocity = 0;
    steps(20 * 3);
    EXPECT_GT(o->pos()->y, 4.0);
}

// Still water is the puffin's medium: it takes no harm there, while a bat under water drowns.
TEST_F(Fliers, APuffinDivesUnharmedABatDoesNot) {
    settings.set("enable_damage", "true");
    start();
    for (int x = -2; x <= 12; ++x)
        for (int z = -2; z <= 2; ++z)
            for (int y = -3; y <= 0; ++y) api().map.set_node({x, y, z}, "default:water_source");
    auto puffin = api().objects.add_entity({0, -1.5, 0}, "faunaverse:puffin");
    auto bat = api().objects.add_entity({10, -1.5, 0}, "faunaverse:bat");
    ASSERT_TRUE(puffin && bat);
    const double puffin_health = as_mob(*puffin)->health, bat_health = as_mob(*bat)->health;
    steps(20 * 4);
    EXPECT_DOUBLE_EQ(as_mob(*puffin)->health, puffin_health);
    ASSERT_TRUE(bat->valid());
    EXPECT_LT(as_mob(*bat)->health, bat_health);
}

// Only a player's kill gives the bat's leather; the hunters are gone in a peaceful world.
TEST_F(Fliers, BatLeatherForPlayersAndNoHuntersInAPeacefulWorld) {
    start();
    int by_player = 0, by_heat = 0;
    for (int i = 0; i < 10; ++i) {
        by_player += items_near(kill(add("faunaverse:bat", 4.0 * i), true), "mobs:leather", 1.5);
        by_heat += items_near(kill(add("faunaverse:bat", 4.0 * i, 12), false, true), "mobs:leather", 1.5);
    }
    EXPECT_GT(by_player, 0);
    EXPECT_EQ(by_heat, 0);

    settings.set("only_peaceful_mobs", "true");
    reopen();
    for (const char* name : {"faunaverse:owl", "faunaverse:mosquito", "faunaverse:stellerseagle"})
        api().objects.add_entity({3, 3, 0}, name);
    api().objects.add_entity({6, 3, 0}, "faunaverse:puffin");
    steps(2);
    EXPECT_EQ(count_of("faunaverse:owl") + count_of("faunaverse:mosquito") + count_of("faunaverse:stellerseagle"), 0);
    EXPECT_EQ(count_of("faunaverse:puffin"), 1);
}

// Dragonflies come out over lily ponds by day only.
TEST_F(Fliers, DragonfliesAppearByLiliesByDay) {
    settings.set("mobs_spawn", "true");
    start();
    for (int x = 10; x <= 16; ++x)
        for (int z = 10; z <= 16; ++z) api().map.set_node({x, 0, z}, "default:water_source");
    api().map.set_node({13, 1, 13}, "flowers:waterlily_waving");
    api().clock.set_time_of_day(0.0);
    steps(20 * 35);
    EXPECT_EQ(count_of("faunaverse:dragonfly"), 0);
    api().clock.set_time_of_day(0.5);
    for (int i = 0; i < 20 * 35 && count_of("faunaverse:dragonfly") == 0; ++i) world->step();
    EXPECT_GT(count_of("faunaverse:dragonfly"), 0);
}

}  // namespace
}  // namespace wh::mods
