#pragma once
// Positions, node coordinates and boxes. Node units; y points up.

#include <cmath>
#include <compare>
#include <cstdint>
#include <functional>

namespace wh {

struct vec3 {
    double x = 0, y = 0, z = 0;

    constexpr vec3 operator+(vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr vec3 operator-(vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr vec3 operator/(double s) const { return {x / s, y / s, z / s}; }
    constexpr vec3 operator-() const { return {-x, -y, -z}; }
    constexpr vec3& operator+=(vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr vec3& operator-=(vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr vec3& operator*=(double s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const vec3&) const = default;

    double length() const { return std::sqrt(x * x + y * y + z * z); }
    // A zero-length vector stays zero rather than turning into NaN.
    vec3 normalized() const {
        double l = length();
        return l > 0 ? *this / l : vec3{};
    }
    constexpr double dot(vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr vec3 cross(vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    bool finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

inline double distance(vec3 a, vec3 b) { return (a - b).length(); }

// The world reaches this far from the origin on every axis.
inline constexpr int world_limit = 31000;

struct node_pos {
    int x = 0, y = 0, z = 0;

    constexpr node_pos operator+(node_pos o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr node_pos operator-(node_pos o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr auto operator<=>(const node_pos&) const = default;
    constexpr vec3 center() const { return {double(x), double(y), double(z)}; }
    constexpr node_pos above(int n = 1) const { return {x, y + n, z}; }
    constexpr node_pos below(int n = 1) const { return {x, y - n, z}; }
    constexpr bool in_world() const {
        return x >= -world_limit && x <= world_limit && y >= -world_limit && y <= world_limit && z >= -world_limit &&
               z <= world_limit;
    }
};

// Positions round as floor(v + 0.5), in doubles, so 0.5 belongs to the node above.
// A NaN or huge coordinate rounds to the world's edge instead of overflowing.
inline int round_coord(double v) {
    if (!(v == v)) return 0;
    double r = std::floor(v + 0.5);
    if (r > 2.0 * world_limit) return 2 * world_limit;
    if (r < -2.0 * world_limit) return -2 * world_limit;
    return int(r);
}
inline node_pos round_node(vec3 p) { return {round_coord(p.x), round_coord(p.y), round_coord(p.z)}; }

struct aabb {
    vec3 min, max;
    constexpr bool operator==(const aabb&) const = default;
    constexpr aabb offset(vec3 o) const { return {min + o, max + o}; }
    // All six tests, each whatever the others gave: where boxes meet at random, as in the
    // searches for neighbours, one branch on the answer is cheaper than one on each test.
    constexpr bool intersects(const aabb& o) const {
        return (min.x < o.max.x) & (max.x > o.min.x) & (min.y < o.max.y) & (max.y > o.min.y) & (min.z < o.max.z) &
               (max.z > o.min.z);
    }
    constexpr bool contains(vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

// A box given as six numbers, the way definitions write it: x1, y1, z1, x2, y2, z2.
constexpr aabb box6(double x1, double y1, double z1, double x2, double y2, double z2) {
    return {{x1, y1, z1}, {x2, y2, z2}};
}

inline constexpr double pi = 3.14159265358979323846;
constexpr double radians(double degrees) { return degrees * pi / 180.0; }
constexpr double degrees(double rad) { return rad * 180.0 / pi; }

}  // namespace wh

template <>
struct std::hash<wh::node_pos> {
    size_t operator()(const wh::node_pos& p) const noexcept {
        uint64_t h = uint64_t(uint32_t(p.x)) * 0x9E3779B97F4A7C15ull;
        h ^= uint64_t(uint32_t(p.y)) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= uint64_t(uint32_t(p.z)) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        return size_t(h);
    }
};
