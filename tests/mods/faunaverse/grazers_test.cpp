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

}  // namespace
}  // namespace wh::mods
