// Riding in the world: a mount steered from its rider's controls on the ground and in water,
// and a flying mount that follows its rider's look and fires on demand.
#include <cmath>

#include "engine/players/player_world.h"
#include "mobs_fixture.h"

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

}  // namespace
}  // namespace wh::mods
