// Colour names and param2: the three schemes, the colour function and the palette images.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "assets/images/image.h"
#include "mods/tintwheel/colours.h"
#include "mods/tintwheel/palette_images.h"
#include "mods/tintwheel/palette_world.h"
#include "support/test_support.h"

namespace wh::mods {
namespace {

using pt = palette_type;
using tint::rgb;

// The index is the param2 of a colour with any direction bits left at zero. The second number is
// the hue, counted differently in each scheme, so it must not be carried from one to another.
TEST(getpaletteidx, reads_each_scheme) {
    struct row {
        const char* colour;
        pt type;
        std::optional<palette_colour> want;
    };
    const std::optional<palette_colour> none;
    // Extended rows hold 24 hues: dark green is 192 + 8 = 200. Wall-mounted colours step by 8,
    // leaving three bits for the direction, and split rows step by 32, leaving five. Split hues
    // start at 1 because 0 means the greys, so green is 8 on extended but 9 on split. Pink and
    // brown ignore shade and saturation words around them: dark_pink_s50 still reads as pink.
    const row table[] = {
        {"dye:pink", pt::extended, palette_colour{48, 0}},
        {"dye:pink", pt::wallmounted, palette_colour{56, 7}},
        {"dye:pink", pt::split, palette_colour{96, 1}},
        {"dye:light_pink", pt::wallmounted, palette_colour{56, 7}},
        {"dye:dark_pink_s50", pt::extended, palette_colour{48, 0}},
        {"dye:brown", pt::extended, palette_colour{146, 2}},
        {"dye:brown", pt::wallmounted, palette_colour{136, 1}},
        {"dye:faint_brown_s50", pt::split, palette_colour{128, 3}},
        {"dye:white", pt::extended, palette_colour{240, 0}},
        {"dye:white", pt::wallmounted, palette_colour{0, 0}},
        {"dye:white", pt::split, palette_colour{32, 0}},
        {"dye:black", pt::extended, palette_colour{255, 0}},
        {"dye:black", pt::wallmounted, palette_colour{32, 0}},
        {"dye:black", pt::split, palette_colour{160, 0}},
        {"dye:grey", pt::wallmounted, palette_colour{16, 0}},
        {"dye:grey_5", pt::extended, palette_colour{250, 0}},
        {"dye:grey_5", pt::wallmounted, none},
        {"dye:grey_5", pt::split, none},
        {"dye:light_green", pt::wallmounted, palette_colour{48, 3}},
        {"dye:light_green", pt::extended, palette_colour{56, 8}},
        {"dye:light_green", pt::split, palette_colour{96, 9}},
        {"dye:light_blue", pt::wallmounted, palette_colour{40, 5}},
        {"dye:light_red", pt::wallmounted, none},
        {"dye:light_red", pt::extended, palette_colour{48, 0}},
        {"dye:dark_green", pt::extended, palette_colour{200, 8}},
        {"dye:dark_green", pt::wallmounted, palette_colour{216, 3}},
        {"dye:dark_green", pt::split, palette_colour{192, 9}},
        {"dye:red_s50", pt::extended, palette_colour{120, 0}},
        {"dye:red_s50", pt::split, palette_colour{64, 1}},
        {"dye:red_s50", pt::wallmounted, none},
        {"dye:faint_red_s50", pt::extended, none},
        {"dye:pastel_red_s50", pt::split, none},
        {"dye:pastel_red", pt::extended, palette_colour{24, 0}},
        {"dye:pastel_red", pt::split, none},
        {"dye:aqua", pt::extended, palette_colour{106, 10}},
        {"dye:aqua", pt::split, palette_colour{32, 11}},
        {"dye:aqua", pt::wallmounted, none},
        {"tintwheel:red", pt::extended, palette_colour{96, 0}},
        {"red", pt::extended, none},
        {"wool:red", pt::extended, none},
        {"dye:darkgrey", pt::wallmounted, none},
    };
    // Both sides are optional, so a row that wants none fails as soon as any entry is found, even
    // one at index 0.
    for (const row& r : table)
        EXPECT_EQ(tintwheel::getpaletteidx(r.colour, r.type), r.want)
            << r.colour << " on " << palette_type_name(r.type);
}

// The reverse of getpaletteidx: from a palette image and a node's full param2, direction bits
// included, back to the colour name.
TEST(color_to_name, reads_the_entry_a_node_shows) {
    struct row {
        const char* palette;
        int param2;
        const char* want;
    };
    // The rows keep bare pointers into these strings, so they must outlive the table.
    const std::string reds = split_palette_image("red"), greys = split_palette_image("grey");
    // The bits below the colour are ignored: 59 is 56 + 3 and still pink, and 37 is 32 + 5, row 1
    // of the reds. The greys fill only rows 1 to 5, and the rows outside them, 0, 6 and 7, read as
    // white.
    const row table[] = {
        {"tintwheel_palette_extended.png", 250, "grey_5"},
        {"tintwheel_palette_extended.png", 244, "light_grey"},
        {"tintwheel_palette_extended.png", 48, "light_red"},
        {"tintwheel_palette_extended.png", 146, "medium_orange"},
        {"tintwheel_palette_extended.png", 191, "medium_crimson_s50"},
        {"tintwheel_palette_colorwallmounted.png", 59, "pink"},
        {"tintwheel_palette_colorwallmounted.png", 216 + 4, "dark_green"},
        {reds.c_str(), 37, "red"},
        {reds.c_str(), 0xE0 | 3, "dark_red_s50"},
        {greys.c_str(), 0, "white"},
        {greys.c_str(), 6 * 32, "white"},
        {greys.c_str(), 7 * 32, "white"},
        {greys.c_str(), 4 * 32 + 1, "dark_grey"},
    };
    for (const row& r : table)
        EXPECT_EQ(palette_entry_name(r.palette, r.param2), r.want) << r.palette << " " << r.param2;
    // An image that is not one of the palettes gives no name rather than a wrong one.
    EXPECT_EQ(palette_entry_name("wool_red.png", 3), std::nullopt);
    EXPECT_EQ(palette_entry_name("", 3), std::nullopt);
}

// Lighter and darker shades shift each channel of the full colour by a fixed amount and clamp it
// to 0..255. Orange has green 0x80: light adds 0x50 for 0xD0, faint adds 0xA0 and stops at 0xFF,
// medium takes 0x4B for 0x35, and dark takes 0x96 and stops at 0.
TEST(colour_function, gives_the_dye_colours) {
    // A few hues at every shade, as the dyes and the picker show them.
    struct row {
        const char* hue;
        // The order must match names and the half test in the loop below, which pair with it by
        // position.
        rgb shades[10];  // faint pastel light bright full full_s50 medium medium_s50 dark dark_s50
    };
    // Clamping makes some colours equal: dark red and dark orange are both 69 00 00. A colour
    // value therefore cannot be turned back into one name.
    const row table[] = {
        {"red",
         {{0xFF, 0xA0, 0xA0},
          {0xFF, 0x78, 0x78},
          {0xFF, 0x50, 0x50},
          {0xFF, 0x28, 0x28},
          {0xFF, 0, 0},
          {0xC5, 0x45, 0x45},
          {0xB4, 0, 0},
          {0x8B, 0x31, 0x31},
          {0x69, 0, 0},
          {0x51, 0x1C, 0x1C}}},
        {"orange",
         {{0xFF, 0xFF, 0xA0},
          {0xFF, 0xF8, 0x78},
          {0xFF, 0xD0, 0x50},
          {0xFF, 0xA8, 0x28},
          {0xFF, 0x80, 0},
          {0xD4, 0x95, 0x55},
          {0xB4, 0x35, 0},
          {0x8F, 0x4F, 0x35},
          {0x69, 0, 0},
          {0x51, 0x1C, 0x1C}}},
        {"azure",
         {{0xA0, 0xFF, 0xFF},
          {0x78, 0xF8, 0xFF},
          {0x50, 0xD0, 0xFF},
          {0x28, 0xA8, 0xFF},
          {0, 0x80, 0xFF},
          {0x41, 0x81, 0xC0},
          {0, 0x35, 0xB4},
          {0x24, 0x3F, 0x7E},
          {0, 0, 0x69},
          {0x11, 0x11, 0x46}}},
    };
    const char* names[10] = {"faint_", "pastel_", "light_", "bright_", "", "", "medium_", "medium_", "dark_", "dark_"};
    for (const row& r : table)
        for (int i = 0; i < 10; ++i) {
            // Positions 5, 7 and 9 are the half-saturated partners of the shade just before them,
            // so their prefix repeats and only the _s50 ending differs.
            const bool half = i == 5 || i == 7 || i == 9;
            const std::string colour = tint::colour_name(names[i], r.hue, half ? "_s50" : "");
            EXPECT_EQ(tint::colour_of(colour), r.shades[i]) << colour;
        }
    // A numbered grey has its number times 0x11 in each channel, so 14 gives 0xEE.
    EXPECT_EQ(tint::colour_of("grey_1"), (rgb{0x11, 0x11, 0x11}));
    EXPECT_EQ(tint::colour_of("grey_14"), (rgb{0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(tint::colour_of("pink"), tint::colour_of("light_red"));
    EXPECT_EQ(tint::colour_of("brown"), tint::colour_of("medium_orange"));
    // Half saturation does not exist for the faint shade, and 4 is one of the gaps in the numbered
    // greys, so neither name has a colour.
    EXPECT_EQ(tint::colour_of("faint_red_s50"), std::nullopt);
    EXPECT_EQ(tint::colour_of("grey_4"), std::nullopt);
}

// Decodes each image file and compares it pixel by pixel with the picture the code computes. A
// change to the colour function therefore needs the image files to be made anew.
TEST(palette_images, the_shipped_files_hold_the_colour_function) {
    for (const auto& picture : tint::palette_pictures()) {
        const auto file = wh::test::source_dir() / "assets/tintwheel/textures" / picture.name;
        // Binary mode matters because a text stream may translate line endings on some platforms
        // and spoil the PNG data.
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::stringstream bytes;
        bytes << in.rdbuf();
        auto img = assets::decode_png(bytes.str());
        ASSERT_TRUE(img) << file;
        // Equal dimensions must be established before the loop, which uses positions of the
        // computed picture to index the decoded one.
        ASSERT_EQ(img->width(), picture.width);
        ASSERT_EQ(img->height(), picture.height);
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
            // A computed pixel is packed as alpha, red, green, blue from the top byte down:
            // 0xFF006900 is opaque with green 0x69.
            const std::uint32_t c = picture.pixels[i];
            const assets::rgba want{std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c),
                                    std::uint8_t(c >> 24)};
            ASSERT_EQ(img->pixels()[i], want) << picture.name << " entry " << i;
        }
    }
    // Spot checks against the layout: an entry shows the colour its name has.
    const auto pictures = tint::palette_pictures();
    // One extended picture, one wall-mounted, and 25 split ones: 24 hues and the greys.
    ASSERT_EQ(pictures.size(), 27u);
    // A picture has one pixel per colour, not per param2. Extended uses the index as it is, the
    // wall-mounted pink at 56 is pixel 56 / 8 = 7, and full red at 32 in a split palette is pixel
    // 32 / 32 = 1.
    EXPECT_EQ(pictures[0].pixels[200], 0xFF006900u);  // dark green
    EXPECT_EQ(pictures[1].pixels[7], 0xFFFF5050u);    // wallmounted pink, the light red colour
    EXPECT_EQ(pictures[2].name, "tintwheel_palette_reds.png");
    EXPECT_EQ(pictures[2].pixels[1], 0xFFFF0000u);
}

using palette_has_color_world = test::palette_world;

// Takes every colour name through getpaletteidx and back through palette_entry_name, which must
// agree on the layout for the name to survive.
TEST_F(palette_has_color_world, every_colour_a_palette_holds_reads_back_as_itself) {
    // Extended has 24 * 10 colours and 16 greys, split has 24 * 8 and 5 greys, and the
    // wall-mounted palette has 32 colours in all.
    EXPECT_EQ(tw->palette_color_count(), 256u + 197u + 32u);
    int checked = 0;
    for (pt type : {pt::extended, pt::split, pt::wallmounted}) {
        std::vector<std::string> colours;
        for (const auto& h : tint::hues_extended)
            for (auto prefix : tint::vals_extended)
                for (auto sat : tint::sats) colours.push_back(tint::colour_name(prefix, h.name, sat));
        // Numbers without a colour of their own are passed over here; the greys that go by a word
        // are added from tint::greys just after.
        for (int n = 0; n <= 15; ++n)
            if (auto c = tint::colour_of("grey_" + std::to_string(n)); c)
                colours.push_back("grey_" + std::to_string(n));
        for (auto g : tint::greys) colours.emplace_back(g);
        for (const std::string& colour : colours) {
            // The candidates include names that no palette holds, such as faint_red_s50, so this
            // filter decides what gets tested.
            if (!tw->palette_has_color(type, colour)) continue;
            // The wall-mounted palette claims light_red, but getpaletteidx finds no index for it
            // there, so it cannot make the round trip.
            if (type == pt::wallmounted && colour == "light_red") continue;  // shown there as pink
            auto idx = tintwheel::getpaletteidx("dye:" + colour, type);
            ASSERT_TRUE(idx) << colour;
            // Only split nodes need the hue to choose an image. Hue 0 is the greys, and the others
            // are one above their place in hues_extended, hence the minus one.
            std::string image = type == pt::extended      ? std::string(extended_palette_image)
                                : type == pt::wallmounted ? std::string(wallmounted_palette_image)
                                : idx->hue == 0
                                    ? split_palette_image("grey")
                                    : split_palette_image(tint::hues_extended[std::size_t(idx->hue - 1)].name);
            EXPECT_EQ(palette_entry_name(image, idx->index), colour) << palette_type_name(type);
            ++checked;
        }
    }
    // One less than the palette total above, for the wall-mounted light_red that was skipped.
    EXPECT_EQ(checked, 256 + 197 + 31);
    EXPECT_TRUE(tw->palette_has_color(pt::wallmounted, "light_red"));
    EXPECT_FALSE(tw->palette_has_color(pt::split, "pastel_red"));
}

// For a grey the whole word light_grey counts as the hue, yet light_ is still reported as the
// shade. A name without a colour word leaves all three parts empty.
TEST(get_hsv, reads_hue_saturation_and_shade_from_a_name) {
    EXPECT_EQ(tintwheel::get_hsv("x:tile_light_grey"), (hsv{"light_grey", "", "light_"}));
    EXPECT_EQ(tintwheel::get_hsv("x:tile_dark_azure_s50"), (hsv{"azure", "_s50", "dark_"}));
    EXPECT_EQ(tintwheel::get_hsv("x:plain"), (hsv{}));
}

}  // namespace
}  // namespace wh::mods
