// The horse: drawn stats and coat kept for life, the click chain of feeding, mounting and
// saddling, the rider's punch, and foals between their parents.

#include "animals_fixture.h"

namespace wh::wildmoot::test {
namespace {

class horse : public animals_fixture {
protected:
    mob& owned_horse() {
        mob& h = animal("wildmoot:horse");
        state_of(h).owner = "singleplayer";
        h.memorize("owner", "singleplayer");
        return h;
    }
    bool rides(mob& h) { return me().attached_to() == h.self; }
};

TEST_F(horse, each_horse_draws_its_stats_once_and_keeps_them_and_its_look_through_a_reload) {
    start();
    mob& h = animal("wildmoot:horse");
    EXPECT_EQ(*h.hp, 40);  // a new horse starts at the definition's health, whatever it drew
    for (auto [key, lo, hi] : {std::tuple{"max_health", 30, 45}, {"speed", 5, 10}, {"jump_power", 2, 5}}) {
        const double v = h.recall(key).as_number(-1);
        EXPECT_GE(v, lo) << key;
        EXPECT_LE(v, hi) << key;
        EXPECT_EQ(v, std::floor(v)) << key;
    }
    EXPECT_EQ(h.speed, h.recall("speed").as_number());
    const std::string look = h.self.properties().textures.front();
    EXPECT_TRUE(look.starts_with("wildmoot_horse_")) << look;
    mob& again = reload(h, {5, 0.5, 0});
    EXPECT_EQ(again.recall("speed"), h.recall("speed"));
    EXPECT_EQ(again.self.properties().textures.front(), look);
}

TEST_F(horse, a_wild_horse_eats_wheat_and_seats_a_bare_hand_who_then_tames_it) {
    start();
    mob& h = animal("wildmoot:horse");
    hold("farming:wheat 2");
    click(h);
    EXPECT_EQ(me().wielded_item().count, 1);
    EXPECT_FALSE(rides(h));
    me().set_wielded_item({});
    click(h);
    EXPECT_TRUE(rides(h));
    steps(25);
    EXPECT_EQ(h.get_utility(), "wildmoot:tame_horse");
    // A second player cannot take the seat of a ridden horse.
    player_ref other = *world->join("other");
    h.self.right_click(other);
    EXPECT_EQ(state_of(h).rider, me());
}

TEST_F(horse, only_the_owner_saddles_once_and_then_rides_bare_handed) {
    start();
    mob& h = owned_horse();
    player_ref other = *world->join("other");
    h.self.right_click(other);  // a stranger's bare hand on an owned horse: nothing
    EXPECT_FALSE(other.attached_to().valid());
    click(h);  // the owner's bare hand on an unsaddled horse: nothing
    EXPECT_FALSE(rides(h));
    hold("wildmoot:saddle 2");
    click(h);
    EXPECT_EQ(me().wielded_item().count, 1);
    EXPECT_TRUE(h.self.properties().textures.front().ends_with("^wildmoot_horse_saddle.png"));
    EXPECT_EQ(h.drops.back().name, "wildmoot:saddle");
    click(h);  // a saddled horse takes no second saddle
    EXPECT_EQ(me().wielded_item().count, 1);
    me().set_wielded_item({});
    click(h);
    EXPECT_TRUE(rides(h));
    EXPECT_EQ(h.get_utility(), "wildmoot:mount_horse");
    // The rider's own punch does nothing; a stranger's makes the horse choose again, and the
    // ride wins.
    const double hp = *h.hp;
    h.self.punch(me(), 1, nullptr);
    EXPECT_EQ(*h.hp, hp);
    h.self.punch(other, 1, nullptr);
    steps(25);
    EXPECT_EQ(h.get_utility(), "wildmoot:mount_horse");
    controls({.sneak = true});
    steps(2);
    EXPECT_FALSE(rides(h));
    mob& again = reload(h, {5, 0.5, 0});
    EXPECT_EQ(again.recall("saddled"), value(true));
    EXPECT_EQ(again.drops.back().name, "wildmoot:saddle");
}

TEST_F(horse, a_ridden_horse_goes_at_its_speed_and_the_forward_key_with_aux_runs_half_again) {
    start();
    mob& h = owned_horse();
    h.memorize("saddled", true);
    mob& ridden = reload(h, {3, 0.5, 0});
    me().set_wielded_item({});
    click(ridden);
    ASSERT_TRUE(rides(ridden));
    me().set_look_horizontal(ridden.self.yaw());
    controls({.up = true, .aux1 = true});
    steps(30);
    const vec3 v = ridden.self.velocity();
    EXPECT_NEAR(std::hypot(v.x, v.z), ridden.speed * 1.5, 0.5);
    EXPECT_EQ(ridden._anim, "run");
}

TEST_F(horse, a_foal_takes_its_stats_between_its_parents_and_starts_young) {
    start();
    mob& a = animal("wildmoot:horse");
    mob& b = animal("wildmoot:horse", {3.3, 0.5, 0});
    a.speed = 6, b.speed = 9;
    a.max_health = 30, b.max_health = 31;
    state_of(a).jump_power = 2, state_of(b).jump_power = 2;
    keys_of(a).add_child(a, b);
    mob* foal = nullptr;
    for (const object_ref& o : api().objects.all_entities())
        if (mob* m = beastcore::as_mob(o); m && m != &a && m != &b && m->name == "wildmoot:horse") foal = m;
    ASSERT_NE(foal, nullptr);
    EXPECT_EQ(state_of(*foal).growth_scale, 0.7);
    EXPECT_GE(foal->speed, 6);
    EXPECT_LE(foal->speed, 9);
    EXPECT_EQ(foal->recall("jump_power").as_number(), 2);
    EXPECT_TRUE(foal->max_health == 30 || foal->max_health == 31);
    EXPECT_TRUE(foal->texture_no == a.texture_no || foal->texture_no == b.texture_no);
    EXPECT_EQ(foal->recall("despawn_after"), value(false));
}

}  // namespace
}  // namespace wh::wildmoot::test
