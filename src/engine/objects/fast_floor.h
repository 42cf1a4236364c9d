#pragma once
// Rounding down for the physics' hot paths. On baseline x86-64 (no SSE4.1) std::floor becomes
// a long branchy sequence, and a move rounds a dozen coordinates; a truncation and one compare
// give the same whole number for every value in the int range.

#include <cmath>

#include "platform/math.h"

namespace wh::engine {

// floor(v) for a v within the int range (not NaN).
inline int floor_int(double v) {
    const int i = int(v);  // toward zero
    return i - int(double(i) > v);
}

// round_node (floor(v + 0.5) a coordinate, NaN to 0, huge values to the world's edge), with
// the fast path for positions inside the world.
inline int round_coord_fast(double v) {
    const double h = v + 0.5;
    return std::abs(h) < 2.0 * world_limit ? floor_int(h) : round_coord(v);  // within the int range
}
inline node_pos round_node_fast(vec3 p) {
    return {round_coord_fast(p.x), round_coord_fast(p.y), round_coord_fast(p.z)};
}

}  // namespace wh::engine
