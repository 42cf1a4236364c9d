/*
 * Checks how skeletons burn in daylight, which spawn rules and log line the pack adds, and how its
 * arrow flies. Settings are read as the world starts, so each test sets its own first and then
 * calls start() itself.
 */
#include <gtest/gtest.h>

#include "engine/core/event_log.h"
#include "mods/mobs_animal/pack_fixture.h"
#include "mods/mobs_skeletons/skeletons.h"

namespace wh::mods {
namespace {

class Skeletons : public test::pack_fixture {
protected:
    skeletons& pack() { return *world->packages().find_as<skeletons>(); }
    bool logged(std::string_view line) {
        for (const auto& l : world->events().take().log)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Skeletons, BurnAwayInFiveInGameMinutesOfTheirTimeSpeed) {
    struct row {
        std::optional<std::string> time_speed;
        double per_health;
    };
    // The unset row has to come first, since a setting stays in place for the rows after it. At
    // 144 a health of 25 loses 25 * 144 / 300 = 12 a second, and unset it loses 6. Zero counts as
    // 1, and text that is no finite number as 72.
    for (const row& r :
         {row{std::nullopt, 72.0 / 300}, row{"0", 1.0 / 300}, row{"144", 144.0 / 300}, row{"fast", 72.0 / 300},
          row{"nan", 72.0 / 300}, row{"inf", 72.0 / 300}, row{"-inf", 72.0 / 300}}) {
        if (r.time_speed) settings.set("i_timeSpeed", *r.time_speed);
        start();
        mob& s = add("mobs_skeletons:skeleton");
        s.health = 25;
        EXPECT_NEAR(pack().damage_per_second(s), 25 * r.per_health, 1e-9) << r.time_speed.value_or("unset");
        // Taken from the health it woke with.
        mob& fresh = add("mobs_skeletons:skeleton_archer");
        EXPECT_NEAR(fresh.light_damage(), fresh.health * r.per_health, 1e-9);
        // Ends this world so that the next row's start reads the new setting.
        world.reset();
    }
}

TEST_F(Skeletons, AllThreeSpawnAtNightOnGroundAndStone) {
    start();
    int rules = 0;
    for (const abm_def& a : api().node_actions.abms())
        if (a.label.starts_with("mobs_skeletons:")) {
            ++rules;
            EXPECT_EQ(a.nodenames, (std::vector<std::string>{"group:crumbly", "group:cracky"})) << a.label;
        }
    EXPECT_EQ(rules, 3);
    EXPECT_EQ(api().registry.resolve("mobs:dark_skeleton_archer"), "mobs_skeletons:skeleton_archer_dark");
    EXPECT_TRUE(logged("[Mod] Mobs Skeletons [v0.2.0] loaded."));
}

TEST_F(Skeletons, TheLoadLineStaysOutOfAQuietLog) {
    settings.set("debug_log_level", "warning");
    start();
    EXPECT_FALSE(logged("Mobs Skeletons"));
}

TEST_F(Skeletons, AnArrowHitsAPlayerForSixAndVanishesInAWall) {
    settings.set("enable_damage", "true");
    start();
    me().set_hp(20);
    auto arrow = api().objects.add_entity({0, 1.5, 3}, "mobs_skeletons:arrow");
    ASSERT_TRUE(arrow);
    auto* a = arrow->as<mob_arrow>();
    ASSERT_NE(a, nullptr);
    // Nobody shot this arrow, so the test switches it on by hand.
    a->switch_on = true;
    arrow->set_velocity({0, 0, -10});
    steps(10);
    EXPECT_EQ(me().hp(), 14);
    EXPECT_FALSE(arrow->valid());

    // The wall stands in the way of the second arrow, which flies toward minus z from -3.
    api().map.set_node({0, 1, -5}, "default:stone");
    auto into_wall = api().objects.add_entity({0, 1, -3}, "mobs_skeletons:arrow");
    ASSERT_TRUE(into_wall);
    into_wall->as<mob_arrow>()->switch_on = true;
    into_wall->set_velocity({0, 0, -10});
    steps(10);
    EXPECT_FALSE(into_wall->valid());
    // The arrow leaves no item behind where it struck.
    EXPECT_EQ(items_near({0, 1, -4}, "mobs_skeletons:arrow"), 0);
}

}  // namespace
}  // namespace wh::mods
