// The collision index against a plain list: members that come, move across cells and go in
// a shuffled order are found exactly where their origins lie, whatever the table did meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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
    std::mt19937 random(7);
    auto coord = [&](double span) { return std::uniform_real_distribution<double>(-span, span)(random); };
    auto member_of = [&](std::uint32_t s) {
        vec3 o = all[s].origin;
        return collision_grid::member{aabb{o, o}, s, 1, true};
    };
    for (int round = 0; round < 2000; ++round) {
        std::uint32_t s = std::uint32_t(random() % all.size());
        tracked& t = all[s];
        switch (random() % 3) {
            case 0:  // comes, or moves anywhere
                t.origin = {coord(20), coord(4), coord(20)};
                if (t.placed)
                    grid.update(member_of(s), t.origin, t.where);
                else
                    grid.insert(member_of(s), t.origin, t.where);
                t.placed = true;
                break;
            case 1:  // steps a little, often into the next cell
                if (!t.placed) break;
                t.origin += vec3{coord(1), coord(0.5), coord(1)};
                grid.update(member_of(s), t.origin, t.where);
                break;
            default:  // goes
                if (!t.placed) break;
                grid.erase(t.where);
                t.placed = false;
        }
        if (round % 50 != 0) continue;
        // A small box (the cells one by one) and a wide one (the occupied cells, sorted).
        for (double half : {1.5, 30.0}) {
            vec3 c{coord(18), coord(3), coord(18)};
            vec3 lo = c - vec3{half, half, half}, hi = c + vec3{half, half, half};
            std::vector<std::uint32_t> found;
            grid.for_each_in_box(lo, hi, [&](const collision_grid::member& m) {
                EXPECT_EQ(m.box.min, all[m.slot].origin) << "a member's box is out of date";
                found.push_back(m.slot);
            });
            auto cell = [](double v) { return std::floor(v / 2.0); };
            std::vector<std::uint32_t> expected;
            for (std::uint32_t i = 0; i < all.size(); ++i) {
                vec3 o = all[i].origin;
                if (all[i].placed && cell(o.x) >= cell(lo.x) && cell(o.x) <= cell(hi.x) && cell(o.y) >= cell(lo.y) &&
                    cell(o.y) <= cell(hi.y) && cell(o.z) >= cell(lo.z) && cell(o.z) <= cell(hi.z))
                    expected.push_back(i);
            }
            std::sort(found.begin(), found.end());
            ASSERT_EQ(found, expected) << "round " << round << ", half " << half;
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
        grid.insert({aabb{origins[s], origins[s]}, s, 1, true}, origins[s], places[s]);
    auto order = [&](double half) {
        std::vector<std::uint32_t> seen;
        grid.for_each_in_box({-half, -half, -half}, {half, half, half},
                             [&](const collision_grid::member& m) { seen.push_back(m.slot); });
        return seen;
    };
    const std::vector<std::uint32_t> z_y_x{3, 2, 5, 4, 1, 0};
    EXPECT_EQ(order(100), z_y_x);  // far more cells than members: the sorted walk
    for (std::uint32_t s = 6; s < places.size(); ++s) {
        vec3 far{1000.0 + s * 10, 0, 0};
        grid.insert({aabb{far, far}, s, 1, true}, far, places[s]);
    }
    EXPECT_EQ(order(4), z_y_x);  // few cells: one by one
}

}  // namespace
}  // namespace wh::engine
