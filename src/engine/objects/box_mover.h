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

// What a moving box meets in one step: boxes that stand still meanwhile, in the order they
// are tried (which decides ties), each with the node or object it belongs to. The boxes lie
// apart from the rest, since the sweep reads nothing else of most of them. Clearing keeps the
// room, so that a step allocates nothing.
class obstacle_list {
public:
    struct source {
        node_pos node;
        bool is_object = false;
        object_ref object;
    };

    void clear() { first_ = end_ = 0; }
    // Empty, with room for `count` entries before whatever is added next, which add_node_in_front
    // fills from the back.
    void clear_with_front(size_t count) {
        while (room_ < count) grow();
        first_ = end_ = count;
    }
    size_t size() const { return end_ - first_; }
    bool empty() const { return end_ == first_; }
    const aabb* boxes() const { return boxes_.data() + first_; }
    const aabb& box(size_t i) const { return boxes_[first_ + i]; }
    const source& from(size_t i) const { return sources_[first_ + i]; }

    [[gnu::always_inline]] void add_node(const aabb& box, node_pos p) {
        if (end_ == room_) grow();
        boxes_[end_] = box;
        sources_[end_] = {p, false, {}};
        ++end_;
    }
    [[gnu::always_inline]] void add_object(const aabb& box, const object_ref& o) {
        if (end_ == room_) grow();
        boxes_[end_] = box;
        sources_[end_] = {{}, true, o};
        ++end_;
    }
    // Before every entry, within the room left by clear_with_front.
    [[gnu::always_inline]] void add_node_in_front(const aabb& box, node_pos p) {
        --first_;
        boxes_[first_] = box;
        sources_[first_] = {p, false, {}};
    }

private:
    [[gnu::noinline]] void grow() {
        room_ = std::max<size_t>(16, room_ * 2);
        boxes_.resize(room_);
        sources_.resize(room_);
    }
    size_t first_ = 0, end_ = 0, room_ = 0;
    std::vector<aabb> boxes_;  // room_ of them, of which those from first_ to end_ count
    std::vector<source> sources_;
};

// Room a move works in, kept by the caller so that a step allocates nothing.
struct move_scratch {
    std::vector<aabb> boxes;            // the obstacles that the box does not start inside
    std::vector<std::uint32_t> places;  // and their places in the list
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
// `result` is written over in place.
void move_box(box_mover& m, vec3 acceleration, double dtime, const obstacle_list& obstacles, move_scratch& scratch,
              move_result& result);

// Full cubes of nodes by their cells, in the order a list of obstacles would hold them: the
// cell of each is `from` plus five bits an axis of its entry, x, y << 5 and z << 10.
struct packed_cubes {
    node_pos from;
    const std::uint16_t* cells = nullptr;
    int count = 0;
};

// The commonest move of a body on the ground, told from the cubes alone: the box rests on one of
// them and moves down onto it, every one of them lies below its bottom, and keeping to that
// height it goes on across. Among the cubes are only those that touch `reach`, or all of them
// when it is null. Gives exactly what move_box gives for a list of those cubes and nothing
// else; for any other move it returns false and leaves m and `result` as they were.
bool move_box_over_cubes(box_mover& m, vec3 acceleration, double dtime, const packed_cubes& cubes, const aabb* reach,
                         move_result& result);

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
