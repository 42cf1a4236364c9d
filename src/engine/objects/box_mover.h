#pragma once
// Moving one box through boxes that stand still for the step: nodes and other objects.
//
// The rules the packages rely on: no friction; a blocked velocity component is exactly 0; a
// box rests exactly on a surface but ends just under a ceiling; step-up (0 to 3 nodes) works
// also while floating; a box that starts inside an obstacle can leave upward and does not
// sink; an object that the box starts inside (a thrower and his projectile) is no obstacle.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/objects.h"

namespace wh::engine {

struct obstacle {
    aabb box;  // in world coordinates
    bool is_object = false;
    node_pos node;
    object_ref object;
};

struct box_mover {
    aabb box;  // around the origin
    vec3 pos, velocity;
    double stepheight = 0;
};

// A ceiling stops a rising box this far below it, so that the box's top does not count as
// inside the node above.
inline constexpr double ceiling_gap = 1e-3;

// Moves m for dtime under acceleration: the velocity changes by acceleration * dtime, the
// box moves by the mean of the old and new velocity, and every blocked component becomes 0.
// `ignored` is scratch space, and `result` is written over in place, both kept by the caller
// so that a step allocates nothing.
void move_box(box_mover& m, vec3 acceleration, double dtime, const std::vector<obstacle>& obstacles,
              std::vector<std::uint8_t>& ignored, move_result& result);

// The box swept by a move of at most `distance` in each direction plus a margin, for
// gathering the obstacles.
inline aabb swept_bounds(const aabb& box, vec3 pos, vec3 move, double margin) {
    aabb b = box.offset(pos);
    aabb out = b;
    out.min = {std::min(b.min.x, b.min.x + move.x), std::min(b.min.y, b.min.y + move.y),
               std::min(b.min.z, b.min.z + move.z)};
    out.max = {std::max(b.max.x, b.max.x + move.x), std::max(b.max.y, b.max.y + move.y),
               std::max(b.max.z, b.max.z + move.z)};
    out.min -= vec3{margin, margin, margin};
    out.max += vec3{margin, margin, margin};
    return out;
}

}  // namespace wh::engine
