// Ruins: now and then, on dry and fairly level land, a cobble floor with the stumps of
// its walls, placed before the decorations so that plants grow around it.
#include <algorithm>

#include "engine/terrain/chunk_passes.h"
#include "engine/terrain/chunk_random.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

namespace {

constexpr int one_chunk_in = 4;
constexpr int tries = 8;
constexpr int side_min = 5, side_max = 9;  // the footprint, walls included
constexpr int max_slope = 2;               // highest minus lowest ground under a ruin
constexpr int wall_height_max = 3;

}  // namespace

void ruin_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b, const column_data& cols) {
    chunk_random rnd(b.seed(), 0x52);
    if (rnd.range(1, one_chunk_in) != 1) return;
    node_pos lo = b.chunk_min(), hi = b.chunk_max();
    voxel_area& a = b.area();
    for (int t = 0; t < tries; ++t) {
        int sx = rnd.range(side_min, side_max), sz = rnd.range(side_min, side_max);
        int x0 = rnd.range(lo.x, hi.x - sx + 1), z0 = rnd.range(lo.z, hi.z - sz + 1);
        int low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
        for (int z = z0; z < z0 + sz; ++z)
            for (int x = x0; x < x0 + sx; ++x) {
                int s = cols.surface[size_t(cols.index(x, z))];
                low = std::min(low, s);
                high = std::max(high, s);
            }
        if (high - low > max_slope || low <= gen.water_level() || low < lo.y || high + wall_height_max >= hi.y)
            continue;
        for (int z = z0; z < z0 + sz; ++z)
            for (int x = x0; x < x0 + sx; ++x) {
                int s = cols.surface[size_t(cols.index(x, z))];
                bool edge = x == x0 || z == z0 || x == x0 + sx - 1 || z == z0 + sz - 1;
                content_id stone = rnd.range(1, 4) == 1 ? c.mossycobble : c.cobble;
                // The floor lies in the ground, every node of it, so its patch is whole.
                b.put(a.index({x, s, z}), node{.id = stone});
                if (!edge) continue;
                int wall = rnd.range(0, wall_height_max);
                for (int y = s + 1; y <= s + wall; ++y) {
                    int i = a.index({x, y, z});
                    if (a.nodes[size_t(i)].id != content_air) break;
                    b.put(i, node{.id = rnd.range(1, 3) == 1 ? c.mossycobble : c.cobble});
                }
            }
        return;
    }
}

}  // namespace wh::engine
