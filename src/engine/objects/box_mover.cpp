#include "engine/objects/box_mover.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wh::engine {

namespace {

// Distances below this count as touching: positions are snapped exactly, but sums of doubles
// drift by a few ulps.
constexpr double touch_tolerance = 1e-9;
// Times of contact this close are the same moment.
constexpr double tie_tolerance = 1e-12;
// An obstacle that overlaps the start box by more than this on every axis is one the box
// starts inside.
constexpr double inside_depth = 1e-7;
// A step stops after this many collisions; a box wedged between many obstacles keeps what it
// has done so far.
constexpr int max_collisions = 12;

double get(vec3 v, int a) { return a == 0 ? v.x : a == 1 ? v.y : v.z; }
void set(vec3& v, int a, double x) { (a == 0 ? v.x : a == 1 ? v.y : v.z) = x; }

bool starts_inside(const aabb& b, const aabb& o) {
    auto deep = [](double bmin, double bmax, double omin, double omax) {
        return !(std::min(bmax, omax) - std::max(bmin, omin) <= inside_depth);
    };
    // Height first: a box on a floor overlaps the nodes under it across, never deep down.
    return deep(b.min.y, b.max.y, o.min.y, o.max.y) && deep(b.min.x, b.max.x, o.min.x, o.max.x) &&
           deep(b.min.z, b.max.z, o.min.z, o.max.z);
}

bool overlaps(const aabb& b, const aabb& o) { return b.intersects(o); }

struct hit {
    double t = 2;
    int axis = -1;
    size_t index = 0;
};

// Along an axis the box does not move, it meets only what it already overlaps there.
[[gnu::always_inline]] inline bool overlaps_across(double bmin, double bmax, double omin, double omax) {
    return bmin < omax - touch_tolerance && bmax > omin + touch_tolerance;
}

// Along axis a, which the box moves along by da (not 0): false when the boxes never meet along
// it, else the time of entry (from -infinity, already overlapping) and exit folded into those
// of the axes before it.
template <int a>
[[gnu::always_inline]] inline bool along(double da, double bmin, double bmax, double omin, double omax, double& entry,
                                         double& exit, int& axis) {
    double t0, t1;
    if (da > 0) {
        if (bmax > omin + touch_tolerance) {
            if (bmin >= omax - touch_tolerance) return false;
            t0 = -std::numeric_limits<double>::infinity();  // overlapping on this axis already
        } else {
            t0 = (omin - bmax) / da;
        }
        t1 = (omax - bmin) / da;
    } else {
        if (bmin < omax - touch_tolerance) {
            if (bmax <= omin + touch_tolerance) return false;
            t0 = -std::numeric_limits<double>::infinity();
        } else {
            t0 = (omax - bmin) / da;
        }
        t1 = (omin - bmax) / da;
    }
    // At an edge the box touches two faces at once; the vertical one wins the tie, so a box
    // walking over a floor of many nodes is never caught on the seams between them.
    if (t0 > entry + tie_tolerance || (a == 1 && std::isfinite(t0) && t0 >= entry - tie_tolerance)) {
        entry = std::max(entry, t0);
        axis = a;
    }
    exit = std::min(exit, t1);
    return true;
}

// The first obstacle that the box b meets moving along d, and when (a fraction of d): the
// earliest contact; of contacts at the same moment the first in the list, unless a later one
// is met from above or below and the first from the side. One version for each set of axes
// that d moves along, so that an axis the box keeps to costs two comparisons an obstacle and
// rules most of them out before any division.
// The candidates a pass sweeps: the obstacles that the box does not start inside, in the
// order of the list.
struct candidates {
    const aabb* boxes;
    const std::uint32_t* places;  // their places in the list; none when they are the whole list
    size_t count;

    size_t place(size_t i) const { return places ? places[i] : i; }
};

// Moves at most this far along an axis, and boxes at least this high, meet what they rest on
// by the shortcut below: no time of theirs rounds to 0 or to infinity.
constexpr double shortcut_move = 1e6;
constexpr double shortcut_height = 1e-6;

// Whether a box b that moves along d meets o at once from above, where it rests exactly on o's
// top overlapping it across (at -0, as the division gives); then nothing can come earlier or win
// the tie. That takes comparisons alone.
[[gnu::always_inline]] inline bool may_settle(const aabb& b, vec3 d) {
    return d.y < 0 && d.y > -shortcut_move && std::abs(d.x) < shortcut_move && std::abs(d.z) < shortcut_move &&
           b.max.y - b.min.y > shortcut_height;
}
[[gnu::always_inline]] inline bool rests_on(const aabb& b, const aabb& o) {
    return o.max.y == b.min.y && o.min.y <= b.min.y && overlaps_across(b.min.x, b.max.x, o.min.x, o.max.x) &&
           overlaps_across(b.min.z, b.max.z, o.min.z, o.max.z);
}
bool settles_on(const aabb& b, vec3 d, const aabb& o) { return may_settle(b, d) && rests_on(b, o); }

// Whether o lies so far from b, below or across, that a move that may settle meets it later
// than at once, if at all: the sweep then passes it by for what the box rests on. Boxes nearer
// may be met at once from above, at an edge the box moves over.
constexpr double clear_gap = 10 * shortcut_move * tie_tolerance;
[[gnu::always_inline]] inline bool clear_of(const aabb& b, const aabb& o) {
    return b.min.y - o.max.y > clear_gap || o.min.x - b.max.x > clear_gap || b.min.x - o.max.x > clear_gap ||
           o.min.z - b.max.z > clear_gap || b.min.z - o.max.z > clear_gap;
}

template <bool move_x, bool move_y, bool move_z>
hit first_hit(const aabb& b, vec3 d, const candidates& c) {
    hit best;
    const bool settles = move_y && may_settle(b, d);
    for (size_t i = 0; i < c.count; ++i) {
        const aabb& o = c.boxes[i];
        if (settles && rests_on(b, o)) return {-0.0, 1, i};
        if (!move_y && !overlaps_across(b.min.y, b.max.y, o.min.y, o.max.y)) continue;
        if (!move_x && !overlaps_across(b.min.x, b.max.x, o.min.x, o.max.x)) continue;
        if (!move_z && !overlaps_across(b.min.z, b.max.z, o.min.z, o.max.z)) continue;
        double entry = -std::numeric_limits<double>::infinity();
        double exit = std::numeric_limits<double>::infinity();
        int axis = -1;
        if (move_x && !along<0>(d.x, b.min.x, b.max.x, o.min.x, o.max.x, entry, exit, axis)) continue;
        if (move_y && !along<1>(d.y, b.min.y, b.max.y, o.min.y, o.max.y, entry, exit, axis)) continue;
        if (move_z && !along<2>(d.z, b.min.z, b.max.z, o.min.z, o.max.z, entry, exit, axis)) continue;
        if (axis < 0 || entry >= exit || entry > 1) continue;
        const double t = std::max(entry, 0.0);
        const bool earlier = t < best.t - tie_tolerance;
        const bool tie_on_top = axis == 1 && best.axis != 1 && t <= best.t + tie_tolerance;
        if (earlier || tie_on_top) {
            best = {t, axis, i};
            // Met from above or below at once: nothing later in the list comes earlier or wins the tie.
            if (axis == 1 && t <= tie_tolerance) break;
        }
    }
    return best;
}

// The axes that d moves along: x 1, y 2, z 4.
int moving_axes(vec3 d) { return int(d.x != 0) | int(d.y != 0) << 1 | int(d.z != 0) << 2; }

hit first_hit(const aabb& b, vec3 d, int moving, const candidates& c) {
    switch (moving) {
        case 1:
            return first_hit<true, false, false>(b, d, c);
        case 2:
            return first_hit<false, true, false>(b, d, c);
        case 3:
            return first_hit<true, true, false>(b, d, c);
        case 4:
            return first_hit<false, false, true>(b, d, c);
        case 5:
            return first_hit<true, false, true>(b, d, c);
        case 6:
            return first_hit<false, true, true>(b, d, c);
        case 7:
            return first_hit<true, true, true>(b, d, c);
        default:
            return {};
    }
}

// A collision made whole at once: made empty and then filled in, it would be written twice.
[[gnu::always_inline]] inline void add_collision(move_result& result, const obstacle_list::source& from, int axis,
                                                 vec3 old_velocity, vec3 new_velocity) {
    result.collisions.push_back(
        {.type = from.is_object ? move_result::collision::kind::object : move_result::collision::kind::node,
         .axis = axis,
         .node = from.node,
         .object = from.object,
         .old_velocity = old_velocity,
         .new_velocity = new_velocity});
}

}  // namespace

void move_box(box_mover& m, vec3 acceleration, double dtime, const obstacle_list& obstacles, move_scratch& scratch,
              move_result& result) {
    result.collides = false;
    result.touching_ground = false;
    result.standing_on_object = false;
    result.collisions.clear();
    vec3 v0 = m.velocity;
    vec3 v = v0 + acceleration * dtime;
    vec3 d = (v0 + v) * (0.5 * dtime);

    // Mostly the box starts inside nothing and the passes sweep the list itself; else the
    // others are copied aside.
    bool copied = false;
    const aabb start = m.box.offset(m.pos);
    // Mostly every obstacle lies below the box's bottom, so that it starts inside none; then the
    // highest top also tells when a move that keeps its height can meet nothing.
    bool all_below = true;
    double top = -std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < obstacles.size(); ++i) {
        const double o_top = obstacles.box(i).max.y;
        all_below &= o_top <= start.min.y;  // false for a NaN
        top = std::max(top, o_top);
    }
    for (size_t i = 0; i < obstacles.size() && !all_below; ++i) {
        if (!starts_inside(start, obstacles.box(i))) {
            if (copied) {
                scratch.boxes.push_back(obstacles.box(i));
                scratch.places.push_back(std::uint32_t(i));
            }
            continue;
        }
        if (!copied) {
            copied = true;
            scratch.boxes.assign(obstacles.boxes(), obstacles.boxes() + i);
            scratch.places.resize(i);
            for (size_t k = 0; k < i; ++k) scratch.places[k] = std::uint32_t(k);
        }
        // Inside a node the box may rise out of it but never sinks deeper.
        if (!obstacles.from(i).is_object && d.y < 0) {
            d.y = 0;
            v.y = 0;
            result.touching_ground = true;
        }
    }
    const candidates c = copied ? candidates{scratch.boxes.data(), scratch.places.data(), scratch.boxes.size()}
                                : candidates{obstacles.boxes(), nullptr, obstacles.size()};

    auto free_at = [&](const aabb& b) {
        for (size_t i = 0; i < c.count; ++i)
            if (overlaps(b, c.boxes[i])) return false;
        return true;
    };

    int n = 0;
    // The commonest move: a body on the floor, resting on the first obstacle (which the first pass
    // would find at once, as below), lands on it where it is and goes on across.
    if (all_below && !copied && c.count > 0 && settles_on(start, d, c.boxes[0])) {
        const aabb& o = c.boxes[0];
        const obstacle_list::source& from = obstacles.from(0);
        const double t = -0.0;
        m.pos += d * t;
        vec3 rest = d * (1 - t);
        m.pos.y = o.max.y - m.box.min.y;
        const vec3 old_velocity = v;
        v.y = 0.0;
        add_collision(result, from, 1, old_velocity, v);
        result.collides = true;
        result.touching_ground = true;
        if (from.is_object) result.standing_on_object = true;
        rest.y = 0.0;
        d = rest;
        n = 1;
    }
    for (int moving = moving_axes(d); n < max_collisions && moving != 0; ++n, moving = moving_axes(d)) {
        // Keeping its height above every top, the box overlaps nothing across and meets nothing.
        if (all_below && !(moving & 2) && m.box.min.y + m.pos.y >= top - touch_tolerance) {
            m.pos += d;
            break;
        }
        const hit best = first_hit(m.box.offset(m.pos), d, moving, c);
        if (best.axis < 0) {
            m.pos += d;
            break;
        }
        const aabb& o = c.boxes[best.index];
        const obstacle_list::source& from = obstacles.from(c.place(best.index));
        m.pos += d * best.t;
        vec3 rest = d * (1 - best.t);
        int a = best.axis;
        double da = get(d, a);

        if (a != 1 && m.stepheight > 0) {
            // Step up onto the obstacle when its top is within reach and there is room there.
            double rise = o.max.y - (m.box.min.y + m.pos.y);
            if (rise > 0 && rise <= m.stepheight + touch_tolerance) {
                aabb here = m.box.offset(m.pos);
                aabb climb = here;
                climb.max.y += rise;
                aabb raised = here.offset({0, rise, 0});
                raised.min.y += touch_tolerance;  // standing on the step is not inside it
                vec3 nudge{};
                set(nudge, a, da > 0 ? touch_tolerance * 10 : -touch_tolerance * 10);
                if (free_at(climb) && free_at(raised.offset(nudge))) {
                    m.pos.y = o.max.y - m.box.min.y;
                    d = rest;
                    continue;
                }
            }
        }

        // Snap exactly against the obstacle: resting on it, against its side, or just under it.
        if (a == 0) m.pos.x = da > 0 ? o.min.x - m.box.max.x : o.max.x - m.box.min.x;
        if (a == 2) m.pos.z = da > 0 ? o.min.z - m.box.max.z : o.max.z - m.box.min.z;
        if (a == 1) m.pos.y = da > 0 ? o.min.y - ceiling_gap - m.box.max.y : o.max.y - m.box.min.y;

        const vec3 old_velocity = v;
        set(v, a, 0.0);
        add_collision(result, from, a, old_velocity, v);
        result.collides = true;
        if (a == 1 && da < 0) {
            result.touching_ground = true;
            if (from.is_object) result.standing_on_object = true;
        }
        set(rest, a, 0.0);
        d = rest;
    }
    m.velocity = v;
}

bool move_box_over_cubes(box_mover& m, vec3 acceleration, double dtime, const packed_cubes& cubes, const aabb* reach,
                         move_result& result) {
    // As move_box reckons the move, so that every number comes out the same.
    const vec3 v0 = m.velocity;
    vec3 v = v0 + acceleration * dtime;
    const vec3 d = (v0 + v) * (0.5 * dtime);
    const aabb start = m.box.offset(m.pos);
    if (!may_settle(start, d)) return false;
    // The first cube rested on is the one that the first pass of the sweep returns at once,
    // when every cube before it lies clear; every cube must lie below the bottom.
    int i = 0;
    node_pos rest;
    for (;; ++i) {
        if (i == cubes.count) return false;
        const int c = cubes.cells[i];
        const int x = cubes.from.x + (c & 31), y = cubes.from.y + ((c >> 5) & 31), z = cubes.from.z + (c >> 10);
        const aabb o{{x - 0.5, y - 0.5, z - 0.5}, {x + 0.5, y + 0.5, z + 0.5}};
        if (reach && !o.intersects(*reach)) continue;
        if (!(o.max.y <= start.min.y)) return false;  // also for a NaN
        if (rests_on(start, o)) {
            rest = {x, y, z};
            break;
        }
        if (!clear_of(start, o)) return false;
    }
    // The bottom lies on that cube's top, so that the cubes after it lie below when their cells
    // do, and none of their tops is higher.
    for (++i; i < cubes.count; ++i) {
        const int c = cubes.cells[i];
        const int y = cubes.from.y + ((c >> 5) & 31);
        if (y <= rest.y) continue;
        if (!reach) return false;
        const int x = cubes.from.x + (c & 31), z = cubes.from.z + (c >> 10);
        const aabb o{{x - 0.5, y - 0.5, z - 0.5}, {x + 0.5, y + 0.5, z + 0.5}};
        if (o.intersects(*reach)) return false;
    }
    // Landed where it is, it keeps its height above every top and meets nothing more.
    const double t = -0.0;
    vec3 pos = m.pos + d * t;
    vec3 across = d * (1 - t);
    const double top = rest.y + 0.5;
    pos.y = top - m.box.min.y;
    across.y = 0.0;
    if (moving_axes(across) != 0) {
        if (!(m.box.min.y + pos.y >= top - touch_tolerance)) return false;
        pos += across;
    }
    const vec3 old_velocity = v;
    v.y = 0.0;
    result.collides = true;
    result.touching_ground = true;
    result.standing_on_object = false;
    result.collisions.clear();
    result.collisions.emplace_back(move_result::collision::kind::node, 1, rest, object_ref{}, old_velocity, v);
    m.pos = pos;
    m.velocity = v;
    return true;
}

}  // namespace wh::engine
