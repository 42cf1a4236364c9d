// Where a screen stands in the window: whole, its background too where that reaches past the
// screen's own size, as a book's page does.
#include <gtest/gtest.h>

#include "app/window/screen_view.h"

namespace wh::window {
namespace {

TEST(ScreenFrame, WhatReachesPastTheScreenStaysInTheWindow) {
    constexpr float w = 960, h = 540;
    // A page 16 by 10 on a background that reaches 0.7 and 0.5 beyond its left and top and
    // further beyond its right and bottom, with a dropdown beside it.
    screen page{.size = {16, 10}};
    page.add(ui::background{.pos = {-0.7, -0.5}, .size = {17.5, 11.5}, .texture = "page.png"});
    page.add(ui::dropdown{.pos = {17, 0.5}, .size = {0.75, 0.5}, .name = "size", .items = {"1"}});
    const screen_frame f = frame_of(page, w, h);
    auto x = [&](double u) { return f.ox + float(u) * f.unit; };
    auto y = [&](double u) { return f.oy + float(u) * f.unit; };
    EXPECT_GE(x(-0.7), 0);
    EXPECT_LE(x(17.75), w);
    EXPECT_GE(y(-0.5), 0);
    EXPECT_LE(y(11), h);
    EXPECT_FLOAT_EQ(f.w, 17.75f * f.unit);  // the panel holds the dropdown, not the background
    EXPECT_FLOAT_EQ(f.h, 10 * f.unit);

    // A screen whose elements keep within its size is centred, with a unit more above for tabs.
    const screen plain{.size = {8, 9}};
    const screen_frame g = frame_of(plain, w, h);
    EXPECT_FLOAT_EQ(g.unit, h / 11);
    EXPECT_FLOAT_EQ(g.ox, (w - 8 * g.unit) / 2);
    EXPECT_FLOAT_EQ(g.oy, (h - 9 * g.unit) / 2 + g.unit / 2);
}

}  // namespace
}  // namespace wh::window
