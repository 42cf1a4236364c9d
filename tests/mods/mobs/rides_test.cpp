// Riding in the world: a mount steered from its rider's controls on the ground and in water,
// and a flying mount that follows its rider's look and fires on demand.
#include <cmath>

#include "engine/core/event_log.h"
#include "engine/players/player_world.h"
#include "mobs_fixture.h"
#include "mods/default/player_api.h"

namespace wh::mods {
namespace {

using test::mobs_fixture;

constexpr aabb mount_box = box6(-0.4, -0.5, -0.4, 0.4, 0.5, 0.4);

class Rides : public mobs_fixture {
protected:
    void SetUp() override {
        mobs_fixture::SetUp();
        // A horse that its rider drives on every step, the rest of its own step skipped.
        types["test:horse"] = {.type = mob_kind::animal,
                               .hp_min = 20,
                               .hp_max = 20,
                               .collisionbox = mount_box,
                               .walk_chance = 0,
                               .randomly_turn = false,
                               .do_custom = [](mob& m, double dtime) {
                                   if (!m.rider.driver.valid()) return true;
                                   m.framework().drive(m, "walk", "stand", false, dtime);
                                   return false;
                               }};
        // A dragon that flies where its rider looks and shoots bolts.
        types["test:dragon"] = {.type = mob_kind::animal,
                                .hp_min = 20,
                                .hp_max = 20,
                                .collisionbox = mount_box,
                                .walk_chance = 0,
                                .randomly_turn = false,
                                .fly = true,
                                .fly_in = {"air"},
                                .do_custom = [](mob& m, double) {
                                    if (!m.rider.driver.valid()) return true;
                                    m.framework().fly(m, 5, true, "test:bolt", "walk", "stand");
                                    return false;
                                }};
        extra = [](mobs& fw) {
            fw.register_arrow("test:bolt", {.hit_node = [](mob_arrow&, node_pos, std::string_view) {}});
        };
    }
    void hold(player_controls c) { world->players().set_controls("singleplayer", c); }
    player_api& model() { return *fw().players_model(); }
    bool seated() { return model().player_attached()["singleplayer"]; }
    mob& mount(std::string_view name, vec3 at) {
        mob& m = add(name, at.x, at.z);
        m.self.set_pos(at);
        rider_fields& r = m.rider;
        r.accel = 6;
        r.max_speed_forward = 3;
        r.max_speed_reverse = 1;
        r.v2 = 0;
        fw().attach(m, me());
        me().set_look_horizontal(0);  // along +z
        me().set_look_vertical(0);
        return m;
    }
};

TEST_F(Rides, TheRiderDrivesForwardUpToTheLimitAndTheMountCoastsToAStandstill) {
    start();
    mob& horse = mount("test:horse", {3, 1, 0});
    steps(4);
    const vec3 from = *horse.pos();
    hold({.up = true});
    steps(40);
    EXPECT_NEAR(horse.rider.v, 3, 1e-9);  // no faster than its forward limit
    EXPECT_GT(horse.pos()->z - from.z, 3);
    EXPECT_NEAR(horse.pos()->x, from.x, 0.1);  // the first step still went its old way
    EXPECT_NEAR(horse.self.yaw(), 0, 1e-9);    // it faces the rider's look
    // Let go: 0.02 slower a step, then dead still instead of rolling back.
    hold({});
    world->step();
    EXPECT_NEAR(horse.rider.v, 3 - 0.02, 1e-6);
    steps(160);
    EXPECT_EQ(horse.rider.v, 0);
    const vec3 v = horse.self.velocity();
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.z, 0);
}

TEST_F(Rides, ReversingNeedsAReverseLimitAndJumpingSolidGround) {
    start();
    mob& horse = mount("test:horse", {3, 1, 0});
    steps(10);
    horse.rider.max_speed_reverse = 0;
    const vec3 from = *horse.pos();
    hold({.down = true});
    steps(10);
    EXPECT_EQ(horse.rider.v, 0);
    EXPECT_NEAR(horse.pos()->z, from.z, 1e-9);
    horse.rider.max_speed_reverse = 1;
    steps(20);
    EXPECT_LT(horse.rider.v, 0);
    EXPECT_LT(horse.pos()->z, from.z - 0.3);
    // A jump only from standing on the ground, never in mid-air.
    hold({});
    steps(60);
    hold({.jump = true});
    world->step();
    const double up = horse.self.velocity().y;
    EXPECT_GT(up, 0);
    world->step();
    EXPECT_LT(horse.self.velocity().y, up);  // not again while it rises
}

TEST_F(Rides, InWaterAMountOfTheLandGoesAtAQuarterOfItsSpeed) {
    start();
    for (int x = 0; x <= 8; ++x)
        for (int z = 6; z <= 20; ++z)
            for (int y = -2; y <= 0; ++y) api().map.set_node({x, y, z}, "default:water_source");
    mob& horse = mount("test:horse", {4, 0, 8});
    hold({.up = true});
    steps(20);
    ASSERT_TRUE(horse.rider.v2.has_value());
    EXPECT_GT(horse.rider.v, 0);
    EXPECT_DOUBLE_EQ(*horse.rider.v2, horse.rider.v / 4);
}

TEST_F(Rides, AFlyingMountFollowsTheLookAndFiresWithDigAndSneak) {
    start();
    mob& dragon = mount("test:dragon", {3, 8, 0});
    me().set_look_vertical(-0.4);  // a little up
    world->step();
    const vec3 look = me().look_dir();
    struct row {
        player_controls held;
        vec3 velocity;
    };
    const vec3 up_and_on = look * 5 + vec3{0, 2, 0};
    for (const row& r : {row{{.up = true}, up_and_on}, row{{.down = true}, {-up_and_on.x, up_and_on.y, -up_and_on.z}},
                         row{{}, {0, -2, 0}}}) {
        hold(r.held);
        world->step();
        const vec3 v = dragon.self.velocity();
        EXPECT_NEAR(v.x, r.velocity.x, 1e-6);
        EXPECT_NEAR(v.y, r.velocity.y, 1e-6);
        EXPECT_NEAR(v.z, r.velocity.z, 1e-6);
    }
    EXPECT_NEAR(dragon.self.yaw(), me().look_horizontal() + 1.57 + pi + pi / 2, 1e-9);

    hold({.up = true, .sneak = true, .dig = true});
    world->step();
    int bolts = 0;
    for (const object_ref& o : api().objects.all_entities()) {
        auto* b = o.as<mob_arrow>();
        if (!b) continue;
        ++bolts;
        EXPECT_EQ(b->owner_id, object_identity(dragon.self));
        EXPECT_TRUE(b->switch_on);
        const vec3 v = o.velocity();
        EXPECT_NEAR(v.x, look.x * 6, 1e-6);
        EXPECT_NEAR(v.y, look.y * 6, 1e-6);
        EXPECT_NEAR(v.z, look.z * 6, 1e-6);
    }
    EXPECT_EQ(bolts, 1);
}

TEST_F(Rides, MountingSeatsTheRiderAsThePackAsksAndDismountingStandsThemUp) {
    start();
    mob& horse = add("test:horse");
    horse.self.set_yaw(1.0);
    horse.rider.driver_attach_at = vec3{0, 5, -2};
    horse.rider.driver_eye_offset = vec3{0, 3, 0};
    horse.rider.driver_scale = scale2{0.5, 0.8};
    horse.rider.player_rotation = vec3{0, 90, 0};  // seated sideways: the view turns a quarter back
    fw().attach(horse, me());
    EXPECT_TRUE(horse.rider.driver == me());
    EXPECT_TRUE(me().attached_to() == horse.self);
    EXPECT_TRUE(seated());
    EXPECT_EQ(me().eye_offset().first, (vec3{0, 3, 0}));
    EXPECT_EQ(me().eye_offset().second, vec3{});
    EXPECT_DOUBLE_EQ(me().properties().visual_size.x, 0.5);
    EXPECT_DOUBLE_EQ(me().properties().visual_size.y, 0.8);
    EXPECT_NEAR(std::remainder(me().look_horizontal() - (1.0 - pi / 2), 2 * pi), 0, 1e-9);
    steps(5);  // it sits a fifth of a second after mounting
    EXPECT_EQ(model().player_get_animation(me()).animation, "sit");

    fw().detach(me());
    EXPECT_FALSE(horse.rider.driver.valid());
    EXPECT_FALSE(me().attached_to().valid());
    EXPECT_FALSE(seated());
    EXPECT_EQ(model().player_get_animation(me()).animation, "stand");
    EXPECT_EQ(me().eye_offset().first, vec3{});
    EXPECT_DOUBLE_EQ(me().properties().visual_size.x, 1);
    EXPECT_DOUBLE_EQ(me().properties().visual_size.y, 1);

    // A pack that sets nothing gets a plain seat and the view straight ahead.
    mob& plain = add("test:horse", -3);
    plain.self.set_yaw(0.5);
    fw().attach(plain, me());
    EXPECT_EQ(plain.rider.driver_attach_at, vec3{});
    EXPECT_EQ(plain.rider.player_rotation, vec3{});
    EXPECT_EQ(plain.rider.driver_scale, scale2{});
    EXPECT_NEAR(std::remainder(me().look_horizontal() - 0.5, 2 * pi), 0, 1e-9);
}

TEST_F(Rides, ADismountedRiderStandsOnTheFirstFreePlaceBesideThemHalfANodeUp) {
    struct row {
        std::vector<node_pos> blocked;  // around the rider's node (0, 1, 0)
        vec3 offset;                    // from where the rider was
        std::string_view with = "default:stone";
    };
    const std::vector<node_pos> foot_and_head_of_plus_x = {{1, 1, 0}, {1, 2, 0}};
    const std::vector<node_pos> all_eight = {{1, 1, 0}, {1, 2, 0}, {-1, 1, 0}, {-1, 2, 0},
                                             {0, 1, 1}, {0, 2, 1}, {0, 1, -1}, {0, 2, -1}};
    start();
    for (const row& r : {row{{}, {1, 0, 0}}, row{{{1, 1, 0}}, {1, 1, 0}}, row{foot_and_head_of_plus_x, {-1, 0, 0}},
                         row{{{1, 1, 0}}, {1, 1, 0}, "default:water_source"}, row{all_eight, {}}}) {
        for (int x = -1; x <= 1; ++x)
            for (int y = 1; y <= 2; ++y)
                for (int z = -1; z <= 1; ++z) api().map.set_node({x, y, z}, "air");
        for (const node_pos& b : r.blocked) api().map.set_node(b, r.with);
        const vec3 at{0.3, 0.5, -0.2};
        me().set_pos(at);
        fw().detach(me());
        vec3 before = *me().pos();
        for (int i = 0; i < 10 && *me().pos() == before; ++i) {
            before = *me().pos();
            world->step();
        }
        const vec3 now = *me().pos();
        EXPECT_NEAR(now.x, at.x + r.offset.x, 1e-9);
        EXPECT_NEAR(now.z, at.z + r.offset.z, 1e-9);
        EXPECT_NEAR(now.y, at.y + r.offset.y + 0.5, 0.05);  // it may have begun to fall
    }
}

TEST_F(Rides, ARiderWhoDiesOrLeavesIsUnseated) {
    start();
    mob& horse = add("test:horse");
    fw().attach(horse, me());
    me().set_hp(0);
    EXPECT_FALSE(me().attached_to().valid());
    EXPECT_FALSE(horse.rider.driver.valid());
    EXPECT_FALSE(seated());

    world->players().respawn(me().id());
    fw().attach(horse, me());
    ASSERT_TRUE(seated());
    world->players().leave("singleplayer");
    EXPECT_FALSE(seated());
    EXPECT_FALSE(horse.rider.driver.valid());
}

TEST_F(Rides, AFloatingMountRisesThroughDeepWaterAndRidesOnItsSurface) {
    types["test:raft"] = types["test:horse"];
    types["test:raft"].floats = 0;  // the ride alone lifts it, not the framework's float
    start();
    for (int x = -6; x <= 6; ++x)
        for (int z = -3; z <= 3; ++z)
            for (int y = -12; y <= 0; ++y) api().map.set_node({x, y, z}, "default:water_source");
    mob& raft = mount("test:raft", {3, -10, 0});
    raft.rider.terrain_type = 3;
    raft.self.set_velocity({0, -1, 0});  // going down when the ride begins
    double fastest = 0;
    bool pushed_hard = false, pushed_gently = false;
    while (raft.pos()->y < -1) {
        const double before = raft.self.velocity().y;
        world->step();
        const double a = raft.self.acceleration().y;
        if (before < 0) pushed_hard = pushed_hard || a == 20;
        if (before > 0) pushed_gently = pushed_gently || a == 5;
        fastest = std::max(fastest, raft.self.velocity().y);
    }
    EXPECT_TRUE(pushed_hard);
    EXPECT_TRUE(pushed_gently);
    EXPECT_LE(fastest, 5 + 5 * 0.05 + 1e-9);  // no faster than 5, give or take one step's push

    // A mount that the framework also floats comes up slowly and stays on the surface.
    fw().detach(me());
    mob& boat = mount("test:horse", {-3, -3, 0});
    boat.rider.terrain_type = 3;
    steps(200);
    EXPECT_DOUBLE_EQ(boat.pos()->y, 0.5);
    EXPECT_EQ(boat.self.velocity().y, 0);
}

TEST_F(Rides, LavaHurtsTheMountALittleOverEverySecondWithAPunchSound) {
    types["test:horse"].lava_damage = 4;
    types["test:horse"].floats = 0;
    start();
    for (int x = 2; x <= 4; ++x)
        for (int z = -2; z <= 40; ++z)
            for (int y = -1; y <= 0; ++y) api().map.set_node({x, y, z}, "default:lava_source");
    mob& horse = mount("test:horse", {3, -1, 0});
    world->events().take();
    hold({.up = true});
    const double full = horse.health;
    steps(19);  // a second on lava: not yet
    EXPECT_EQ(horse.health, full);
    steps(2);  // a little over it
    EXPECT_EQ(horse.health, full - 4);
    steps(20);  // the next one needs another second on lava
    EXPECT_EQ(horse.health, full - 4);
    steps(20);
    EXPECT_EQ(horse.health, full - 8);
    const auto sounds = world->events().take().sounds;
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "default_punch"), 2);
}

TEST_F(Rides, LeftAndRightTurnAMountThatTurnsByItsReins) {
    start();
    mob& horse = mount("test:horse", {3, 1, 0});
    horse.rider.alt_turn = true;
    me().set_look_horizontal(2.0);  // the rider's look no longer steers
    steps(10);                      // any turn of its own has ended
    const double start = horse.self.yaw();
    auto turned = [&] { return std::remainder(horse.self.yaw() - start, 2 * pi); };
    hold({.up = true, .left = true});
    steps(10);
    EXPECT_NEAR(turned(), 0.5, 1e-9);
    hold({.up = true, .right = true});
    steps(4);
    EXPECT_NEAR(turned(), 0.3, 1e-9);
}

TEST_F(Rides, ADrivenMountThatCanFlyClimbsWithJumpAndSinksWithSneak) {
    types["test:glider"] = types["test:horse"];
    types["test:glider"].do_custom = [](mob& m, double dtime) {
        if (!m.rider.driver.valid()) return true;
        m.framework().drive(m, "walk", "stand", true, dtime);
        return false;
    };
    start();
    mob& glider = mount("test:glider", {3, 10, 0});
    glider.rider.accel = 2.5;
    hold({.up = true, .jump = true});
    world->step();
    EXPECT_DOUBLE_EQ(glider.self.velocity().y, 1);
    EXPECT_EQ(glider.self.acceleration().y, 0);  // in the air it does not fall
    steps(3);
    EXPECT_DOUBLE_EQ(glider.self.velocity().y, 2.5);  // climbing no faster than its acceleration
    hold({.up = true});
    world->step();
    EXPECT_NEAR(glider.self.velocity().y, 2.45, 1e-9);  // let go, it stops climbing bit by bit
    hold({.up = true, .sneak = true});
    steps(10);
    EXPECT_DOUBLE_EQ(glider.self.velocity().y, -2.5);
}

// The sit that mounting schedules is not played on a player who got off, or onto another.
TEST_F(Rides, TheSitPlaysOnlyWhileThePlayerStillSitsThere) {
    start();
    mob& horse = add("test:horse");
    mob& other = add("test:horse", -3);
    fw().attach(horse, me());
    fw().detach(me());
    steps(5);
    EXPECT_EQ(model().player_get_animation(me()).animation, "stand");
    fw().attach(horse, me());
    fw().attach(other, me());
    steps(5);
    EXPECT_TRUE(me().attached_to() == other.self);
    EXPECT_EQ(model().player_get_animation(me()).animation, "sit");  // the second one's own
}

}  // namespace
}  // namespace wh::mods
