// Facings held in param2. A facedir is axis * 4 + turn: the turn spins the node about its
// own up axis (+z facing goes to +x, -z, -x), then the axis tips its top toward +y, +z,
// -z, +x, -x or -y.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/actions.h"

namespace wh {

namespace {

constexpr int facedir_count = 24;

vec3 turn(int turns, vec3 v) {
    for (int i = 0; i < (turns & 3); ++i) v = {v.z, v.y, -v.x};
    return v;
}

vec3 tip(int axis, vec3 v) {
    switch (axis) {
        case 1:
            return {v.x, -v.z, v.y};  // top toward +z
        case 2:
            return {v.x, v.z, -v.y};  // top toward -z
        case 3:
            return {v.y, -v.x, v.z};  // top toward +x
        case 4:
            return {-v.y, v.x, v.z};  // top toward -x
        case 5:
            return {-v.x, -v.y, v.z};  // upside down
        default:
            return v;
    }
}

vec3 apply_facedir(int facedir, vec3 v) {
    if (facedir < 0 || facedir >= facedir_count) facedir = 0;
    return tip(facedir / 4, turn(facedir % 4, v));
}

// Whole-number directions compare exactly; the rotations only swap and negate.
bool same_dir(vec3 a, vec3 b) {
    return std::lround(a.x) == std::lround(b.x) && std::lround(a.y) == std::lround(b.y) &&
           std::lround(a.z) == std::lround(b.z);
}

// A box defined for the floor turns to a wall with its bottom against that wall.
constexpr int wallmounted_as_facedir[6] = {20, 0, 17, 15, 8, 6};

aabb sorted_box(vec3 a, vec3 b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
            {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
}

}  // namespace

int dir_to_wallmounted(vec3 dir) {
    double ax = std::fabs(dir.x), ay = std::fabs(dir.y), az = std::fabs(dir.z);
    if (ay > ax && ay > az) return dir.y < 0 ? wallmounted::floor : wallmounted::ceiling;
    if (ax > az) return dir.x < 0 ? wallmounted::minus_x : wallmounted::plus_x;
    return dir.z < 0 ? wallmounted::minus_z : wallmounted::plus_z;
}

vec3 wallmounted_to_dir(int w) {
    switch (w) {
        case wallmounted::ceiling:
            return {0, 1, 0};
        case wallmounted::floor:
            return {0, -1, 0};
        case wallmounted::plus_x:
            return {1, 0, 0};
        case wallmounted::minus_x:
            return {-1, 0, 0};
        case wallmounted::plus_z:
            return {0, 0, 1};
        case wallmounted::minus_z:
            return {0, 0, -1};
        default:
            return {0, -1, 0};
    }
}

int dir_to_facedir(vec3 dir, bool is6d) {
    double ax = std::fabs(dir.x), ay = std::fabs(dir.y), az = std::fabs(dir.z);
    vec3 horizontal = ax > az ? vec3{dir.x < 0 ? -1.0 : 1.0, 0, 0} : vec3{0, 0, dir.z < 0 ? -1.0 : 1.0};
    if (!is6d || !(ay > ax && ay > az)) {
        if (ax > az) return dir.x < 0 ? 3 : 1;
        return dir.z < 0 ? 2 : 0;
    }
    // Facing up or down: the node is tipped over from its horizontal facing, forward when
    // looking down (its top then points the way it faced) and backward when looking up.
    vec3 facing{0, dir.y < 0 ? -1.0 : 1.0, 0};
    vec3 top = dir.y < 0 ? horizontal : -horizontal;
    for (int f = 0; f < facedir_count; ++f) {
        if (same_dir(apply_facedir(f, {0, 0, 1}), facing) && same_dir(apply_facedir(f, {0, 1, 0}), top)) return f;
    }
    return 0;
}

vec3 facedir_to_dir(int facedir) { return apply_facedir(facedir, {0, 0, 1}); }

// Yaw 0 looks along +z and a quarter turn along -x.
double dir_to_yaw(vec3 dir) { return std::atan2(-dir.x, dir.z); }
vec3 yaw_to_dir(double yaw) { return {-std::sin(yaw), 0, std::cos(yaw)}; }

aabb rotate_box_facedir(aabb b, int facedir) {
    return sorted_box(apply_facedir(facedir, b.min), apply_facedir(facedir, b.max));
}

aabb rotate_box_wallmounted(aabb b, int w) {
    if (w < 0 || w > 5) w = wallmounted::floor;
    return rotate_box_facedir(b, wallmounted_as_facedir[w]);
}

}  // namespace wh
