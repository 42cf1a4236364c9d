#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "assets/images/image_maker.h"
#include "assets/images/silhouettes.h"
#include "support/test_support.h"

namespace wh::assets {
namespace {

void write(const std::filesystem::path& p, std::string_view text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace

TEST(ImageMaker, FileWinsOverRowAndRowOverFallback) {
    test::temp_dir dir;
    write(dir.path() / "pkg/images.rows",
          "[pkg_stone.png]\npattern = noise\ncolors = 808080\n[pkg_crop_*.png]\npattern = crop\ncolors = 40a040 306030 "
          "60c060 e08020\n");
    image red(2, 2, rgba{255, 0, 0, 255});
    write(dir.path() / "pkg/textures/pkg_stone.png", encode_png(red));
    image_maker maker(dir.path());

    auto stone = maker.make("pkg_stone.png");
    ASSERT_TRUE(stone);
    EXPECT_EQ(stone->width(), 2);  // the real file
    EXPECT_TRUE(maker.has_row("pkg_crop_3.png"));
    EXPECT_FALSE(maker.has_look("pkg_other.png"));
    EXPECT_FALSE(maker.make("pkg_other.png"));
    EXPECT_EQ(maker.make_or_fallback("pkg_other.png").width(), 16);
}

TEST(ImageMaker, EveryRowsFileOfAFolderIsRead) {
    test::temp_dir dir;
    write(dir.path() / "pkg/images.rows", "[pkg_hoe.png]\npattern = silhouette\nsilhouette = hoe\ncolors = 8a5a2b\n");
    write(dir.path() / "pkg/crops.rows", "[pkg_wheat_*.png]\npattern = crop\ncolors = d8b04a\n");
    write(dir.path() / "pkg/notes.txt", "[pkg_notes.png]\npattern = solid\ncolors = 000000\n");
    image_maker maker(dir.path());
    EXPECT_TRUE(maker.has_row("pkg_hoe.png"));
    EXPECT_TRUE(maker.has_row("pkg_wheat_4.png"));
    EXPECT_FALSE(maker.has_row("pkg_notes.png"));  // only .rows files hold rows
}

TEST(ImageMaker, BrokenFileFallsBackWithAWarning) {
    test::temp_dir dir;
    write(dir.path() / "pkg/textures/pkg_broken.png", "not a png at all");
    image_maker maker(dir.path());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(maker.make("pkg_broken.png"));
    EXPECT_FALSE(maker.make("pkg_broken.png"));
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(maker.problems().size(), 1u);  // once, however often it is asked for
    EXPECT_NE(maker.problems().back().find("pkg_broken.png"), std::string::npos);
    EXPECT_EQ(said, "WARNING: " + maker.problems().back() + "\n");
}

TEST(ImageMaker, CropsGrowTallerByStage) {
    image_row row{.match = "c_*.png", .kind = pattern::crop, .colors = {{60, 160, 60, 255}}};
    auto opaque_rows = [](const image& img) {
        int top = 16;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (img.at(x, y).a) top = std::min(top, y);
        return 16 - top;
    };
    EXPECT_LT(opaque_rows(draw(row, "c_1.png")), opaque_rows(draw(row, "c_4.png")));
    EXPECT_LT(opaque_rows(draw(row, "c_4.png")), opaque_rows(draw(row, "c_8.png")));
}

// Every crop form grows by stage, is full grown at its row's last stage, shows its fruit only
// once ripening, and looks unlike the other forms.
TEST(ImageMaker, CropFormsGrowAndShowTheirFruitWhenRipe) {
    const rgba fruit{230, 120, 40, 255};
    auto covered = [](const image& img) {
        int n = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) n += img.at(x, y).a ? 1 : 0;
        return n;
    };
    auto shows = [](const image& img, rgba c) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (img.at(x, y) == c) return true;
        return false;
    };
    std::vector<std::string> forms = {"grain", "leafy", "bush", "vine", "tall", "bulb", "pod"};
    std::vector<image> ripe_looks;
    for (const std::string& form : forms) {
        const image_row row{.match = "c_*.png",
                            .kind = pattern::crop,
                            .colors = {{60, 160, 60, 255}, {40, 110, 40, 255}, {110, 190, 90, 255}, fruit},
                            .form = form,
                            .stages = 5};
        const image first = draw(row, "c_1.png"), middle = draw(row, "c_3.png"), ripe = draw(row, "c_5.png");
        EXPECT_LT(covered(first), covered(middle)) << form;
        EXPECT_LE(covered(middle), covered(ripe)) << form;
        EXPECT_FALSE(shows(first, fruit)) << form;
        EXPECT_TRUE(shows(ripe, fruit)) << form;
        for (size_t i = 0; i < ripe_looks.size(); ++i)
            EXPECT_FALSE(ripe_looks[i].pixels() == ripe.pixels()) << form << " looks like " << forms[i];
        ripe_looks.push_back(ripe);
    }
    std::vector<std::string> problems;
    auto rows = parse_image_rows("[a_*.png]\npattern = crop\nform = cactus\nstages = 0\n", "p/images.rows", problems);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].form.empty());
    EXPECT_EQ(problems.size(), 2u);
}

TEST(ImageRows, ALikeRowTakesTheLookOfOneAboveAndChangesWhatItSays) {
    std::vector<std::string> problems;
    auto rows = parse_image_rows(
        "[a_*.png]\npattern = planks\ncolors = 112233\noverlay = panel\n"
        "[b.png]\nlike = a_*.png\n[c.png]\nlike = a_*.png\ncolors = 445566\n"
        "[d.png]\nlike = e.png\n[e.png]\npattern = solid\n[f.png]\nlike = f.png\n",
        "p/images.rows", problems);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1].match, "b.png");
    EXPECT_EQ(rows[1].kind, pattern::planks);
    EXPECT_EQ(rows[1].overlay, "panel");
    EXPECT_EQ(draw(rows[1], "b.png").pixels(), draw(rows[0], "b.png").pixels());
    EXPECT_EQ(rows[2].kind, pattern::planks);
    EXPECT_EQ(rows[2].colors, std::vector<rgba>{(rgba{0x44, 0x55, 0x66, 255})});
    // Only a row above counts, and not the row itself.
    EXPECT_EQ(rows[3].kind, pattern::noise);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].rfind("p/images.rows:11:", 0), 0u) << problems[0];
}

TEST(ImageRows, EveryShippedRowReads) {
    EXPECT_EQ(image_maker(test::source_dir() / "assets").problems(), std::vector<std::string>{});
}

TEST(ImageRows, BadLinesAreReportedAndSkipped) {
    std::vector<std::string> problems;
    auto rows = parse_image_rows(
        "[a.png]\npattern = nonsense\ncolors = 12345z ffffff\nshape = x\nmotion = twirl\noverlay = moustache\n",
        "p/images.rows", problems);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].colors.size(), 1u);
    EXPECT_EQ(rows[0].motion, motion::flicker);
    EXPECT_TRUE(rows[0].overlay.empty());
    EXPECT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0].rfind("p/images.rows:2:", 0), 0u);
}

namespace {

int count_of(const image& img, auto&& which) {
    int n = 0;
    for (const rgba& p : img.pixels()) n += which(p) ? 1 : 0;
    return n;
}

}  // namespace

// A silhouette is drawn in its row's colours: a metal bar or a green stalk is no wooden stick.
TEST(ImageRows, SilhouettesWearTheirRowsColours) {
    const std::vector<rgba> own = {{30, 90, 200, 255}, {20, 60, 150, 255}, {80, 140, 240, 255}};
    for (const std::string& name : silhouette_names()) {
        const image_row row{.match = "s.png", .kind = pattern::silhouette, .silhouette = name, .colors = own};
        const image img = draw(row, "s.png");
        EXPECT_GT(count_of(img, [&](rgba p) { return std::ranges::find(own, p) != own.end(); }), 0) << name;
    }
}

// A silhouette laid over a pattern: the whole face stays covered and shows the accent.
TEST(ImageRows, OverlaysLieOverThePattern) {
    const rgba brass{240, 200, 60, 255};
    image_row boards{.match = "chest.png", .kind = pattern::planks, .colors = {{154, 110, 60, 255}}};
    image_row chest = boards;
    chest.colors = {{154, 110, 60, 255}, {110, 74, 42, 255}, {184, 135, 78, 255}, brass};
    chest.overlay = "latch";
    const image plain = draw(boards, "chest.png"), front = draw(chest, "chest.png");
    EXPECT_EQ(count_of(front, [](rgba p) { return p.a < 255; }), 0);
    EXPECT_GT(count_of(front, [&](rgba p) { return p == brass; }), 4);
    EXPECT_FALSE(plain.pixels() == front.pixels());
}

// A frame on a clear ground (a selected slot, a glass pane's rim) is a bare outline; on a ground
// of its own it keeps that ground's grain.
TEST(ImageRows, AFrameOnAClearGroundIsABareOutline) {
    const rgba rim{240, 216, 144, 255}, clear{0, 0, 0, 0};
    const image outline = draw({.match = "f.png", .kind = pattern::frame, .colors = {clear, rim}}, "f.png");
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x) EXPECT_EQ(outline.at(x, y).a, 0) << x << "," << y;
    EXPECT_EQ(outline.at(0, 7), rim);
    const rgba wood{154, 110, 60, 255};
    const image panel = draw({.match = "f.png", .kind = pattern::frame, .colors = {wood, rim}}, "f.png");
    EXPECT_GT(count_of(panel, [&](rgba p) { return p == wood; }), 64);
}

// Spots lie over a stone: clusters with a soft shadow below them and clear between. Crystals
// are laid out unlike lumps, so that gems and metals differ at a glance.
TEST(ImageRows, SpotsAreShadowedMineralsWithClearBetween) {
    const rgba gold{234, 176, 50, 255};
    image_row lumps{.match = "m.png", .kind = pattern::spots, .colors = {gold}};
    image_row crystals = lumps;
    crystals.form = "crystal";
    for (const image_row& row : {lumps, crystals}) {
        const image img = draw(row, "m.png");
        EXPECT_GT(count_of(img, [&](rgba p) { return p == gold; }), 8) << row.form;
        EXPECT_GT(count_of(img, [](rgba p) { return p.a == 0; }), 128) << row.form;
        EXPECT_GT(count_of(img, [](rgba p) { return p.a > 0 && p.a < 255; }), 8) << row.form;
    }
    auto mask = [](const image& img) {
        std::vector<bool> m;
        for (const rgba& p : img.pixels()) m.push_back(p.a == 255);
        return m;
    };
    EXPECT_NE(mask(draw(lumps, "m.png")), mask(draw(crystals, "m.png")));
}

}  // namespace wh::assets

namespace wh::assets {

TEST(ImageRows, ButtonsCarryTheirWords) {
    image_row plain{
        .match = "b.png", .kind = pattern::button, .colors = {{90, 140, 60, 255}}, .width = 96, .height = 40};
    image_row worded = plain;
    worded.text = "Survival";
    image a = draw(plain, "b.png"), b = draw(worded, "b.png");
    ASSERT_EQ(a.width(), 96);
    ASSERT_EQ(a.height(), 40);
    int differing = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) differing += a.pixels()[i] != b.pixels()[i];
    EXPECT_GT(differing, 100);  // the letters are drawn
}

}  // namespace wh::assets

namespace wh::assets {

// Every rows file the game ships reads without a bad line.
TEST(ShippedRows, ReadCleanly) {
    image_maker maker(test::source_dir() / "assets");
    EXPECT_TRUE(maker.problems().empty()) << maker.problems().front();
    EXPECT_TRUE(maker.has_row("default_stone.png"));
    EXPECT_TRUE(maker.has_row("default_grass_3.png"));
    EXPECT_TRUE(maker.has_file("character_1.png"));
}

// A hide wraps a body model and a block's face covers the whole face: a pattern drawn over
// something else (mostly clear) would leave them full of holes.
TEST(ShippedRows, HidesAndBlockFacesAreOpaque) {
    image_maker maker(test::source_dir() / "assets");
    for (const char* name : {"mobs_cow.png", "mobs_cow2.png", "mobs_kitten_splotchy.png", "mobs_panda.png",
                             "mobs_penguin.png", "mobs_sheep_base.png", "mobs_cheeseblock.png"}) {
        std::optional<image> img = maker.make(name);
        ASSERT_TRUE(img) << name;
        int clear_pixels = 0;
        for (int y = 0; y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x) clear_pixels += img->at(x, y).a < 255;
        EXPECT_EQ(clear_pixels, 0) << name;
    }
}

}  // namespace wh::assets

namespace wh::assets {

// A silhouette's first colour is its shape: rows that gave a clear one drew a picket fence as
// its two bands and a lava lamp's blobs as bare outlines. Each of these shows most of its
// shape, and the clear between.
TEST(ShippedRows, PanelsAndWiresShowTheirShapeAndTheClearBetween) {
    image_maker maker(test::source_dir() / "assets");
    for (const char* name :
         {"hearthware_fence_picket.png", "hearthware_fence_picket_white_backside.png", "hearthware_fence_brass.png",
          "hearthware_fence_barbed_wire.png", "hearthware_fence_chainlink.png", "hearthware_gate_picket_front.png",
          "hearthware_gate_chainlink_fb.png", "hearthware_gate_barbed_wire_fb.png", "hearthware_cobweb.png",
          "hearthware_trash_can.png", "building_blocks_grate.png", "hearthware_table_legs_wood.png",
          "hearthware_oil_lantern.png", "daveredo_lamp_anim.png", "smoke_particle.png"}) {
        std::optional<image> img = maker.make(name);
        ASSERT_TRUE(img) << name;
        int shown = 0;
        const int all = img->width() * img->height();
        for (int y = 0; y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x) shown += img->at(x, y).a > 0;
        EXPECT_GT(shown, all / 5) << name;
        EXPECT_LT(shown, all) << name;
    }
}

}  // namespace wh::assets
