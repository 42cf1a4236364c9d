// The swimmers: in and out of their waters, what they leave and how they are tamed.
#include <gtest/gtest.h>

#include "mods/faunaverse/fauna_fixture.h"

namespace wh::mods {
namespace {

class Swimmers : public test::fauna_fixture {
protected:
    // A pool of water source nodes, `depth` deep below the flat ground, around (x, z).
    void pool(int x, int z, int depth = 3, std::string_view water = "default:water_source") {
        for (int dx = -3; dx <= 3; ++dx)
            for (int dz = -3; dz <= 3; ++dz)
                for (int y = 1 - depth; y <= 0; ++y) api().map.set_node({x + dx, y, z + dz}, water);
    }
};

// Out of water a goby or a trout of five health loses a point a second and dies within about
// five seconds; a manatee flops and keeps its health.
TEST_F(Swimmers, AirHarmsAGobyAndATroutButNotAManatee) {
    settings.set("enable_damage", "true");
    start();
    mob& goby = add("faunaverse:goby", 3, 0);
    mob& trout = add("faunaverse:trout", 3, 6);
    trout.health = 5;
    const object_ref trout_ref = trout.self;
    mob& manatee = add("faunaverse:manatee", -6, 0);
    const double manatee_health = manatee.health;
    steps(20 * 3);
    EXPECT_TRUE(goby.self.valid());
    EXPECT_LT(goby.health, 5);
    const object_ref gone = goby.self;  // the creature itself goes with its object
    steps(20 * 4);
    mob* left = gone.valid() ? as_mob(gone) : nullptr;
    EXPECT_FALSE(left && left->health > 0);
    mob* trout_left = trout_ref.valid() ? as_mob(trout_ref) : nullptr;
    EXPECT_FALSE(trout_left && trout_left->health > 0);
    EXPECT_DOUBLE_EQ(manatee.health, manatee_health);
    EXPECT_TRUE(manatee.self.valid());
}

// In its pool a carp keeps its health and swims.
TEST_F(Swimmers, ACarpInItsPoolStaysWell) {
    settings.set("enable_damage", "true");
    start();
    pool(3, 0);
    auto o = api().objects.add_entity({3, -1, 0}, "faunaverse:carp");
    ASSERT_TRUE(o);
    mob& carp = *as_mob(*o);
    const double health = carp.health;
    steps(20 * 10);
    EXPECT_DOUBLE_EQ(carp.health, health);
    EXPECT_NE(carp.state, mob_state::flop);
}

TEST_F(Swimmers, DropsRawOrCookedAndTheirFoodsCook) {
    start();
    vec3 at = kill(add("faunaverse:carp", 3), true);
    EXPECT_EQ(items_near(at, "faunaverse:rawfish", 1.5), 1);
    at = kill(add("faunaverse:carp", 13), false, true);
    EXPECT_EQ(items_near(at, "faunaverse:cookedfish", 1.5), 1);
    at = kill(add("faunaverse:squid", 23), false, true);
    EXPECT_EQ(items_near(at, "faunaverse:cookedmollusk", 1.5), 1);
    at = kill(add("faunaverse:beluga", 33), true);
    const int meat = items_near(at, "faunaverse:whalemeat_raw", 2),
              blubber = items_near(at, "faunaverse:whaleblubber", 2);
    EXPECT_GE(meat, 3);
    EXPECT_LE(meat, 10);
    EXPECT_GE(blubber, 3);
    EXPECT_LE(blubber, 10);
    EXPECT_EQ(items_near(kill(add("faunaverse:olm", 43), true), "", 1.5), 0);

    struct row {
        craft_method how;
        const char* input;
        const char* output;
        double time;
    };
    const row rows[] = {
        {craft_method::cooking, "faunaverse:whalemeat_raw", "faunaverse:whalemeat_cooked", 2},
        {craft_method::cooking, "faunaverse:rawfish", "faunaverse:cookedfish", 5},
        {craft_method::cooking, "faunaverse:rawmollusk", "faunaverse:cookedmollusk", 5},
        {craft_method::fuel, "faunaverse:whaleblubber", "", 10},
    };
    for (const row& r : rows) {
        const craft_result got = api().registry.craft(r.how, 1, {item_stack(r.input)});
        EXPECT_EQ(got.output.to_string(), r.output) << r.input;
        EXPECT_DOUBLE_EQ(got.time, r.time) << r.input;
    }
}

// Eight feeds of raw meat tame a beluga and make it ready to breed; four tame a carp, which never breeds.
TEST_F(Swimmers, BelugasAreHerdAnimalsAndCarpsWild) {
    start();
    mob& beluga = add("faunaverse:beluga", 3, 0);
    for (int i = 0; i < 7; ++i) click(beluga, "mobs:meat_raw 9");
    EXPECT_FALSE(beluga.tamed);
    click(beluga, "mobs:meat_raw 9");
    EXPECT_TRUE(beluga.tamed);
    EXPECT_TRUE(beluga.horny);
    mob& carp = add("faunaverse:carp", -3, 0);
    for (int i = 0; i < 4; ++i) click(carp, "faunaverse:ant 9");
    EXPECT_TRUE(carp.tamed);
    EXPECT_FALSE(carp.horny);
}

}  // namespace
}  // namespace wh::mods
