#pragma once
// The boxes of a node, in node units around its centre, turned by its param2: what a ray
// points at (selection) and what a body bumps into (collision). Boxes may be empty, may
// connect to neighbours, and may reach out of their own cell.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/item.h"
#include "platform/math.h"
#include "platform/node.h"

namespace wh::engine {

// For connected boxes: whether the neighbour in a direction (one of the six unit steps)
// is one this node connects to. Absent: nothing connects.
using connects_fn = std::function<bool(node_pos dir)>;

// The sides of a node, in its own frame, at which connected boxes may join it, as bits in the
// order top, bottom, front (-z), left (-x), back (+z), right (+x); all six unless its
// definition names some.
std::uint8_t join_sides(const item_def& def);
// Whether a connected box reaching out along `dir` may join the neighbour `n` there: the side of
// `n` facing back along `dir`, turned by its facedir, is one of its join sides.
bool joinable_from(std::uint8_t sides, paramtype2 kind, node n, node_pos dir);
bool joinable_from(const item_def& def, node n, node_pos dir);

std::vector<aabb> selection_boxes(const item_def& def, node n, const connects_fn& connects = {});
std::vector<aabb> collision_boxes(const item_def& def, node n, const connects_fn& connects = {});
// How far, in whole nodes, any of a node's collision boxes reaches out of its own cell, over
// every turn and height its param2 can give it and with every connection made (0: they stay
// inside).
int collision_reach(const item_def& def);

// The boxes a node_box gives for one node, before any turn by param2 is applied to the
// `fixed` kind (wallmounted and leveled boxes depend on param2 themselves).
std::vector<aabb> node_box_boxes(const node_box& box, const item_def& def, node n, const connects_fn& connects);
// The same from all that the boxes read of a definition, its kind of param2, for callers that
// keep no definition at hand (the window's mesher, on a worker thread).
std::vector<aabb> node_box_boxes(const node_box& box, paramtype2 kind, node n, const connects_fn& connects);

}  // namespace wh::engine
