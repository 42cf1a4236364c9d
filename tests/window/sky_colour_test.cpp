#include <gtest/gtest.h>

#include "app/window/play_view.h"

namespace wh::window {
namespace {

// The regular sky is the player's colour at noon, warm about sunset, dark at midnight; a plain
// sky, which a package already darkens by the time of day itself, stands as it is given.
TEST(SkyColour, RegularSkiesFollowTheSunAndPlainOnesKeepTheirColour) {
    const sky_params regular{.base_color = 0xFF8CBAFA};
    const sky_look noon = sky_at(0.5, regular), dusk = sky_at(0.76, regular), night = sky_at(0.0, regular);
    EXPECT_NEAR(noon.r, 0x8C / 255.0, 0.01);
    EXPECT_NEAR(noon.b, 0xFA / 255.0, 0.01);
    EXPECT_GT(dusk.r, dusk.b);  // the glow of a low sun
    EXPECT_LT(night.r + night.g + night.b, 0.3);
    EXPECT_GT(noon.daylight, dusk.daylight);
    EXPECT_GT(dusk.daylight, night.daylight);

    const sky_params overcast{.type = "plain", .base_color = 0xFF272737};
    for (double t : {0.0, 0.3, 0.5, 0.76}) {
        SCOPED_TRACE(t);
        const sky_look s = sky_at(t, overcast);
        EXPECT_NEAR(s.r, 0x27 / 255.0, 1e-6);
        EXPECT_NEAR(s.b, 0x37 / 255.0, 1e-6);
        EXPECT_FLOAT_EQ(s.daylight, sky_at(t, regular).daylight);
    }
}

}  // namespace
}  // namespace wh::window
