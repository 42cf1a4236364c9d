// The bought animals and the sledge: a driver's punch hurts the sledge, a saddled sledge that
// dies unridden still leaves its saddle, only a feed, not a name tag, refills a milked cow, and a
// tame toad takes its owner's orders.
#include <gtest/gtest.h>

#include "engine/players/player_world.h"
#include "mods/settlerkin/settlerkin_fixture.h"

namespace wh::mods {
namespace {

class VillageAnimals : public test::settlerkin_fixture {
protected:
    void SetUp() override {
        settlerkin_fixture::SetUp();
        settings.set("mobs_spawn", "false");
        start();
    }
};

TEST_F(VillageAnimals, TheSledgeIsHurtByItsDriverAndLeavesItsSaddleAndShoeWhenItDiesUnridden) {
    mob& sledge = add_tamed("settlerkin:sledgewithdog");
    me().inventory().add_item("main", item_stack("mobs:saddle"));
    click(sledge, "mobs:saddle");
    ASSERT_EQ(me().attached_to(), sledge.self);
    const double hp = sledge.health;
    sledge.self.punch(me(), 1, nullptr);
    EXPECT_LT(sledge.health, hp) << "its driver's punch hurts it";
    // Off again with the saddle, then saddled and left unridden, as a rider who left leaves it.
    click(sledge, "");
    EXPECT_FALSE(me().attached_to().valid());
    sledge.fields["saddle"] = true;
    sledge.fields["shoed"] = "people:horseshoe_bronze";
    const vec3 at = *sledge.pos();
    sledge.health = 0;
    sledge.check_for_death({.type = death_cause::kind::environment});
    auto left = dropped_near(at, 1.5);
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"mobs:saddle", "people:horseshoe_bronze"}));
}

TEST_F(VillageAnimals, OnlyAFeedRefillsAMilkedCowAndAFullBagDropsTheMilk) {
    mob& cow = add_tamed("settlerkin:domesticcow");
    cow.gotten = true;
    cow.food = 6;
    click(cow, "mobs:nametag");
    api().screens.close("singleplayer");
    EXPECT_TRUE(cow.gotten) << "the name tag fed nothing";
    click(cow, "farming:wheat");
    EXPECT_FALSE(cow.gotten);
    EXPECT_EQ(cow.food, 7);
    // With no room in the bag the milk drops above the cow; the bucket is used in creative play too.
    for (int i = 0; i < 32; ++i) me().inventory().set_stack("main", i, item_stack("default:dirt 99"));
    click(cow, "bucket:bucket_empty 2");
    EXPECT_TRUE(cow.gotten);
    EXPECT_EQ(me().wielded_item().count, 1);
    world->step();
    EXPECT_EQ(items_near(*cow.pos(), "settlerkin:bucket_milk"), 1);
}

TEST_F(VillageAnimals, ATameToadStandsAtItsOwnersClick) {
    mob& toad = add("settlerkin:toadtamed");
    toad.owner = "singleplayer";
    toad.tamed = true;
    click(toad, "");
    EXPECT_EQ(toad.order, "stand");
    EXPECT_EQ(last_chat(), "Exploding Toad stands still.");
}

TEST_F(VillageAnimals, TheCatsOwnerMakesItStayFollowOrRoamUnlessHisHandCatchesItFirst) {
    mob& cat = add_tamed("settlerkin:grasslandcat");
    // The bare hand catches it three times in ten before the toggle: click until one misses.
    struct turn {
        bool sneak;
        std::string_view order;
        double walk;
    };
    int toggled = 0;
    for (const turn t : {turn{false, "follow", 3}, {false, "stand", 2}, {true, "", 2}}) {
        SCOPED_TRACE(std::string(t.order));
        world->players().set_controls("singleplayer", {.sneak = t.sneak});
        const std::string before = cat.order;
        click(cat, "");
        if (!cat.self.valid()) {
            EXPECT_TRUE(me().inventory().contains_item("main", item_stack("settlerkin:grasslandcat_set")));
            EXPECT_GT(toggled, 0);
            return;  // caught: the capture answered first
        }
        EXPECT_EQ(last_chat(), "Missed!");
        EXPECT_EQ(cat.order, t.order);
        EXPECT_EQ(cat.walk_velocity(), t.walk);
        EXPECT_EQ(cat.stepheight(), 2);
        ++toggled;
    }
    EXPECT_EQ(toggled, 3);
    world->players().set_controls("singleplayer", {});
}

}  // namespace
}  // namespace wh::mods
