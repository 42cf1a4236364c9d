// Schematics and voxel buffers over the map itself.
#include <gtest/gtest.h>

#include "engine/map/map_fixture.h"
#include "engine/storage/settings_file.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine::test {

namespace {

struct TerrainOverMap : map_world {
    settings_file settings{"terrain-test-settings-that-are-never-written.conf"};
    std::unique_ptr<terrain_gen> terrain;
    int constructed = 0;

    void SetUp() override {
        items.register_node("test:trunk",
                            {.paramtype2 = paramtype2::facedir, .on_construct = [this](node_pos) { ++constructed; }});
        start();
        terrain = std::make_unique<terrain_gen>(items, settings, 5);
        terrain->attach_map(map.get(), {});
        emerge({-16, -16, -16}, {31, 31, 31});
        fill({-16, -16, -16}, {31, -1, 31}, "test:stone");
    }
};

}  // namespace

TEST_F(TerrainOverMap, PlacesSchematicsWithoutCallbacksTurnedAndReplaced) {
    auto s = std::make_shared<schematic>();
    s->size = {3, 1, 1};
    s->data = {{.name = "test:trunk", .param2 = 0}, {.name = "test:stone"}, {.name = "test:dirt", .force = true}};
    // A quarter turn about the vertical: +x runs to -z, and a trunk facing +z faces +x.
    ASSERT_TRUE(terrain->place_schematic({2, 0, 2}, *s, "90", {{"test:stone", "test:glass"}}, false, 0));
    EXPECT_EQ(name_at({2, 0, 4}), "test:trunk");
    EXPECT_EQ(map->get_node({2, 0, 4}).param2, 1);
    EXPECT_EQ(name_at({2, 0, 3}), "test:glass");
    EXPECT_EQ(name_at({2, 0, 2}), "test:dirt");
    EXPECT_EQ(constructed, 0);
    // Unforced cells leave what is there; the forced one replaces the ground.
    ASSERT_TRUE(terrain->place_schematic({5, -1, 5}, *s, "0", {}, false, 0));
    EXPECT_EQ(name_at({5, -1, 5}), "test:stone");
    EXPECT_EQ(name_at({7, -1, 5}), "test:dirt");
    // Centred on x, the middle cell lands on the point.
    ASSERT_TRUE(terrain->place_schematic({10, 3, 10}, *s, "0", {}, true, unsigned(schematic_flag::place_center_x)));
    EXPECT_EQ(name_at({9, 3, 10}), "test:trunk");
    EXPECT_EQ(name_at({11, 3, 10}), "test:dirt");
}

TEST_F(TerrainOverMap, BuffersReadWriteBackAndNeverGenerate) {
    auto b = terrain->buffer({0, -2, 0}, {3, 1, 3});
    ASSERT_TRUE(b);
    EXPECT_EQ(items.name(b->get({1, -1, 1}).id), "test:stone");
    EXPECT_EQ(b->get({1, 1, 1}).id, content_air);
    EXPECT_EQ(b->get({9, 9, 9}).id, content_ignore);
    b->set({1, 0, 1}, node{.id = items.id("test:trunk")});
    b->data()[size_t(b->index({2, 0, 2}))] = node{.id = items.id("test:dirt")};
    EXPECT_EQ(name_at({1, 0, 1}), "air");
    b->write_to_map();
    EXPECT_EQ(name_at({1, 0, 1}), "test:trunk");
    EXPECT_EQ(name_at({2, 0, 2}), "test:dirt");
    EXPECT_EQ(constructed, 0);

    // Far away nothing is loaded: the buffer holds ignore there and writes nothing.
    auto far = terrain->buffer({1000, 0, 1000}, {1001, 1, 1001});
    EXPECT_EQ(far->get({1000, 0, 1000}).id, content_ignore);
    far->set({1000, 0, 1000}, node{.id = items.id("test:dirt")});
    far->write_to_map();
    EXPECT_EQ(map->state_of_block({1000, 0, 1000}), block_state::ungenerated);
}

}  // namespace wh::engine::test
