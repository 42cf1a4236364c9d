// The farmers' animals: the goat's wool, the dog's orders, and the mounts' saddles and shoes.
#include <gtest/gtest.h>

#include "engine/players/player_world.h"
#include "mods/people/people_fixture.h"

namespace wh::mods {
namespace {

class FarmAnimals : public test::people_fixture {
protected:
    void SetUp() override {
        people_fixture::SetUp();
        settings.set("mobs_spawn", "false");
        start();
    }
    std::vector<std::string> textures(mob& m) { return m.self.properties().textures; }
    bool seated(mob& m) { return me().attached_to() == m.self; }
};

TEST_F(FarmAnimals, TheOwnerShearsAGoatWhoseWoolGrowsBackByGrazingAndAfterReloading) {
    mob& goat = add_tamed("people:goat");
    // Not his goat: a stranger's shears do nothing and wear nothing.
    player_ref other = stranger();
    click_as(other, goat, "mobs:shears");
    EXPECT_FALSE(goat.gotten);
    EXPECT_EQ(other.wielded_item().wear, 0);
    click(goat, "mobs:shears");
    EXPECT_TRUE(goat.gotten);
    EXPECT_EQ(me().wielded_item().wear, 650);
    EXPECT_EQ(textures(goat), std::vector<std::string>{"texturegoat2.png"});
    EXPECT_EQ(dropped_near(*goat.pos(), 1), std::vector<std::string>{"wool:white"});
    // Shorn it stays, across a reload.
    goat.order = "stand";
    world->step();
    reopen();
    ASSERT_EQ(creatures("people:goat").size(), 1u);
    mob& back = *creatures("people:goat").front();
    EXPECT_TRUE(back.gotten);
    EXPECT_EQ(textures(back), std::vector<std::string>{"texturegoat2.png"});
    // It grazes the turf under its feet, and the eighth mouthful brings the wool back.
    back.food = 7;
    for (int i = 0; i < 20 * 120 && back.gotten; ++i) world->step();
    EXPECT_FALSE(back.gotten);
    EXPECT_EQ(textures(back), std::vector<std::string>{"texturegoat.png"});
    EXPECT_EQ(back.food, 0);
    EXPECT_GT(api().map.find_nodes_in_area({-3, 0, -3}, {9, 0, 3}, {"default:dirt"}).size(), 0u);
}

TEST_F(FarmAnimals, OnlyAFeedingRegrowsWoolAndTheNameTagDoesNot) {
    mob& goat = add_tamed("people:goat");
    goat.gotten = true;
    goat.food = 6;
    click(goat, "mobs:nametag");
    api().screens.close("singleplayer");
    EXPECT_TRUE(goat.gotten) << "the name tag ate nothing";
    click(goat, "farming:wheat 5");
    EXPECT_FALSE(goat.gotten);
    EXPECT_EQ(goat.food, 7);
    EXPECT_EQ(textures(goat), std::vector<std::string>{"texturegoat.png"});
}

TEST_F(FarmAnimals, TheDogsOwnerSetsItToFollowStandOrRoam) {
    // Three in ten empty-hand clicks catch the dog; the others toggle it.
    std::vector<std::string> orders;
    for (int i = 0; i < 12; ++i) {
        if (creatures("people:dog").empty()) add_tamed("people:dog");
        mob& dog = *creatures("people:dog").front();
        const std::string before = dog.order;
        click(dog, "");
        if (!dog.self.valid()) continue;
        orders.push_back(before + ">" + dog.order);
        EXPECT_EQ(dog.walk_velocity(), dog.order == "follow" ? 3 : 2);
        EXPECT_EQ(dog.stepheight(), 2);
    }
    for (const std::string& o : orders) EXPECT_TRUE(o == ">follow" || o == "follow>stand" || o == "stand>follow") << o;
    EXPECT_FALSE(orders.empty());
    // Sneaking, he lets it roam.
    mob& dog = creatures("people:dog").empty() ? add_tamed("people:dog") : *creatures("people:dog").front();
    dog.order = "follow";
    world->players().set_controls("singleplayer", {.sneak = true});
    for (int i = 0; i < 10 && dog.self.valid() && dog.order == "follow"; ++i) click(dog, "");
    if (dog.self.valid()) { EXPECT_EQ(dog.order, ""); }
}

TEST_F(FarmAnimals, AHorseIsSaddledRiddenShodAndLeftAgainByItsOwnerAlone) {
    mob& horse = add_tamed("people:ridehorse");
    world->step();
    // Its first step gives it its riding values.
    EXPECT_EQ(horse.rider.max_speed_forward, 6);
    EXPECT_EQ(horse.rider.v2, 0);
    // A stranger's saddle seats nobody and stays his.
    player_ref other = stranger();
    other.inventory().add_item("main", item_stack("mobs:saddle"));
    click_as(other, horse, "mobs:saddle");
    EXPECT_FALSE(other.attached_to().valid());
    EXPECT_FALSE(horse.fields.contains("saddle"));
    // The owner gets on; his own punch does nothing to it.
    me().inventory().add_item("main", item_stack("mobs:saddle"));
    click(horse, "mobs:saddle");
    EXPECT_TRUE(seated(horse));
    EXPECT_TRUE(horse.fields["saddle"].as_bool(false));
    EXPECT_FALSE(me().inventory().contains_item("main", item_stack("mobs:saddle")));
    const double hp = horse.health;
    horse.self.punch(me(), 1, nullptr);
    EXPECT_EQ(horse.health, hp);
    // Riding forward.
    const vec3 from = *horse.pos();
    world->players().set_controls("singleplayer", {.up = true});
    for (int i = 0; i < 40; ++i) world->step();
    world->players().set_controls("singleplayer", {});
    EXPECT_GT(distance(*horse.pos(), from), 3);
    // Shoes while riding: off he gets, with the saddle, and the shoes are on.
    click(horse, "people:horseshoe_diamond");
    EXPECT_FALSE(seated(horse));
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("mobs:saddle")));
    EXPECT_EQ(last_chat(), "Horse shoes fitted - speed: 10 , jump height: 6 , stop speed: 6");
    EXPECT_EQ(horse.rider.max_speed_forward, 10);
    EXPECT_EQ(horse.jump_height(), 6);
    EXPECT_EQ(horse.texture_mods, "^people_horseshoe_diamondo.png");
    // Steel over diamond: the old shoe drops.
    click(horse, "people:horseshoe_steel");
    EXPECT_EQ(dropped_near(*horse.pos(), 1), std::vector<std::string>{"people:horseshoe_diamond"});
    EXPECT_EQ(horse.rider.max_speed_reverse, 2);
}

// Got on, or shod, before the mount's first step has run.
TEST_F(FarmAnimals, AMountIsRiddenFromItsSeatAndKeepsItsShoesFromTheFirstClick) {
    mob& horse = add_tamed("people:ridehorse");
    me().inventory().add_item("main", item_stack("mobs:saddle"));
    click(horse, "mobs:saddle");
    ASSERT_TRUE(seated(horse));
    const auto* seat = world->objects().attachment_of(me().id());
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->position, (vec3{0, 14.2, -3}));
    EXPECT_EQ(me().eye_offset().first, (vec3{0, 14.2, 0}));

    mob& ox = add_tamed("people:rideox", 4);
    click(ox, "people:horseshoe_diamond");
    world->step();
    EXPECT_EQ(ox.rider.max_speed_forward, 10);
    EXPECT_EQ(ox.rider.max_speed_reverse, 6);
}

TEST_F(FarmAnimals, ASaddledMountLeavesItsSaddleAndTheLassoUnseatsItsRider) {
    // Saddled and unridden (its rider left), it dies and leaves the saddle and its shoe.
    mob& ox = add_tamed("people:rideox");
    ox.fields["saddle"] = true;
    ox.fields["shoed"] = "people:horseshoe_mese";
    const vec3 at = *ox.pos();
    ox.health = 0;
    ox.check_for_death({.type = death_cause::kind::environment});
    auto left = dropped_near(at, 1.5);
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"mobs:saddle", "people:horseshoe_mese"}));
    // The owner's lasso seats him on a saddled pig and then rolls the capture: a catch sets him
    // down again, and the egg keeps the saddle.
    bool caught = false;
    for (int i = 0; i < 30 && !caught; ++i) {
        if (creatures("people:ridepig").empty()) add_tamed("people:ridepig", 6);
        mob& pig = *creatures("people:ridepig").front();
        if (pig.rider.driver.valid()) fw().detach(me());
        pig.fields["saddle"] = true;
        click(pig, "mobs:lasso");
        caught = !pig.self.valid();
    }
    ASSERT_TRUE(caught);
    EXPECT_FALSE(me().attached_to().valid());
    const auto main = me().inventory().list("main");
    auto egg = std::ranges::find(main, std::string("people:ridepig_set"), &item_stack::name);
    ASSERT_NE(egg, main.end());
    EXPECT_NE(egg->meta.get_string("").find("saddle"), std::string::npos);
}

}  // namespace
}  // namespace wh::mods
