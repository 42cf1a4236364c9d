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
    return deep(b.min.x, b.max.x, o.min.x, o.max.x) && deep(b.min.y, b.max.y, o.min.y, o.max.y) &&
           deep(b.min.z, b.max.z, o.min.z, o.max.z);
}

bool overlaps(const aabb& b, const aabb& o) { return b.intersects(o); }

struct hit {
    double t = 2;
    int axis = -1;
    size_t index = 0;
};

// When the moving box b first touches o along d (a fraction of d), or no hit. The axes are
// written out one by one, so that each is plain arithmetic on known members.
hit sweep(const aabb& b, vec3 d, const aabb& o) {
    double entry = -std::numeric_limits<double>::infinity();
    double exit = std::numeric_limits<double>::infinity();
    int axis = -1;
    // One axis: false when the boxes never meet along it.
    auto along = [&](int a, double da, double bmin, double bmax, double omin, double omax) {
        if (da == 0) return bmin < omax - touch_tolerance && bmax > omin + touch_tolerance;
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
        // At an edge the box touches two faces at once; the vertical one wins the tie, so a
        // box walking over a floor of many nodes is never caught on the seams between them.
        if (t0 > entry + tie_tolerance || (a == 1 && std::isfinite(t0) && t0 >= entry - tie_tolerance)) {
            entry = std::max(entry, t0);
            axis = a;
        }
        exit = std::min(exit, t1);
        return true;
    };
    if (!along(0, d.x, b.min.x, b.max.x, o.min.x, o.max.x)) return {};
    if (!along(1, d.y, b.min.y, b.max.y, o.min.y, o.max.y)) return {};
    if (!along(2, d.z, b.min.z, b.max.z, o.min.z, o.max.z)) return {};
    if (axis < 0 || entry >= exit || entry > 1) return {};
    return {std::max(entry, 0.0), axis};
}

}  // namespace

void move_box(box_mover& m, vec3 acceleration, double dtime, const std::vector<obstacle>& obstacles,
              std::vector<std::uint8_t>& ignored, move_result& result) {
    result.collides = false;
    result.touching_ground = false;
    result.standing_on_object = false;
    result.collisions.clear();
    vec3 v0 = m.velocity;
    vec3 v = v0 + acceleration * dtime;
    vec3 d = (v0 + v) * (0.5 * dtime);

    ignored.assign(obstacles.size(), 0);
    aabb start = m.box.offset(m.pos);
    for (size_t i = 0; i < obstacles.size(); ++i) {
        if (!starts_inside(start, obstacles[i].box)) continue;
        ignored[i] = 1;
        // Inside a node the box may rise out of it but never sinks deeper.
        if (!obstacles[i].is_object && d.y < 0) {
            d.y = 0;
            v.y = 0;
            result.touching_ground = true;
        }
    }

    auto free_at = [&](const aabb& b) {
        for (size_t i = 0; i < obstacles.size(); ++i)
            if (!ignored[i] && overlaps(b, obstacles[i].box)) return false;
        return true;
    };

    for (int n = 0; n < max_collisions && (d.x != 0 || d.y != 0 || d.z != 0); ++n) {
        aabb b = m.box.offset(m.pos);
        hit best;
        for (size_t i = 0; i < obstacles.size(); ++i) {
            if (ignored[i]) continue;
            hit h = sweep(b, d, obstacles[i].box);
            if (h.axis < 0) continue;
            bool earlier = h.t < best.t - tie_tolerance;
            bool tie_on_top = h.axis == 1 && best.axis != 1 && h.t <= best.t + tie_tolerance;
            if (earlier || tie_on_top) best = {h.t, h.axis, i};
        }
        if (best.axis < 0) {
            m.pos += d;
            break;
        }
        const obstacle& o = obstacles[best.index];
        m.pos += d * best.t;
        vec3 rest = d * (1 - best.t);
        int a = best.axis;
        double da = get(d, a);

        if (a != 1 && m.stepheight > 0) {
            // Step up onto the obstacle when its top is within reach and there is room there.
            double rise = o.box.max.y - (m.box.min.y + m.pos.y);
            if (rise > 0 && rise <= m.stepheight + touch_tolerance) {
                aabb here = m.box.offset(m.pos);
                aabb climb = here;
                climb.max.y += rise;
                aabb raised = here.offset({0, rise, 0});
                raised.min.y += touch_tolerance;  // standing on the step is not inside it
                vec3 nudge{};
                set(nudge, a, da > 0 ? touch_tolerance * 10 : -touch_tolerance * 10);
                if (free_at(climb) && free_at(raised.offset(nudge))) {
                    m.pos.y = o.box.max.y - m.box.min.y;
                    d = rest;
                    continue;
                }
            }
        }

        // Snap exactly against the obstacle: resting on it, against its side, or just under it.
        if (a == 0) m.pos.x = da > 0 ? o.box.min.x - m.box.max.x : o.box.max.x - m.box.min.x;
        if (a == 2) m.pos.z = da > 0 ? o.box.min.z - m.box.max.z : o.box.max.z - m.box.min.z;
        if (a == 1) m.pos.y = da > 0 ? o.box.min.y - ceiling_gap - m.box.max.y : o.box.max.y - m.box.min.y;

        move_result::collision c;
        c.type = o.is_object ? move_result::collision::kind::object : move_result::collision::kind::node;
        c.axis = a;
        c.node = o.node;
        c.object = o.object;
        c.old_velocity = v;
        set(v, a, 0.0);
        c.new_velocity = v;
        result.collisions.push_back(c);
        result.collides = true;
        if (a == 1 && da < 0) {
            result.touching_ground = true;
            if (o.is_object) result.standing_on_object = true;
        }
        set(rest, a, 0.0);
        d = rest;
    }
    m.velocity = v;
}

}  // namespace wh::engine
