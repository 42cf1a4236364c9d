// The random draws behind growth: the length of a crop's timer, and the number of stages a
// crop grew in the time that passed.
#include <cmath>

#include "mods/farming/crop_growth.h"

namespace wh::mods {

double normal_draw(random_source& random, double mean, double deviation) {
    // Box-Muller; 1 - u keeps the logarithm away from 0.
    const double u1 = 1.0 - random.uniform();
    const double u2 = random.uniform();
    constexpr double two_pi = 6.283185307179586;
    return mean + deviation * std::sqrt(-2.0 * std::log(u1)) * std::cos(two_pi * u2);
}

int poisson_draw(random_source& random, double lambda, int max) {
    if (max <= 0 || !(lambda > 0)) return 0;
    // Walks the distribution up to the cap, so the cost is the cap, not the mean: after a
    // long absence the mean is huge and the answer is the cap (e^-lambda is then 0).
    const double u = random.uniform();
    double p = std::exp(-lambda);
    double cumulative = p;
    for (int k = 0; k < max; ++k) {
        if (u < cumulative) return k;
        p *= lambda / (k + 1);
        cumulative += p;
    }
    return max;
}

}  // namespace wh::mods
