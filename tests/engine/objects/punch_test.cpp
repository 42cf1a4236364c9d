/*
 * Checks how a punch becomes damage, a direction and callbacks, for entities and for players, and
 * what a right click runs in which order. Each test gets a fresh world with one probe type of 20
 * hit points. All probes in a test share one log, so a test clears it or reads its last entry to
 * single out the call it means.
 */
#include <gtest/gtest.h>

#include "engine/objects/probe_entity.h"
#include "engine/objects/world_fixture.h"

namespace wh::test {
namespace {

struct punch_test : ::testing::Test, world_fixture {
    probe_log probe;
    tool_capabilities sword{.full_punch_interval = 1.0, .damage_groups = {{"fleshy", 6}, {"fire", 4}}};
    void SetUp() override {
        // Must come before start(), which freezes the item registry.
        items.register_entity("test:probe", probe_type(probe, {.hp_max = 20}));
        start();
    }
};

struct armour_case {
    const char* name;
    std::vector<armor_group> armour;
    double time_from_last;
    int damage;
};

TEST_F(punch_test, damage_groups_meet_armour_groups) {
    // Each group gives its damage times armour / 100 times the share of the full interval, and the
    // sum loses its fraction. Armour of 90 gives 6 * 0.9 = 5.4, so 5; half the interval gives 6 *
    // 0.5 = 3; both groups give 6 + 4 = 10. The share stops at 1, so waiting 7 seconds still gives
    // 6, and the immortal group cancels everything.
    const armour_case cases[] = {
        {"fleshy at full", {{"fleshy", 100}}, 1.0, 6},
        {"fleshy at half", {{"fleshy", 50}}, 1.0, 3},
        {"a part of a point is lost", {{"fleshy", 90}}, 1.0, 5},
        {"both groups", {{"fleshy", 100}, {"fire", 100}}, 1.0, 10},
        {"half the interval", {{"fleshy", 100}}, 0.5, 3},
        {"longer than the interval", {{"fleshy", 100}}, 7.0, 6},
        {"no shared group", {{"cracky", 100}}, 1.0, 0},
        {"immortal", {{"fleshy", 100}, {"immortal", 1}}, 1.0, 0},
    };
    auto puncher = *objects.add_entity({0, 0, 0}, "test:probe");
    for (const armour_case& c : cases) {
        // A new target for each case starts from full hit points, so the damage of one case
        // doesn't carry into the next. It stands two nodes away, which shows that the direction is
        // brought to length 1.
        auto target = *objects.add_entity({2, 0, 0}, "test:probe");
        target.set_armor_groups(c.armour);
        probe.punches.clear();
        target.punch(puncher, c.time_from_last, &sword);
        ASSERT_EQ(probe.punches.size(), 1u) << c.name;
        EXPECT_EQ(probe.punches[0].damage, c.damage) << c.name;
        EXPECT_EQ(target.hp(), 20 - c.damage) << c.name;
        EXPECT_EQ(probe.punches[0].dir, (vec3{1, 0, 0})) << c.name;  // puncher to target
        EXPECT_EQ(probe.punches[0].caps, &sword) << c.name;
        target.remove();
    }
}

TEST_F(punch_test, a_handled_punch_deals_no_damage_and_a_fatal_one_kills) {
    auto puncher = *objects.add_entity({0, 0, 0}, "test:probe");
    auto target = *objects.add_entity({0, 0, 2}, "test:probe");
    probe.handle_punch = true;
    // The direction given has length 5 and is expected back with length 1. The handler returns
    // true, which holds back the damage, though the punch is still recorded.
    target.punch(puncher, 1, &sword, vec3{0, 0, 5});
    EXPECT_EQ(target.hp(), 20);
    EXPECT_EQ(probe.punches.back().dir, (vec3{0, 0, 1}));
    probe.handle_punch = false;
    // If 6 points land each time, 20 goes to 14, 8 and 2, and the fourth punch kills. No world
    // step runs in between, so the reference turns invalid within the punch itself.
    for (int i = 0; i < 4; ++i) target.punch(puncher, 1, &sword);
    EXPECT_FALSE(target.valid());
    EXPECT_EQ(probe.calls.back(), "death");
}

TEST_F(punch_test, entities_punch_players_who_are_knocked_back) {
    auto player = *players.join("singleplayer");
    std::string reason;
    players.on_player_hpchange([&](player_ref, int change, std::string_view why) {
        reason = why;
        // The returned value is the change that gets applied; passing it on unaltered leaves the
        // damage as it was.
        return change;
    });
    auto monster = *objects.add_entity({0, 0, -1}, "test:probe");
    player.punch(monster, 1, &sword);
    EXPECT_EQ(player.hp(), 14);
    EXPECT_EQ(reason, "punch");
    EXPECT_GT(player.velocity().z, 0);  // away from the monster
    EXPECT_GT(player.velocity().y, 0);
}

TEST_F(punch_test, a_right_click_runs_the_items_secondary_use_then_the_objects_handler_if_it_is_still_there) {
    std::vector<std::string> order;
    items.override_item("test:apple", [&](item_def& d) {
        d.on_secondary_use = [&](item_stack s, player_ref, const pointed_thing& p) -> std::optional<item_stack> {
            order.push_back("secondary_use");
            if (probe.remove_in_staticdata) p.object.remove();
            s.count -= 1;
            return s;
        };
    });
    auto player = *players.join("singleplayer");
    player.set_wielded_item(item_stack("test:apple", 5));
    auto cow = *objects.add_entity({1, 0, 0}, "test:probe");
    // Drops the "activate" entry that adding the cow wrote, so that only the click's own calls are
    // compared.
    probe.calls.clear();
    cow.right_click(player);
    EXPECT_EQ(order, (std::vector<std::string>{"secondary_use"}));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"rightclick"}));
    EXPECT_EQ(player.wielded_item().count, 4);

    probe.remove_in_staticdata = true;  // here: the item's use removes the object
    probe.calls.clear();
    cow.right_click(player);
    // The secondary use has removed the cow by the time its handler would be called, so no
    // "rightclick" is recorded.
    EXPECT_TRUE(probe.calls.empty());
    EXPECT_FALSE(cow.valid());
}

}  // namespace
}  // namespace wh::test
