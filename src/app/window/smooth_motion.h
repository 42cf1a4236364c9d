#pragma once
// Objects are drawn between the world's steps: a frame lies some way (alpha, 0 .. 1) from
// where an object was before the last step to where the step left it.

#include <algorithm>
#include <cmath>

#include "platform/math.h"

namespace wh::window {

// A jump farther than a step could carry anything is a teleport: drawn there at once, rather
// than sliding across the world.
inline constexpr double farthest_step_move = 8;

inline vec3 drawn_between(vec3 from, vec3 to, double alpha) {
    if (distance(from, to) > farthest_step_move) return to;
    return from + (to - from) * std::clamp(alpha, 0.0, 1.0);
}

// Headings in radians, turned the short way round: from just short of a full turn to just past
// none is a small turn, not a spin back through all the others.
inline double turned_between(double from, double to, double alpha) {
    const double turn = std::remainder(to - from, 2 * pi);
    return to - turn * (1 - std::clamp(alpha, 0.0, 1.0));
}

}  // namespace wh::window
