#pragma once
// Value noise: a lattice of values in -1..1, interpolated, summed over octaves.
//
// Each octave spans -1 to 1 exactly (lattice values are interpolated, never overshoot), and
// the octaves are summed without normalising: offset + scale * sum(persistence^i * octave_i).
// The bulk maps run the same arithmetic in the same order as the point sampler, so a map
// and a point read of one position give the same double, bit for bit.

#include <cstdint>
#include <vector>

#include "platform/terrain.h"

namespace wh::engine {

class value_noise final : public noise {
public:
    static constexpr int max_octaves = 11;

    value_noise(const noise_params& p, std::uint64_t world_seed);

    // 2-D noise runs over x and the second coordinate with spread.x and spread.y.
    double at(double x, double y) const override;
    double at(vec3 p) const override;
    void map_2d(double x0, double y0, int sx, int sy, std::vector<double>& out) const override;
    void map_3d(vec3 origin, int sx, int sy, int sz, std::vector<double>& out) const override;

    const noise_params& params() const { return params_; }

private:
    struct octave {
        std::uint32_t seed;
        double fx, fy, fz;  // lattice cells per node on each axis
        double amplitude;
        // Where the point reads of this octave remember their last line: the seed with the
        // easing, and the slot it takes.
        std::uint64_t memo_key;
        std::uint32_t memo_slot;
    };

    // One axis of a bulk map: for each sample, its lattice cell and weight.
    struct axis_samples {
        std::vector<int> cell;
        std::vector<double> weight;
        int first = 0, last = 0;  // lattice range used
    };
    axis_samples sample_axis(double origin, int count, double freq) const;
    double weight(double t) const;
    double finish(double sum) const { return params_.offset + params_.scale * sum; }

    noise_params params_;
    std::vector<octave> octaves_;
};

}  // namespace wh::engine
