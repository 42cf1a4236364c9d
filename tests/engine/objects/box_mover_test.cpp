// A move over full cubes alone, told from the cubes themselves, against the full sweep over a
// list of the same cubes: the same positions, velocities and collisions to the last bit, or no
// answer at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/objects/box_mover.h"

namespace wh::engine {
namespace {

constexpr vec3 gravity{0, -9.81, 0};
constexpr double step_s = 0.05;
constexpr aabb walker_box = box6(-0.3, 0, -0.3, 0.3, 0.8, 0.3);

bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool same_bits(vec3 a, vec3 b) { return same_bits(a.x, b.x) && same_bits(a.y, b.y) && same_bits(a.z, b.z); }

void expect_same(const box_mover& a, const move_result& ra, const box_mover& b, const move_result& rb) {
    EXPECT_TRUE(same_bits(a.pos, b.pos)) << a.pos.x << ' ' << a.pos.y << ' ' << a.pos.z;
    EXPECT_TRUE(same_bits(a.velocity, b.velocity));
    EXPECT_EQ(ra.collides, rb.collides);
    EXPECT_EQ(ra.touching_ground, rb.touching_ground);
    EXPECT_EQ(ra.standing_on_object, rb.standing_on_object);
    ASSERT_EQ(ra.collisions.size(), rb.collisions.size());
    for (size_t i = 0; i < ra.collisions.size(); ++i) {
        const auto &ca = ra.collisions[i], &cb = rb.collisions[i];
        EXPECT_EQ(ca.type, cb.type);
        EXPECT_EQ(ca.axis, cb.axis);
        EXPECT_EQ(ca.node, cb.node);
        EXPECT_TRUE(same_bits(ca.old_velocity, cb.old_velocity));
        EXPECT_TRUE(same_bits(ca.new_velocity, cb.new_velocity));
    }
}

// Cubes as the kept cubes hold them, from the lowest of their cells.
struct cube_set {
    node_pos from;
    std::vector<std::uint16_t> cells;

    explicit cube_set(const std::vector<node_pos>& cubes) {
        from = cubes.empty() ? node_pos{} : cubes[0];
        for (node_pos c : cubes) from = {std::min(from.x, c.x), std::min(from.y, c.y), std::min(from.z, c.z)};
        for (node_pos c : cubes)
            cells.push_back(std::uint16_t((c.x - from.x) | (c.y - from.y) << 5 | (c.z - from.z) << 10));
    }
    packed_cubes packed() const { return {from, cells.data(), int(cells.size())}; }
};

// Both ways over the same cubes; true when the short way answered.
bool compare(const box_mover& start, vec3 acceleration, const std::vector<node_pos>& cubes, const aabb* reach) {
    obstacle_list list;
    for (node_pos c : cubes) {
        const aabb box{{c.x - 0.5, c.y - 0.5, c.z - 0.5}, {c.x + 0.5, c.y + 0.5, c.z + 0.5}};
        if (!reach || box.intersects(*reach)) list.add_node(box, c);
    }
    box_mover swept = start;
    move_scratch scratch;
    move_result full;
    move_box(swept, acceleration, step_s, list, scratch, full);

    const cube_set set(cubes);
    box_mover quick = start;
    move_result short_way;
    short_way.touching_ground = true;  // left as it was when the short way gives no answer
    if (!move_box_over_cubes(quick, acceleration, step_s, set.packed(), reach, short_way)) {
        EXPECT_TRUE(same_bits(quick.pos, start.pos));
        EXPECT_TRUE(same_bits(quick.velocity, start.velocity));
        EXPECT_TRUE(short_way.touching_ground);
        EXPECT_TRUE(short_way.collisions.empty());
        return false;
    }
    expect_same(quick, short_way, swept, full);
    return true;
}

struct over_cubes_case {
    const char* name;
    vec3 pos, velocity;
    std::vector<node_pos> cubes;  // in the order of the list
    bool short_way;               // whether the short way answers
    aabb reach = {};              // when not empty, only the cubes that touch it count
    vec3 acceleration = gravity;
};

const over_cubes_case over_cubes_cases[] = {
    {"rests on the first cube", {0, -0.5, 0}, {1.5, 0, 0.2}, {{0, -1, 0}, {1, -1, 0}}, true},
    {"rests on a cube after others that lie clear of it",
     {0.9, -0.5, 0.9},
     {1, 0, 1},
     {{0, -1, 0}, {1, -1, 0}, {0, -1, 1}, {1, -1, 1}, {2, -1, 1}},
     true},
    {"rests on the later of two cubes, the first lying lower", {3, -0.5, 0}, {0, 0, 1}, {{3, -2, 0}, {3, -1, 0}}, true},
    {"stands still on its cube", {0, -0.5, 0}, {0, 0, 0}, {{0, -1, 0}}, true},
    {"exactly on a seam, on both cubes", {0.5, -0.5, 0}, {-1.5, 0, 0}, {{0, -1, 0}, {1, -1, 0}}, true},
    // Moving over the edge of the cube beside, the sweep lands it on that one.
    {"its side exactly on a seam, the cube it moves onto first",
     {0.2, -0.5, 0},
     {1.5, 0, 0},
     {{1, -1, 0}, {0, -1, 0}},
     false},
    {"its side a hair from a seam", {0.2 - 1e-12, -0.5, 0}, {1.5, 0, 0}, {{1, -1, 0}, {0, -1, 0}}, false},
    {"its side clear of a seam", {0.19, -0.5, 0}, {1.5, 0, 0}, {{1, -1, 0}, {0, -1, 0}}, true},
    {"at negative cells", {-7.25, -20.5, -3.75}, {-1.5, -2, -0.5}, {{-8, -21, -4}, {-7, -21, -4}}, true},
    {"a cube above the bottom, a wall ahead", {0, -0.5, 0}, {1.5, 0, 0}, {{0, -1, 0}, {1, 0, 0}}, false},
    {"a wall ahead outside the reach does not count",
     {0, -0.5, 0},
     {1.5, 0, 0},
     {{0, -1, 0}, {2, 0, 0}},
     true,
     box6(-0.4, -0.52, -0.4, 0.6, 0.9, 0.4)},
    {"a wall within the reach counts",
     {0, -0.5, 0},
     {1.5, 0, 0},
     {{0, -1, 0}, {1, 0, 0}},
     false,
     box6(-0.4, -0.52, -0.4, 0.6, 0.9, 0.4)},
    {"falling from above", {0, -0.2, 0}, {1, -3, 0}, {{0, -1, 0}}, false},
    {"jumping", {0, -0.5, 0}, {1, 6.5, 0}, {{0, -1, 0}}, false},
    {"no gravity", {0, -0.5, 0}, {1, 0, 0}, {{0, -1, 0}}, false, {}, {0, 0, 0}},
    {"over a hole", {0.5, -0.5, 0.5}, {1, 0, 0}, {{2, -1, 2}}, false},
    {"no cubes", {0, -0.5, 0}, {1, 0, 0}, {}, false},
};

class over_cubes_test : public ::testing::TestWithParam<over_cubes_case> {};

TEST_P(over_cubes_test, agrees_with_the_full_sweep) {
    const over_cubes_case& c = GetParam();
    const box_mover start{walker_box, c.pos, c.velocity, 0.6};
    const bool has_reach = c.reach.max.x > c.reach.min.x;
    EXPECT_EQ(compare(start, c.acceleration, c.cubes, has_reach ? &c.reach : nullptr), c.short_way);
}

INSTANTIATE_TEST_SUITE_P(moves, over_cubes_test, ::testing::ValuesIn(over_cubes_cases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// Bodies of many sizes on floors with holes, steps and walls, standing on tops, on seams and
// slightly off them, moving every way: wherever the short way answers it agrees.
TEST(over_cubes, agrees_with_the_full_sweep_over_random_floors) {
    std::mt19937 random(7);
    auto pick = [&](std::initializer_list<double> values) { return values.begin()[random() % values.size()]; };
    int answered = 0;
    constexpr int moves = 20000;
    for (int n = 0; n < moves; ++n) {
        std::vector<node_pos> cubes;
        for (int z = -1; z <= 1; ++z)
            for (int y = -2; y <= 0; ++y)
                for (int x = -1; x <= 1; ++x) {
                    const unsigned r = random() % 8;
                    if (y == -1 ? r < 6 : y == -2 ? r < 3 : r == 0) cubes.push_back({x, y, z});
                }
        const double half = pick({0.2, 0.3, 0.5, 0.7});
        const aabb box = box6(-half, pick({0, -0.5}), -half, half, 0.8, half);
        const double bottom = pick({-0.5, -0.5, -0.5, -0.5 + 1e-12, -0.5 - 1e-12, -0.49, 0.5});
        const vec3 pos{pick({0, 0.5, -0.5, 0.2, 0.8, -0.3, 0.25}) + (random() % 4 == 0 ? 1e-13 : 0), bottom - box.min.y,
                       pick({0, 0.5, -0.5, 0.2, 0.7, -0.3, -0.0})};
        const vec3 velocity{pick({0, -0.0, 1.5, -1.5, 0.3, 20}), pick({0, -0.0, -0.49, -3, 4}),
                            pick({0, 1.5, -1.5, -0.7, 0.1})};
        const vec3 acceleration = random() % 6 == 0 ? vec3{} : gravity;
        const box_mover start{box, pos, velocity, pick({0, 0.6, 1.1})};
        const aabb reach =
            box6(pos.x - half - 0.3, bottom - 0.1, pos.z - half - 0.3, pos.x + half + 0.3, 1.5, pos.z + half + 0.3);
        answered += compare(start, acceleration, cubes, random() % 3 == 0 ? &reach : nullptr);
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "move " << n;
            return;
        }
    }
    // Most of the moves on a floor take the short way, so that the comparisons above say something.
    EXPECT_GT(answered, moves / 20);
}

}  // namespace
}  // namespace wh::engine
