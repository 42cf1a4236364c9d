#include "engine/terrain/value_noise.h"

#include <algorithm>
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

// The value at a lattice point, uniform over -1..1 with both ends included.
double lattice(int x, int y, int z, std::uint32_t seed) {
    std::uint32_t h = seed;
    h = mix32(h ^ (std::uint32_t(x) * 0x9E3779B1u));
    h = mix32(h ^ (std::uint32_t(y) * 0x85EBCA77u));
    h = mix32(h ^ (std::uint32_t(z) * 0xC2B2AE3Du));
    return double(h) * (2.0 / 4294967295.0) - 1.0;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

int floor_int(double v) { return int(std::floor(v)); }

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
        freq *= p.lacunarity;
        amp *= p.persistence;
    }
}

double value_noise::weight(double t) const { return params_.eased ? t * t * t * (t * (t * 6.0 - 15.0) + 10.0) : t; }

double value_noise::at(double x, double y) const {
    double sum = 0;
    for (const octave& o : octaves_) {
        double xs = x * o.fx, ys = y * o.fy;
        int ix = floor_int(xs), iy = floor_int(ys);
        double tx = weight(xs - ix), ty = weight(ys - iy);
        double e0 = lerp(lattice(ix, iy, 0, o.seed), lattice(ix, iy + 1, 0, o.seed), ty);
        double e1 = lerp(lattice(ix + 1, iy, 0, o.seed), lattice(ix + 1, iy + 1, 0, o.seed), ty);
        double v = lerp(e0, e1, tx);
        if (params_.absvalue) v = std::fabs(v);
        sum += o.amplitude * v;
    }
    return finish(sum);
}

double value_noise::at(vec3 p) const {
    double sum = 0;
    for (const octave& o : octaves_) {
        double xs = p.x * o.fx, ys = p.y * o.fy, zs = p.z * o.fz;
        int ix = floor_int(xs), iy = floor_int(ys), iz = floor_int(zs);
        double tx = weight(xs - ix), ty = weight(ys - iy), tz = weight(zs - iz);
        double e[2];
        for (int d = 0; d < 2; ++d) {
            double a = lerp(lattice(ix + d, iy, iz, o.seed), lattice(ix + d, iy, iz + 1, o.seed), tz);
            double b = lerp(lattice(ix + d, iy + 1, iz, o.seed), lattice(ix + d, iy + 1, iz + 1, o.seed), tz);
            e[d] = lerp(a, b, ty);
        }
        double v = lerp(e[0], e[1], tx);
        if (params_.absvalue) v = std::fabs(v);
        sum += o.amplitude * v;
    }
    return finish(sum);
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
