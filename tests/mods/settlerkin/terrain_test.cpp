// Villages in generated terrain: for each kind, spots of its biomes whose surface lies in its
// band, found by the climate without generating; once the chunks there are generated, a
// building of the kind stands among them with its anchor nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace wh::mods {
namespace {

class VillageTerrain : public engine::test::world_fixture {
protected:
    void SetUp() override { start(); }  // ordinary terrain, not the flat world

    void generate_around(node_pos at, int reach) {
        bool done = false;
        world->api().map.emerge_area(at - node_pos{reach, reach, reach}, at + node_pos{reach, reach, reach},
                                     [&] { done = true; });
        for (int i = 0; i < 2000 && !done; ++i) world->step();
        ASSERT_TRUE(done);
    }
};

struct kind_case {
    const char* kind;
    std::vector<std::string> biomes;
    int y_min, y_max;  // of the surface node
    std::vector<std::string> anchors;
};

const kind_case kinds[] = {
    // The lake bed lies under the water, where no one stands: its spots are taken at y 0.
    {"lake",
     {"deciduous_forest_ocean", "deciduous_forest_shore", "coniferous_forest_ocean"},
     0,
     0,
     {"settlerkin:fishtrap", "settlerkin:hangingfish"}},
    {"jungle", {"rainforest"}, 10, 20, {"settlerkin:cannibalshrine", "settlerkin:driedpeople"}},
    {"ice", {"icesheet", "icesheet_ocean"}, 1, 3, {"settlerkin:sledge", "settlerkin:blanket"}},
    {"grassland",
     {"grassland", "snowy_grassland"},
     15,
     20,
     {"settlerkin:grasslandbarrel", "settlerkin:grasslandaltar", "settlerkin:cowdropping"}},
    {"desert",
     {"desert"},
     25,
     30,
     {"settlerkin:desertcrpet", "settlerkin:desertcage", "settlerkin:hookah", "settlerkin:desertseeds"}},
    {"savanna",
     {"savanna"},
     10,
     15,
     {"settlerkin:savannathrone", "settlerkin:savannavessels", "settlerkin:savannavshrine",
      "settlerkin:savannacorpse"}},
};

TEST_F(VillageTerrain, EachKindsBuildingsStandWithinThreeThousandNodesOfTheStart) {
    platform& p = world->api();
    constexpr int reach = 3000, step = 40, chunk_reach = 40;
    for (const kind_case& k : kinds) {
        SCOPED_TRACE(k.kind);
        std::vector<node_pos> spots;
        for (int z = -reach; z <= reach && spots.size() < 400; z += step)
            for (int x = -reach; x <= reach && spots.size() < 400; x += step) {
                const bool lake = k.y_max == 0;
                const auto level = p.terrain.spawn_level(x, z);
                const int y = lake ? 0 : level.value_or(-100) - 1;
                if (!lake && (!level || y < k.y_min || y > k.y_max)) continue;
                const auto biome = p.terrain.biome_at({x, y, z});
                if (biome && std::ranges::find(k.biomes, biome->biome) != k.biomes.end()) spots.push_back({x, y, z});
            }
        ASSERT_FALSE(spots.empty()) << "no surface of the kind's band within " << reach << " nodes";
        bool found = false;
        for (size_t i = 0; i < spots.size() && !found; ++i) {
            generate_around(spots[i], chunk_reach);
            const node_pos r{chunk_reach, chunk_reach, chunk_reach};
            found = !p.map.find_nodes_in_area(spots[i] - r, spots[i] + r, k.anchors).empty();
        }
        EXPECT_TRUE(found) << "no building among " << spots.size() << " spots";
    }
}

}  // namespace
}  // namespace wh::mods
