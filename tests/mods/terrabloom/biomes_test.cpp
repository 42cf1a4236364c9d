// The eight biomes in generated terrain: each lies somewhere with its own ground and its own
// trees, and the heath's plants keep to the ground variants made for them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace wh::mods {
namespace {

// The tests first call survey to pick columns by climate alone, which is cheap, and then
// generate_around to turn a few of them into real terrain.
class terrabloom_biomes : public engine::test::world_fixture {
protected:
    void SetUp() override { start(); }  // ordinary terrain, not the flat world

    // Surface columns of each of the package's biomes, a chunk apart at least, found by the
    // climate without generating anything.
    std::map<std::string, std::vector<node_pos>> survey(size_t per_biome) {
        platform& p = world->api();
        std::map<std::string, std::vector<node_pos>> found;
        // From -4000 to 4000 in steps of 80 there are 101 positions each way, or 10201 columns.
        // Boxes reaching 40 nodes around two neighbouring columns share no more than their border.
        constexpr int reach = 4000, step = 80;
        for (int z = -reach; z <= reach; z += step)
            for (int x = -reach; x <= reach; x += step) {
                // A column without a spawn level is skipped, so each recorded spot has a surface
                // height to centre its box on.
                const auto level = p.terrain.spawn_level(x, z);
                if (!level) continue;
                const auto biome = p.terrain.biome_at({x, *level, z});
                if (!biome || !biome->biome.starts_with("terrabloom:")) continue;
                // The entry is created at the first hit, so a biome that is found nowhere is
                // missing from the result. Callers test for that before they use at().
                auto& spots = found[biome->biome];
                // The first hits in scan order are kept, starting from the lowest z and x. The
                // scan goes on to the end, because other biomes may still lack spots.
                if (spots.size() < per_biome) spots.push_back({x, *level, z});
            }
        return found;
    }

    // Generates the chunk-sized box around a column.
    void generate_around(node_pos at, int reach) {
        // The callback sets this flag once the area is ready, which happens while the world is
        // being stepped.
        bool done = false;
        world->api().map.emerge_area(at - node_pos{reach, reach, reach}, at + node_pos{reach, reach, reach},
                                     [&] { done = true; });
        // The loop ends as soon as the area is ready, and the limit of 2000 steps turns a stuck
        // generation into a failed test, not an endless one.
        for (int i = 0; i < 2000 && !done; ++i) world->step();
        // A failed ASSERT leaves only this helper, which has to return void for it. The calling
        // test carries on.
        ASSERT_TRUE(done);
    }
};

// One node from ground and one from trunks is enough for a biome to pass, so the lists hold
// alternatives and not requirements.
struct biome_case {
    const char* biome;
    std::vector<std::string> ground;
    std::vector<std::string> trunks;
};

// clang-format off
const std::vector<biome_case> biomes = {
    {"terrabloom:wetsavanna", {"terrabloom:savannalitter"}, {"terrabloom:acacia_trunk"}},
    {"terrabloom:alderswamp", {"terrabloom:alderswamp_litter"}, {"terrabloom:alder_trunk"}},
    {"terrabloom:alpine", {"terrabloom:alpine_litter"}, {"terrabloom:alppine1_trunk", "terrabloom:alppine2_trunk"}},
    {"terrabloom:bambooforest", {"terrabloom:bambooforest_litter"}, {"terrabloom:bamboo_trunk", "terrabloom:banana_trunk"}},
    {"terrabloom:palmbeach", {"terrabloom:palmbeach_sand"}, {"terrabloom:palm_trunk"}},
    {"terrabloom:outback", {"terrabloom:outback_litter"}, {"terrabloom:outback_trunk"}},
    {"terrabloom:mediterranean", {"terrabloom:mediterran_litter"}, {"terrabloom:olive_trunk", "terrabloom:pine_trunk"}},
    {"terrabloom:heath", {"terrabloom:heath_litter", "terrabloom:heath_litter2", "terrabloom:heath_litter3"},
     {"terrabloom:heath_willow_trunk", "terrabloom:heath_juniper_trunk", "terrabloom:heath_birch_trunk"}},
};
// clang-format on

constexpr int chunk_reach = 40;

TEST_F(terrabloom_biomes, each_biome_lies_in_new_terrain_with_its_ground_and_its_trees) {
    platform& p = world->api();
    const auto found = survey(6);
    for (const biome_case& b : biomes) {
        SCOPED_TRACE(b.biome);
        ASSERT_TRUE(found.contains(b.biome)) << "nowhere within 4000 nodes";
        bool ground = false, tree = false;
        // Up to six boxes are generated, stopping once both are found. Ground and tree may come
        // from different boxes, as one column can lie at the edge of its biome or in a clearing.
        for (node_pos at : found.at(b.biome)) {
            generate_around(at, chunk_reach);
            const node_pos lo = at - node_pos{chunk_reach, chunk_reach, chunk_reach};
            const node_pos hi = at + node_pos{chunk_reach, chunk_reach, chunk_reach};
            // Once ground has been found, the || skips further searches. The box spans 81 nodes
            // each way, and only ground with air over it counts.
            ground = ground || !p.map.find_nodes_in_area_under_air(lo, hi, b.ground).empty();
            tree = tree || !p.map.find_nodes_in_area(lo, hi, b.trunks).empty();
            if (ground && tree) break;
        }
        EXPECT_TRUE(ground);
        EXPECT_TRUE(tree);
    }
}

TEST_F(terrabloom_biomes, heath_plants_stand_only_on_the_ground_cover_meant_for_them) {
    platform& p = world->api();
    const auto found = survey(4);
    ASSERT_TRUE(found.contains("terrabloom:heath"));
    // clang-format off
    const std::map<std::string, std::string> ground_of = {
        {"terrabloom:heath_grass", "terrabloom:heath_litter"}, {"terrabloom:heath_grass2", "terrabloom:heath_litter"},
        {"terrabloom:heath_grass3", "terrabloom:heath_litter"}, {"terrabloom:swampgrass", "terrabloom:heath_litter"},
        {"terrabloom:swampgrass2", "terrabloom:heath_litter"},
        {"terrabloom:heatherflower", "terrabloom:heath_litter2"}, {"terrabloom:heatherflower2", "terrabloom:heath_litter2"},
        {"terrabloom:heatherflower3", "terrabloom:heath_litter2"}, {"terrabloom:heatherflower4", "terrabloom:heath_litter2"},
        {"terrabloom:heatherflowernode", "terrabloom:heath_litter2"},
        {"terrabloom:heatherflower2node", "terrabloom:heath_litter2"},
        {"terrabloom:heatherflower3node", "terrabloom:heath_litter2"},
        {"terrabloom:heatherflower4node", "terrabloom:heath_litter2"},
    };
    // clang-format on
    std::vector<std::string> plants;
    // The search list is built from the keys of the map, so ground_of.at(name) further down finds
    // an entry for each plant.
    for (const auto& [plant, ground] : ground_of) plants.push_back(plant);
    std::map<std::string, int> seen;
    for (node_pos at : found.at("terrabloom:heath")) {
        generate_around(at, chunk_reach);
        const node_pos r{chunk_reach, chunk_reach, chunk_reach};
        for (node_pos plant : p.map.find_nodes_in_area(at - r, at + r, plants)) {
            const std::string& name = p.map.node_name(plant);
            const std::string& ground = p.map.node_name(plant.below());
            // Each ground is counted, even one that isn't judged below. A heatherflower on
            // heath_litter2 passes and one on heath_litter fails, but one on bare stone is only
            // counted.
            ++seen[ground];
            // A later forced schematic, a stone formation, may have taken the ground itself.
            if (ground.starts_with("terrabloom:heath_litter")) {
                EXPECT_EQ(ground, ground_of.at(name)) << name << " at " << plant.x << "," << plant.y << "," << plant.z;
            }
        }
    }
    // Without these two checks the test would also pass if no plant had grown at all. Both litters
    // are needed, since each carries its own group of plants.
    EXPECT_GT(seen["terrabloom:heath_litter"], 0);
    EXPECT_GT(seen["terrabloom:heath_litter2"], 0);
}

}  // namespace
}  // namespace wh::mods
