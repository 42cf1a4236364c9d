// Light levels drawn as brightness: a torch lights a warm pool that fades into the dark over a
// few nodes, and sunlight keeps full day full.

#include <gtest/gtest.h>

#include "app/window/light_curve.h"

namespace wh::window {
namespace {

TEST(LightCurve, ATorchLightsAPoolThatFadesIntoTheDark) {
    // A torch gives 12 on its own node and one less each node away.
    constexpr int torch = 12;
    const light_table& lamp = lamp_curve();
    EXPECT_GE(lamp[torch], 0.95f) << "beside the torch the wall shows in nearly full light";
    EXPECT_LE(lamp[torch - 4], 0.55f * lamp[torch]) << "four nodes away it is clearly dimmer";
    EXPECT_LE(lamp[torch - 8], 0.2f * lamp[torch]) << "eight nodes away it is dark";
    EXPECT_GT(lamp[0], 0.0f) << "the darkest cave still shows its shapes";
    EXPECT_LT(lamp[0], 0.06f);

    const light_table& sun = sun_curve();
    EXPECT_FLOAT_EQ(sun[15], 1.0f);
    EXPECT_LE(sun[4], 0.12f);
    for (const light_table* curve : {&sun, &lamp})
        for (int i = 1; i < light_levels; ++i) {
            SCOPED_TRACE(i);
            EXPECT_GE((*curve)[std::size_t(i)], (*curve)[std::size_t(i - 1)]);
        }
    // Torchlight is warm: more red than blue.
    EXPECT_GT(lamp_tint[0], lamp_tint[2]);
}

TEST(LightCurve, SmoothShadingReadsBetweenLevelsAndClampsOutside) {
    const light_table& c = sun_curve();
    EXPECT_FLOAT_EQ(brightness(c, 7), c[7]);
    EXPECT_NEAR(brightness(c, 7.5f), (c[7] + c[8]) / 2, 1e-6);
    EXPECT_FLOAT_EQ(brightness(c, 15), c[15]);
    EXPECT_FLOAT_EQ(brightness(c, 20), c[15]);
    EXPECT_FLOAT_EQ(brightness(c, -3), c[0]);
}

}  // namespace
}  // namespace wh::window
