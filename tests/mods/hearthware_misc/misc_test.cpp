// Small decor: the size the models are pointed at, bumped into and drawn, what a craft leaves
// in the grid, and the Japanese wall panels made of sticks and paper and turned into each other.
#include "mods/hearthware_misc/misc.h"

#include "engine/map/node_shape.h"
#include "mods/hearthware_common/decor_row.h"
#include "mods/hearthware_seating/room_fixture.h"

namespace wh::mods::test {
namespace {

using misc_decor = room;

// The width is given by the caller because the recipes here use grids of one to four columns, and
// the whole result is returned since one test needs what stays in the grid as well as the output.
craft_result craft(platform& p, int width, const std::vector<std::string>& names) {
    std::vector<item_stack> grid;
    for (const std::string& n : names) grid.emplace_back(n);
    return p.registry.craft(craft_method::normal, width, grid);
}

// The bounds of a model's boxes, in sixteenths, standing unturned; a walkable one is bumped
// into where it is pointed at, and none fills its cell.
TEST_F(misc_decor, models_have_the_size_of_what_they_show) {
    // A cell runs from -8 to 8 on each axis, so the flower pot is 12 wide and 12 high and stands
    // on the floor, and the cabinet with z from 0 to 8 takes the back half.
    const struct {
        const char* name;
        sixteenths bounds;
    } rows[] = {
        {"hearthware:flower_pot_black", {-6, -8, -6, 6, 4, 6}},
        {"hearthware:flower_pot_green", {-6, -8, -6, 6, 4, 6}},
        {"hearthware:flower_pot_terracotta", {-6, -8, -6, 6, 4, 6}},
        {"hearthware:skateboard", {-3, -8, -7, 3, -6, 7}},
        {"hearthware:trophy", {-3, -8, -3, 3, 3, 3}},
        {"hearthware:sportbench", {-8, -8, -7, 8, 6, 5}},
        {"hearthware:dvd_cd_cabinet", {-8, -8, 0, 8, 8, 8}},
        {"hearthware:fishtank", {-8, -8, -5, 8, 4, 5}},
        {"hearthware:fishtank_lighted", {-8, -8, -5, 8, 4, 5}},
    };
    for (const auto& r : rows) {
        const item_def& d = *p().registry.find(r.name);
        // Just the id is given, leaving param2 at 0, so the boxes come back unrotated and can be
        // compared with the table.
        const node n{p().registry.id(r.name)};
        const std::vector<aabb> pointed = engine::selection_boxes(d, n);
        // Stops the test before `front()` is called on an empty list.
        ASSERT_FALSE(pointed.empty()) << r.name;
        // The model may be made of several boxes, so they are merged into the smallest one that
        // holds them all. Starting from the first box and not from zero keeps the origin from
        // being counted in.
        aabb all = pointed.front();
        for (const aabb& b : pointed)
            all = box6(std::min(all.min.x, b.min.x), std::min(all.min.y, b.min.y), std::min(all.min.z, b.min.z),
                       std::max(all.max.x, b.max.x), std::max(all.max.y, b.max.y), std::max(all.max.z, b.max.z));
        EXPECT_EQ(all, in_sixteenths(r.bounds)) << r.name;
        // The box lists are compared whole, not by their bounds, and a model that is not walkable
        // must have no collision boxes at all.
        EXPECT_EQ(engine::collision_boxes(d, n), d.walkable ? pointed : std::vector<aabb>{}) << r.name;
    }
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
        // The bucket is looked for anywhere in the grid that remains, and exactly one must be
        // there: none would lose the player's bucket, two would make a new one.
        EXPECT_TRUE(std::ranges::count(got.decremented_input, item_stack("bucket:bucket_empty")) == 1) << r.made;
    }
}

TEST_F(misc_decor, japanese_wall_panels_are_made_of_sticks_and_paper_and_turn_in_a_ring) {
    const std::string stick = "default:stick", paper = "default:paper";
    // Two columns and three rows. The next line is the mirror image, with stick and paper swapped
    // in each row, and must give the same panel.
    EXPECT_EQ(craft(p(), 2, {stick, paper, paper, stick, stick, paper}).output.name, "hearthware:japanese_wall_top");
    EXPECT_EQ(craft(p(), 2, {paper, stick, stick, paper, paper, stick}).output.name, "hearthware:japanese_wall_top");
    std::string panel = "hearthware:japanese_wall_top";
    for (const char* next : {"middle", "bottom", "top"}) {
        // Each result is the next input, so the three steps go from top to middle to bottom and
        // back to top.
        panel = craft(p(), 1, {panel}).output.name;
        EXPECT_EQ(panel, "hearthware:japanese_wall_" + std::string(next));
    }
}

}  // namespace
}  // namespace wh::mods::test
