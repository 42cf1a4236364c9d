#pragma once
// Where a player's eye stands: the eye height above the feet, moved by the eye offset that a
// package sets (in tenths of a node, in the player's own frame: x to the right, y up, z ahead).
// A rider's offset is measured from the mount, not from the seat: a mount puts its rider's
// seat and eye offsets at about the same height (the horse both at 14.2), so that the eye
// lands in the rider's head; taken from the seat, it would float that high above it.

#include <cmath>
#include <optional>

#include "platform/math.h"

namespace wh::window {

inline constexpr double eye_height = 1.625;

// `feet` is where the player is drawn, `mount` where the object it rides is drawn, `yaw` the
// way it looks (0 along +z, a quarter turn along -x).
inline vec3 eye_position(vec3 feet, std::optional<vec3> mount, double yaw, vec3 offset_tenths) {
    const vec3 o = offset_tenths / 10.0;
    const double s = std::sin(yaw), c = std::cos(yaw);
    const vec3 turned{o.x * c - o.z * s, o.y, o.x * s + o.z * c};
    return mount.value_or(feet) + vec3{0, eye_height, 0} + turned;
}

}  // namespace wh::window
