// The shapes, the wormhole's param2, the curves and position text: the arithmetic that the
// portals stand on, without a world.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "mods/nether/portals/portal_framework.h"
#include "mods/nether/portals/space_filling_curves.h"

namespace wh::mods {
namespace {

// Checks the portals' arithmetic on plain values, so no fixture is set up and no test leaves state
// for another. The shape tests take an anchor to corners, node lists and schematics and back,
// first over a table of shapes, then against fixed numbers. The later tests treat the packed
// param2, the two curves and the text of positions the same way. Round trips catch conversions
// that disagree with each other, and the literal values catch a pair that is wrong in the same
// way.
struct shape_case {
    const portal_shape& shape;
    size_t frame, wormhole;
};
// The doorway is 4 by 5 nodes: 14 in its outline and 2 by 3 = 6 in its opening.
const shape_case shapes[] = {{traditional_shape(), 14, 6}, {circular_shape(), 16, 21}, {platform_shape(), 21, 9}};

TEST(portal_shapes, conversions_turn_back_and_walks_visit_each_node_once) {
    for (const shape_case& c : shapes)
        for (orientation o : {orientation::deg0, orientation::deg90}) {
            SCOPED_TRACE(c.shape.name + " at " + std::to_string(degrees(o)));
            // Three different coordinates, one of them negative, so that swapped axes or a lost
            // sign show up.
            const node_pos a{-7, 12, 30};
            EXPECT_EQ(c.shape.get_anchorPos_from_wormholePos(c.shape.get_wormholePos_from_anchorPos(a, o), o), a);
            const auto [p1, p2] = c.shape.get_p1_and_p2_from_anchorPos(a, o);
            const auto back = c.shape.get_anchorPos_and_orientation_from_p1_and_p2(p1, p2, nullptr);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->anchor, a);
            // The platform looks the same both ways, and is found as orientation 0.
            EXPECT_EQ(back->turn, c.shape.turns ? o : orientation::deg0);
            // Both corners belong to the box, hence the added one. The doorway at deg90 has p2 -
            // p1 = (0,4,3), which gives (1,5,4): its size (4,5,1) with x and z exchanged.
            const node_pos extent = p2 - p1 + node_pos{1, 1, 1};
            const node_pos size = c.shape.size, turned{size.z, size.y, size.x};
            EXPECT_EQ(extent, c.shape.turns && o == orientation::deg90 ? turned : size);
            const auto frame = c.shape.frame_nodes(a, o), hole = c.shape.wormhole_nodes(a, o);
            EXPECT_EQ(frame.size(), c.frame);
            EXPECT_EQ(hole.size(), c.wormhole);
            std::set<node_pos> all(frame.begin(), frame.end());
            all.insert(hole.begin(), hole.end());
            EXPECT_EQ(all.size(), c.frame + c.wormhole);  // no node twice, none both
            for (node_pos n : all) {
                EXPECT_GE(n.x, p1.x);
                EXPECT_LE(n.x, p2.x);
                EXPECT_GE(n.y, p1.y);
                EXPECT_LE(n.y, p2.y);
                EXPECT_GE(n.z, p1.z);
                EXPECT_LE(n.z, p2.z);
            }
            // The timer node is a frame node, so its material tells the portal's type.
            EXPECT_TRUE(std::count(frame.begin(), frame.end(), portal_framework::get_timerPos_from_p1_and_p2(p1, p2)));
        }
}

TEST(portal_shapes, the_doorway_at_a_known_anchor) {
    const portal_shape& s = traditional_shape();
    const node_pos a{10, 20, 30};
    EXPECT_EQ(s.get_wormholePos_from_anchorPos(a, orientation::deg0), (node_pos{11, 21, 30}));
    EXPECT_EQ(s.get_p1_and_p2_from_anchorPos(a, orientation::deg0).second, (node_pos{13, 24, 30}));
    // The middle of the bottom row, floored: x is (10 + 13) / 2 = 11.5, so 11, while y stays at
    // the bottom.
    EXPECT_EQ(portal_framework::get_timerPos_from_p1_and_p2(a, {13, 24, 30}), (node_pos{11, 20, 30}));
    EXPECT_EQ(s.get_wormholePos_from_anchorPos(a, orientation::deg90), (node_pos{10, 21, 31}));
    EXPECT_EQ(s.get_p1_and_p2_from_anchorPos(a, orientation::deg90).second, (node_pos{10, 24, 33}));
    EXPECT_EQ(portal_framework::get_timerPos_from_p1_and_p2(a, {10, 24, 33}), (node_pos{10, 20, 31}));
    // Negative coordinates floor the same way: -11.5 gives -12.
    EXPECT_EQ(portal_framework::get_timerPos_from_p1_and_p2({-13, 0, 5}, {-10, 4, 5}).x, -12);
    // Seven nodes wide, the row has an exact middle and nothing is floored.
    EXPECT_EQ(portal_framework::get_timerPos_from_p1_and_p2({-3, 0, 0}, {3, 6, 0}), (node_pos{0, 0, 0}));
    // A walk that is told to stop at its third node, (2, 0) of the bottom row, answers false.
    std::vector<node_pos> seen;
    // The callback returns true to stop the walk, and the walk returns true only if it ran to its
    // end.
    EXPECT_FALSE(s.apply_func_to_frame_nodes(a, orientation::deg0, [&](node_pos n) {
        seen.push_back(n);
        return seen.size() == 3;
    }));
    // The node is stored before the stop is asked for, so a walk that went on would leave a later
    // one at the back.
    EXPECT_EQ(seen.back(), (node_pos{12, 20, 30}));
    EXPECT_TRUE(s.apply_func_to_wormhole_nodes(a, orientation::deg0, [](node_pos) { return false; }));
    // This box is four nodes wide along both x and z, so it is a doorway in neither orientation.
    EXPECT_FALSE(s.get_anchorPos_and_orientation_from_p1_and_p2({0, 0, 0}, {3, 4, 3}, nullptr));
}

TEST(portal_shapes, the_doorway_schematic_clears_the_sides_but_not_the_ground_before_the_threshold) {
    const schematic sch = traditional_shape().make_schematic(false, 0);
    ASSERT_EQ(sch.size, (node_pos{4, 5, 5}));
    // The frame stands in layer z = 2, and these are the two layers on either side of it. Their
    // air is forced, since otherwise solid ground around a new portal would stay.
    for (int z : {0, 1, 3, 4}) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(sch.data[size_t(sch.index(x, 0, z))].prob, 0) << "kept at y 0";
            for (int y = 1; y < 5; ++y) {
                const schematic::cell& c = sch.data[size_t(sch.index(x, y, z))];
                EXPECT_TRUE(c.name == "air" && c.force && c.prob == 255);
            }
        }
    }
    int frame = 0;
    for (const schematic::cell& c : sch.data) frame += c.name == "default:obsidian";
    EXPECT_EQ(frame, 14);
    // A facing material gets its facedir and colour bits; any other material none.
    EXPECT_EQ(traditional_shape().make_schematic(true, 3).data[size_t(sch.index(1, 0, 2))].param2, 16 + 96);
    EXPECT_EQ(sch.data[size_t(sch.index(1, 0, 2))].param2, 0);
    int ice = 0;
    for (const schematic::cell& c : platform_shape().make_schematic(false, 0).data) ice += c.name != "air";
    // The frame's 21 nodes and four corners that the frame walk leaves out.
    EXPECT_EQ(ice, 25);  // the bowl's corners too
}

TEST(portal_state, wormhole_param2_carries_colour_axis_and_turn) {
    // The colour sits above the five facedir bits: 7 * 32 + 1 = 225.
    EXPECT_EQ(portal_framework::get_colorfacedir_from_color_and_orientation(7, orientation::deg90, false), 225);
    EXPECT_EQ(portal_framework::get_colorfacedir_from_color_and_orientation(7, orientation::deg0, true), 228);
    // Lying flat, the four turns are 4, 13, 9 and 18, not consecutive values, so the way back
    // needs each of them.
    EXPECT_EQ(portal_framework::get_colorfacedir_from_color_and_orientation(0, orientation::deg270, true), 18);
    EXPECT_EQ(portal_framework::get_colorfacedir_from_color_and_orientation(0, orientation::deg90, true), 13);
    EXPECT_EQ(portal_framework::get_colorfacedir_from_color_and_orientation(0, orientation::deg180, true), 9);
    for (bool horizontal : {false, true})
        for (int colour = 0; colour < 8; ++colour)
            for (orientation o : {orientation::deg0, orientation::deg90, orientation::deg180, orientation::deg270})
                EXPECT_EQ(portal_framework::get_orientation_from_colorfacedir(
                              portal_framework::get_colorfacedir_from_color_and_orientation(colour, o, horizontal)),
                          o);
    // Facedir values end at 23, so 6 << 2 = 24 names no orientation and the result is empty.
    EXPECT_FALSE(portal_framework::get_orientation_from_colorfacedir(6 << 2));
    using rules = std::vector<node_pos>;
    EXPECT_EQ(portal_framework::get_mesecon_emission_rules_from_colorfacedir(0), (rules{{0, 0, 1}, {0, 0, -1}}));
    // Colour 5 with turn 2: the colour must not affect the directions, and a half turn gives the
    // same two as none.
    EXPECT_EQ(portal_framework::get_mesecon_emission_rules_from_colorfacedir(2 + 32 * 5),
              (rules{{0, 0, 1}, {0, 0, -1}}));
    EXPECT_EQ(portal_framework::get_mesecon_emission_rules_from_colorfacedir(3), (rules{{-1, 0, 0}, {1, 0, 0}}));
    // 13 is a wormhole lying flat, which emits upwards only.
    EXPECT_EQ(portal_framework::get_mesecon_emission_rules_from_colorfacedir(13), (rules{{0, 1, 0}}));
}

TEST(portal_curves, the_moore_curve_of_four_cells_a_side) {
    const long long expected[4][4] = {{1, 0, 15, 14}, {2, 3, 12, 13}, {5, 4, 11, 10}, {6, 7, 8, 9}};  // y = 3 down
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(get_moore_distance(4, x, 3 - row), expected[row][x]) << x << "," << 3 - row;
}

TEST(portal_curves, every_distance_is_one_cell_and_each_step_a_neighbour) {
    for (int n : {4, 8, 16, 512}) {
        const long long cells = (long long)n * n;
        // Starting from the last cell makes the step to distance 0 count too, which proves that
        // the loop closes.
        std::pair<int, int> last = get_moore_coords(n, cells - 1);
        for (long long d = 0; d < cells; ++d) {
            const auto [x, y] = get_moore_coords(n, d);
            ASSERT_EQ(get_moore_distance(n, x, y), d) << n;
            ASSERT_EQ(std::abs(x - last.first) + std::abs(y - last.second), 1) << n << " at " << d;  // a closed loop
            last = {x, y};
            const auto [hx, hy] = get_hilbert_coords(n, d);
            // For the Hilbert curve only the round trip is checked, not that its steps are
            // neighbours.
            ASSERT_EQ(get_hilbert_distance(n, hx, hy), d);
        }
    }
    // The two ends meet in the middle of the top row, as 0 and 15 do in the small table above.
    EXPECT_EQ(get_moore_coords(512, 0), (std::pair{255, 511}));
    EXPECT_EQ(get_moore_coords(512, 512 * 512 - 1), (std::pair{256, 511}));
    EXPECT_EQ(get_hilbert_coords(8, 63), (std::pair{7, 0}));
}

// Stored keys contain this text, as in "(20,1,20) is nether_portal", so a change of format would
// leave saved entries unfound.
TEST(portal_keys, positions_are_written_as_the_keys_keep_them_and_read_back) {
    EXPECT_EQ(pos_text(node_pos{12, -5000, -7}), "(12,-5000,-7)");
    EXPECT_EQ(pos_text(vec3{1.5, 0, -2}), "(1.5,0,-2)");
    EXPECT_EQ(pos_from_text(pos_text(node_pos{12, -5000, -7})), (vec3{12, -5000, -7}));
    EXPECT_EQ(pos_from_text(pos_text(vec3{1.5, -0.0, 3})), (vec3{1.5, 0, 3}));
    // Wrong counts, empty or non-numeric fields and a missing bracket give no position at all,
    // rather than a partly read one.
    for (const char* bad : {"", "nether_portal", "(1,2)", "(1,2,3,4)", "(1,,3)", "(a,b,c)", "(1,2,3"})
        EXPECT_FALSE(pos_from_text(bad)) << bad;
}

}  // namespace
}  // namespace wh::mods
