/*
 * Renders texture expressions against two small PNG files and checks single pixels of the result.
 * The fixture writes the files into a temporary folder and builds an image_maker on it, and each
 * render call goes through that maker. Malformed or too costly expressions must give an empty
 * optional. Colour texts are tested on their own, without the fixture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "assets/images/image_expression.h"
#include "support/test_support.h"

namespace wh::assets {
namespace {

class ImageExpression : public ::testing::Test {
protected:
    void SetUp() override {
        auto write = [&](const char* name, const image& img) {
            auto p = dir_.path() / "pkg/textures" / name;
            std::filesystem::create_directories(p.parent_path());
            // The stream is a temporary, so the file is flushed and closed by the end of this
            // statement and is complete before anything reads it.
            std::ofstream(p, std::ios::binary) << encode_png(img);
        };
        image red(4, 4, rgba{255, 0, 0, 255});
        image half(4, 4, rgba{0, 0, 0, 0});
        for (int x = 0; x < 4; ++x) half.at(x, 3) = rgba{0, 0, 255, 255};
        write("red.png", red);
        write("blue_bottom.png", half);
        maker_ = std::make_unique<image_maker>(dir_.path());
    }
    std::optional<image> render(std::string_view e) { return render_expression(e, *maker_); }

    // Declared before maker_, so it is destroyed after it and the folder outlives the maker that
    // was given its path.
    test::temp_dir dir_;
    std::unique_ptr<image_maker> maker_;
};

TEST_F(ImageExpression, OverlayAndModifiers) {
    auto img = render("red.png^blue_bottom.png");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->at(0, 0), (rgba{255, 0, 0, 255}));
    // Only row 3 of the upper image is opaque, so blue covers red here while red shows through at
    // 0,0.
    EXPECT_EQ(img->at(0, 3), (rgba{0, 0, 255, 255}));

    auto turned = render("blue_bottom.png^[transformR90");
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->at(3, 0).a, 255);  // the bottom row is now the right column

    auto big = render("(red.png^[resize:8x8)^[colorize:#00ff00:255");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->width(), 8);
    EXPECT_EQ(big->at(5, 5), (rgba{0, 255, 0, 255}));

    auto combined = render("[combine:8x4:0,0=red.png:4,0=blue_bottom.png");
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->at(1, 1), (rgba{255, 0, 0, 255}));
    // This is pixel 1,1 of the second tile, which starts at x = 4. It is clear there, and nothing
    // lies beneath it.
    EXPECT_EQ(combined->at(5, 1).a, 0);

    auto cut = render("red.png^[makealpha:255,0,0");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->at(2, 2).a, 0);
}

TEST_F(ImageExpression, MalformedOrHugeGivesNothing) {
    for (std::string_view bad : {"", "red.png^", "(red.png", "red.png^[resize:99999x99999", "red.png^[nonsense",
                                 "[combine:8x8:0,0", "red.png^[sheet:0x0:0,0", "red.png^[colorize:#zz"}) {
        EXPECT_FALSE(render(bad)) << bad;
    }
    std::string deep(10000, '(');
    // The brackets balance, so an unclosed one cannot be the reason for the refusal.
    EXPECT_FALSE(render(deep + "red.png" + std::string(10000, ')')));
    std::string many;
    for (int i = 0; i < 5000; ++i) many += "red.png^";
    EXPECT_FALSE(render(many));  // ends with a bare '^'
}

TEST_F(ImageExpression, ALongChainOfLargeStepsGivesNothing) {
    // Each step is within bounds; together they would hold the game for seconds.
    const std::string large = "(red.png^[resize:512x512)";
    // The 1 in the loop's condition counts the joining '^', so the chain stays below
    // max_expression_length and is not refused for its length.
    std::string chain = large;
    while (chain.size() + large.size() + 1 < max_expression_length) chain += "^" + large;
    EXPECT_FALSE(render(chain));
    // A few large steps are fine.
    auto few = render(large + "^" + large + "^[colorize:#00ff00:255");
    ASSERT_TRUE(few);
    EXPECT_EQ(few->width(), 512);
}

TEST(ColorSpec, ShortAndLongForms) {
    // Each digit of the short form is doubled, so A becomes AA. In the eight-digit form the last
    // pair is the alpha, here 0x40.
    EXPECT_EQ(parse_color_text("#A00"), (rgba{0xAA, 0, 0, 255}));
    EXPECT_EQ(parse_color_text("#FF000040"), (rgba{255, 0, 0, 0x40}));
    EXPECT_EQ(parse_color_text("white"), (rgba{255, 255, 255, 255}));
    EXPECT_FALSE(parse_color_text("#12345"));
}

}  // namespace
}  // namespace wh::assets
