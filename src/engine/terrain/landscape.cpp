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
constexpr noise_params river_params{
    .offset = 0, .scale = 1, .spread = {420, 420, 420}, .seed = 5080, .octaves = 3, .persistence = 0.45, .eased = true};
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

// Rivers lie where the river noise is within river_bed of zero, a few nodes wide, and their
// valleys where it is within river_valley. The bed is one to three nodes under the
// waterline (y = 1) and the banks start one node over it. Rivers run at the sea's level,
// so their water stays where it is and meets the sea's.
constexpr double river_bed = 0.022;
constexpr double river_valley = 0.12;
constexpr int waterline = 1;
constexpr int bed_depth = 3;

}  // namespace

landscape::landscape(std::uint64_t seed)
    : continent_(continent_params, seed),
      hills_(hills_params, seed),
      hilliness_(hilliness_params, seed),
      detail_(detail_params, seed),
      river_(river_params, seed),
      heat_(heat_params, seed),
      heat_blend_(heat_blend_params, seed),
      humidity_(humidity_params, seed),
      humidity_blend_(humidity_blend_params, seed) {}

int landscape::land(double continent, double hills, double hilliness, double detail) const {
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

bool landscape::in_river_bed(int land, double river) {
    // Out at sea the river has ended: its mouth is at the shore.
    return std::abs(river) < river_bed && land >= waterline - 1;
}

int landscape::cut_by_river(int land, double river) {
    const double a = std::abs(river);
    if (a >= river_valley) return land;
    if (in_river_bed(land, river)) {
        // Deepest in the middle of the bed.
        return std::min(land, waterline - 1 - int(std::floor((1.0 - a / river_bed) * (bed_depth - 1) + 0.5)));
    }
    const int bank = waterline + 1;
    if (land <= bank) return land;
    double t = (a - river_bed) / (river_valley - river_bed);
    t = t * t * (3 - 2 * t);
    return bank + int(std::floor((land - bank) * t));
}

int landscape::surface(int x, int z) const {
    return cut_by_river(land(continent_.at(x, z), hills_.at(x, z), hilliness_.at(x, z), detail_.at(x, z)),
                        river_.at(x, z));
}

void landscape::surface_map(int x0, int z0, int sx, int sz, std::vector<int>& out, std::vector<int>* river_land) const {
    std::vector<double> c, h, m, d, r;
    continent_.map_2d(x0, z0, sx, sz, c);
    hills_.map_2d(x0, z0, sx, sz, h);
    hilliness_.map_2d(x0, z0, sx, sz, m);
    detail_.map_2d(x0, z0, sx, sz, d);
    river_.map_2d(x0, z0, sx, sz, r);
    out.resize(c.size());
    if (river_land) river_land->assign(c.size(), no_river);
    for (size_t i = 0; i < c.size(); ++i) {
        const int l = land(c[i], h[i], m[i], d[i]);
        out[i] = cut_by_river(l, r[i]);
        if (river_land && in_river_bed(l, r[i])) (*river_land)[i] = l;
    }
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
