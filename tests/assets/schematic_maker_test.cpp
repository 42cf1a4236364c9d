/*
 * Checks how schematics are drawn from rows of text, along two paths. One asks a maker built on
 * the shipped assets for a schematic by name and looks at the cells it returns. The other feeds
 * short texts to the row parser, which sorts them into plant rows, cave rows and problems, and
 * draws a cave row directly. Throughout, a cell counts as placed when its prob is above zero.
 */
#include "assets/schematics/schematic_maker.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/images/image_row.h"
#include "support/test_support.h"

namespace wh::assets {

namespace {

// The coordinates are not checked here, so they must lie within the schematic's size. The
// reference points into its data and lasts only as long as the schematic does.
const schematic::cell& cell(const schematic& s, int x, int y, int z) { return s.data[size_t(s.index(x, y, z))]; }

int placed(const schematic& s) {
    int n = 0;
    for (const auto& c : s.data) n += c.prob > 0;
    return n;
}

// The rows that ship.
schematic_maker shipped() { return schematic_maker(test::source_dir() / "assets"); }

// The maker is a temporary, built anew on each call; the shared pointer keeps the schematic alive
// after it is gone.
std::shared_ptr<const schematic> make_schematic(std::string_view name) { return shipped().make(name); }

// A test below unpacks this by position, so the order of the fields matters.
struct parsed {
    std::vector<schematic_row> plants;
    std::vector<cave_schematic_row> caves;
    std::vector<std::string> problems;
};

parsed parse(std::string_view text) {
    parsed out;
    parse_schematic_rows(text, "p/schematics.rows", out.plants, out.caves, out.problems);
    return out;
}

}  // namespace

TEST(SchematicMaker, EveryShippedRowReadsAndEveryPackageDrawsItsOwn) {
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the problems themselves.
    EXPECT_EQ(shipped().problems(), std::vector<std::string>{});
    for (const char* name : {"default_large_cactus.mts", "terrabloom_alpine_pine1_0_90.mts", "grottoreach_pool1.mts",
                             "grottoreach_hangingmoss.mts"})
        EXPECT_GT(placed(*make_schematic(name)), 0) << name;
}

// A hanging cave row is drawn upside down: its rock layers on top, its end piece at the bottom.
TEST(SchematicMaker, CaveRowsDrawTheirShapeFromTheirNodes) {
    std::vector<schematic_row> plants;
    std::vector<cave_schematic_row> caves;
    std::vector<std::string> problems;
    parse_schematic_rows(
        "[p_moss.mts]\ncave = column\nbody = p:moss\nend = p:moss_end\nrock = p:rock\n"
        "sunk = 1\nheight = 3\nhanging = true\n",
        "p/schematics.rows", plants, caves, problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(caves.size(), 1u);
    auto s = draw_cave_schematic(caves[0]);
    // One sunk layer and a height of three make four layers. Hanging puts the rock at y = 3, the
    // body below it and the end at y = 0.
    ASSERT_EQ(s->size, (node_pos{1, 4, 1}));
    EXPECT_EQ(cell(*s, 0, 3, 0).name, "p:rock");
    EXPECT_EQ(cell(*s, 0, 2, 0).name, "p:moss");
    EXPECT_EQ(cell(*s, 0, 0, 0).name, "p:moss_end");
}

TEST(SchematicMaker, BadLinesAreReportedWithFileAndLineAndTheRestIsRead) {
    auto [plants, caves, problems] = parse(
        "[p_a*.mts]\nshape = round_tree\ntrunk = p:tree\nheight = tall\nbark = rough\n"
        "[p_b.mts]\nshape = wobbly\n"
        "[p_c.mts]\nshape = bush\ncave = pool\n"
        "[p_d.mts]\ncave = nest\nhanging = sometimes\nradius = 999\n"
        "[p_e.png]\npattern = noise\n");
    const std::vector<std::string> expected = {
        "p/schematics.rows:7: unknown shape 'wobbly'",
        "p/schematics.rows:4: height takes a whole number from 1 to 64",
        "p/schematics.rows:5: unknown key 'bark'",
        "p/schematics.rows:7: [p_b.mts] needs one shape or cave",
        "p/schematics.rows:9: [p_c.mts] needs one shape or cave",
        "p/schematics.rows:13: hanging takes true or false",
        "p/schematics.rows:14: radius takes a whole number from 0 to 32",
    };
    EXPECT_EQ(problems, expected);
    // Bad values cost only their own lines, so [p_a*.mts] stays, while the rows lacking one clear
    // shape or cave are dropped.
    ASSERT_EQ(plants.size(), 1u);  // the image row is the image maker's
    EXPECT_EQ(plants[0].trunk, "p:tree");
    EXPECT_EQ(plants[0].height, 5);  // the default stands where the line was bad
    // [p_d.mts] stays too, though two of its three lines were bad.
    ASSERT_EQ(caves.size(), 1u);
    // The image rows leave schematic names alone.
    std::vector<std::string> image_problems;
    EXPECT_TRUE(parse_image_rows("[p_a*.mts]\nshape = round_tree\n", "p/schematics.rows", image_problems).empty());
    EXPECT_TRUE(image_problems.empty());
}

TEST(SchematicMaker, TreesStandOnTheirTrunkAndServeTheirSaplings) {
    struct row {
        const char* name;
        const char* trunk;
        const char* leaves;
    };
    const row trees[] = {
        {"default_apple_tree.mts", "default:tree", "default:leaves"},
        {"default_jungle_tree_from_sapling.mts", "default:jungletree", "default:jungleleaves"},
        {"default_pine_tree_from_sapling.mts", "default:pine_tree", "default:pine_needles"},
        {"default_acacia_tree.mts", "default:acacia_tree", "default:acacia_leaves"},
        {"schematics/default_aspen_tree_from_sapling.mts", "default:aspen_tree", "default:aspen_leaves"},
    };
    for (const row& r : trees) {
        auto s = make_schematic(r.name);
        ASSERT_TRUE(s) << r.name;
        // This must hold before any cell is looked up, since the lookups below index straight into
        // data.
        ASSERT_EQ(s->data.size(), size_t(s->size.x) * size_t(s->size.y) * size_t(s->size.z)) << r.name;
        // The trunk rises from the middle of the lowest layer, forced into what is there.
        const int cx = s->size.x / 2, cz = s->size.z / 2;
        EXPECT_EQ(cell(*s, cx, 0, cz).name, r.trunk) << r.name;
        EXPECT_TRUE(cell(*s, cx, 0, cz).force) << r.name;
        // The corner beside the trunk places nothing.
        EXPECT_EQ(cell(*s, 0, 0, 0).prob, 0) << r.name;
        int leaves = 0;
        for (const auto& c : s->data) leaves += c.name == r.leaves && c.prob > 0;
        EXPECT_GT(leaves, 8) << r.name;
    }
}

// An unknown name still gives a schematic, not a null pointer, so callers can tell it only by its
// cells.
TEST(SchematicMaker, ANameWithNoRowPlacesNothing) {
    auto s = make_schematic("nobody_has_this.mts");
    ASSERT_TRUE(s);
    for (const auto& c : s->data) EXPECT_EQ(c.prob, 0);
}

}  // namespace wh::assets
