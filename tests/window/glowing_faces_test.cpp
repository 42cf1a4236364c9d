// Faces are drawn in the light the map holds: a node that glows shows its own light, even where
// the cell in front of a face holds none (the unlit air over the lava of a vent), while its glow
// lights nothing that the map left dark.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/window/mesher.h"
#include "app/window/tile_textures.h"
#include "engine/map/world_map.h"
#include "support/world_fixture.h"
#include "window/map_block_input.h"

namespace wh::window {
namespace {

class glowing_faces : public engine::test::world_fixture {
protected:
    // The block under the flat world's ground, all stone and dirt, dark.
    static constexpr node_pos origin{0, -16, 0};

    void put(node_pos p, const char* name) {
        api().map.set_node(p, name);
        ASSERT_EQ(api().map.node_name(p), name);
    }

    // The lamp light (0 to 255) at the corners of every quad whose middle lies in the node at
    // `p`, meshed from the map's nodes and light as the window copies them.
    std::vector<int> lamp_of_faces(node_pos p) {
        tile_textures tiles(game_maker());
        const look_table looks = tiles.looks(world->items());
        const auto in = block_input(world->map(), origin);
        block_mesh mesh;
        build_mesh(*in, looks, mesh);
        const node_pos cell = p - origin;
        std::vector<int> lamps;
        for (const auto* part : {&mesh.opaque, &mesh.transparent})
            for (std::size_t q = 0; q + 4 <= part->size(); q += 4) {
                const vertex* v = &(*part)[q];
                // A quad is counter-clockwise seen from the side that shows: a step back from
                // its middle against that side lies in the cell that drew it.
                const double e1[3] = {v[1].x - v[0].x, v[1].y - v[0].y, v[1].z - v[0].z};
                const double e2[3] = {v[2].x - v[0].x, v[2].y - v[0].y, v[2].z - v[0].z};
                const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                                     e1[0] * e2[1] - e1[1] * e2[0]};
                const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
                auto in_cell = [&](double mid, double normal, int c) {
                    return int(std::floor(mid - 0.01 * normal / len)) == c;
                };
                if (!in_cell((v[0].x + v[2].x) / 2, n[0], cell.x) || !in_cell((v[0].y + v[2].y) / 2, n[1], cell.y) ||
                    !in_cell((v[0].z + v[2].z) / 2, n[2], cell.z))
                    continue;
                for (int k = 0; k < 4; ++k) lamps.push_back(v[k].lamp);
            }
        return lamps;
    }
};

TEST_F(glowing_faces, AGlowingNodeShowsItsOwnLightBesideUnlitAir) {
    // A sealed vent in the stone: lava at the bottom of a shaft of unlit air, and glowstone in
    // its wall; nothing else lights the stone around.
    const node_pos lava{5, -12, 5}, glowstone{6, -10, 5}, wall{4, -10, 5};
    put(lava, "default:lava_source");
    put(lava.above(), "nether:airlike_darkness");
    put(lava.above().above(), "nether:airlike_darkness");
    put(glowstone, "nether:glowstone");
    ASSERT_EQ(api().map.artificial_light(lava.above()).value_or(-1), 0);

    struct glow_case {
        const char* what;
        node_pos at;
        int least, most;  // the lamp light of every corner of its faces, 0 to 255
    };
    const glow_case cases[] = {
        {"the lava's top, under the unlit air", lava, 13 * 17, 13 * 17},
        {"the glowstone's face toward the shaft", glowstone, 14 * 17, 14 * 17},
        // The glow stays the node's own: the wall of the shaft is drawn as unlit as its air.
        {"the wall of the shaft", wall, 0, 0},
    };
    for (const glow_case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> lamps = lamp_of_faces(c.at);
        ASSERT_FALSE(lamps.empty());
        for (int l : lamps) {
            EXPECT_GE(l, c.least);
            EXPECT_LE(l, c.most);
        }
    }
}

}  // namespace
}  // namespace wh::window
