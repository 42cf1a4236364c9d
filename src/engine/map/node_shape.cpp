#include "engine/map/node_shape.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/actions.h"

namespace wh::engine {

namespace {

constexpr aabb full_cube = box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5);
// The quarter turns about the upright axis that bring a box on the -x wall to the wall of each
// wallmounted value (2 +x, 3 -x, 4 +z, 5 -z; the first two are the ceiling and the floor).
constexpr int wall_side_turns[6] = {0, 0, 2, 0, 1, 3};
// A leveled node's height is param2 / 64 of a node (param2 up to 127 reaches two nodes).
constexpr double leveled_units = 64.0;

bool is_facedir(paramtype2 t) { return t == paramtype2::facedir || t == paramtype2::colorfacedir; }
bool is_four_dir(paramtype2 t) { return t == paramtype2::four_dir || t == paramtype2::colorfour_dir; }
bool is_wallmounted(paramtype2 t) { return t == paramtype2::wallmounted || t == paramtype2::colorwallmounted; }

int wallmounted_of(paramtype2 kind, node n) { return kind == paramtype2::colorwallmounted ? n.param2 % 8 : n.param2; }

std::vector<aabb> turned(std::vector<aabb> boxes, paramtype2 kind, node n) {
    if (is_facedir(kind)) {
        int f = n.param2 % 32;
        if (f >= 24) f = 0;
        for (auto& b : boxes) b = rotate_box_facedir(b, f);
    } else if (is_four_dir(kind)) {
        for (auto& b : boxes) b = rotate_box_facedir(b, n.param2 % 4);
    } else if (is_wallmounted(kind)) {
        int w = wallmounted_of(kind, n);
        if (w > 5) w = 1;
        for (auto& b : boxes) b = rotate_box_wallmounted(b, w);
    }
    return boxes;
}

// The param2 values whose boxes reach farthest out of the cell. A turn only swaps and negates
// coordinates, which moves a box's reach from one face to another and leaves the farthest the
// same to the last bit: of turned boxes one turn stands for all. What changes is the form a
// wallmounted box takes on the ceiling (0), the floor (1) and a wall (2), and the height of a
// leveled one, which is highest at 127.
std::vector<int> farthest_param2(const node_box& nb) {
    switch (nb.type) {
        case node_box::kind::leveled:
            return {127};
        case node_box::kind::wallmounted:
            return {wallmounted::ceiling, wallmounted::floor, wallmounted::plus_x};
        case node_box::kind::fixed:
        case node_box::kind::regular:
        case node_box::kind::connected:
            break;
    }
    return {0};
}

int cells_out(const aabb& b) {
    double out =
        std::max({-0.5 - b.min.x, -0.5 - b.min.y, -0.5 - b.min.z, b.max.x - 0.5, b.max.y - 0.5, b.max.z - 0.5, 0.0});
    return int(std::ceil(out));
}

void append(std::vector<aabb>& to, const std::vector<aabb>& from) { to.insert(to.end(), from.begin(), from.end()); }

std::vector<aabb> connected_boxes(const node_box& box, const connects_fn& connects) {
    std::vector<aabb> out = box.fixed;
    struct side {
        node_pos dir;
        const std::vector<aabb>* boxes;
    };
    const side sides[] = {
        {{0, 1, 0}, &box.connect_top},   {{0, -1, 0}, &box.connect_bottom}, {{0, 0, -1}, &box.connect_front},
        {{-1, 0, 0}, &box.connect_left}, {{0, 0, 1}, &box.connect_back},    {{1, 0, 0}, &box.connect_right},
    };
    bool any = false, any_side = false;
    for (const auto& s : sides) {
        if (connects && connects(s.dir)) {
            append(out, *s.boxes);
            any = true;
            if (s.dir.y == 0) any_side = true;
        }
    }
    if (!any) append(out, box.disconnected);
    if (!any_side) append(out, box.disconnected_sides);
    return out;
}

// The direction each side faces, in the order of node_side, which is the order of the join bits.
constexpr node_pos side_dirs[6] = {{0, 1, 0}, {0, -1, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}};
constexpr std::uint8_t all_sides = 0x3F;

}  // namespace

std::uint8_t join_sides(const item_def& def) {
    if (def.connect_sides.empty()) return all_sides;
    std::uint8_t bits = 0;
    for (const node_side s : def.connect_sides) bits |= std::uint8_t(1 << int(s));
    return bits;
}

bool joinable_from(std::uint8_t sides, paramtype2 kind, node n, node_pos dir) {
    if (sides == all_sides) return true;
    const node_pos back{-dir.x, -dir.y, -dir.z};
    for (int i = 0; i < 6; ++i) {
        if (!(sides & (1 << i))) continue;
        // A side is turned as a point of its box would be: a flat box at the face's centre.
        const node_pos d = side_dirs[i];
        const vec3 c{d.x * 0.5, d.y * 0.5, d.z * 0.5};
        const aabb face = turned({aabb{c, c}}, kind, n).front();
        const vec3 t = (face.min + face.max) * 0.5;
        if (int(std::lround(t.x * 2)) == back.x && int(std::lround(t.y * 2)) == back.y &&
            int(std::lround(t.z * 2)) == back.z)
            return true;
    }
    return false;
}

bool joinable_from(const item_def& def, node n, node_pos dir) {
    return def.connect_sides.empty() || joinable_from(join_sides(def), def.paramtype2, n, dir);
}

std::vector<aabb> node_box_boxes(const node_box& box, const item_def& def, node n, const connects_fn& connects) {
    return node_box_boxes(box, def.paramtype2, n, connects);
}

std::vector<aabb> node_box_boxes(const node_box& box, paramtype2 kind, node n, const connects_fn& connects) {
    switch (box.type) {
        case node_box::kind::regular:
            return {full_cube};
        case node_box::kind::fixed:
            return turned(box.fixed, kind, n);
        case node_box::kind::wallmounted: {
            int w = wallmounted_of(kind, n);
            if (w == wallmounted::ceiling) return box.wall_top;
            if (w == wallmounted::floor || w > 5) return box.wall_bottom;
            // The side form hangs on the -x wall; it turns about the upright axis to the others.
            auto side = box.wall_side;
            for (auto& b : side) b = rotate_box_facedir(b, wall_side_turns[w]);
            return side;
        }
        case node_box::kind::connected:
            return connected_boxes(box, connects);
        case node_box::kind::leveled: {
            auto boxes = box.fixed.empty() ? std::vector<aabb>{full_cube} : box.fixed;
            double top = -0.5 + (n.param2 & 0x7F) / leveled_units;
            for (auto& b : boxes) b.max.y = std::min(b.max.y, top);
            return boxes;
        }
    }
    return {full_cube};
}

std::vector<aabb> selection_boxes(const item_def& def, node n, const connects_fn& connects) {
    if (def.selection_box) return node_box_boxes(*def.selection_box, def, n, connects);
    if (def.drawtype == drawtype::nodebox) return node_box_boxes(def.node_box, def, n, connects);
    return {full_cube};
}

std::vector<aabb> collision_boxes(const item_def& def, node n, const connects_fn& connects) {
    if (!def.walkable) return {};
    if (def.collision_box) return node_box_boxes(*def.collision_box, def, n, connects);
    // Whatever it is drawn as, a node without a collision box of its own bumps as its node
    // box: a mesh toilet or tub collides as the boxes given with it, a plain cube as a cube.
    return node_box_boxes(def.node_box, def, n, connects);
}

int collision_reach(const item_def& def) {
    if (!def.walkable) return 0;
    const node_box* nb = def.collision_box ? &*def.collision_box : &def.node_box;
    if (nb->type == node_box::kind::regular) return 0;
    auto all = [](node_pos) { return true; };
    int reach = 0;
    for (int p2 : farthest_param2(*nb))
        for (const aabb& b : collision_boxes(def, node{0, 0, std::uint8_t(p2)}, all))
            reach = std::max(reach, cells_out(b));
    return reach;
}

}  // namespace wh::engine
