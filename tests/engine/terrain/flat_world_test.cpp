/*
 * Builds a flat world from a settings override and follows one generator through it: a chunk
 * around the origin is generated and sampled layer by layer, the generation callback is run on it,
 * then two chunks far below show which registered biomes take effect. Biomes and the callback are
 * registered before the first chunk is generated.
 */
#include <gtest/gtest.h>

#include "engine/items/item_registry.h"
#include "engine/storage/settings_file.h"
#include "engine/terrain/terrain_gen.h"
#include "support/test_support.h"

namespace wh::engine {

namespace {

void register_ground(item_registry& items) {
    for (const char* n : {"default:stone", "default:dirt", "default:dirt_with_grass", "default:cobble", "nether:rack"})
        items.register_node(n, {.type = item_type::node});
    items.freeze();
}

}  // namespace

TEST(FlatWorld, LevelGroundWithDeepBiomeStoneAndCallbacks) {
    item_registry items;
    register_ground(items);
    test::temp_dir home;
    settings_file s(home.path() / "wildhearth.conf");
    s.override_for_run("mg_name", "flat");
    terrain_gen gen(items, s, 1);
    gen.register_biome({.name = "grassland", .node_top = "default:cobble", .y_min = 1, .y_max = 100});
    gen.register_biome({.name = "deep", .node_stone = "nether:rack", .y_min = -5000, .y_max = -2000});
    int calls = 0;
    gen.on_generated([&](chunk_context& ctx) {
        ++calls;
        // Both corners are inclusive, so a difference of 79 means a chunk 80 nodes wide.
        EXPECT_EQ(ctx.maxp.x - ctx.minp.x, 79);
    });
    EXPECT_EQ(gen.mg_name(), "flat");

    auto b = gen.generate_chunk(gen.chunk_origin({0, 0, 0}));
    EXPECT_EQ(b->chunk_min(), (node_pos{-32, -32, -32}));
    auto name_at = [&](const chunk_buffer& c, node_pos p) { return items.name(c.get(p).id); };
    EXPECT_EQ(name_at(*b, {5, 0, -7}), "default:dirt_with_grass");
    for (int y = -3; y <= -1; ++y) EXPECT_EQ(name_at(*b, {5, y, -7}), "default:dirt");
    EXPECT_EQ(name_at(*b, {5, -4, -7}), "default:stone");
    EXPECT_EQ(name_at(*b, {5, 1, -7}), "air");
    EXPECT_EQ(b->get({5, 1, 0}).id, content_air);
    // Callbacks run only in this separate step: had generate_chunk called them too, the count
    // below would be 2.
    gen.run_generated_callbacks(*b);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gen.spawn_level(123, -456), 1);
    // Surface biomes stay out of the flat world; one wholly below -1000 keeps its stone.
    EXPECT_FALSE(gen.biome_at({0, 5, 0}));

    auto deep = gen.generate_chunk(gen.chunk_origin({0, -3000, 0}));
    EXPECT_EQ(name_at(*deep, deep->chunk_min() + node_pos{3, 3, 3}), "nether:rack");
    ASSERT_TRUE(gen.biome_at({0, -3000, 0}));
    EXPECT_EQ(gen.biome_at({0, -3000, 0})->biome, "deep");
    // The chunk holding y -1500 starts no lower than -1579, still above the deep biome's top of
    // -2000, so its stone stays the default one.
    auto mid = gen.generate_chunk(gen.chunk_origin({0, -1500, 0}));
    EXPECT_EQ(name_at(*mid, mid->chunk_min()), "default:stone");
}

}  // namespace wh::engine
