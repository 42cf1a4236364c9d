// The shape of the land and the biomes' layers over it, and the flat world.
#include <algorithm>
#include <limits>

#include "engine/terrain/chunk_passes.h"
#include "engine/terrain/column_biomes.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

biome_id pick_biome(const terrain_content& c, double heat, double humidity, int y) {
    biome_id best = no_biome;
    double best_d = std::numeric_limits<double>::max();
    for (size_t i = 0; i < c.biomes.size(); ++i) {
        const biome_entry& b = c.biomes[i];
        if (y < b.y_min || y > b.y_max) continue;
        double dh = heat - b.heat, du = humidity - b.humidity;
        double d = dh * dh + du * du;
        if (d < best_d) {
            best_d = d;
            best = biome_id(i);
        }
    }
    return best;
}

void flat_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b) {
    constexpr int grass_y = 0, dirt_bottom = -3;
    voxel_area& a = b.area();
    std::vector<double> heat, humidity;
    int sx = a.max.x - a.min.x + 1, sz = a.max.z - a.min.z + 1;
    bool deep = a.min.y < flat_biome_floor;
    if (deep) gen.land().climate_map(a.min.x, a.min.z, sx, sz, heat, humidity);
    // Only biomes wholly below the floor give their stone; the rest of the world is plain.
    terrain_content deep_only;
    for (const auto& e : c.biomes)
        if (e.y_max < flat_biome_floor) deep_only.biomes.push_back(e);
    for (int z = a.min.z; z <= a.max.z; ++z)
        for (int x = a.min.x; x <= a.max.x; ++x) {
            size_t col = size_t((z - a.min.z) * sx + (x - a.min.x));
            column_biomes biomes(deep_only, deep ? heat[col] : 50, deep ? humidity[col] : 50);
            for (int y = a.min.y; y <= a.max.y; ++y) {
                content_id id = content_air;
                if (y == grass_y)
                    id = c.dirt_with_grass;
                else if (y < grass_y && y >= dirt_bottom)
                    id = c.dirt;
                else if (y < dirt_bottom) {
                    biome_id bi = y < flat_biome_floor ? biomes.at(y) : no_biome;
                    id = bi == no_biome ? c.stone : deep_only.biomes[bi].stone;
                }
                a.nodes[size_t(a.index({x, y, z}))] = node{.id = id};
            }
        }
}

column_data shape_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b) {
    voxel_area& a = b.area();
    column_data cols;
    cols.min = a.min;
    cols.side_x = a.max.x - a.min.x + 1;
    cols.side_z = a.max.z - a.min.z + 1;
    gen.land().surface_map(a.min.x, a.min.z, cols.side_x, cols.side_z, cols.surface);
    gen.land().climate_map(a.min.x, a.min.z, cols.side_x, cols.side_z, cols.heat, cols.humidity);
    const int water_level = gen.water_level();
    const int ystride = cols.side_x;
    const int zstride = ystride * (a.max.y - a.min.y + 1);
    for (int z = a.min.z; z <= a.max.z; ++z)
        for (int x = a.min.x; x <= a.max.x; ++x) {
            size_t col = size_t(cols.index(x, z));
            int surface = cols.surface[col];
            column_biomes biomes(c, cols.heat[col], cols.humidity[col]);
            node* n = &a.nodes[size_t((z - a.min.z) * zstride + (x - a.min.x))];
            for (int y = a.min.y; y <= a.max.y; ++y, n += ystride) {
                if (y > surface && y > water_level) {
                    n->id = content_air;
                    continue;
                }
                biome_id bi = biomes.at(y);
                const biome_entry* e = bi == no_biome ? nullptr : &c.biomes[bi];
                if (y > surface) {
                    bool top_water = e && water_level - y < e->depth_water_top;
                    n->id = !e ? c.water : top_water ? e->water_top : e->water;
                    continue;
                }
                int depth = surface - y;
                if (!e)
                    n->id = c.stone;
                else if (depth < e->depth_top)
                    n->id = e->top;
                else if (depth < e->depth_top + e->depth_filler)
                    n->id = e->filler;
                else
                    n->id = e->stone;
            }
        }
    return cols;
}

void dust_pass(const terrain_content& c, chunk_buffer& b, const column_data& cols) {
    voxel_area& a = b.area();
    node_pos lo = b.chunk_min(), hi = b.chunk_max();
    for (int z = lo.z; z <= hi.z; ++z)
        for (int x = lo.x; x <= hi.x; ++x) {
            size_t col = size_t(cols.index(x, z));
            column_biomes biomes(c, cols.heat[col], cols.humidity[col]);
            // The dust lies on the highest solid node of the column in the chunk, under open air.
            for (int y = hi.y; y >= lo.y; --y) {
                const node& n = a.nodes[size_t(a.index({x, y, z}))];
                if (n.id == content_air) continue;
                if (!c.traits.is_ground(n.id) || y == hi.y) break;
                biome_id bi = biomes.at(y + 1);
                if (bi != no_biome && c.biomes[bi].dust != content_air)
                    b.put(a.index({x, y + 1, z}), node{.id = c.biomes[bi].dust});
                break;
            }
        }
}

}  // namespace wh::engine
