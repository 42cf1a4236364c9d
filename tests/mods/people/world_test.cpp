// The people in a running world: who comes to which floor and anchor, zombies by night,
// warriors at war, and booty in new terrain.
#include <gtest/gtest.h>

#include "mods/people/people_fixture.h"

namespace wh::mods {
namespace {

class PeopleWorld : public test::people_fixture {
protected:
    // Runs the world until every kind listed has come, or ten minutes have passed: each rule
    // is tried every 30 s, but the spawner also rolls its own dice and counts the creatures of
    // every other package that came nearby meanwhile.
    void run_until_come(const std::vector<std::string_view>& kinds) {
        auto all_come = [&] {
            return std::ranges::all_of(kinds, [&](std::string_view k) { return !creatures(k).empty(); });
        };
        for (int i = 0; i < 20 * 600 && !all_come(); ++i) world->step();
    }
    int plunderers() {
        int n = 0;
        for (std::string_view k :
             {"people:pirate", "people:plundererstick", "people:plunderercrossbow", "people:plundererflask"})
            n += int(creatures(k).size());
        return n;
    }
};

TEST_F(PeopleWorld, EachRuleBringsItsPeopleToItsFloorBesideItsAnchor) {
    start();
    platform& p = api();
    p.clock.set_time_of_day(0.1);
    // Pine planks by a feeder: a nor farmer; apple-wood planks by a bed: a med villager.
    p.map.set_node({20, 0, 0}, "default:pine_wood");
    p.map.set_node({21, 0, 1}, "people:feeder");  // diagonally beside it
    p.map.set_node({0, 0, 20}, "default:wood");
    p.map.set_node({0, 0, 21}, "people:villagerbed");
    // Booty on a cobble floor; a farmer's grave among cobble.
    for (int x = -21; x <= -17; ++x)
        for (int z = -2; z <= 2; ++z) p.map.set_node({x, 0, z}, "default:cobble");
    p.map.set_node({-19, 1, 0}, "people:bootynode");
    for (int x = 18; x <= 22; ++x)
        for (int z = 18; z <= 22; ++z) p.map.set_node({x, 0, z}, "default:cobble");
    p.map.set_node({20, 1, 20}, "people:farmergrave");
    // Coal in the stone far below, with room above it.
    bool deep = false;
    p.map.emerge_area({-2, -42, -22}, {2, -38, -18}, [&] { deep = true; });
    for (int i = 0; i < 2000 && !deep; ++i) world->step();
    ASSERT_TRUE(deep);
    for (int x = -2; x <= 2; ++x)
        for (int y = -40; y <= -38; ++y)
            for (int z = -22; z <= -18; ++z) p.map.remove_node({x, y, z});
    p.map.set_node({0, -41, -20}, "default:stone_with_coal");

    run_until_come({"people:norfarmer", "people:medvillager", "people:zombiefarmer", "people:jealousminer"});
    EXPECT_EQ(creatures("people:norfarmer").size(), 1u);
    EXPECT_EQ(creatures("people:medvillager").size(), 1u);
    EXPECT_EQ(creatures("people:zombiefarmer").size(), 1u);
    EXPECT_EQ(creatures("people:jealousminer").size(), 1u);
    EXPECT_GT(plunderers(), 0);
    // The wrong culture, profession or depth comes nowhere.
    for (std::string_view absent :
         {"people:medfarmer", "people:norvillager", "people:zombiedoctor", "people:hatefulminer", "people:nordoctor"})
        EXPECT_TRUE(creatures(absent).empty()) << absent;
}

TEST_F(PeopleWorld, ZombiesRiseByNightAloneAndKillersLeaveNothing) {
    settings.set("mobs_spawn", "true");
    start();
    platform& p = api();
    p.clock.set_time_of_day(0.5);
    for (int x = 18; x <= 22; ++x)
        for (int z = -2; z <= 2; ++z) p.map.set_node({x, 0, z}, "default:gravel");
    p.map.set_node({20, 1, 0}, "people:smithgrave");
    for (int i = 0; i < 20 * 120; ++i) {
        p.clock.set_time_of_day(0.5);
        world->step();
    }
    EXPECT_TRUE(creatures("people:zombiesmith").empty()) << "none by day";
    p.clock.set_time_of_day(0.9);
    run_until_come({"people:zombiesmith"});
    ASSERT_EQ(creatures("people:zombiesmith").size(), 1u);
    // Nobody tames one, and it drops nothing.
    mob& z = *creatures("people:zombiesmith").front();
    click(z, "mobs:protector");
    EXPECT_EQ(last_chat(), "Not tamed!");
    EXPECT_EQ(me().wielded_item().name, "mobs:protector");
    const vec3 at = *z.pos();
    z.health = 0;
    z.check_for_death({.type = death_cause::kind::punch, .puncher = me()});
    world->step();
    EXPECT_TRUE(dropped_near(at, 3).empty());
}

TEST_F(PeopleWorld, AWarriorSpearsAndStrikesAMonsterAndItsSpearStopsAtAWall) {
    settings.set("mobs_spawn", "false");
    start();
    platform& p = api();
    mob& warrior = add_tamed("people:medwarrior", 0, 10);
    warrior.order = "stand";
    mob& miner = add("people:hatefulminer", 0, 19);
    miner.order = "stand";  // it stays where the spears reach it
    const double full = miner.health;
    bool spear_seen = false;
    for (int i = 0; i < 20 * 20 && miner.self.valid() && miner.health >= full; ++i) {
        world->step();
        spear_seen = spear_seen || count_of("people:spearfly") > 0;
    }
    EXPECT_TRUE(spear_seen);
    EXPECT_TRUE(!miner.self.valid() || miner.health < full);
    // A spear that meets a wall ends there and leaves nothing.
    for (int y = 1; y <= 3; ++y) p.map.set_node({0, y, 14}, "default:stone");
    auto o = p.objects.add_entity({0, 1.5, 12}, "people:spearfly");
    ASSERT_TRUE(o);
    auto* spear = o->as<mob_arrow>();
    ASSERT_NE(spear, nullptr);
    spear->switch_on = true;
    o->set_velocity({0, 0, 12});
    for (int i = 0; i < 20 && o->valid(); ++i) world->step();
    EXPECT_FALSE(o->valid());
    EXPECT_TRUE(dropped_near({0, 1.5, 13}, 2).empty());
}

TEST_F(PeopleWorld, VillagersFleeTheHostilesTheySeeButNotEveryPredator) {
    settings.set("mobs_spawn", "false");
    start();
    struct flee_case {
        std::string_view seen;
        bool flees;
    };
    for (const flee_case c : {flee_case{"people:pirate", true},
                              {"faunaverse:polarbear", false},
                              {"faunaverse:bear", true},
                              {"people:zombiedoctor", false}}) {
        SCOPED_TRACE(c.seen);
        mob& villager = add("people:medvillager", 0, 10);
        mob& other = add(c.seen, 0, 16);
        // It stands and strikes nobody: only the sight of it counts.
        other.own.passive = true;
        other.order = "stand";
        bool fled = false;
        for (int i = 0; i < 20 * 5 && !fled; ++i) {
            world->step();
            fled = villager.state == mob_state::runaway;
        }
        EXPECT_EQ(fled, c.flees);
        villager.self.remove();
        other.self.remove();
        world->step();
    }
}

// Terrain with ruins near the start.
class PeopleTerrain : public PeopleWorld {
protected:
    engine::server_options options() override {
        engine::server_options o = PeopleWorld::options();
        o.seed = 5;
        return o;
    }
};

TEST_F(PeopleTerrain, BootyLiesOnTheFloorsOfRuinsInNewTerrain) {
    settings.set("mg_name", "v7");
    settings.set("mobs_spawn", "false");
    start();
    platform& p = api();
    const int reach = 80;
    bool done = false;
    p.map.emerge_area({-reach, -20, -reach}, {reach, 60, reach}, [&] { done = true; });
    for (int i = 0; i < 20000 && !done; ++i) world->step();
    ASSERT_TRUE(done);
    const auto booty = p.map.find_nodes_in_area({-reach, -25, -reach}, {reach, 60, reach}, {"people:bootynode"});
    ASSERT_FALSE(booty.empty());
    for (const node_pos& b : booty) {
        const std::string under = p.registry.name(p.map.get_node(b.above(-1)).id);
        EXPECT_TRUE(under == "default:cobble" || under == "default:mossycobble") << under;
    }
}

}  // namespace
}  // namespace wh::mods
