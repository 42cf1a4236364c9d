// Caves: winding tunnels where two 3-D noises are both near zero, and wide caverns deep
// down. They are carved out of whatever ground is there, so their walls are the biome's
// stone, and some fill with the biome's cave liquid.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/terrain/chunk_passes.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

namespace {

// The tunnel noises are read on a grid of cells step_x by step_y by step_z nodes and
// interpolated in between, so their spreads are given in cells (64 by 32 nodes).
constexpr int step_x = 4, step_y = 2, step_z = 4;
constexpr noise_params tunnel_a{
    .offset = 0, .scale = 1, .spread = {18, 18, 18}, .seed = 52534, .octaves = 2, .persistence = 0.5, .eased = true};
constexpr noise_params tunnel_b{
    .offset = 0, .scale = 1, .spread = {16, 16, 16}, .seed = 10325, .octaves = 2, .persistence = 0.5, .eased = true};
constexpr noise_params cavern_params{
    .offset = 0, .scale = 1, .spread = {100, 50, 100}, .seed = 723, .octaves = 2, .persistence = 0.5, .eased = true};
constexpr noise_params liquid_params{
    .offset = 0, .scale = 1, .spread = {90, 60, 90}, .seed = 3130, .octaves = 1, .persistence = 0.5, .eased = true};

constexpr double tunnel_radius_sq = 0.011;  // of the two noises' values, squared and summed
constexpr double cavern_threshold = 0.62;
constexpr int cavern_top = -256;           // caverns open only below here
constexpr int cavern_fade = 128;           // and widen over this many nodes below it
constexpr double liquid_threshold = 0.62;  // a cave this far into the liquid noise floods
constexpr int dry_cover = 4;               // ground kept over caves under water and at the shore

// A noise read on a coarse grid over the chunk, interpolated to each row of nodes.
class coarse_field {
public:
    coarse_field(const noise_params& p, std::uint64_t seed, node_pos lo, int sx, int sy, int sz)
        : nx_(sx / step_x + 2), ny_(sy / step_y + 2), nz_(sz / step_z + 2), lo_(lo) {
        value_noise(p, seed).map_3d({double(lo.x / step_x), double(lo.y / step_y), double(lo.z / step_z)}, nx_, ny_,
                                    nz_, v_);
        row_.resize(size_t(nx_));
    }
    // The values along x of the row at (y, z), one for each grid column.
    const std::vector<double>& row(int y, int z) {
        int gy = (y - lo_.y) / step_y, gz = (z - lo_.z) / step_z;
        double ty = double((y - lo_.y) % step_y) / step_y, tz = double((z - lo_.z) % step_z) / step_z;
        auto at = [&](int x, int yy, int zz) { return v_[size_t((zz * ny_ + yy) * nx_ + x)]; };
        for (int x = 0; x < nx_; ++x) {
            double a = at(x, gy, gz) + (at(x, gy, gz + 1) - at(x, gy, gz)) * tz;
            double b = at(x, gy + 1, gz) + (at(x, gy + 1, gz + 1) - at(x, gy + 1, gz)) * tz;
            row_[size_t(x)] = a + (b - a) * ty;
        }
        return row_;
    }
    static double along(const std::vector<double>& row, int i) {
        int g = i / step_x;
        double t = double(i % step_x) / step_x;
        return row[size_t(g)] + (row[size_t(g) + 1] - row[size_t(g)]) * t;
    }

private:
    int nx_, ny_, nz_;
    node_pos lo_;
    std::vector<double> v_, row_;
};

}  // namespace

void cave_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b, const column_data& cols) {
    const node_pos lo = b.chunk_min(), hi = b.chunk_max();
    const int sx = hi.x - lo.x + 1, sz = hi.z - lo.z + 1;
    const int water_level = gen.water_level();
    // The highest node each column may lose to a cave.
    std::vector<int> limit(size_t(sx) * size_t(sz));
    int top = std::numeric_limits<int>::min();
    for (int z = lo.z; z <= hi.z; ++z)
        for (int x = lo.x; x <= hi.x; ++x) {
            int surface = cols.surface[size_t(cols.index(x, z))];
            int l = std::min(surface <= water_level + 1 ? surface - dry_cover : surface, hi.y);
            limit[size_t((z - lo.z) * sx + (x - lo.x))] = l;
            top = std::max(top, l);
        }
    if (top < lo.y) return;
    const int sy = top - lo.y + 1;
    const vec3 origin = lo.center();
    std::vector<double> nc;
    coarse_field field_a(tunnel_a, gen.seed(), lo, sx, sy, sz), field_b(tunnel_b, gen.seed(), lo, sx, sy, sz);
    const int cavern_rows = std::clamp(cavern_top - lo.y, 0, sy);
    if (cavern_rows > 0) value_noise(cavern_params, gen.seed()).map_3d(origin, sx, cavern_rows, sz, nc);
    const value_noise liquid(liquid_params, gen.seed());

    voxel_area& a = b.area();
    const int ystride = a.max.x - a.min.x + 1;
    for (int z = lo.z; z <= hi.z; ++z)
        for (int y = lo.y; y <= top; ++y) {
            const std::vector<double>& row_a = field_a.row(y, z);
            const std::vector<double>& row_b = field_b.row(y, z);
            const size_t cavern_row = size_t((z - lo.z) * cavern_rows + (y - lo.y)) * size_t(sx);
            const double fade = std::min(1.0, double(cavern_top - y) / cavern_fade);
            const double cavern_at = cavern_threshold + (1.0 - fade) * 0.5;
            node* n = &a.nodes[size_t(a.index({lo.x, y, z}))];
            const int* lim = &limit[size_t((z - lo.z) * sx)];
            for (int i = 0; i < sx; ++i, ++n) {
                if (y > lim[i]) continue;
                const double a1 = coarse_field::along(row_a, i), b1 = coarse_field::along(row_b, i);
                bool open = a1 * a1 + b1 * b1 < tunnel_radius_sq;
                if (!open && y < cavern_top) open = nc[cavern_row + size_t(i)] > cavern_at;
                if (!open || !c.traits.is_ground(n->id)) continue;
                // A flooded cave fills from its floor up, so no liquid hangs over air.
                content_id fill = content_air;
                const node& below = *(n - ystride);
                if (c.traits.is_ground(below.id) || c.traits.is_liquid(below.id)) {
                    node_pos p{lo.x + i, y, z};
                    double wet = liquid.at(p.center());
                    if (wet > liquid_threshold) {
                        size_t col = size_t(cols.index(p.x, p.z));
                        biome_id bi = pick_biome(c, cols.heat[col], cols.humidity[col], y);
                        if (bi != no_biome && !c.biomes[bi].cave_liquids.empty()) {
                            const auto& liquids = c.biomes[bi].cave_liquids;
                            fill = liquids[size_t(wet * 1000) % liquids.size()];
                        }
                    }
                }
                n->id = fill;
            }
        }
}

}  // namespace wh::engine
