// The collision index against a plain model: members that come, move across cells and go in
// a shuffled order are found exactly where their origins lie, in the order of their cells and,
// within a cell, in the order that adding at the end and moving the last into a gap gives,
// whatever the index did meanwhile (new groups of cells, emptied cells, sorting, crowded cells).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "engine/objects/collision_grid.h"

namespace wh::engine {
namespace {

struct tracked {
    vec3 origin;
    bool placed = false;
    collision_grid::place where;
};

TEST(collision_grid, finds_exactly_the_members_around_a_box_after_many_changes) {
    std::vector<tracked> all(600);
    collision_grid grid(2.0, [&](std::uint32_t s) -> collision_grid::place& { return all[s].where; });
    // The model: each cell's members in order, cells by (z, y, x).
    using cell_key = std::tuple<int, int, int>;
    std::map<cell_key, std::vector<std::uint32_t>> model;
    auto cell = [](double v) { return int(std::floor(v / 2.0)); };
    auto key_of = [&](vec3 o) { return cell_key{cell(o.z), cell(o.y), cell(o.x)}; };
    auto model_add = [&](std::uint32_t s) { model[key_of(all[s].origin)].push_back(s); };
    auto model_remove = [&](std::uint32_t s) {
        std::vector<std::uint32_t>& members = model[key_of(all[s].origin)];
        auto it = std::find(members.begin(), members.end(), s);
        *it = members.back();
        members.pop_back();
    };
    std::mt19937 random(7);
    auto coord = [&](double span) { return std::uniform_real_distribution<double>(-span, span)(random); };
    auto member_of = [&](std::uint32_t s) {
        vec3 o = all[s].origin;
        return collision_grid::member{aabb{o, o}, s, true};
    };
    // A member that stays in its cell keeps its place there.
    auto move_to = [&](std::uint32_t s, vec3 to) {
        tracked& t = all[s];
        const bool same_cell = t.placed && key_of(to) == key_of(t.origin);
        if (t.placed && !same_cell) model_remove(s);
        t.origin = to;
        if (t.placed)
            grid.update(member_of(s), t.origin, t.where);
        else
            grid.insert(member_of(s), t.origin, t.where);
        if (!same_cell) model_add(s);
        t.placed = true;
    };
    for (int round = 0; round < 3000; ++round) {
        std::uint32_t s = std::uint32_t(random() % all.size());
        tracked& t = all[s];
        switch (random() % 4) {
            case 0:  // comes, or moves anywhere
            case 1:  // or into a crowd of a few members a cell
                move_to(s, random() % 2 ? vec3{coord(20), coord(4), coord(20)} : vec3{coord(6), coord(1), coord(6)});
                break;
            case 2:  // steps a little, often into the next cell
                if (t.placed) move_to(s, t.origin + vec3{coord(1), coord(0.5), coord(1)});
                break;
            default:  // goes
                if (!t.placed) break;
                model_remove(s);
                grid.erase(t.where);
                t.placed = false;
        }
        if (round % 97 == 0) grid.sort_cells();
        if (round % 50 != 0) continue;
        // A small box (in one to eight groups of cells), a flat one across many groups, and a
        // wide one (the occupied cells, sorted).
        for (vec3 half : {vec3{1.5, 1.5, 1.5}, vec3{9, 1.5, 9}, vec3{30, 30, 30}}) {
            vec3 c{coord(18), coord(3), coord(18)};
            vec3 lo = c - half, hi = c + half;
            std::vector<std::uint32_t> found;
            grid.for_each_in_box(lo, hi, [&](const collision_grid::member& m, bool there) {
                if (!there) return;  // a cell's empty second place
                EXPECT_EQ(m.box.min, all[m.slot].origin) << "a member's box is out of date";
                found.push_back(m.slot);
            });
            std::vector<std::uint32_t> expected;
            for (const auto& [k, members] : model) {
                const auto [z, y, x] = k;
                if (x >= cell(lo.x) && x <= cell(hi.x) && y >= cell(lo.y) && y <= cell(hi.y) && z >= cell(lo.z) &&
                    z <= cell(hi.z))
                    expected.insert(expected.end(), members.begin(), members.end());
            }
            ASSERT_EQ(found, expected) << "round " << round << ", half " << half.x;
        }
    }
}

// Cells are visited in the order z, y, x both ways, so that which of two equal hits a box
// meets first does not depend on how many objects are elsewhere.
TEST(collision_grid, visits_cells_in_one_order_however_many_are_occupied) {
    std::vector<collision_grid::place> places(256);
    collision_grid grid(2.0, [&](std::uint32_t s) -> collision_grid::place& { return places[s]; });
    const vec3 origins[] = {{3, 0, 3}, {-3, 0, 3}, {3, 0, -3}, {-3, 0, -3}, {0, 3, 0}, {0, -3, 0}};
    for (std::uint32_t s = 0; s < std::size(origins); ++s)
        grid.insert({aabb{origins[s], origins[s]}, s, true}, origins[s], places[s]);
    auto order = [&](double half) {
        std::vector<std::uint32_t> seen;
        grid.for_each_in_box({-half, -half, -half}, {half, half, half},
                             [&](const collision_grid::member& m, bool there) {
                                 if (there) seen.push_back(m.slot);
                             });
        return seen;
    };
    const std::vector<std::uint32_t> z_y_x{3, 2, 5, 4, 1, 0};
    EXPECT_EQ(order(100), z_y_x);  // far more cells than members: the sorted walk
    for (std::uint32_t s = 6; s < places.size(); ++s) {
        vec3 far{1000.0 + s * 10, 0, 0};
        grid.insert({aabb{far, far}, s, true}, far, places[s]);
    }
    EXPECT_EQ(order(4), z_y_x);  // few cells: one by one
}

// A few members of cells of 2 nodes, each a point where its origin lies.
class collision_grid_points : public ::testing::Test {
protected:
    std::vector<collision_grid::place> places = std::vector<collision_grid::place>(4);
    collision_grid grid{2.0, [this](std::uint32_t s) -> collision_grid::place& { return places[s]; }};
    void add(std::uint32_t s, vec3 o) { grid.insert({aabb{o, o}, s, true}, o, places[s]); }
    std::vector<std::uint32_t> found_in(vec3 lo, vec3 hi) const {
        std::vector<std::uint32_t> seen;
        grid.for_each_in_box(lo, hi, [&](const collision_grid::member& m, bool there) {
            if (there) seen.push_back(m.slot);
        });
        return seen;
    }
};
using slots = std::vector<std::uint32_t>;

// Boxes beyond the cells in use find nothing, and a member that comes where none was, after
// the cells were laid out again without the far ones, is found there.
TEST_F(collision_grid_points, finds_members_beyond_the_cells_once_used) {
    EXPECT_EQ(found_in({-9, -9, -9}, {9, 9, 9}), slots{});
    add(0, {0.5, 0.5, 0.5});
    add(1, {0.5, 40.5, 0.5});
    EXPECT_EQ(found_in({-1, 10, -1}, {1, 30, 1}), slots{});
    EXPECT_EQ(found_in({-1, -1, -1}, {1, 41, 1}), (slots{0, 1}));
    grid.erase(places[1]);
    grid.sort_cells();
    EXPECT_EQ(found_in({-1, -1, -1}, {1, 41, 1}), slots{0});
    add(2, {-30.5, -60.5, 70.5});
    EXPECT_EQ(found_in({-31, -61, 70}, {-30, -60, 71}), slots{2});
    EXPECT_EQ(found_in({-31, -61, -1}, {1, 1, 71}), (slots{0, 2}));
}

// A group of cells made after a layout, between the groups laid out then or beyond them, is
// found like those.
TEST_F(collision_grid_points, a_group_made_after_a_layout_is_found_like_the_others) {
    add(0, {0.5, 0.5, 0.5});
    add(1, {40.5, 0.5, 40.5});  // groups of 16 nodes across: three by three of them from the first
    grid.sort_cells();
    add(2, {20.5, 0.5, 20.5});  // in the middle group, made now
    add(3, {60.5, 0.5, 0.5});   // beyond them
    EXPECT_EQ(found_in({20, 0, 20}, {21, 1, 21}), slots{2});
    EXPECT_EQ(found_in({15, 0, 15}, {21, 1, 21}), slots{2});  // across four groups
    EXPECT_EQ(found_in({60, 0, 0}, {61, 1, 1}), slots{3});
    EXPECT_EQ(found_in({40, 0, 40}, {41, 1, 41}), slots{1});
    grid.sort_cells();
    EXPECT_EQ(found_in({20, 0, 20}, {21, 1, 21}), slots{2});
    EXPECT_EQ(found_in({60, 0, 0}, {61, 1, 1}), slots{3});
}

// A cell made where none was takes over one that emptied in its group, which lies among the
// group's cells, rather than one more at the end of them all; elsewhere it is one more.
TEST_F(collision_grid_points, a_new_cell_takes_over_an_emptied_one_of_its_group) {
    add(0, {1, 0.5, 1});  // cells of 2 nodes, groups of 8 by 8 cells across and 4 high
    add(1, {5, 0.5, 1});
    grid.sort_cells();
    ASSERT_EQ(grid.cell_count(), 2u);
    grid.erase(places[0]);
    add(0, {9, 6.5, 13});  // another cell of the same group
    EXPECT_EQ(grid.cell_count(), 2u);
    EXPECT_EQ(places[0].entry, 0u);  // where the emptied cell lay
    EXPECT_EQ(found_in({0, 0, 0}, {2, 1, 2}), slots{});
    EXPECT_EQ(found_in({8, 6, 12}, {10, 7, 14}), slots{0});
    EXPECT_EQ(found_in({-1, -1, -1}, {15, 7, 15}), (slots{1, 0}));
    add(2, {1, 0.5, 1});  // where the first was: no emptied cell is left to take over
    EXPECT_EQ(grid.cell_count(), 3u);
    grid.erase(places[1]);
    add(1, {17, 0.5, 1});  // in the next group along x
    EXPECT_EQ(grid.cell_count(), 4u);
    EXPECT_EQ(found_in({-1, -1, -1}, {31, 7, 15}), (slots{2, 1, 0}));
    grid.sort_cells();
    EXPECT_EQ(grid.cell_count(), 3u);
    EXPECT_EQ(found_in({-1, -1, -1}, {31, 7, 15}), (slots{2, 1, 0}));
}

// A crowd that moves on, one member at a time, into ever new places, with no layout asked
// for: the cells and the members' overflow left behind are dropped on the way, in the middle
// of the move, and every member is still found in its cell's order and taken out through its
// place.
TEST_F(collision_grid_points, a_crowd_that_moves_on_without_a_layout_stays_whole) {
    auto cell_at = [](int round) { return vec3{16.0 * round + 0.5, 0.5, 0.5}; };  // a group of its own
    auto in_cell = [&](int round) {
        const vec3 o = cell_at(round);
        return found_in(o - vec3{0.5, 0.5, 0.5}, o + vec3{0.5, 0.5, 0.5});
    };
    for (std::uint32_t s = 0; s < 4; ++s) add(s, cell_at(0));  // two kept in the cell, two past them
    for (int round = 1; round < 3000; ++round) {
        for (std::uint32_t s = 0; s < 4; ++s) {
            grid.erase(places[s]);  // the last of the old cell takes its place
            add(s, cell_at(round));
            if (s == 1) {
                ASSERT_EQ(in_cell(round - 1), (slots{3, 2})) << "round " << round;
                ASSERT_EQ(in_cell(round), (slots{0, 1})) << "round " << round;
            }
        }
        ASSERT_EQ(in_cell(round - 1), slots{}) << "round " << round;
        ASSERT_EQ(in_cell(round), (slots{0, 1, 2, 3})) << "round " << round;
    }
    EXPECT_LT(grid.cell_count(), 1100u);  // not one cell for each round
}

}  // namespace
}  // namespace wh::engine
