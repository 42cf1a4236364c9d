#include "mods/hearthware_common/decor_boxes.h"

namespace wh::mods {

namespace {
constexpr double face = 0.5;  // a node's faces lie half a node from its centre
}

aabb box::slab_y(double height) { return box6(-face, -face, -face, face, -face + height, face); }

aabb box::slab_z(double depth, std::optional<double> height) {
    // Either sign of the depth lies against the +z face; a height hangs the slab from the
    // ceiling, as the half-height cabinets hang.
    const double deep = depth < 0 ? -depth : depth;
    const double bottom = height ? face - *height : -face;
    return box6(-face, bottom, face - deep, face, face, face);
}

node_box nodebox::slab_y(double height) { return node_box::boxes({box::slab_y(height)}); }

node_box nodebox::slab_z(double depth, std::optional<double> height) {
    return node_box::boxes({box::slab_z(depth, height)});
}

node_box nodebox::bar_y(double half_width) {
    return node_box::boxes({box6(-half_width, -face, -half_width, half_width, face, half_width)});
}

node_box nodebox::corner_xz(double x_depth, double z_depth) {
    return node_box::boxes({box6(-face, -face, -face, -face + x_depth, face, face), box::slab_z(z_depth)});
}

node_box nodebox::wall_plate() {
    constexpr double thin = 1.0 / 16;
    node_box b{.type = node_box::kind::wallmounted};
    b.wall_top = {box6(-face, face - thin, -face, face, face, face)};
    b.wall_bottom = {box6(-face, -face, -face, face, -face + thin, face)};
    b.wall_side = {box6(-face, -face, -face, -face + thin, face, face)};
    return b;
}

node_box nodebox::null() { return node_box::boxes({}); }

aabb nodebox::null_box() { return box6(0, 0, 0, 0, 0, 0); }

}  // namespace wh::mods
