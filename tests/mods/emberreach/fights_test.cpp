#include <gtest/gtest.h>

#include "mods/emberreach/ember_fixture.h"

namespace wh::mods {
namespace {

class EmberFights : public test::ember_fixture {
protected:
    // A projectile in flight from `at` along `velocity`, shot by `shooter` (0: nobody).
    object_ref shoot(std::string_view name, vec3 at, vec3 velocity, std::uint64_t shooter = 0) {
        auto o = api().objects.add_entity(at, name);
        EXPECT_TRUE(o.has_value());
        auto* a = o->as<mob_arrow>();
        a->switch_on = true;
        a->owner_id = shooter;
        o->set_velocity(velocity);
        return *o;
    }
    static tool_capabilities weapon(int fleshy, double interval = 1.0) {
        return {.full_punch_interval = interval, .damage_groups = {{"fleshy", fleshy}}};
    }
};

// Only a player's quick blow harder than 6 sends the fireball back, along the blow at its own
// speed; nothing destroys it.
TEST_F(EmberFights, OnlyAQuickStrongBlowTurnsAFireball) {
    struct row {
        std::string what;
        std::optional<int> fleshy;  // absent: the bare hand
        double since_last;          // seconds, with a full punch interval of 1
        bool turns;
    };
    start();
    me().set_pos({0, 0.5, -2});
    for (const row& r : {row{"fleshy 7, quick", 7, 3.9, true}, row{"fleshy 6", 6, 0.5, false},
                         row{"bare hand", std::nullopt, 0.5, false}, row{"after a long pause", 7, 4.0, false}}) {
        object_ref ball = shoot("emberreach:lavaball", {0, 1.5, 2}, {0, 0, -7});
        const tool_capabilities caps = weapon(r.fleshy.value_or(0));
        ball.punch(me(), r.since_last, r.fleshy ? &caps : nullptr, vec3{1, 0, 0});
        EXPECT_TRUE(ball.valid()) << r.what;
        const vec3 v = ball.velocity();
        if (r.turns) {
            EXPECT_NEAR(v.x, 7, 1e-9) << r.what;
            EXPECT_NEAR(v.z, 0, 1e-9) << r.what;
        } else {
            EXPECT_NEAR(v.z, -7, 1e-9) << r.what;
        }
        ball.remove();
        steps(1);
    }
}

// Sent back, it passes through the noodlemaster that shot it and strikes the next creature on
// its way for 8.
TEST_F(EmberFights, ATurnedFireballPassesItsShooterAndStrikesAnother) {
    start();
    me().set_pos({0, 0.5, -40});
    mob& boss = add("emberreach:noodlemaster", 0, 0);
    mob& razor = add("emberreach:razorback", 0, 5);
    const double boss_hp = boss.health, razor_hp = razor.health;
    object_ref ball = shoot("emberreach:lavaball", {0, 1.2, -3}, {0, 0, -7}, object_identity(boss.self));
    const tool_capabilities sword = weapon(8);
    ball.punch(me(), 0.5, &sword, vec3{0, 0, 1});
    for (int i = 0; i < 40 && ball.valid(); ++i) steps(1);
    EXPECT_FALSE(ball.valid());
    EXPECT_EQ(boss.health, boss_hp);
    EXPECT_EQ(razor.health, razor_hp - 8);
}

// At a wall the fireball bursts: where griefing is allowed the wall breaks, elsewhere only the
// blow is felt, by a player within two nodes. Neither projectile leaves an item.
TEST_F(EmberFights, AFireballBurstsAtAWallAndAnArrowStopsThere) {
    for (bool griefing : {true, false}) {
        settings.set("mobs_griefing", griefing ? "true" : "false");
        start();
        api().map.set_node({0, 1, -5}, "default:stone");
        me().set_pos({1, 0.5, -4});
        me().set_hp(20);
        object_ref ball = shoot("emberreach:lavaball", {0, 1, -1}, {0, 0, -7});
        for (int i = 0; i < 30 && ball.valid(); ++i) steps(1);
        EXPECT_FALSE(ball.valid()) << griefing;
        EXPECT_EQ(api().map.node_name({0, 1, -5}) == "air", griefing) << griefing;
        EXPECT_LT(me().hp(), 20) << griefing;
        EXPECT_EQ(items_near({0, 1, -4}, "emberreach:lavaball"), 0);
        world.reset();
    }
    start();
    api().map.set_node({0, 1, -5}, "default:stone");
    object_ref arrow = shoot("emberreach:sarrow", {0, 1, 0}, {0, 0, -12});
    for (int i = 0; i < 20 && arrow.valid(); ++i) steps(1);
    EXPECT_FALSE(arrow.valid());
    EXPECT_EQ(api().map.node_name({0, 1, -5}), "default:stone");
    EXPECT_EQ(items_near({0, 1, -4}, "emberreach:sarrow"), 0);
}

TEST_F(EmberFights, ProjectilesStrikePlayersForTheirOwnDamage) {
    struct row {
        std::string name;
        int damage;
    };
    for (const row& r : {row{"emberreach:lavaball", 8}, row{"emberreach:sarrow", 13}}) {
        start();
        me().set_pos({0, 0.5, 0});
        me().set_hp(20);
        object_ref p = shoot(r.name, {0, 1, 4}, {0, 0, -7});
        for (int i = 0; i < 30 && p.valid(); ++i) steps(1);
        EXPECT_EQ(me().hp(), 20 - r.damage) << r.name;
        world.reset();
    }
}

// The cyst never moves: a player who stays within 3 nodes is blown up after the fuse, one who
// steps out of reach in time is spared and the blinking stops.
TEST_F(EmberFights, ACystBlowsUpOnlyWhoStaysInReach) {
    for (bool stays : {false, true}) {
        start();
        me().set_pos({0, 0.5, 0});
        me().set_hp(20);
        mob& cyst = add("emberreach:cyst", 2, 0);
        const object_ref self = cyst.self;
        for (int i = 0; i < 60 && !cyst.v_start; ++i) steps(1);
        ASSERT_TRUE(cyst.v_start) << stays;
        if (!stays) me().set_pos({0, 0.5, -8});
        steps(40);
        EXPECT_EQ(self.valid(), !stays) << stays;
        EXPECT_EQ(me().hp() < 20, stays) << stays;
        if (!stays) {
            EXPECT_FALSE(cyst.v_start);
            EXPECT_EQ(self.texture_mod(), "");
            EXPECT_NEAR(self.pos_or({}).x, 2, 1e-6);
        }
        world.reset();
    }
}

// The flesh whip lashes what comes within 4 nodes and never goes after what stays farther.
TEST_F(EmberFights, AFleshWhipStrikesOnlyWithinFourNodes) {
    // A player killed here would stay dead in the next world of the same home: the safe case first.
    for (double away : {6.0, 3.0}) {
        start();
        me().set_pos({0, 0.5, 0});
        me().set_hp(20);
        mob& whip = add("emberreach:whip", away, 0);
        steps(100);
        EXPECT_EQ(me().hp() < 20, away < 4) << away;
        EXPECT_NEAR(whip.self.pos_or({}).x, away, 1e-6) << away;
        world.reset();
    }
}

// Close fighters of the realm hunt its animals; the rooted ones and the shooters leave them be.
TEST_F(EmberFights, TheRoamingFightersAloneHuntTheRealmsAnimals) {
    struct row {
        std::string hunter;
        bool hunts;
    };
    for (const row& r :
         {row{"emberreach:razorback", true}, row{"emberreach:sokameele", true}, row{"emberreach:lavawalker", true},
          row{"emberreach:cyst", false}, row{"emberreach:whip", false}, row{"emberreach:sokaarcher", false}}) {
        start();
        me().set_pos({0, 0.5, -30});
        mob& prey = add("emberreach:tardigrade", 2, 0);
        mob& hunter = add(r.hunter, 0, 0);
        bool chose = false;
        for (int i = 0; i < 400 && !chose; ++i) {
            steps(1);
            chose = hunter.attack == prey.self;
        }
        EXPECT_EQ(chose, r.hunts) << r.hunter;
        world.reset();
    }
}

// The tardigrade runs from a stranger but not from its owner.
TEST_F(EmberFights, ATardigradeFleesStrangersButNotItsOwner) {
    for (bool owned : {false, true}) {
        start();
        me().set_pos({0, 0.5, 0});
        mob& t = owned ? add_tamed("emberreach:tardigrade", 3, 0) : add("emberreach:tardigrade", 3, 0);
        bool fled = false;
        for (int i = 0; i < 100 && !fled; ++i) {
            steps(1);
            fled = t.state == mob_state::runaway;
        }
        EXPECT_EQ(fled, !owned) << owned;
        world.reset();
    }
}

// What a player's kill leaves: the realm's metals and crystals, and nothing of the creatures
// without drops.
TEST_F(EmberFights, AKillLeavesTheCreaturesDrops) {
    struct row {
        std::string creature, item;
        int min, max;
    };
    start();
    me().set_pos({0, 0.5, -30});
    const tool_capabilities blade = weapon(5000);
    int z = 0;
    for (const row& r : {row{"emberreach:razorback", "default:copper_ingot", 1, 1},
                         row{"emberreach:lavawalker", "default:steel_ingot", 1, 2},
                         row{"emberreach:noodlemaster", "default:mese_crystal", 1, 3},
                         row{"emberreach:sokaarcher", "default:gold_lump", 1, 1},
                         row{"emberreach:sokameele", "default:gold_lump", 1, 1}, row{"emberreach:cyst", "", 0, 0}}) {
        mob& m = add(r.creature, 0, z);
        const vec3 at = m.self.pos_or({});
        m.self.punch(me(), 10, &blade);
        steps(3);
        int left = 0;
        for (const object_ref& o : api().objects.objects_inside_radius(at, 4))
            if (auto s = o.item()) left += r.item.empty() || s->name == r.item ? s->count : 0;
        EXPECT_GE(left, r.min) << r.creature;
        EXPECT_LE(left, r.max) << r.creature;
        for (const object_ref& o : api().objects.objects_inside_radius(at, 4))
            if (o.item()) o.remove();
        z += 12;
    }
}

}  // namespace
}  // namespace wh::mods
