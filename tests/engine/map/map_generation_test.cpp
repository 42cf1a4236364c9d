#include "map_fixture.h"

namespace wh::engine::test {

using MapGeneration = map_world;

TEST_F(MapGeneration, EmergeGeneratesLitChunksWithinBoundedSteps) {
    use_flat_terrain();
    start();
    bool done = false;
    int steps = 0;
    map->emerge_area({0, 0, 0}, {100, 0, 0}, [&] { done = true; });
    EXPECT_EQ(map->state_of_block({0, 0, 0}), block_state::ungenerated);
    while (!done && steps < 20) {
        step();
        ++steps;
    }
    ASSERT_TRUE(done);
    EXPECT_LE(steps, 3);  // two chunks
    EXPECT_EQ(name_at({100, 0, 3}), "default:dirt_with_grass");
    EXPECT_EQ(name_at({5, -1, 3}), "default:dirt");
    EXPECT_EQ(name_at({5, -20, 3}), "default:stone");
    EXPECT_EQ(map->light({5, 1, 3}, 0.5), 15);
    EXPECT_EQ(map->light({5, -20, 3}, 0.5), 0);
    // The whole chunk came at once; what lies beyond it did not.
    EXPECT_EQ(map->state_of_block({-32, -32, -32}), block_state::loaded);
    EXPECT_EQ(map->state_of_block({0, 60, 0}), block_state::ungenerated);
    // Generated blocks are saved like any other.
    reopen();
    EXPECT_EQ(map->get_node_load({100, 0, 3}).id, id("default:dirt_with_grass"));
}

TEST_F(MapGeneration, OverhangReachesNeighboursOverAirOnly) {
    use_flat_terrain();
    terrain->on_generated([&](chunk_context& ctx) {
        // Into the shell beyond the chunk's +x face: one node in the air, one in the ground.
        ctx.buffer.set({ctx.maxp.x + 1, 5, 0}, n("test:glass"));
        ctx.buffer.set({ctx.maxp.x + 1, -5, 0}, n("test:glass"));
        // And a callback sees its own chunk in the map already.
        map->set_node({ctx.minp.x + 10, 1, 0}, "test:lamp");
    });
    start();
    emerge({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(name_at({-32 + 10, 1, 0}), "test:lamp");
    EXPECT_EQ(map->state_of_block({48, 5, 0}), block_state::ungenerated);
    // What waits for the neighbour outlives the run.
    reopen();
    emerge({48, 0, 0}, {48, 0, 0});
    EXPECT_EQ(name_at({48, 5, 0}), "test:glass");
    EXPECT_EQ(name_at({48, -5, 0}), "default:stone");
}

// New land may come in blocks that held other land before they unloaded: none of that stays.
TEST_F(MapGeneration, NewLandHoldsNothingOfBlocksThatUnloadedBeforeIt) {
    use_flat_terrain();
    start();
    emerge({0, 0, 0}, {0, 0, 0});
    // A lamp with a text and a timer in every block of the chunk, saved, then left to unload.
    for (int z = -32; z < 48; z += 16)
        for (int y = -32; y < 48; y += 16)
            for (int x = -32; x < 48; x += 16) {
                map->set_node({x, y, z}, "test:lamp");
                map->meta({x, y, z}).set_string("infotext", "old land");
                map->timer({x, y, z}).start(100);
            }
    save();
    run(block_unload_seconds + 2);
    ASSERT_EQ(map->state_of_block({0, 0, 0}), block_state::stored);
    emerge({80, 0, 0}, {80, 0, 0});
    for (int z = -32; z < 48; z += 16)
        for (int y = -32; y < 48; y += 16)
            for (int x = 48; x < 128; x += 16) {
                const node_pos p{x, y, z};
                const char* land = y < -3   ? "default:stone"
                                   : y < 0  ? "default:dirt"
                                   : y == 0 ? "default:dirt_with_grass"
                                            : "air";
                EXPECT_EQ(name_at(p), land) << x << "," << y << "," << z;
                EXPECT_EQ(map->meta(p).get_string("infotext"), "");
                EXPECT_FALSE(map->timer_get(p));
            }
    // The old land comes back as it was saved.
    EXPECT_EQ(map->get_node_load({16, 16, 16}).id, id("test:lamp"));
    EXPECT_EQ(map->meta({16, 16, 16}).get_string("infotext"), "old land");
}

// A callback's writes reach the map whichever way it makes them: a node at a time, through
// the array itself (after some of the former, which must not be lost), or as light.
TEST_F(MapGeneration, WhatCallbacksWriteReachesTheMapHoweverTheyWriteIt) {
    use_flat_terrain();
    std::vector<node_pos> grass_row;
    terrain->on_generated([&](chunk_context& ctx) {
        voxel_buffer& b = ctx.buffer;
        // The ground's top, found in bulk: in the buffer's order and held to the box asked for.
        grass_row =
            b.find_nodes_in_area({ctx.minp.x + 2, 0, 5}, {ctx.minp.x + 4, 0, 5}, {id("default:dirt_with_grass")});
        EXPECT_TRUE(b.find_nodes_in_area(ctx.minp, ctx.maxp, {id("test:lamp")}).empty());
        b.set({ctx.minp.x + 1, 1, 0}, n("test:glass"));
        b.set({ctx.maxp.x + 1, 1, 0}, n("test:glass"));  // the shell: waits for the neighbour
        b.data()[size_t(b.index({ctx.minp.x + 2, 1, 0}))] = n("test:glass");
        b.set({ctx.minp.x + 3, 1, 0}, n("test:glass"));
        const std::vector<content_id> both = {id("test:glass"), id("default:dirt_with_grass")};
        const auto found = b.find_nodes_in_area({ctx.minp.x + 1, 0, 0}, {ctx.minp.x + 3, 1, 0}, both);
        EXPECT_EQ(found, (std::vector<node_pos>{{ctx.minp.x + 1, 0, 0},
                                                {ctx.minp.x + 2, 0, 0},
                                                {ctx.minp.x + 3, 0, 0},
                                                {ctx.minp.x + 1, 1, 0},
                                                {ctx.minp.x + 2, 1, 0},
                                                {ctx.minp.x + 3, 1, 0}}));
    });
    start();
    emerge({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(grass_row, (std::vector<node_pos>{{-30, 0, 5}, {-29, 0, 5}, {-28, 0, 5}}));
    for (int x : {-31, -30, -29}) EXPECT_EQ(name_at({x, 1, 0}), "test:glass") << x;
    EXPECT_EQ(name_at({-28, 1, 0}), "air");
    emerge({48, 0, 0}, {48, 0, 0});
    EXPECT_EQ(name_at({48, 1, 0}), "test:glass");
}

// What a callback writes starts no liquid: a pool it lays in the ground stays still, however
// many nodes it changes, until the callback asks for the chunk's liquids, and then the water
// runs into the room it opened beside the pool, and nowhere else.
TEST_F(MapGeneration, ACallbacksLiquidsStartOnlyWhenItAsks) {
    use_flat_terrain();
    bool ask = false;
    terrain->on_generated([&](chunk_context& ctx) {
        voxel_buffer& b = ctx.buffer;
        for (int z = ctx.minp.z; z <= ctx.maxp.z; ++z)
            for (int x = ctx.minp.x; x <= ctx.maxp.x; ++x)
                for (int y = -12; y <= -4; ++y) b.set({x, y, z}, n("test:stone"));
        for (int z = 0; z < 8; ++z)
            for (int x = 0; x < 8; ++x) b.set({ctx.minp.x + 10 + x, -8, ctx.minp.z + 10 + z}, n("test:water_source"));
        b.set({ctx.minp.x + 18, -8, ctx.minp.z + 12}, node{.id = content_air});  // room beside the pool
        if (ask) b.update_liquids();
    });
    start();
    const std::uint64_t before = map->liquid_cells_queued();
    emerge({0, -8, 0}, {0, -8, 0});
    run(3);
    EXPECT_EQ(map->liquid_cells_queued(), before);
    EXPECT_EQ(name_at({-32 + 18, -8, -32 + 12}), "air");

    ask = true;
    emerge({160, -8, 0}, {160, -8, 0});
    run(3);
    EXPECT_EQ(name_at({128 + 18, -8, -32 + 12}), "test:water_flowing");
    EXPECT_LT(map->liquid_cells_queued() - before, 40u);
}

}  // namespace wh::engine::test
