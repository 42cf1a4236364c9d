// The cave zones in generated terrain: each zone's rock lies on the floors and ceilings of
// caves within its band of heights and nowhere else, and its plants grow on that rock.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/terrain/terrain_gen.h"
#include "support/world_fixture.h"

namespace wh::mods {
namespace {

struct band {
    int low, high;
};

// Every node that only a zone places, with the heights it may lie at.
const std::map<std::string, band> zone_nodes = {
    {"grottoreach:mushcave_bottom", {-90, -30}},
    {"grottoreach:mushcave_bottom2", {-90, -30}},
    {"grottoreach:dripstonecave_bottom", {-200, -90}},
    {"grottoreach:dripstonecave_bottom2", {-200, -90}},
    {"grottoreach:bacteriacave_bottom", {-400, -200}},
    {"grottoreach:bacteriacave_bottom2", {-400, -200}},
    {"grottoreach:icecave_ice", {-30, -1}},
    {"grottoreach:icecave_ice2", {-30, -1}},
    {"grottoreach:rootdirt", {-30, -1}},
    {"grottoreach:rootdirt2", {-30, -1}},
};

const std::vector<std::string> cold_biomes = {"snowy_grassland", "icesheet", "tundra_highland", "tundra_beach",
                                              "taiga"};
const std::vector<std::string> forest_biomes = {"coniferous_forest", "deciduous_forest", "savanna", "rainforest",
                                                "rainforest_swamp"};

class cave_terrain : public engine::test::world_fixture {
protected:
    void SetUp() override {
        settings.set("mg_name", "v7");
        start();
    }
    struct census {
        std::map<std::string, int> all;
        std::map<std::string, int> in_band;  // zone rock within its band
        std::map<std::string, int> stray;    // zone rock on a floor or ceiling outside its band
        int root_floors = 0;                 // root dirt on a floor over solid ground
    };
    // Generates the chunk around a position and counts its nodes (without the shell).
    census count_chunk(node_pos at) {
        engine::terrain_gen& gen = world->terrain();
        auto chunk = gen.generate_chunk(gen.chunk_origin(at));
        const registry& r = world->api().registry;
        auto open = [&](node_pos p) { return !r.def(chunk->get(p).id).walkable; };
        census c;
        for (int z = chunk->chunk_min().z; z <= chunk->chunk_max().z; ++z)
            for (int y = chunk->chunk_min().y; y <= chunk->chunk_max().y; ++y)
                for (int x = chunk->chunk_min().x; x <= chunk->chunk_max().x; ++x) {
                    const node_pos p{x, y, z};
                    const std::string& name = r.name(chunk->get(p).id);
                    ++c.all[name];
                    auto it = zone_nodes.find(name);
                    if (it == zone_nodes.end()) continue;
                    const bool floor = open(p + node_pos{0, 1, 0}), ceiling = open(p - node_pos{0, 1, 0});
                    if (y >= it->second.low && y <= it->second.high)
                        ++c.in_band[name];
                    else if (floor || ceiling)
                        ++c.stray[name];
                    if (name.starts_with("grottoreach:rootdirt") && floor && !ceiling) ++c.root_floors;
                }
        return c;
    }
    // The first chunk, on a walk over the land, under a biome of the list whose caves near
    // the surface hold the zone's rock.
    std::optional<census> find_zone(const std::vector<std::string>& biomes, const char* rock) {
        int tries = 0;
        for (int z = -2400; z <= 2400; z += 160)
            for (int x = -2400; x <= 2400; x += 160) {
                const std::optional<int> ground = world->api().terrain.spawn_level(x, z);
                if (!ground) continue;
                const auto biome = world->api().terrain.biome_at({x, *ground, z});
                if (!biome || std::find(biomes.begin(), biomes.end(), biome->biome) == biomes.end()) continue;
                census c = count_chunk({x, -20, z});
                if (c.in_band[rock] > 0) return c;
                if (++tries == 12) return std::nullopt;
            }
        return std::nullopt;
    }
};

TEST_F(cave_terrain, the_deep_zones_lie_in_their_bands_with_their_plants) {
    struct zone {
        int y;  // a height in the zone's band
        std::vector<std::string> grows;
    };
    const zone zones[] = {
        {-60,
         {"grottoreach:mushcave_bottom", "grottoreach:mushcave_bottom2", "grottoreach:moss", "grottoreach:hangingmoss",
          "grottoreach:hangingmossend", "grottoreach:glowshroom", "grottoreach:glowshroom_top"}},
        {-150,
         {"grottoreach:dripstonecave_bottom", "grottoreach:dripstonecave_bottom2", "grottoreach:stalagmite",
          "grottoreach:stalagmiteend", "grottoreach:stalagmitelarge", "grottoreach:stalagmitelargeend",
          "grottoreach:stalagtite", "grottoreach:stalagtiteend", "grottoreach:stalagtitelarge",
          "grottoreach:stalagtitelargeend"}},
        {-300,
         {"grottoreach:bacteriacave_bottom", "grottoreach:bacteriacave_bottom2", "grottoreach:bacteriacave_mold",
          "grottoreach:bacteriacave_mold2", "grottoreach:bacteriacave_mold3", "grottoreach:mushroom_edible",
          "grottoreach:hangingmold", "grottoreach:hangingmoldend"}},
    };
    for (const zone& z : zones) {
        census c;
        for (int x : {0, 80, 160}) {
            census one = count_chunk({x, z.y, 0});
            for (auto& [n, k] : one.all) c.all[n] += k;
            for (auto& [n, k] : one.in_band) c.in_band[n] += k;
            for (auto& [n, k] : one.stray) c.stray[n] += k;
        }
        for (const std::string& n : z.grows) EXPECT_GT(c.all[n], 0) << n << " at y " << z.y;
        EXPECT_GT(c.in_band[z.grows[0]], 0) << z.y;
        EXPECT_GT(c.in_band[z.grows[1]], 0) << z.y;
        for (auto& [n, k] : c.stray) ADD_FAILURE() << k << " of " << n << " on caves outside the band, near y " << z.y;
        // Nothing of the surface zones this deep, and stone stays below the zone rock.
        EXPECT_EQ(c.all["grottoreach:icecave_ice"] + c.all["grottoreach:rootdirt"], 0);
        EXPECT_GT(c.all["default:stone"], 0);
    }
    // Below the bacteria zone the caves keep their stone.
    census below = count_chunk({0, -480, 0});
    EXPECT_EQ(below.all["grottoreach:bacteriacave_bottom"] + below.all["grottoreach:bacteriacave_bottom2"], 0);
}

TEST_F(cave_terrain, ice_lies_under_cold_biomes_and_roots_hang_under_forests) {
    const std::optional<census> ice = find_zone(cold_biomes, "grottoreach:icecave_ice");
    ASSERT_TRUE(ice) << "no ice zone found under a cold biome";
    EXPECT_GT(ice->in_band.at("grottoreach:icecave_ice"), 0);
    EXPECT_GT(ice->in_band.at("grottoreach:icecave_ice2"), 0);
    EXPECT_EQ(ice->all.count("grottoreach:rootdirt"), 0u);
    int spikes = 0;
    for (const char* n : {"grottoreach:icestalagmite", "grottoreach:icestalagmiteend", "grottoreach:icestalagmitelarge",
                          "grottoreach:icestalagtite", "grottoreach:icestalagtitelarge"})
        spikes += ice->all.count(n) ? ice->all.at(n) : 0;
    EXPECT_GT(spikes, 0);
    for (auto& [n, k] : ice->stray) ADD_FAILURE() << k << " of " << n << " outside its band";

    const std::optional<census> roots = find_zone(forest_biomes, "grottoreach:rootdirt");
    ASSERT_TRUE(roots) << "no root zone found under a forest";
    EXPECT_GT(roots->in_band.at("grottoreach:rootdirt"), 0);
    // The second root dirt takes only the ceilings the first one missed: far fewer.
    const int second = roots->in_band.count("grottoreach:rootdirt2") ? roots->in_band.at("grottoreach:rootdirt2") : 0;
    EXPECT_GT(second, 0);
    EXPECT_LT(second, roots->in_band.at("grottoreach:rootdirt") / 3);
    EXPECT_EQ(roots->root_floors, 0) << "the root zone's floors stay stone";
    EXPECT_EQ(roots->all.count("grottoreach:icecave_ice"), 0u);
    EXPECT_GT(roots->all.count("grottoreach:rootcave_hangingroot"), 0u);
    for (auto& [n, k] : roots->stray) ADD_FAILURE() << k << " of " << n << " outside its band";
}

}  // namespace
}  // namespace wh::mods
