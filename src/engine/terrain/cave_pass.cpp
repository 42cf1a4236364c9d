// Caves: winding tunnels where two 3-D noises are both near zero, and wide caverns deep
// down. They are carved out of whatever ground is there, so their walls are the biome's
// stone, and some fill with the biome's cave liquid.
#include <algorithm>

#include "engine/terrain/chunk_passes.h"
#include "engine/terrain/column_biomes.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

namespace {

constexpr noise_params tunnel_a{
    .offset = 0, .scale = 1, .spread = {72, 36, 72}, .seed = 52534, .octaves = 2, .persistence = 0.5, .eased = true};
constexpr noise_params tunnel_b{
    .offset = 0, .scale = 1, .spread = {72, 36, 72}, .seed = 10325, .octaves = 2, .persistence = 0.5, .eased = true};
constexpr noise_params cavern_params{
    .offset = 0, .scale = 1, .spread = {160, 80, 160}, .seed = 723, .octaves = 2, .persistence = 0.5, .eased = true};
constexpr noise_params liquid_params{
    .offset = 0, .scale = 1, .spread = {90, 60, 90}, .seed = 3130, .octaves = 1, .persistence = 0.5, .eased = true};

constexpr double tunnel_radius_sq = 0.011;  // of the two noises' values, squared and summed
constexpr double cavern_threshold = 0.55;
constexpr int cavern_top = -256;           // caverns open only below here
constexpr int cavern_fade = 128;           // and widen over this many nodes below it
constexpr double liquid_threshold = 0.62;  // a cave this far into the liquid noise floods
constexpr int dry_cover = 4;               // ground kept over caves under water and at the shore

}  // namespace

void cave_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b, const column_data& cols) {
    node_pos lo = b.chunk_min(), hi = b.chunk_max();
    int top = std::numeric_limits<int>::min();
    for (int z = lo.z; z <= hi.z; ++z)
        for (int x = lo.x; x <= hi.x; ++x) top = std::max(top, cols.surface[size_t(cols.index(x, z))]);
    top = std::min(top, hi.y);
    if (top < lo.y) return;
    const int sx = hi.x - lo.x + 1, sy = top - lo.y + 1, sz = hi.z - lo.z + 1;
    const vec3 origin = lo.center();
    std::vector<double> na, nb, nc, nl;
    value_noise(tunnel_a, gen.seed()).map_3d(origin, sx, sy, sz, na);
    value_noise(tunnel_b, gen.seed()).map_3d(origin, sx, sy, sz, nb);
    const bool caverns = lo.y < cavern_top;
    if (caverns) value_noise(cavern_params, gen.seed()).map_3d(origin, sx, sy, sz, nc);
    value_noise(liquid_params, gen.seed()).map_3d(origin, sx, sy, sz, nl);
    const int water_level = gen.water_level();
    voxel_area& a = b.area();
    const int ystride = a.max.x - a.min.x + 1;

    for (int z = lo.z; z <= hi.z; ++z)
        for (int x = lo.x; x <= hi.x; ++x) {
            size_t col = size_t(cols.index(x, z));
            int surface = cols.surface[col];
            int limit = surface <= water_level + 1 ? surface - dry_cover : surface;
            limit = std::min(limit, top);
            column_biomes biomes(c, cols.heat[col], cols.humidity[col]);
            for (int y = lo.y; y <= limit; ++y) {
                size_t ni = size_t(((z - lo.z) * sy + (y - lo.y)) * sx + (x - lo.x));
                double a1 = na[ni], b1 = nb[ni];
                bool open = a1 * a1 + b1 * b1 < tunnel_radius_sq;
                if (!open && caverns && y < cavern_top) {
                    double fade = std::min(1.0, double(cavern_top - y) / cavern_fade);
                    open = nc[ni] > cavern_threshold + (1.0 - fade) * 0.5;
                }
                if (!open) continue;
                int idx = a.index({x, y, z});
                node& n = a.nodes[size_t(idx)];
                if (!c.traits.is_ground(n.id)) continue;
                // A flooded cave fills from its floor up, so no liquid hangs over air.
                content_id fill = content_air;
                if (nl[ni] > liquid_threshold) {
                    biome_id bi = biomes.at(y);
                    const node& below = a.nodes[size_t(idx - ystride)];
                    bool supported = c.traits.is_ground(below.id) || c.traits.is_liquid(below.id);
                    if (bi != no_biome && supported && !c.biomes[bi].cave_liquids.empty()) {
                        const auto& liquids = c.biomes[bi].cave_liquids;
                        // Deeper zones take the later liquids of the list (lava after water).
                        size_t pick =
                            y < -300 && liquids.size() > 1 ? 1 + size_t(nl[ni] * 1000) % (liquids.size() - 1) : 0;
                        fill = liquids[pick];
                    }
                }
                n = node{.id = fill};
            }
        }
}

}  // namespace wh::engine
