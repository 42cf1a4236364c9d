// Between two steps an object is drawn part of the way from where it was to where it is, and
// turns the short way round.

#include "app/window/smooth_motion.h"

#include <gtest/gtest.h>

namespace wh::window {
namespace {

TEST(SmoothMotion, AFrameBetweenStepsLiesPartOfTheWay) {
    const vec3 from{0, 0, 0}, to{0.2, 0.1, -0.4};
    EXPECT_EQ(drawn_between(from, to, 0), from);
    EXPECT_EQ(drawn_between(from, to, 1), to);
    EXPECT_NEAR(drawn_between(from, to, 0.5).z, -0.2, 1e-12);
    EXPECT_EQ(drawn_between(from, to, 3), to) << "a late frame never overshoots";
    // A teleport is drawn where it ends.
    EXPECT_EQ(drawn_between(from, vec3{100, 0, 0}, 0.1), (vec3{100, 0, 0}));
}

TEST(SmoothMotion, AHeadingTurnsTheShortWayRound) {
    const struct {
        const char* what;
        double from, to, halfway;
    } cases[] = {
        {"a plain turn", 0.2, 0.6, 0.4},
        {"across a full turn upward", 2 * pi - 0.1, 0.1, 0},
        {"across a full turn downward", 0.1, 2 * pi - 0.1, 2 * pi},
        {"across the sign of the angle", pi - 0.1, -pi + 0.1, pi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(turned_between(c.from, c.to, 1), c.to, 1e-12);
        // Halfway is the middle of the short turn, the same heading whatever its number.
        EXPECT_NEAR(std::remainder(turned_between(c.from, c.to, 0.5) - c.halfway, 2 * pi), 0, 1e-9);
        EXPECT_NEAR(std::remainder(turned_between(c.from, c.to, 0) - c.from, 2 * pi), 0, 1e-9);
    }
}

}  // namespace
}  // namespace wh::window
