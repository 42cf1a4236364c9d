#pragma once
// The few box shapes that decor nodes share, in the node's unrotated frame (the engine turns
// them with the node's facing): a slab on the floor, a slab against the back (+z) face, an
// upright post, a fence corner and the empty box. `nodebox` gives whole fixed box
// descriptions for `node_box`, `selection_box` and `collision_box`; `box` gives single boxes
// to stand beside literal ones in a list.

#include <optional>

#include "platform/item.h"

namespace wh::mods {

namespace box {
// Full width and depth, from the floor up `height` nodes (above 1 it reaches the cells above).
aabb slab_y(double height);
// Full width and height against the +z face; a depth of -0.25 gives z from 0.25 to 0.5 (a
// positive one the same). With a height the slab hangs that far down from the ceiling.
aabb slab_z(double depth, std::optional<double> height = {});
}  // namespace box

namespace nodebox {
node_box slab_y(double height);
node_box slab_z(double depth, std::optional<double> height = {});
// An upright post through the centre, `half_width` to each side.
node_box bar_y(double half_width);
// A fence corner: a full-height slab `x_depth` thick on the -x face, and the `slab_z` slab of
// `z_depth` on the +z face.
node_box corner_xz(double x_depth, double z_depth);
// A plate a sixteenth thick against whichever face a wall-mounted node hangs on.
node_box wall_plate();
// Nothing at all: a node with it as selection box cannot be pointed at.
node_box null();
// The same emptiness for an entity's collision box.
aabb null_box();
}  // namespace nodebox

}  // namespace wh::mods
