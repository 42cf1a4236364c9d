// The shape of the land and the biomes' layers over it, and the flat world.
#include <algorithm>
#include <limits>

#include "engine/terrain/chunk_passes.h"
#include "engine/terrain/column_biomes.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

biome_id pick_biome(const terrain_content& c, double heat, double humidity, int y) {
    if (c.biomes.empty()) return no_biome;
    biome_id best = no_biome;
    double best_d = std::numeric_limits<double>::max();
    for (biome_id i : c.biomes_between[size_t(c.band_of(y))]) {
        const biome_entry& b = c.biomes[i];
        double dh = heat - b.heat, du = humidity - b.humidity;
        double d = dh * dh + du * du;
        if (d < best_d) {
            best_d = d;
            best = i;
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
    deep_only.index_biomes();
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
    // The land is shaped in the chunk and one node around it, enough for the passes' looks
    // at their neighbours. The rest of the shell stays air: what a tree there grows into
    // reaches the neighbour only where the neighbour holds air anyway.
    const node_pos lo = b.chunk_min() - node_pos{1, 1, 1}, hi = b.chunk_max() + node_pos{1, 1, 1};
    const int sx = hi.x - lo.x + 1, sz = hi.z - lo.z + 1;
    const size_t columns = size_t(sx) * size_t(sz);
    column_data cols;
    cols.min = lo;
    cols.side_x = sx;
    cols.side_z = sz;
    gen.land().surface_map(lo.x, lo.z, sx, sz, cols.surface, &cols.river_land);
    gen.land().climate_map(lo.x, lo.z, sx, sz, cols.heat, cols.humidity);
    const int water_level = gen.water_level();
    auto col_of = [](size_t i) { return i; };

    // The bands of biome heights that the region spans, and each column's biome in each:
    // distances to every biome's climate once a column, the nearest of each band's choice.
    struct band {
        int y_min, y_max;
        std::vector<const biome_entry*> biome;  // by column; nullptr: none, so stone and water
    };
    std::vector<band> bands;
    for (int y = lo.y; y <= hi.y;) {
        int k = c.band_of(y);
        int top = size_t(k) < c.biome_edges.size() ? std::min(hi.y, c.biome_edges[size_t(k)] - 1) : hi.y;
        bands.push_back({.y_min = y, .y_max = top, .biome = std::vector<const biome_entry*>(columns, nullptr)});
        y = top + 1;
    }
    // A river takes its water and bed from the biome of the land it runs through.
    std::vector<const biome_entry*> river(columns, nullptr);
    for (size_t i = 0; i < columns; ++i) {
        if (cols.river_land[i] == landscape::no_river) continue;
        biome_id id = pick_biome(c, cols.heat[i], cols.humidity[i], std::max(cols.river_land[i], water_level + 1));
        river[i] = id == no_biome ? nullptr : &c.biomes[id];
    }
    std::vector<double> distance(c.biomes.size());
    for (size_t i = 0; i < columns && !c.biomes.empty(); ++i) {
        size_t col = col_of(i);
        const int reach = std::max(cols.surface[col], water_level);
        for (size_t k = 0; k < c.biomes.size(); ++k) {
            double dh = cols.heat[col] - c.biomes[k].heat, du = cols.humidity[col] - c.biomes[k].humidity;
            distance[k] = dh * dh + du * du;
        }
        for (band& bd : bands) {
            // Above its land and sea a column is air, whatever the biome.
            if (bd.y_min > reach) break;
            double best = std::numeric_limits<double>::max();
            for (biome_id id : c.biomes_between[size_t(c.band_of(bd.y_min))])
                if (distance[id] < best) {
                    best = distance[id];
                    bd.biome[i] = &c.biomes[id];
                }
        }
    }

    // In the order of the buffer, x fastest, so each row of nodes is written in one sweep.
    for (int z = lo.z; z <= hi.z; ++z) {
        const size_t row_col = size_t(z - lo.z) * size_t(sx);
        const int* surface = &cols.surface[row_col];
        const biome_entry* const* river_of = &river[row_col];
        for (const band& bd : bands) {
            const biome_entry* const* biome = &bd.biome[row_col];
            for (int y = bd.y_min; y <= bd.y_max; ++y) {
                node* n = &a.nodes[size_t(a.index({lo.x, y, z}))];
                for (int x = 0; x < sx; ++x, ++n) {
                    const int s = surface[x];
                    const biome_entry* e = biome[x];
                    const biome_entry* r = river_of[x];
                    if (y > s) {
                        if (y > water_level)
                            n->id = content_air;
                        else if (r)
                            n->id = r->river_water;
                        else if (!e)
                            n->id = c.water;
                        else
                            n->id = water_level - y < e->depth_water_top ? e->water_top : e->water;
                        continue;
                    }
                    const int depth = s - y;
                    if (r && depth < r->depth_riverbed)
                        n->id = r->riverbed;
                    else if (!e)
                        n->id = c.stone;
                    else if (depth < e->depth_top)
                        n->id = e->top;
                    else if (depth < e->depth_top + e->depth_filler)
                        n->id = e->filler;
                    else
                        n->id = e->stone;
                }
            }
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
