#include "map_fixture.h"

namespace wh::engine::test {

using MapLight = map_world;

TEST_F(MapLight, OpenSkyAtNoonIsFullAndDimsUnderARoof) {
    start();
    emerge({-16, 0, -16}, {31, 31, 31});
    const node_pos ground{5, 10, 5};
    fill({-16, 0, -16}, {31, 9, 31}, "test:stone");
    EXPECT_EQ(map->light(ground, 0.5), 15);
    EXPECT_EQ(map->natural_light(ground, 0.5), 15);
    // At midnight the sky gives only a little.
    EXPECT_LT(*map->light(ground, 0.0), 4);

    // A roof: the cells below go into shade, one less a node away from the open edge.
    for (int x = 0; x <= 10; ++x)
        for (int z = 0; z <= 10; ++z) map->set_node({x, 12, z}, "test:stone");
    EXPECT_LT(*map->light(ground, 0.5), 15);
    EXPECT_GT(*map->light(ground, 0.5), 8);
    EXPECT_EQ(map->light({-3, 10, 5}, 0.5), 15);

    // Digging a hole in the roof lets the sun straight down again.
    map->remove_node({5, 12, 5});
    EXPECT_EQ(map->light(ground, 0.5), 15);
    // Glass lets sunlight through undimmed.
    map->set_node({5, 12, 5}, "test:glass");
    EXPECT_EQ(map->light(ground, 0.5), 15);
}

TEST_F(MapLight, LampsLightApartFromTheSunAndGoDarkWhenRemoved) {
    start();
    emerge({0, -32, 0}, {31, -1, 31});
    const node_pos lamp{10, -20, 10};
    EXPECT_EQ(map->light(lamp + node_pos{1, 0, 0}), 0);  // below the sky line: dark
    // The block next door holds no change of its own, but its light changes: it is drawn again.
    const map_block* next_door = map->loaded_block({1, -2, 0});
    ASSERT_NE(next_door, nullptr);
    const std::uint64_t nodes_were = next_door->version, light_was = next_door->light_version;
    map->set_node(lamp, "test:lamp");
    EXPECT_EQ(next_door->version, nodes_were);
    EXPECT_GT(next_door->light_version, light_was);
    EXPECT_EQ(map->artificial_light(lamp + node_pos{1, 0, 0}), 13);
    EXPECT_EQ(map->artificial_light(lamp + node_pos{3, 0, 0}), 11);
    EXPECT_EQ(map->light(lamp + node_pos{1, 0, 0}, 0.0), 13);  // any time of day
    EXPECT_EQ(map->natural_light(lamp + node_pos{1, 0, 0}, 0.5), 0);
    // Light runs across block borders.
    EXPECT_EQ(map->artificial_light({16, -20, 10}), 14 - 6);
    // A wall stops it; light finds its way round.
    for (int y = -25; y <= -15; ++y)
        for (int z = 5; z <= 15; ++z) map->set_node({12, y, z}, "test:stone");
    EXPECT_EQ(map->artificial_light({13, -20, 10}), 0);  // 15 steps round the wall
    EXPECT_EQ(map->artificial_light({13, -14, 10}), 14 - 9);
    const std::uint64_t lit = next_door->light_version;
    map->remove_node(lamp);
    EXPECT_GT(next_door->light_version, lit);
    EXPECT_EQ(map->artificial_light(lamp), 0);
    EXPECT_EQ(map->artificial_light(lamp + node_pos{1, 0, 0}), 0);
    EXPECT_EQ(map->artificial_light({16, -20, 10}), 0);
}

TEST_F(MapLight, UnloadedBlocksHaveNoLight) {
    start();
    EXPECT_FALSE(map->light({0, 0, 0}));
    EXPECT_FALSE(map->artificial_light({0, 0, 0}));
}

TEST_F(MapLight, VoxelLightingSpreadsSunAndLamps) {
    start();
    // A 5x6x5 room of stone, open at the top, with a lamp low in one corner.
    const node_pos lo{0, 0, 0}, hi{4, 5, 4};
    std::vector<node> nodes(5 * 6 * 5, n("test:stone"));
    auto at = [&](int x, int y, int z) -> node& { return nodes[size_t(x + y * 5 + z * 30)]; };
    for (int y = 1; y <= 5; ++y)
        for (int z = 1; z <= 3; ++z)
            for (int x = 1; x <= 3; ++x) at(x, y, z) = n("air");
    at(1, 1, 1) = n("test:lamp");
    map->light_voxels(lo, hi, nodes, true);
    EXPECT_EQ(sun_of(at(2, 1, 2)), 15);
    EXPECT_EQ(sun_of(at(0, 3, 0)), 0);
    EXPECT_EQ(lamp_of(at(1, 1, 1)), 14);
    EXPECT_EQ(lamp_of(at(3, 1, 3)), 10);
    map->light_voxels(lo, hi, nodes, false);
    EXPECT_EQ(sun_of(at(2, 1, 2)), 0);
}

}  // namespace wh::engine::test
