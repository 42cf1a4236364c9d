#pragma once
// Moving one box through boxes that stand still for the step: nodes and other objects.
//
// The rules the packages rely on: no friction; a blocked velocity component is exactly 0; a
// box rests exactly on a surface but ends just under a ceiling; step-up (0 to 3 nodes) works
// also while floating; a box that starts inside an obstacle can leave upward and does not
// sink; an object that the box starts inside (a thrower and his projectile) is no obstacle.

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
aabb swept_bounds(const aabb& box, vec3 pos, vec3 move, double margin);

}  // namespace wh::engine
