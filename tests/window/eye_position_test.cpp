// The eye of a player in the window: a rider looks out from his own head, however high his
// mount seats him, and an eye offset moves the eye in the player's own frame.

#include <gtest/gtest.h>

#include <numbers>

#include "app/window/eye_position.h"

namespace wh::window {
namespace {

void expect_near(vec3 a, vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

TEST(EyePosition, ARiderLooksOutFromHisHeadOnTheSeat) {
    // The villagers' horse seats its rider 14.2 tenths up and sets his eye offset as high.
    const vec3 horse{10, 0.5, -4}, seat = horse + vec3{0, 1.42, 0};
    for (double yaw : {0.0, 1.2, 4.0}) {
        SCOPED_TRACE(yaw);
        expect_near(eye_position(seat, horse, yaw, {0, 14.2, 0}), seat + vec3{0, eye_height, 0});
    }
    // Unmounted, the offset is from the feet.
    expect_near(eye_position({1, 2, 3}, std::nullopt, 0, {0, -3, 0}), vec3{1, 2 + eye_height - 0.3, 3});
}

TEST(EyePosition, AnOffsetTurnsWithTheLook) {
    // Fourteen tenths back, as the sledge's driver stands behind his dogs.
    struct turn_case {
        double yaw;
        vec3 behind;
    };
    const double quarter = std::numbers::pi / 2;
    const turn_case cases[] = {
        {0, {0, 0, -1.4}},         // looking along +z
        {quarter, {1.4, 0, 0}},    // looking along -x
        {-quarter, {-1.4, 0, 0}},  // looking along +x
    };
    for (const turn_case& c : cases) {
        SCOPED_TRACE(c.yaw);
        expect_near(eye_position({}, std::nullopt, c.yaw, {0, 0, -14}), vec3{0, eye_height, 0} + c.behind);
    }
}

}  // namespace
}  // namespace wh::window
