// The grazing mammals: wild beasts and herds, the reindeer's old name and pork.
#include <gtest/gtest.h>

#include "mods/faunaverse/fauna_fixture.h"

namespace wh::mods {
namespace {

class Grazers : public test::fauna_fixture {};

// Four feeds tame a giraffe, never ready to breed; a gnu takes eight and is ready.
TEST_F(Grazers, WildBeastsTameInFourHerdsInEightAndBreed) {
    start();
    mob& giraffe = add("faunaverse:giraffe", 5, 0);
    for (int i = 0; i < 4; ++i) click(giraffe, "default:apple 9");
    EXPECT_TRUE(giraffe.tamed);
    EXPECT_FALSE(giraffe.horny);
    mob& gnu = add("faunaverse:gnu", -5, 0);
    for (int i = 0; i < 7; ++i) click(gnu, "default:apple 9");
    EXPECT_FALSE(gnu.tamed);
    click(gnu, "default:apple 9");
    EXPECT_TRUE(gnu.tamed);
    EXPECT_TRUE(gnu.horny);
}

// The reindeer's old name is the moose's, which stays the moose.
TEST_F(Grazers, TheMooseStaysTheMoose) {
    start();
    EXPECT_EQ(api().registry.resolve("faunaverse:moose"), "faunaverse:moose");
    add("faunaverse:moose", 3, 0);
    steps(2);
    EXPECT_EQ(count_of("faunaverse:moose"), 1);
    EXPECT_EQ(count_of("faunaverse:reindeer"), 0);
}

TEST_F(Grazers, BoarsGivePorkRawOrCooked) {
    start();
    const vec3 at = kill(add("faunaverse:boar", 3), true);
    const int pork = items_near(at, "faunaverse:pork_raw", 2);
    EXPECT_GE(pork, 2);
    EXPECT_LE(pork, 5);
    EXPECT_GE(items_near(kill(add("faunaverse:boar", 13), false, true), "faunaverse:pork_cooked", 2), 2);
    const craft_result cooked = api().registry.craft(craft_method::cooking, 1, {item_stack("faunaverse:pork_raw")});
    EXPECT_EQ(cooked.output.to_string(), "faunaverse:pork_cooked");
    EXPECT_DOUBLE_EQ(cooked.time, 5);
}

// Four feeds tame a wolf, a wolverine or a vulture and never make it ready to breed; a wild
// boar, a yak or a zebra takes eight and is ready.
TEST_F(Grazers, FeedsThatTameAndThatMakeReady) {
    start();
    struct row {
        const char *name, *food;
        int feeds;
        bool ready;
    };
    for (const row& r :
         {row{"faunaverse:wolf", "mobs:meat_raw 9", 4, false},
          row{"faunaverse:volverine", "faunaverse:rawfish 9", 4, false},
          row{"faunaverse:vulture", "mobs:meat_raw 9", 4, false},
          row{"faunaverse:wildboar", "default:apple 9", 8, true}, row{"faunaverse:yak", "farming:wheat 9", 8, true},
          row{"faunaverse:zebra", "default:apple 9", 8, true}}) {
        mob& m = add(r.name, 4, 0);
        for (int i = 1; i < r.feeds; ++i) click(m, r.food);
        EXPECT_FALSE(m.tamed) << r.name;
        click(m, r.food);
        EXPECT_TRUE(m.tamed) << r.name;
        EXPECT_EQ(m.horny, r.ready) << r.name;
        m.self.remove();
        steps(1);
    }
}

// A young wild boar wears its striped coat; the young drop nothing. Leather and brown wool fall
// only to a player's kill, meat and the corpse (one in seven) to any death.
TEST_F(Grazers, YoungBoarsAndWhatYaksLeave) {
    start();
    mob& piglet = add("faunaverse:wildboar", 3, 6, serialize(value(value_map{{"child", true}})));
    EXPECT_EQ(piglet.self.properties().textures, std::vector<std::string>{"texturewildboarbaby.png"});
    EXPECT_EQ(items_near(kill(piglet, true), "faunaverse:pork_raw", 2), 0);
    int leather = 0, wool = 0, meat = 0, corpses = 0;
    const int kills = 70;
    for (int i = 0; i < kills; ++i) {
        const vec3 at = kill(add("faunaverse:yak", 3, 0), i % 2 == 0);
        const int l = items_near(at, "mobs:leather", 2), w = items_near(at, "wool:brown", 2);
        if (i % 2 == 1) { EXPECT_EQ(l + w, 0); }
        leather += l, wool += w;
        meat += items_near(at, "mobs:meat_raw", 2) > 0;
        corpses += items_near(at, "faunaverse:yakcorpse", 2);
        for (const object_ref& o : api().objects.objects_inside_radius(at, 3))
            if (o.item()) o.remove();
        steps(1);
    }
    EXPECT_GT(leather, 0);
    EXPECT_GT(wool, 0);
    EXPECT_EQ(meat, kills);
    EXPECT_NEAR(corpses, kills / 7.0, 7);
}

}  // namespace
}  // namespace wh::mods
