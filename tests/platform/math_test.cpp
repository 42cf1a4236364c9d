/*
 * Checks rounding of coordinates to nodes, with its ties and extremes, and normalizing of vectors.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/math.h"

namespace wh {

TEST(Rounding, HalfBelongsToTheNodeAbove) {
    struct row {
        double in;
        int out;
    };
    for (auto [in, out] : {row{0.5, 1}, row{-0.5, 0}, row{0.49999, 0}, row{-0.50001, -1}, row{2.0, 2}}) {
        EXPECT_EQ(round_coord(in), out) << in;
    }
}

TEST(Rounding, NanAndHugeStayInsideTheWorld) {
    EXPECT_EQ(round_coord(std::numeric_limits<double>::quiet_NaN()), 0);
    // Clamped to twice the limit, so the result fits an int and in_world() still refuses it.
    EXPECT_EQ(round_coord(1e300), 2 * world_limit);
    EXPECT_EQ(round_coord(-1e300), -2 * world_limit);
    EXPECT_FALSE(round_node({1e300, 0, 0}).in_world());
}

TEST(Vectors, ZeroLengthNormalizesToZero) {
    // Dividing by the zero length would give NaN.
    EXPECT_EQ(vec3{}.normalized(), vec3{});
    EXPECT_DOUBLE_EQ((vec3{3, 0, 4}.normalized().length()), 1.0);
}

}  // namespace wh
