/*
 * Checks the conversions between directions and the two kinds of stored facing, wallmounted and
 * facedir, then the turning of boxes by them, and last the yaw. Most conversions are run both
 * ways, so the two halves of a pair must agree on their numbering.
 */
#include <gtest/gtest.h>

#include "platform/actions.h"

namespace wh {

TEST(Facings, WallmountedFollowsTheDominantAxis) {
    struct row {
        vec3 dir;
        int wall;
    };
    // The longest component decides and its length does not matter: {0.1, 2, 0} gives the ceiling,
    // as y is 2 against 0.1 in x.
    for (auto r : {row{{0, -1, 0}, wallmounted::floor}, row{{0.1, 2, 0}, wallmounted::ceiling},
                   row{{1, 0.5, 0}, wallmounted::plus_x}, row{{-1, 0, 0.5}, wallmounted::minus_x},
                   row{{0, 0, 3}, wallmounted::plus_z}, row{{0.2, 0, -1}, wallmounted::minus_z}}) {
        EXPECT_EQ(dir_to_wallmounted(r.dir), r.wall);
        EXPECT_EQ(dir_to_wallmounted(wallmounted_to_dir(r.wall)), r.wall);
    }
}

TEST(Facings, FacedirOfTheFourHorizontals) {
    struct row {
        vec3 dir;
        int facedir;
    };
    for (auto r : {row{{0, 0, 1}, 0}, row{{1, 0, 0}, 1}, row{{0, 0, -1}, 2}, row{{-1, 0, 0}, 3}}) {
        EXPECT_EQ(dir_to_facedir(r.dir), r.facedir);
        EXPECT_EQ(facedir_to_dir(r.facedir), r.dir);
    }
    // Without the flag y is ignored however large it is, which leaves z = 0.2 and so facedir 0.
    EXPECT_EQ(dir_to_facedir({0, -1, 0.2}), 0);  // up and down count only in 6d
}

TEST(Facings, AllTwentyFourAreDistinctTurns) {
    std::vector<std::pair<vec3, vec3>> seen;
    for (int f = 0; f < 24; ++f) {
        // Three unequal sides; a turn may swap them but must keep the volume, 0.1 * 0.2 * 0.3 =
        // 0.006.
        aabb b = rotate_box_facedir(box6(0, 0, 0, 0.1, 0.2, 0.3), f);
        vec3 size = b.max - b.min;
        EXPECT_NEAR(size.x * size.y * size.z, 0.006, 1e-12);
        // The facing alone has six values, so a thin probe above the centre records where up went;
        // the two together tell all 24 turns apart.
        seen.push_back({facedir_to_dir(f), rotate_box_facedir(box6(0, 0.4, 0, 0, 0.5, 0), f).min});
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) EXPECT_FALSE(seen[i] == seen[j]) << i << " " << j;
}

TEST(Facings, SixDimensionalFacedirPointsUpOrDown) {
    // Here y outweighs the 0.3 beside it, so the facing comes back as straight up or down with the
    // sideways part gone.
    for (vec3 d : {vec3{0, -1, 0.3}, vec3{0.3, 1, 0}, vec3{-0.3, -1, 0}, vec3{0, 1, -0.3}}) {
        int f = dir_to_facedir(d, true);
        EXPECT_EQ(facedir_to_dir(f), (vec3{0, d.y < 0 ? -1.0 : 1.0, 0})) << f;
    }
}

TEST(Facings, WallmountedBoxesLieAgainstTheirWall) {
    // A plate 0.1 thick on the floor: turned to plus_x it must fill x from 0.4 to 0.5, and to
    // minus_z, z from -0.5 to -0.4.
    aabb floor_plate = box6(-0.5, -0.5, -0.5, 0.5, -0.4, 0.5);
    EXPECT_EQ(rotate_box_wallmounted(floor_plate, wallmounted::floor), floor_plate);
    EXPECT_DOUBLE_EQ(rotate_box_wallmounted(floor_plate, wallmounted::ceiling).max.y, 0.5);
    EXPECT_DOUBLE_EQ(rotate_box_wallmounted(floor_plate, wallmounted::plus_x).max.x, 0.5);
    EXPECT_DOUBLE_EQ(rotate_box_wallmounted(floor_plate, wallmounted::plus_x).min.x, 0.4);
    EXPECT_DOUBLE_EQ(rotate_box_wallmounted(floor_plate, wallmounted::minus_z).min.z, -0.5);
    EXPECT_DOUBLE_EQ(rotate_box_wallmounted(floor_plate, wallmounted::minus_z).max.z, -0.4);
}

TEST(Facings, YawZeroLooksAlongPlusZ) {
    EXPECT_NEAR(dir_to_yaw({0, 0, 1}), 0, 1e-12);
    // Yaw grows from plus z towards minus x, so a quarter turn looks along minus x.
    EXPECT_NEAR(dir_to_yaw({-1, 0, 0}), pi / 2, 1e-12);
    vec3 d = yaw_to_dir(pi / 2);
    EXPECT_NEAR(d.x, -1, 1e-12);
    EXPECT_NEAR(d.z, 0, 1e-12);
}

}  // namespace wh
