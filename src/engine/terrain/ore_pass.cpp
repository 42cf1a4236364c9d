// Ores, in registration order: scattered clusters and round blobs. A noise, where an ore
// has one, allows clusters only where it reaches the threshold; the layered kinds (sheet,
// puff, vein, stratum) with a noise fill every node where it does.
#include <algorithm>
#include <cmath>

#include "engine/terrain/chunk_passes.h"
#include "engine/terrain/chunk_random.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

namespace {

// The `any` flag is tested first, so an ore without a biome limit never pays for the lookup.
bool biome_allows(const terrain_gen& gen, const ore_entry& o, node_pos p) {
    return o.biomes.any || o.biomes.accepts(gen.biome_index_at(p));
}

// The test reads the node as it is now, so an ore placed earlier in the pass is replaced only if
// this ore's `wherein` lists it.
void place_if_wherein(chunk_buffer& b, const ore_entry& o, node_pos p) {
    voxel_area& a = b.area();
    int i = a.index(p);
    if (o.wherein.contains(a.nodes[size_t(i)].id)) b.put(i, node{.id = o.ore, .param2 = o.param2});
}

void scatter(const terrain_gen& gen, chunk_buffer& b, const ore_entry& o, node_pos lo, node_pos hi, chunk_random& rnd) {
    double volume = double(hi.x - lo.x + 1) * (hi.y - lo.y + 1) * (hi.z - lo.z + 1);
    // The fraction becomes a chance of one more cluster, which keeps the average right: 2.3
    // clusters gives 2, and a third in 30% of chunks.
    double clusters = volume / o.scarcity;
    int count = int(clusters) + (rnd.uniform() < clusters - std::floor(clusters) ? 1 : 0);
    // In a box thinner than the ore's size the cluster shrinks to fit, so the ranges for its
    // corner below are not empty and no node of it leaves the box.
    int size = std::min(o.size, std::min({hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1}));
    double cells = double(size) * size * size;
    // Each cell is drawn on its own, so `num_ores` is an average: 8 ores at size 3 give each of
    // the 27 cells a chance of 8/27.
    double chance = std::min(1.0, o.num_ores / cells);
    for (int n = 0; n < count; ++n) {
        node_pos m{rnd.range(lo.x, hi.x - size + 1), rnd.range(lo.y, hi.y - size + 1),
                   rnd.range(lo.z, hi.z - size + 1)};
        // Noise and biome are judged once, at the cluster's low corner, so its other nodes may lie
        // across a border.
        if (o.noise && o.noise->at(m.center()) < o.threshold) continue;
        if (!biome_allows(gen, o, m)) continue;
        for (int z = 0; z < size; ++z)
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (rnd.uniform() < chance) place_if_wherein(b, o, m + node_pos{x, y, z});
    }
}

void blob(const terrain_gen& gen, chunk_buffer& b, const ore_entry& o, node_pos lo, node_pos hi, chunk_random& rnd) {
    double volume = double(hi.x - lo.x + 1) * (hi.y - lo.y + 1) * (hi.z - lo.z + 1);
    double blobs = volume / o.scarcity;
    int count = int(blobs) + (rnd.uniform() < blobs - std::floor(blobs) ? 1 : 0);
    double radius = o.size / 2.0;
    int reach = int(std::ceil(radius));
    for (int n = 0; n < count; ++n) {
        node_pos c{rnd.range(lo.x, hi.x), rnd.range(lo.y, hi.y), rnd.range(lo.z, hi.z)};
        if (o.noise && o.noise->at(c.center()) < o.threshold) continue;
        if (!biome_allows(gen, o, c)) continue;
        for (int z = -reach; z <= reach; ++z)
            for (int y = -reach; y <= reach; ++y)
                for (int x = -reach; x <= reach; ++x) {
                    node_pos p = c + node_pos{x, y, z};
                    // Only the centre is drawn from the box, so a blob near a chunk face is cut
                    // off there.
                    if (!b.in_chunk(p)) continue;
                    // A rough edge: each node near the rim is in with a falling chance.
                    double d = std::sqrt(double(x * x + y * y + z * z)) / std::max(radius, 0.5);
                    // The chance to drop a node climbs from 0 at 0.6 of the radius to 0.6 at the
                    // rim; at 0.8 it is 0.3.
                    if (d > 1.0 || (d > 0.6 && rnd.uniform() < (d - 0.6) * 1.5)) continue;
                    place_if_wherein(b, o, p);
                }
    }
}

// Needs `o.noise` set, which the caller checks, and draws no random numbers.
void layer(const terrain_gen& gen, chunk_buffer& b, const ore_entry& o, node_pos lo, node_pos hi) {
    std::vector<double> values;
    o.noise->map_3d(lo.center(), hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1, values);
    // `i` walks the map in step with the loops, x fastest, then y, then z; reordering them would
    // pair nodes with the wrong values.
    size_t i = 0;
    for (int z = lo.z; z <= hi.z; ++z)
        for (int y = lo.y; y <= hi.y; ++y)
            for (int x = lo.x; x <= hi.x; ++x, ++i)
                if (values[i] >= o.threshold && biome_allows(gen, o, {x, y, z})) place_if_wherein(b, o, {x, y, z});
}

}  // namespace

void ore_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b) {
    node_pos lo = b.chunk_min(), hi = b.chunk_max();
    for (size_t k = 0; k < c.ores.size(); ++k) {
        const ore_entry& o = c.ores[k];
        node_pos l{lo.x, std::max(lo.y, o.y_min), lo.z}, h{hi.x, std::min(hi.y, o.y_max), hi.z};
        if (l.y > h.y) continue;
        // Each ore has its own random stream, keyed by its index, so one ore's draws don't shift
        // another's, but a changed registration order does.
        chunk_random rnd(b.seed(), 0x0E00 + k);
        switch (o.kind) {
            case ore_def::kind::scatter:
                scatter(gen, b, o, l, h, rnd);
                break;
            case ore_def::kind::blob:
                blob(gen, b, o, l, h, rnd);
                break;
            default:
                if (o.noise)
                    layer(gen, b, o, l, h);
                else
                    scatter(gen, b, o, l, h, rnd);
                break;
        }
    }
}

}  // namespace wh::engine
