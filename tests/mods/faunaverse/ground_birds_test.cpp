// The ground birds: the egg layers, the thrown bird egg and its chicks, gliders and the old nandu.
#include <gtest/gtest.h>

#include "mods/faunaverse/fauna_fixture.h"

namespace wh::mods {
namespace {

class GroundBirds : public test::fauna_fixture {};

// Adults lay the farm's chicken eggs now and then; a child never does.
TEST_F(GroundBirds, AdultGrouseAndNanduLayChickenEggsChildrenNever) {
    start();
    std::vector<mob*> adults, young;
    for (int i = 0; i < 10; ++i) {
        for (const char* name : {"faunaverse:blackgrouse", "faunaverse:nandu"}) {
            mob& a = add(name, 6.0 * i, 10);
            a.own.walk_velocity = a.own.run_velocity = 0;
            adults.push_back(&a);
            mob& c = add(name, 6.0 * i, -10);
            c.child = true;
            c.own.walk_velocity = c.own.run_velocity = 0;
            young.push_back(&c);
        }
    }
    steps(20 * 300);
    int laid = 0, by_young = 0;
    for (const object_ref& o : api().objects.all_entities())
        if (auto s = o.item(); s && s->name == "mobs:egg") (o.pos()->z > 0 ? laid : by_young) += s->count;
    EXPECT_GT(laid, 0);  // about six in 20 x 300 s
    EXPECT_EQ(by_young, 0);
}

// A thrown egg hatches a tame chick of the thrower's one landing in ten; a creative stack
// still shrinks by one a throw.
TEST_F(GroundBirds, ThrownBirdEggsHatchTheThrowersNanduChicks) {
    settings.set("creative_mode", "true");
    start();
    const item_def* egg = api().registry.find("faunaverse:egg");
    ASSERT_NE(egg, nullptr);
    ASSERT_TRUE(egg->on_use);
    me().set_look_vertical(0.35);  // a little down, onto the ground ahead
    item_stack stack("faunaverse:egg", 99);
    for (int i = 0; i < 60; ++i) {
        stack = egg->on_use(stack, me(), pointed_thing{}).value_or(stack);
        steps(20);
    }
    EXPECT_EQ(stack.count, 39);
    steps(20);
    int chicks = 0;
    for (const object_ref& o : api().objects.all_entities())
        if (o.entity_name() == "faunaverse:nandu") {
            mob* m = as_mob(o);
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(m->child && m->tamed);
            EXPECT_EQ(m->owner, "singleplayer");
            ++chicks;
        }
    EXPECT_GT(chicks, 0);
    EXPECT_LT(chicks, 20);
}

// Only a player's kill gives a nandu's feathers; a lava death cooks the bird meat.
TEST_F(GroundBirds, FeathersForPlayersAndCookedMeatFromFire) {
    start();
    int by_player = 0, by_fall = 0;
    for (int i = 0; i < 10; ++i) {
        by_player += items_near(kill(add("faunaverse:nandu", 4.0 * i), true), "faunaverse:chicken_feather", 1.5);
        by_fall += items_near(kill(add("faunaverse:nandu", 4.0 * i, 12), false), "faunaverse:chicken_feather", 1.5);
    }
    EXPECT_GT(by_player, 0);
    EXPECT_EQ(by_fall, 0);
    const vec3 at = kill(add("faunaverse:goose", -20), false, true);
    EXPECT_EQ(items_near(at, "faunaverse:chicken_cooked", 1.5), 1);
    EXPECT_EQ(items_near(at, "faunaverse:chicken_raw", 1.5), 0);
}

// An old world's "faunaverse:andu" is a nandu, item and creature, with what it saved.
TEST_F(GroundBirds, TheOldNanduNameStillWorks) {
    start();
    EXPECT_EQ(api().registry.resolve("faunaverse:andu"), "faunaverse:nandu");
    mob& old = add_tamed("faunaverse:nandu", 3, 0);
    old.health = 7;
    const std::string saved = old.get_staticdata();
    old.self.remove();
    // The old type hands over at once, so the engine reports no object of its own.
    api().objects.add_entity({5, 1, 0}, "faunaverse:andu", saved);
    steps(2);
    int nandus = 0;
    for (const object_ref& e : api().objects.all_entities())
        if (e.entity_name() == "faunaverse:nandu") {
            mob* m = as_mob(e);
            EXPECT_EQ(m->owner, "singleplayer");
            EXPECT_DOUBLE_EQ(m->health, 7);
            ++nandus;
        }
    EXPECT_EQ(nandus, 1);
    EXPECT_EQ(count_of("faunaverse:andu"), 0);
}

}  // namespace
}  // namespace wh::mods
