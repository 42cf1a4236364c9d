#include "engine/terrain/landscape.h"

#include <algorithm>
#include <cmath>

namespace wh::engine {

namespace {

constexpr noise_params continent_params{.offset = 0,
                                        .scale = 1,
                                        .spread = {1100, 1100, 1100},
                                        .seed = 4311,
                                        .octaves = 5,
                                        .persistence = 0.5,
                                        .eased = true};
constexpr noise_params hills_params{
    .offset = 0, .scale = 1, .spread = {160, 160, 160}, .seed = 98, .octaves = 4, .persistence = 0.5, .eased = true};
constexpr noise_params hilliness_params{.offset = 0.2,
                                        .scale = 1,
                                        .spread = {500, 500, 500},
                                        .seed = 6577,
                                        .octaves = 2,
                                        .persistence = 0.5,
                                        .eased = true};
constexpr noise_params detail_params{
    .offset = 0, .scale = 1, .spread = {32, 32, 32}, .seed = 71, .octaves = 2, .persistence = 0.5, .eased = true};
constexpr noise_params heat_params{.offset = 50,
                                   .scale = 50,
                                   .spread = {600, 600, 600},
                                   .seed = 5349,
                                   .octaves = 3,
                                   .persistence = 0.5,
                                   .eased = true};
constexpr noise_params heat_blend_params{
    .offset = 0, .scale = 1.5, .spread = {8, 8, 8}, .seed = 13, .octaves = 2, .persistence = 1.0};
constexpr noise_params humidity_params{
    .offset = 50, .scale = 50, .spread = {600, 600, 600}, .seed = 842, .octaves = 3, .persistence = 0.5, .eased = true};
constexpr noise_params humidity_blend_params{
    .offset = 0, .scale = 1.5, .spread = {8, 8, 8}, .seed = 90003, .octaves = 2, .persistence = 1.0};

// The continent value maps to a raw height; below 0 is sea, then a shore that climbs only
// shore_top nodes over shore_run raw units, then land.
constexpr double continent_height = 46;  // raw units per unit of continent noise
constexpr double continent_lift = 10;    // more land than sea
constexpr double shore_run = 16;
constexpr double hill_height = 56;
constexpr double detail_height = 2.5;

}  // namespace

landscape::landscape(std::uint64_t seed)
    : continent_(continent_params, seed),
      hills_(hills_params, seed),
      hilliness_(hilliness_params, seed),
      detail_(detail_params, seed),
      heat_(heat_params, seed),
      heat_blend_(heat_blend_params, seed),
      humidity_(humidity_params, seed),
      humidity_blend_(humidity_blend_params, seed) {}

int landscape::shape(double continent, double hills, double hilliness, double detail) const {
    double raw = continent * continent_height + continent_lift;
    double h;
    if (raw < 0) {
        h = std::max(raw * 1.2, double(sea_floor_min));
    } else if (raw < shore_run) {
        h = raw * (shore_top / shore_run);
    } else {
        double inland = raw - shore_run;
        double land_weight = std::clamp(inland / 14.0, 0.0, 1.0);
        double amplitude = std::clamp(hilliness, 0.0, 1.0) * hill_height;
        h = shore_top + inland * 0.9 + land_weight * (amplitude * std::max(hills + 0.15, 0.0) + detail * detail_height);
    }
    return int(std::floor(h));
}

int landscape::surface(int x, int z) const {
    return shape(continent_.at(x, z), hills_.at(x, z), hilliness_.at(x, z), detail_.at(x, z));
}

void landscape::surface_map(int x0, int z0, int sx, int sz, std::vector<int>& out) const {
    std::vector<double> c, h, m, d;
    continent_.map_2d(x0, z0, sx, sz, c);
    hills_.map_2d(x0, z0, sx, sz, h);
    hilliness_.map_2d(x0, z0, sx, sz, m);
    detail_.map_2d(x0, z0, sx, sz, d);
    out.resize(c.size());
    for (size_t i = 0; i < c.size(); ++i) out[i] = shape(c[i], h[i], m[i], d[i]);
}

double landscape::heat(int x, int z) const { return heat_.at(x, z) + heat_blend_.at(x, z); }
double landscape::humidity(int x, int z) const { return humidity_.at(x, z) + humidity_blend_.at(x, z); }

void landscape::climate_map(int x0, int z0, int sx, int sz, std::vector<double>& heat,
                            std::vector<double>& humidity) const {
    std::vector<double> blend;
    heat_.map_2d(x0, z0, sx, sz, heat);
    heat_blend_.map_2d(x0, z0, sx, sz, blend);
    for (size_t i = 0; i < heat.size(); ++i) heat[i] += blend[i];
    humidity_.map_2d(x0, z0, sx, sz, humidity);
    humidity_blend_.map_2d(x0, z0, sx, sz, blend);
    for (size_t i = 0; i < humidity.size(); ++i) humidity[i] += blend[i];
}

}  // namespace wh::engine
