#include <gtest/gtest.h>

#include "app/window/play_view.h"
#include "app/window/sky_view.h"

namespace wh::window {
namespace {

// The regular sky is the player's colour overhead at noon and paler at the horizon, glows warm
// at the horizon about sunset, is dark at midnight, and shows the sun and moon; a plain sky,
// which a package already darkens by the time of day itself, is its colour all over.
TEST(SkyColour, RegularSkiesFadeToTheHorizonAndFollowTheSun) {
    const sky_params regular{.base_color = 0xFF8CBAFA};
    const sky_look noon = sky_at(0.5, regular), dusk = sky_at(0.76, regular), night = sky_at(0.0, regular);
    EXPECT_NEAR(noon.top_r, 0x8C / 255.0, 0.01);
    EXPECT_NEAR(noon.top_b, 0xFA / 255.0, 0.01);
    EXPECT_GT(noon.r + noon.g, noon.top_r + noon.top_g) << "paler toward the horizon";
    EXPECT_GT(dusk.r, dusk.b) << "the glow of a low sun at the horizon";
    EXPECT_GT(dusk.r - dusk.b, dusk.top_r - dusk.top_b) << "warmer low than high";
    EXPECT_LT(night.r + night.g + night.b, 0.3);
    EXPECT_LT(night.top_r + night.top_g + night.top_b, night.r + night.g + night.b);
    EXPECT_GT(noon.daylight, dusk.daylight);
    EXPECT_GT(dusk.daylight, night.daylight);
    EXPECT_TRUE(noon.sun_and_moon);

    const sky_params overcast{.type = sky_type::plain, .base_color = 0xFF272737};
    for (double t : {0.0, 0.3, 0.5, 0.76}) {
        SCOPED_TRACE(t);
        const sky_look s = sky_at(t, overcast);
        EXPECT_NEAR(s.r, 0x27 / 255.0, 1e-6);
        EXPECT_NEAR(s.b, 0x37 / 255.0, 1e-6);
        EXPECT_FLOAT_EQ(s.top_r, s.r);
        EXPECT_FLOAT_EQ(s.top_b, s.b);
        EXPECT_FALSE(s.sun_and_moon);
        EXPECT_FLOAT_EQ(s.daylight, sky_at(t, regular).daylight);
    }
}

// The sun rises in the east, stands high at noon, sets in the west and is under the world at
// midnight.
TEST(SkyColour, TheSunKeepsItsDailyPath) {
    EXPECT_NEAR(sun_direction(0.25).y, 0, 1e-9);
    EXPECT_GT(sun_direction(0.25).x, 0.9);
    EXPECT_GT(sun_direction(0.5).y, 0.9);
    EXPECT_LT(sun_direction(0.75).x, -0.9);
    EXPECT_LT(sun_direction(0.0).y, -0.9);
}

}  // namespace
}  // namespace wh::window
