#include "assets/schematics/schematic_maker.h"

#include <gtest/gtest.h>

#include <string>

namespace wh::assets {

namespace {

const schematic::cell& cell(const schematic& s, int x, int y, int z) { return s.data[size_t(s.index(x, y, z))]; }

}  // namespace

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
        ASSERT_EQ(s->data.size(), size_t(s->size.x) * size_t(s->size.y) * size_t(s->size.z)) << r.name;
        // The trunk rises from the middle of the lowest layer, forced into what is there.
        const int cx = s->size.x / 2, cz = s->size.z / 2;
        EXPECT_EQ(cell(*s, cx, 0, cz).name, r.trunk) << r.name;
        EXPECT_TRUE(cell(*s, cx, 0, cz).force) << r.name;
        EXPECT_EQ(cell(*s, 0, 0, 0).prob, 0) << r.name;
        int leaves = 0;
        for (const auto& c : s->data) leaves += c.name == r.leaves && c.prob > 0;
        EXPECT_GT(leaves, 8) << r.name;
    }
}

TEST(SchematicMaker, ANameWithNoRowPlacesNothing) {
    auto s = make_schematic("nobody_has_this.mts");
    ASSERT_TRUE(s);
    for (const auto& c : s->data) EXPECT_EQ(c.prob, 0);
}

}  // namespace wh::assets
