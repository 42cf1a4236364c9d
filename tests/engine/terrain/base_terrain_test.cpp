// The base game's land, as a player would find it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>

#include "base_terrain.h"

namespace wh::engine::test {

namespace {

constexpr std::uint64_t pinned_seed = 20261228;

const char* const surface_biomes[] = {"grassland",        "snowy_grassland",        "icesheet", "tundra",
                                      "tundra_highland",  "tundra_beach",           "taiga",    "coniferous_forest",
                                      "deciduous_forest", "deciduous_forest_shore", "desert",   "savanna",
                                      "rainforest",       "rainforest_swamp"};

std::uint64_t digest(const chunk_buffer& b) {
    std::uint64_t h = 1469598103934665603ull;
    for (const node& n : b.area().nodes) {
        h = (h ^ n.id) * 1099511628211ull;
        h = (h ^ n.param2) * 1099511628211ull;
    }
    for (const auto& r : b.rooms()) h = (h ^ std::uint64_t(r.min.x * 31 + r.max.z)) * 1099511628211ull;
    return h;
}

}  // namespace

TEST(BaseTerrain, EverySurfaceBiomeLiesWithin3000NodesOfTheStart) {
    base_terrain t(pinned_seed);
    auto start = t.gen->spawn_point();
    ASSERT_TRUE(start);
    std::set<std::string> found;
    double hottest = -1e9, coldest = 1e9, wettest = -1e9, driest = 1e9;
    constexpr int radius = 3000, step = 24;
    for (int z = start->z - radius; z <= start->z + radius; z += step)
        for (int x = start->x - radius; x <= start->x + radius; x += step) {
            if ((x - start->x) * (x - start->x) + (z - start->z) * (z - start->z) > radius * radius) continue;
            int y = t.gen->land().surface(x, z);
            if (auto b = t.gen->biome_at({x, y, z})) {
                found.insert(b->biome);
                hottest = std::max(hottest, b->heat);
                coldest = std::min(coldest, b->heat);
                wettest = std::max(wettest, b->humidity);
                driest = std::min(driest, b->humidity);
            }
        }
    for (const char* b : surface_biomes) EXPECT_TRUE(found.contains(b)) << b;
    EXPECT_GT(hottest, 89);
    EXPECT_GT(wettest, 89);
    EXPECT_LT(coldest, 5);
    EXPECT_LT(driest, 5);
}

TEST(BaseTerrain, SeasShoresHillsAndADryStart) {
    base_terrain t(pinned_seed);
    int sea = 0, shore = 0, high = 0, all = 0;
    for (int z = -4000; z <= 4000; z += 40)
        for (int x = -4000; x <= 4000; x += 40) {
            int y = t.gen->land().surface(x, z);
            ++all;
            sea += y < 0;
            shore += y >= 0 && y <= 5;
            high += y > 30;
        }
    EXPECT_GT(sea * 100 / all, 15);
    EXPECT_LT(sea * 100 / all, 60);
    EXPECT_GT(shore * 100 / all, 8);
    EXPECT_GT(high * 100 / all, 10);
    auto start = t.gen->spawn_point();
    ASSERT_TRUE(start);
    EXPECT_GT(t.gen->land().surface(start->x, start->z), t.gen->water_level());
    EXPECT_EQ(t.gen->spawn_level(start->x, start->z), start->y);
}

TEST(BaseTerrain, PinnedForOneSeedWhateverTheNumberOfThreads) {
    base_terrain t(pinned_seed);
    std::vector<node_pos> chunks;
    for (int i = 0; i < 6; ++i)
        chunks.push_back(t.gen->chunk_origin({i * 80 - 200, i % 3 == 0 ? 0 : -80 * (i % 3), 160 - i * 80}));
    std::vector<std::uint64_t> alone;
    for (node_pos c : chunks) alone.push_back(digest(*t.gen->generate_chunk(c)));

    std::vector<std::uint64_t> together(chunks.size());
    std::vector<std::thread> workers;
    for (size_t i = 0; i < chunks.size(); ++i)
        workers.emplace_back([&, i] { together[i] = digest(*t.gen->generate_chunk(chunks[i])); });
    for (auto& w : workers) w.join();
    EXPECT_EQ(alone, together);

    // Another generator of the same seed, made afresh, agrees; another seed does not.
    base_terrain again(pinned_seed), other(pinned_seed + 1);
    EXPECT_EQ(digest(*again.gen->generate_chunk(chunks[0])), alone[0]);
    EXPECT_NE(digest(*other.gen->generate_chunk(chunks[0])), alone[0]);
}

}  // namespace wh::engine::test
