/*
 * Checks the parsers that turn the words of a console command into positions, object numbers,
 * faces, numbers and slots. Each takes the text and an error string, and gives either the parsed
 * value or nothing.
 */
#include "app/console/arguments.h"

#include <gtest/gtest.h>

namespace wh::app {
namespace {

TEST(arguments, positions_are_three_finite_numbers_within_the_world) {
    std::string err;
    EXPECT_EQ(parse_position("0,0.5,-3", err), (vec3{0, 0.5, -3}));
    EXPECT_EQ(parse_position("+1,2e1,31000", err), (vec3{1, 20, 31000}));
    EXPECT_EQ(parse_position("-31000.5,31000.49,0", err), (vec3{-31000.5, 31000.49, 0}));
    // The refused texts cover wrong counts, empty parts, numbers that are not finite, "1e400",
    // which overflows a double, stray characters, and values just past the limit. The limit is
    // half open: -31000.5 is accepted above, 31000.5 is not.
    for (std::string_view bad : {"", "1,2", "1,2,3,4", "1,,3", "a,b,c", "nan,0,0", "0,inf,0", "1e400,0,0", "0,0,31001",
                                 "31000.5,0,0", "0,-99999999999,0", "1 ,2,3", "1,2,3x"}) {
        // Cleared each time, so a message left by the previous text cannot pass for this one's.
        err.clear();
        EXPECT_FALSE(parse_position(bad, err)) << bad;
        EXPECT_FALSE(err.empty()) << bad;
    }
}

TEST(arguments, node_positions_round_half_up) {
    std::string err;
    // Halves go towards the greater number, as floor(x + 0.5) does: -0.5 gives 0, and -1.51 gives
    // floor(-1.01) = -2.
    EXPECT_EQ(parse_node_position("0.5,-0.5,1.49", err), (node_pos{1, 0, 1}));
    EXPECT_EQ(parse_node_position("-1.51,0,0", err), (node_pos{-2, 0, 0}));
    EXPECT_FALSE(parse_node_position("31000.5,0,0", err));
}

TEST(arguments, objects_faces_and_numbers) {
    std::string err;
    EXPECT_EQ(parse_object_number("#12", err), 12u);
    // Zero is no object number, and the last text exceeds 64 bits.
    for (std::string_view bad : {"12", "#", "#0", "#-1", "#1.5", "#99999999999999999999"})
        EXPECT_FALSE(parse_object_number(bad, err)) << bad;
    EXPECT_EQ(parse_face("-z", err), (node_pos{0, 0, -1}));
    EXPECT_FALSE(parse_face("north", err));
    EXPECT_EQ(parse_whole("7", 1, 99, err), 7);
    EXPECT_FALSE(parse_whole("100", 1, 99, err));
    EXPECT_FALSE(parse_number("0x10", err));
}

TEST(arguments, slots_count_from_one_and_may_name_a_node) {
    std::string err;
    auto main = parse_slot("main:1", err);
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->node);
    EXPECT_EQ(main->list, "main");
    // Written slots count from one, stored indices from zero: "main:1" is 0 and "fuel:2" is 1.
    EXPECT_EQ(main->index, 0);

    auto fuel = parse_slot("3,1,0/fuel:2", err);
    ASSERT_TRUE(fuel);
    EXPECT_EQ(fuel->node, (node_pos{3, 1, 0}));
    EXPECT_EQ(fuel->list, "fuel");
    EXPECT_EQ(fuel->index, 1);

    EXPECT_EQ(parse_slot("craft_output:1", err)->list, "craft_output");
    for (std::string_view bad : {"main", "main:0", ":1", "main:x", "1,2/main:1", "nan,0,0/main:1", "main:-1"})
        EXPECT_FALSE(parse_slot(bad, err)) << bad;
}

}  // namespace
}  // namespace wh::app
