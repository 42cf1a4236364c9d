// Players moving by their controls, and what the world does to their health.
#include <gtest/gtest.h>

#include "engine/objects/probe_entity.h"
#include "engine/objects/world_fixture.h"

namespace wh::test {
namespace {

struct movement_test : ::testing::Test, world_fixture {
    // The player every test drives, joined in SetUp and standing with the feet at -0.5. Nodes are
    // centred on whole numbers, so that is the top face of the floor nodes at y -1.
    player_ref p;
    void SetUp() override {
        start();
        p = *players.join("singleplayer");
        p.set_pos({0, -0.5, 0});
    }
    // Replaces the whole set of controls, so a key left out is released. They stay held through
    // the steps that follow until the next call.
    void hold(player_controls c) { players.set_controls("singleplayer", c); }
};

TEST_F(movement_test, walking_follows_the_look_yaw) {
    struct yaw_case {
        double degrees;
        vec3 dir;
    };
    // The walking direction is (-sin yaw, 0, cos yaw): 90 degrees gives (-1, 0, 0), so a growing
    // yaw turns from +z toward -x.
    for (yaw_case c : {yaw_case{0, {0, 0, 1}}, {90, {-1, 0, 0}}, {180, {0, 0, -1}}, {270, {1, 0, 0}}}) {
        p.set_pos({0.5, -0.5, 0.5});
        // Speed left over from the case before would push this walk sideways.
        p.set_velocity({});
        p.set_look_horizontal(radians(c.degrees));
        hold({.up = true});
        run(2);
        vec3 moved = *p.pos() - vec3{0.5, -0.5, 0.5};
        EXPECT_NEAR(moved.dot(c.dir), 7.6, 0.4) << c.degrees;  // 4 nodes a second, after a short start
        // Taking away the part of the move along the expected direction leaves the drift to the
        // side, which must be nothing.
        EXPECT_NEAR((moved - c.dir * moved.dot(c.dir)).length(), 0, 1e-6) << c.degrees;
        EXPECT_EQ(p.pos()->y, -0.5) << c.degrees;
    }
    hold({.right = true});
    p.set_look_horizontal(0);
    vec3 before = *p.pos();
    run(0.5);
    EXPECT_GT(p.pos()->x, before.x);  // looking along +z, right is +x
}

TEST_F(movement_test, a_jump_rises_about_two_nodes_and_lands_exactly) {
    step();  // stands first
    hold({.jump = true});
    double top = 0;
    for (int i = 0; i < 30; ++i) {
        step();
        top = std::max(top, p.pos()->y);
        // Jump is down for the first step only; held on, it would start another jump at landing
        // and the last height would not be the floor's.
        hold({});
    }
    // These are heights in the world: from feet at -0.5 they allow a rise of 2 to 3 nodes.
    EXPECT_GT(top, 1.5);
    EXPECT_LT(top, 2.5);
    EXPECT_EQ(p.pos()->y, -0.5);
    EXPECT_EQ(p.hp(), 20);
}

TEST_F(movement_test, sneaking_never_walks_off_an_edge) {
    // One node short of the edge, at 22.5, so three seconds are ample to reach it.
    p.set_pos({floor_half - 1.5, -0.5, 0.5});
    p.set_look_horizontal(radians(-90));  // toward +x, where the floor ends at 23.5
    hold({.up = true, .sneak = true});
    run(3);
    EXPECT_EQ(p.pos()->y, -0.5);
    // The position is the middle of the feet, which may hang over the edge by up to 0.3 and still
    // have floor under it: 23.8 at most.
    EXPECT_LE(p.pos()->x, floor_half - 0.5 + 0.3);
    hold({.up = true});
    run(1);
    EXPECT_LT(p.pos()->y, -1);  // without sneaking it walks off
}

TEST_F(movement_test, flying_needs_free_move_and_the_privilege) {
    // With jump held all along the player hops again and again, yet without free_move no hop
    // builds on the one before.
    hold({.jump = true});
    double top = -1;
    for (int i = 0; i < 40; ++i) {
        step();
        top = std::max(top, p.pos()->y);
    }
    EXPECT_LT(top, 2);  // only jumps
    config.set("free_move", "true");
    players.set_privileges("singleplayer", players.privileges("singleplayer"));  // settings are read again
    run(1);
    // Far above what a jump reaches, so this height can only come from flying up with jump held.
    EXPECT_GT(p.pos()->y, 6);
    hold({});
    double y = p.pos()->y;
    run(1);
    EXPECT_DOUBLE_EQ(p.pos()->y, y);  // no gravity while flying
    // The new list replaces the old one. free_move is still on, so the missing privilege alone
    // must end the flight.
    players.set_privileges("singleplayer", {"interact"});
    run(1);
    EXPECT_LT(p.pos()->y, y);
}

TEST_F(movement_test, climbing_and_swimming) {
    fill({0, 0, 0}, {0, 5, 0}, "test:ladder");
    hold({.jump = true});
    run(1);
    // One second at that speed from -0.5 ends at 2.5, still inside the ladder, which reaches up to
    // 5.5.
    EXPECT_NEAR(p.pos()->y, 2.5, 0.2);  // climbs at 3 nodes a second
    hold({.sneak = true});
    double y = p.pos()->y;
    run(1);
    EXPECT_EQ(p.pos()->y, y);  // holds on

    fill({4, -6, 4}, {8, -2, 8}, "air");
    fill({4, -6, 4}, {8, -2, 8}, "test:water");
    // The feet start in the middle of a pool that goes from -6.5 to -1.5. A sink that stops above
    // -5 is thus slowed by the water and not caught by the bottom.
    p.set_pos({6, -3.5, 6});
    p.set_velocity({});
    hold({});
    run(1);
    EXPECT_LT(p.pos()->y, -3.5);
    EXPECT_GT(p.pos()->y, -5);  // sinks slowly
    hold({.jump = true});
    double low = p.pos()->y;
    run(0.5);
    EXPECT_GT(p.pos()->y, low);  // swims up
}

TEST_F(movement_test, falls_hurt_beyond_a_few_nodes) {
    std::vector<std::string> reasons;
    players.on_dieplayer([&](player_ref, const death_reason& why) { reasons.emplace_back(why.type); });
    struct fall_case {
        double height;
        int hp_lost_min, hp_lost_max;
    };
    // Height is counted from the floor, so 10 starts at 9.5 and must leave between 14 and 17
    // health.
    for (fall_case c : {fall_case{3, 0, 0}, {10, 3, 6}, {20, 8, 12}}) {
        p.set_hp(20);
        p.set_pos({0.5, -0.5 + c.height, 0.5});
        p.set_velocity({});
        run(3);
        EXPECT_EQ(p.pos()->y, -0.5);
        EXPECT_GE(20 - p.hp(), c.hp_lost_min) << c.height;
        EXPECT_LE(20 - p.hp(), c.hp_lost_max) << c.height;
    }
    p.set_hp(2);
    p.set_pos({0.5, 30, 0.5});
    run(4);
    EXPECT_EQ(p.hp(), 0);
    // Exactly one entry: the three falls survived report no death, and the deadly one reports it
    // once.
    EXPECT_EQ(reasons, (std::vector<std::string>{"fall"}));
}

TEST_F(movement_test, node_damage_is_sampled_just_above_the_feet) {
    // This node spans -0.5 to 0.5 and the feet stand on its lower face, level with the top of the
    // floor. Sampling at the feet themselves could pick the floor node instead.
    map.set_node({0, 0, 0}, "test:lava");
    std::vector<std::string> reasons;
    players.on_player_hpchange([&](player_ref, int change, std::string_view why) {
        reasons.emplace_back(why);
        // A hook's result becomes the change that is applied, so handing it back untouched only
        // watches.
        return change;
    });
    // Damage comes once a second; the extra hundredth makes sure the third hit has fallen. Three
    // hits of 4 leave 8.
    run(3.01);
    EXPECT_EQ(p.hp(), 20 - 3 * 4);
    EXPECT_EQ(reasons, (std::vector<std::string>(3, "node_damage")));

    // A death there names the node.
    std::string killer;
    players.on_dieplayer(
        [&](player_ref, const death_reason& why) { killer = std::string(why.type) + " " + std::string(why.node); });
    // The 8 health left last for exactly two more hits.
    run(2.01);
    EXPECT_EQ(p.hp(), 0);
    EXPECT_EQ(killer, "node_damage test:lava");
    p.respawn();
    p.set_pos({0, -0.5, 0});

    // Lava at head height only does not burn the feet.
    map.set_node({0, 0, 0}, "air");
    map.set_node({0, 1, 0}, "test:lava");
    // Read after the respawn, so the check does not depend on what the earlier lava took.
    int hp = p.hp();
    run(2);
    EXPECT_EQ(p.hp(), hp);
}

TEST_F(movement_test, under_water_breath_runs_out_then_the_player_drowns) {
    fill({-2, 0, -2}, {2, 3, 2}, "test:water");
    // Laid after the water, which would otherwise replace it: the player stands on stone at 0.5
    // with water from there up to 3.5.
    fill({-2, 0, -2}, {2, 0, 2}, "test:stone");
    p.set_pos({0, 0.5, 0});
    hold({.sneak = true});  // stays down
    // Five seconds use up the breath without touching health; only the second after that costs 2.
    run(5.01);
    EXPECT_EQ(p.breath(), 0);
    EXPECT_EQ(p.hp(), 20);
    run(1);
    EXPECT_EQ(p.hp(), 18);
    // Starts at y 1 to leave the stone under the feet, so the player only comes up for air.
    fill({-2, 1, -2}, {2, 3, 2}, "air");
    run(1);
    EXPECT_EQ(p.breath(), 2);
}

TEST_F(movement_test, death_has_a_reason_and_respawn_places_the_player) {
    std::string reason;
    players.on_dieplayer([&](player_ref, const death_reason& why) { reason = why.type; });
    players.set_spawn_point({2, 0.5, 2});
    p.set_pos({10, -0.5, 10});
    p.set_hp(0);
    // Death is reported inside set_hp itself, before any step runs.
    EXPECT_EQ(reason, "set_hp");
    EXPECT_TRUE(players.is_dead("singleplayer"));
    hold({.up = true});
    run(1);
    EXPECT_EQ(p.pos(), (vec3{10, -0.5, 10}));  // the dead do not walk
    p.respawn();
    EXPECT_EQ(p.hp(), 20);
    EXPECT_EQ(p.pos(), (vec3{2, 0.5, 2}));

    // A package that places the player itself says so, and the spawn point is not used.
    players.on_respawnplayer([](player_ref r) {
        r.set_pos({-5, 3, -5});
        return true;
    });
    p.set_hp(0);
    p.respawn();
    EXPECT_EQ(p.pos(), (vec3{-5, 3, -5}));
}

TEST_F(movement_test, health_hooks_change_the_change_and_damage_can_be_off) {
    // The hook sees the difference, not the new value: 20 to 10 is -10, halved to -5, which gives
    // 15.
    players.on_player_hpchange([](player_ref, int change, std::string_view) { return change / 2; });
    p.set_hp(10);
    EXPECT_EQ(p.hp(), 15);
    config.set("enable_damage", "false");
    map.set_node({0, 0, 0}, "test:lava");
    run(2.01);
    EXPECT_EQ(p.hp(), 15);
    p.set_hp(19);  // deliberate changes still count
    // Up from 15 to 19 is +4, which the hook halves to +2.
    EXPECT_EQ(p.hp(), 17);
}

TEST_F(movement_test, an_immortal_player_takes_no_damage_from_falls_nodes_water_or_punches) {
    // The fleshy group stays beside immortal, so the punch below has a group to act on and only
    // immortal can stop it.
    p.set_armor_groups({{"fleshy", 100}, {"immortal", 1}});
    p.set_pos({0.5, 20, 0.5});
    run(3);
    EXPECT_EQ(p.pos()->y, -0.5);
    map.set_node({0, 0, 0}, "test:lava");
    run(2.01);
    fill({-2, 0, -2}, {2, 3, 2}, "test:water");
    p.set_pos({0, 0.5, 0});
    hold({.sneak = true});
    // Much longer than the breath lasts, so a mortal player would have been drowning for most of
    // it.
    run(20);
    auto boxer = *objects.add_entity({1, 0.5, 0}, "__builtin:item", "default:stick");
    tool_capabilities fist{.damage_groups = {{"fleshy", 5}}};
    p.punch(boxer, 10, &fist);
    // One check for all four dangers, as nothing in between sets the health.
    EXPECT_EQ(p.hp(), 20);
    p.set_hp(7);  // a deliberate change still counts
    EXPECT_EQ(p.hp(), 7);
}

TEST_F(movement_test, an_attached_player_rides_along_and_keeps_their_controls) {
    probe_log probe;
    items.register_entity("test:probe", probe_type(probe));
    auto boat = *objects.add_entity({0, 0, 0}, "test:probe");
    // Attachment offsets are in tenths of a node: 5 puts the rider 0.5 above the boat, as checked
    // below.
    p.set_attach(boat, "", {0, 5, 0});
    p.set_eye_offset({0, -3, 0});
    hold({.up = true, .jump = true});
    boat.set_velocity({1, 0, 0});
    run(1);
    // The boat's speed alone moves the rider; the held up and jump keys must add nothing to either
    // coordinate.
    EXPECT_NEAR(p.pos()->x, 1, 1e-9);
    EXPECT_NEAR(p.pos()->y, 0.5, 1e-9);
    EXPECT_TRUE(p.controls().up);
    EXPECT_EQ(p.attached_to(), boat);
    EXPECT_EQ(p.eye_offset().first, (vec3{0, -3, 0}));
    p.set_detach();
    EXPECT_FALSE(p.attached_to().valid());
}

}  // namespace
}  // namespace wh::test
