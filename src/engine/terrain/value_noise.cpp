#include "engine/terrain/value_noise.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace wh::engine {

namespace {

std::uint32_t mix32(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// A lattice point's value is hashed one axis at a time, so that the corners of a cell share
// the hashes of their x and of their (x, y): a cell's eight corners take 14 mixes, not 24.
std::uint32_t hash_x(int x, std::uint32_t seed) { return mix32(seed ^ (std::uint32_t(x) * 0x9E3779B1u)); }
std::uint32_t hash_y(std::uint32_t hx, int y) { return mix32(hx ^ (std::uint32_t(y) * 0x85EBCA77u)); }
// Uniform over -1..1 with both ends included.
double value_at_z(std::uint32_t hy, int z) {
    return double(mix32(hy ^ (std::uint32_t(z) * 0xC2B2AE3Du))) * (2.0 / 4294967295.0) - 1.0;
}

// The value at a lattice point.
double lattice(int x, int y, int z, std::uint32_t seed) { return value_at_z(hash_y(hash_x(x, seed), y), z); }

double lerp(double a, double b, double t) { return a + (b - a) * t; }

template <bool eased>
double weight_of(double t) {
    if constexpr (eased)
        return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
    else
        return t;
}

// floor, as a whole number: a truncation and a compare where the value is in the int range,
// since on baseline x86-64 std::floor is a call.
int floor_int(double v) {
    if (!(std::fabs(v) < 2147483647.0)) [[unlikely]]
        return int(std::floor(v));
    const int i = int(v);
    return i - int(double(i) > v);
}

// The lattice values at the corners of cells read lately, by octave seed and cell, for each
// thread. Point reads come in runs near one another (a decoration's squares, a chunk's ores and
// caves), so that most fall in a cell read shortly before. The values depend on the seed and
// the cell alone, so the memo needs no invalidating and noises of the same seeds share it.
struct corner_memo {
    std::uint32_t seed = 0;
    int x = 0, y = 0, z = 0;
    bool filled = false;
    // 3-D: the four corners at the cell's low z (x low y low, x low y high, x high y low, x high
    // y high), then the same at its high z.
    double v[8] = {};
};
constexpr std::size_t memo_slots = 64, corner_slots = 128;
thread_local corner_memo memo_3d[corner_slots];
thread_local corner_memo memo_2d[corner_slots];
// The cells along a line of x, and the lines beside one another, take slots apart.
std::size_t corner_slot(std::uint32_t seed, int x, int y, int z) {
    return (seed + std::uint32_t(x) + std::uint32_t(y) * 7u + std::uint32_t(z) * 31u) % corner_slots;
}

// A point read interpolated along the other axes to the two x ends of its cell, by octave seed,
// for each thread: the reads along a line of x (most of them: a chunk runs x fastest) need only
// the last step along x. The same coordinates give the same weights for the same easing.
// A point lies in the cell when x0 <= xs < x0 + 1, which is what floor(xs) == x0 says, and its
// weight is read from xs - x0 without rounding xs down. The other coordinates are told apart
// by their bits, which is stricter than comparing them (0 and -0 differ) and holds for NaN.
struct alignas(64) line_memo {
    static constexpr std::uint64_t empty = std::uint64_t(1) << 40;  // no seed and easing make it
    std::uint64_t key = empty;                                      // the seed, and whether the weights are eased
    double x0 = 0, x1 = 0;                                          // the cell's low x, a whole number, and the next
    std::uint64_t ys = 0, zs = 0;  // the bits of the point's other coordinates, in lattice units
    double e[2] = {};              // at the cell's low x and high x
};
thread_local line_memo memo_lines_3d[memo_slots];
thread_local line_memo memo_lines_2d[memo_slots];
std::uint64_t bits_of(double v) { return std::bit_cast<std::uint64_t>(v); }

const double* corners_3d(int x, int y, int z, std::uint32_t seed) {
    corner_memo& m = memo_3d[corner_slot(seed, x, y, z)];
    if (m.filled & (m.seed == seed) & (m.x == x) & (m.y == y) & (m.z == z)) return m.v;
    m = {.seed = seed, .x = x, .y = y, .z = z, .filled = true};
    for (int dx = 0; dx < 2; ++dx) {
        const std::uint32_t hx = hash_x(x + dx, seed);
        for (int dy = 0; dy < 2; ++dy) {
            const std::uint32_t hy = hash_y(hx, y + dy);
            m.v[dx * 2 + dy] = value_at_z(hy, z);
            m.v[4 + dx * 2 + dy] = value_at_z(hy, z + 1);
        }
    }
    return m.v;
}

// The same for 2-D noise, which reads its lattice at z = 0: x low y low, x low y high, x high y
// low, x high y high.
const double* corners_2d(int x, int y, std::uint32_t seed) {
    corner_memo& m = memo_2d[corner_slot(seed, x, y, 0)];
    if (m.filled & (m.seed == seed) & (m.x == x) & (m.y == y)) return m.v;
    m = {.seed = seed, .x = x, .y = y, .filled = true};
    for (int dx = 0; dx < 2; ++dx) {
        const std::uint32_t hx = hash_x(x + dx, seed);
        m.v[dx * 2] = value_at_z(hash_y(hx, y), 0);
        m.v[dx * 2 + 1] = value_at_z(hash_y(hx, y + 1), 0);
    }
    return m.v;
}

}  // namespace

value_noise::value_noise(const noise_params& p, std::uint64_t world_seed) : params_(p) {
    int count = std::clamp(p.octaves, 1, max_octaves);
    std::uint32_t base = mix32(std::uint32_t(world_seed) ^ mix32(std::uint32_t(world_seed >> 32) + 0x632BE5ABu)) +
                         std::uint32_t(p.seed) * 0x27D4EB2Fu;
    // A zero spread would divide by zero; treat it as one node.
    auto freq_of = [](double spread) { return spread == 0 ? 1.0 : 1.0 / spread; };
    double freq = 1, amp = 1;
    for (int i = 0; i < count; ++i) {
        octaves_.push_back({.seed = mix32(base + std::uint32_t(i) * 0x165667B1u),
                            .fx = freq * freq_of(p.spread.x),
                            .fy = freq * freq_of(p.spread.y),
                            .fz = freq * freq_of(p.spread.z),
                            .amplitude = amp});
        octave& o = octaves_.back();
        o.memo_key = o.seed | std::uint64_t(p.eased) << 32;
        o.memo_slot = std::uint32_t(o.seed % memo_slots);
        freq *= p.lacunarity;
        amp *= p.persistence;
    }
}

double value_noise::weight(double t) const { return params_.eased ? weight_of<true>(t) : t; }

// The point reads interpolate in the order the bulk maps do, so that both give the same double.
double value_noise::at(double x, double y) const {
    double sum = 0;
    for (const octave& o : octaves_) {
        const double xs = x * o.fx, ys = y * o.fy;
        line_memo& line = memo_lines_2d[o.memo_slot];
        const std::uint64_t key = o.memo_key;
        if (!(line.key == key && line.ys == bits_of(ys) && line.x0 <= xs && xs < line.x1)) [[unlikely]] {
            const int ix = floor_int(xs), iy = floor_int(ys);
            const double ty = weight(ys - iy);
            const double* c = corners_2d(ix, iy, o.seed);
            line = {.key = key,
                    .x0 = double(ix),
                    .x1 = double(ix) + 1,
                    .ys = bits_of(ys),
                    .e = {lerp(c[0], c[1], ty), lerp(c[2], c[3], ty)}};
        }
        double v = lerp(line.e[0], line.e[1], weight(xs - line.x0));
        if (params_.absvalue) v = std::fabs(v);
        sum += o.amplitude * v;
    }
    return finish(sum);
}

namespace {

// A line read afresh.
template <bool eased>
void read_line(line_memo& line, std::uint64_t key, std::uint32_t seed, double xs, double ys, double zs) {
    const int ix = floor_int(xs), iy = floor_int(ys), iz = floor_int(zs);
    const double ty = weight_of<eased>(ys - iy), tz = weight_of<eased>(zs - iz);
    const double* c = corners_3d(ix, iy, iz, seed);
    line = {.key = key, .x0 = double(ix), .x1 = double(ix) + 1, .ys = bits_of(ys), .zs = bits_of(zs)};
    for (int d = 0; d < 2; ++d) {
        double a = lerp(c[d * 2], c[4 + d * 2], tz);
        double b = lerp(c[d * 2 + 1], c[4 + d * 2 + 1], tz);
        line.e[d] = lerp(a, b, ty);
    }
}

// Whether the line remembered is the point's.
bool on_line(const line_memo& line, std::uint64_t key, double xs, double ys, double zs) {
    // Branches, not one test: they are foreseen, and most reads pass them all.
    return line.key == key && line.ys == bits_of(ys) && line.zs == bits_of(zs) && line.x0 <= xs && xs < line.x1;
}

template <bool eased, bool absvalue>
double last_step(const line_memo& line, double xs) {
    double v = lerp(line.e[0], line.e[1], weight_of<eased>(xs - line.x0));
    if constexpr (absvalue) v = std::fabs(v);
    return v;
}

// The sum of the octaves at a point, reading the lines that are not remembered, with the
// choices of the noise made once for all of them.
template <bool eased, bool absvalue, class octaves>
[[gnu::noinline]] double octave_sum_3d_reading(const octaves& list, vec3 p, double offset, double scale) {
    double sum = 0;
    for (const auto& o : list) {
        const double xs = p.x * o.fx, ys = p.y * o.fy, zs = p.z * o.fz;
        line_memo& line = memo_lines_3d[o.memo_slot];
        if (!on_line(line, o.memo_key, xs, ys, zs)) read_line<eased>(line, o.memo_key, o.seed, xs, ys, zs);
        sum += o.amplitude * last_step<eased, absvalue>(line, xs);
    }
    return offset + scale * sum;
}

// The same where every line is remembered, as along most of a line of x: it calls nothing, so
// that it needs few registers, and hands a point with a line to read to the one above.
template <bool eased, bool absvalue, class octaves>
double octave_sum_3d(const octaves& list, vec3 p, double offset, double scale) {
    double sum = 0;
    for (const auto& o : list) {
        const double xs = p.x * o.fx, ys = p.y * o.fy, zs = p.z * o.fz;
        const line_memo& line = memo_lines_3d[o.memo_slot];
        if (!on_line(line, o.memo_key, xs, ys, zs)) [[unlikely]]
            return octave_sum_3d_reading<eased, absvalue>(list, p, offset, scale);
        sum += o.amplitude * last_step<eased, absvalue>(line, xs);
    }
    return offset + scale * sum;
}

}  // namespace

double value_noise::at(vec3 p) const {
    const double offset = params_.offset, scale = params_.scale;
    if (params_.eased)
        return params_.absvalue ? octave_sum_3d<true, true>(octaves_, p, offset, scale)
                                : octave_sum_3d<true, false>(octaves_, p, offset, scale);
    return params_.absvalue ? octave_sum_3d<false, true>(octaves_, p, offset, scale)
                            : octave_sum_3d<false, false>(octaves_, p, offset, scale);
}

value_noise::axis_samples value_noise::sample_axis(double origin, int count, double freq) const {
    axis_samples a;
    a.cell.resize(size_t(count));
    a.weight.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        double s = (origin + i) * freq;
        int c = floor_int(s);
        a.cell[size_t(i)] = c;
        a.weight[size_t(i)] = weight(s - c);
    }
    a.first = count ? std::min(a.cell.front(), a.cell.back()) : 0;
    a.last = count ? std::max(a.cell.front(), a.cell.back()) + 1 : 0;
    return a;
}

void value_noise::map_2d(double x0, double y0, int sx, int sy, std::vector<double>& out) const {
    out.assign(size_t(std::max(sx, 0)) * size_t(std::max(sy, 0)), 0.0);
    if (sx <= 0 || sy <= 0) return;
    std::vector<double> c0, c1, row;
    for (const octave& o : octaves_) {
        axis_samples ax = sample_axis(x0, sx, o.fx), ay = sample_axis(y0, sy, o.fy);
        size_t cells = size_t(ax.last - ax.first + 1);
        c0.resize(cells);
        c1.resize(cells);
        row.resize(cells);
        int cached_y = ay.cell[0] - 1;
        for (int j = 0; j < sy; ++j) {
            int iy = ay.cell[size_t(j)];
            if (iy != cached_y) {
                for (size_t c = 0; c < cells; ++c) {
                    c0[c] = lattice(ax.first + int(c), iy, 0, o.seed);
                    c1[c] = lattice(ax.first + int(c), iy + 1, 0, o.seed);
                }
                cached_y = iy;
            }
            double ty = ay.weight[size_t(j)];
            for (size_t c = 0; c < cells; ++c) row[c] = lerp(c0[c], c1[c], ty);
            double* dst = out.data() + size_t(j) * size_t(sx);
            const int* cx = ax.cell.data();
            const double* wx = ax.weight.data();
            for (int i = 0; i < sx; ++i) {
                size_t c = size_t(cx[i] - ax.first);
                double v = lerp(row[c], row[c + 1], wx[i]);
                if (params_.absvalue) v = std::fabs(v);
                dst[i] += o.amplitude * v;
            }
        }
    }
    for (double& v : out) v = finish(v);
}

void value_noise::map_3d(vec3 origin, int sx, int sy, int sz, std::vector<double>& out) const {
    out.assign(size_t(std::max(sx, 0)) * size_t(std::max(sy, 0)) * size_t(std::max(sz, 0)), 0.0);
    if (out.empty()) return;
    // Lattice corners of the current (y, z) cell for every x cell, and the row they make.
    std::vector<double> c00, c01, c10, c11, row;
    for (const octave& o : octaves_) {
        axis_samples ax = sample_axis(origin.x, sx, o.fx);
        axis_samples ay = sample_axis(origin.y, sy, o.fy);
        axis_samples az = sample_axis(origin.z, sz, o.fz);
        size_t cells = size_t(ax.last - ax.first + 1);
        for (auto* v : {&c00, &c01, &c10, &c11, &row}) v->resize(cells);
        const bool absvalue = params_.absvalue;
        const double amp = o.amplitude;
        for (int k = 0; k < sz; ++k) {
            int iz = az.cell[size_t(k)];
            double tz = az.weight[size_t(k)];
            int cached_y = ay.cell[0] - 1;
            for (int j = 0; j < sy; ++j) {
                int iy = ay.cell[size_t(j)];
                if (iy != cached_y) {
                    for (size_t c = 0; c < cells; ++c) {
                        int ix = ax.first + int(c);
                        c00[c] = lattice(ix, iy, iz, o.seed);
                        c01[c] = lattice(ix, iy, iz + 1, o.seed);
                        c10[c] = lattice(ix, iy + 1, iz, o.seed);
                        c11[c] = lattice(ix, iy + 1, iz + 1, o.seed);
                    }
                    cached_y = iy;
                }
                double ty = ay.weight[size_t(j)];
                for (size_t c = 0; c < cells; ++c)
                    row[c] = lerp(lerp(c00[c], c01[c], tz), lerp(c10[c], c11[c], tz), ty);
                double* dst = out.data() + (size_t(k) * size_t(sy) + size_t(j)) * size_t(sx);
                const int* cx = ax.cell.data();
                const double* wx = ax.weight.data();
                const double* r = row.data();
                const int first = ax.first;
                if (absvalue) {
                    for (int i = 0; i < sx; ++i) {
                        int c = cx[i] - first;
                        dst[i] += amp * std::fabs(lerp(r[c], r[c + 1], wx[i]));
                    }
                } else {
                    for (int i = 0; i < sx; ++i) {
                        int c = cx[i] - first;
                        dst[i] += amp * lerp(r[c], r[c + 1], wx[i]);
                    }
                }
            }
        }
    }
    for (double& v : out) v = finish(v);
}

}  // namespace wh::engine
