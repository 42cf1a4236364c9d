// Small decor: what a craft leaves in the grid, and the Japanese wall panels made of sticks
// and paper and turned into each other.
#include "mods/hearthware_misc/misc.h"
#include "mods/hearthware_seating/room_fixture.h"

namespace wh::mods::test {
namespace {

using misc_decor = room;

craft_result craft(platform& p, int width, const std::vector<std::string>& names) {
    std::vector<item_stack> grid;
    for (const std::string& n : names) grid.emplace_back(n);
    return p.registry.craft(craft_method::normal, width, grid);
}

TEST_F(misc_decor, water_for_paint_and_the_fishtank_leaves_its_bucket) {
    const struct {
        int width;
        std::vector<std::string> grid;
        std::string made;
    } rows[] = {
        {4, {"dye:white", "dye:white", "default:sand", "bucket:bucket_water"}, "hearthware:ceiling_paint"},
        {3,
         {"basic_materials:plastic_sheet", "hearthware:glowlight_small_cube", "basic_materials:plastic_sheet",
          "default:glass", "bucket:bucket_water", "default:glass", "default:glass", "building_blocks:gravel_spread",
          "default:glass"},
         "hearthware:fishtank"},
    };
    for (const auto& r : rows) {
        const craft_result got = craft(p(), r.width, r.grid);
        EXPECT_EQ(got.output.name, r.made);
        EXPECT_TRUE(std::ranges::count(got.decremented_input, item_stack("bucket:bucket_empty")) == 1) << r.made;
    }
}

TEST_F(misc_decor, japanese_wall_panels_are_made_of_sticks_and_paper_and_turn_in_a_ring) {
    const std::string stick = "default:stick", paper = "default:paper";
    EXPECT_EQ(craft(p(), 2, {stick, paper, paper, stick, stick, paper}).output.name, "hearthware:japanese_wall_top");
    EXPECT_EQ(craft(p(), 2, {paper, stick, stick, paper, paper, stick}).output.name, "hearthware:japanese_wall_top");
    std::string panel = "hearthware:japanese_wall_top";
    for (const char* next : {"middle", "bottom", "top"}) {
        panel = craft(p(), 1, {panel}).output.name;
        EXPECT_EQ(panel, "hearthware:japanese_wall_" + std::string(next));
    }
}

}  // namespace
}  // namespace wh::mods::test
