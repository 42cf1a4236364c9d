// The movement layer: probes that look ahead for what a creature cannot step over, context
// steering, the stock actions and the four stock movement methods.

#include <algorithm>
#include <cmath>

#include "mods/beastcore/beastcore.h"

namespace wh::beastcore {

namespace {

// Yaw 0 looks along +z and grows toward -x, the inverse of dir_of: {1, 0, 0} gives -π/2, and
// dir_of(-π/2) gives {1, 0, 0} back. Height and length of the vector do not count, so callers may
// pass it unnormalised.
double yaw_of(vec3 d) { return -std::atan2(d.x, d.z); }
vec3 dir_of(double yaw) { return {-std::sin(yaw), 0, std::cos(yaw)}; }
double yaw_error(double from, double to) { return std::abs(std::atan2(std::sin(to - from), std::cos(to - from))); }

// Unit vectors in the horizontal plane, 45 degrees apart. get_context_steering weighs them against
// each other, so they must keep equal length.
const vec3 steer_directions[8] = {
    {1, 0, 0},
    {M_SQRT1_2, 0, M_SQRT1_2},
    {0, 0, 1},
    {-1, 0, 0},
    {-M_SQRT1_2, 0, -M_SQRT1_2},
    {0, 0, -1},
    {M_SQRT1_2, 0, -M_SQRT1_2},
    {-M_SQRT1_2, 0, M_SQRT1_2},
};

// Across a half-width w, 2·ceil(w) + 1 lateral offsets from -w to +w.
int lateral_steps(double w) { return std::max(1, int(std::ceil(w))); }

// One step toward the chosen direction, shared by three methods: full speed when facing about
// the right way or sidestepping, a third of it while turning round.
void steer_step(mob& m, vec3 dir, double speed_factor, bool avoiding, bool turn_always) {
    // The absolute value keeps a negative speed from driving the creature backwards; the turn rate
    // below is treated alike.
    const double speed = std::abs(m.speed) * speed_factor;
    const double turn = std::abs(m.def().turn_rate);
    const double goal_yaw = yaw_of(dir);
    const double err = yaw_error(m.self.yaw(), goal_yaw);
    // The error is measured before this step's turn. Within 45 degrees of the goal yaw the
    // creature runs at full speed; beyond that it slows, so that it does not swing out in a wide
    // arc, unless it is avoiding something.
    m.set_forward_velocity(err < M_PI / 4 || avoiding ? speed : speed * 0.33);
    // Without turn_always, errors up to 0.1 radians (about 6 degrees) are left alone, which keeps
    // the creature from twitching around its heading.
    if (turn_always || err > 0.1) m.turn_to(goal_yaw, turn);
}

// A small creature's probe of one node: nothing when the node is free, the spot above an
// obstacle one node high, else the node itself.
std::optional<vec3> get_collision_single(library& lib, vec3 p) {
    // An empty result means free, so the caller needs no further test. The node above is looked up
    // only when this one is walkable.
    if (!lib.get_node_def(round_node(p)).walkable) return std::nullopt;
    const vec3 above = p + vec3{0, 1, 0};
    return lib.get_node_def(round_node(above)).walkable ? p : above;
}

}  // namespace

// ---- Probes -------------------------------------------------------------------------------

std::optional<std::optional<vec3>> library::get_collision(mob& m) {
    // The outer optional is empty when the creature has no position, the inner one when nothing is
    // in the way. Callers must test both before they read the point.
    auto pos = m.self.pos();
    if (!pos) return std::nullopt;
    node_table& t = nodes();
    const double w = m.width, h = m.height, step = m.def().stepheight;
    const vec3 origin = *pos + vec3{0, 0.01, 0};
    const double yaw = m.self.yaw();
    // One node beyond the half-width, so the probe lies in front of the body and not inside it.
    const vec3 probe = origin + dir_of(yaw) * (w + 1);
    const int lat = lateral_steps(w), up = std::max(1, int(std::ceil(h)));
    for (int i = -lat; i <= lat; ++i) {
        const double x = w * i / lat;
        for (int j = 0; j <= up; ++j) {
            const double dy = h * j / up;
            // Anything up to stepheight can be climbed and is no obstacle. With a height of 1.8
            // and a stepheight of 1.1 the samples are 0, 0.9 and 1.8, and only 1.8 is looked up.
            if (dy <= step) continue;
            // {cos, sin} of the yaw is at right angles to dir_of(yaw), so x slides the sample
            // sideways across the body.
            const vec3 s{probe.x + std::cos(yaw) * x, origin.y + dy, probe.z + std::sin(yaw) * x};
            // The first hit in scan order is returned, from the -w side and from the bottom up,
            // not the nearest one. get_avoidance_dir only needs a point to push away from.
            if (t[p.map.get_node(round_node(s)).id].walkable) return std::optional<vec3>(s);
        }
    }
    return std::optional<vec3>();
}

std::optional<std::optional<vec3>> library::get_collision_ranged(mob& m, std::optional<vec3> dir_in, int range,
                                                                 bool water) {
    // Same nested result as get_collision, but it looks along a given direction, several rows
    // deep, and picks the worst sample of the nearest blocked row.
    auto pos = m.self.pos();
    if (!pos) return std::nullopt;
    node_table& t = nodes();
    const double w = m.width + 0.1, step = m.def().stepheight, reach_up = m.height + step;
    const vec3 origin = *pos + vec3{0, 0.01, 0};
    const vec3 dir = dir_in ? dir_in->normalized() : dir_of(m.self.yaw());
    const double theta = yaw_of(dir);
    // The loop adds dir before it samples, so the first row lies one node past this point. A width
    // of 0.4 starts at 0.5, and with range 3 the rows are at 1.5, 2.5, 3.5 and 4.5.
    vec3 row = origin + dir * std::max(std::floor(w), 0.5);
    const double half = m.height / 2, centre = origin.y + half;
    const int lat = lateral_steps(w), up = std::max(1, int(std::ceil(reach_up)));
    for (int r = 0; r <= range; ++r) {
        row += dir;
        std::optional<vec3> worst;
        double worst_danger = 0;
        for (int i = -lat; i <= lat; ++i) {
            const double x = w * i / lat;
            bool stepped = false;
            for (int j = 0; j <= up; ++j) {
                const double dy = reach_up * j / up;
                // Space above the head matters only in a column where the creature has to step up,
                // since the step lifts its head by as much. The columns run bottom up so that
                // stepped is known by then.
                if (dy > m.height && !stepped) break;
                const vec3 s{row.x + std::cos(theta) * x, origin.y + dy, row.z + std::sin(theta) * x};
                const node_info& n = t[p.map.get_node(round_node(s)).id];
                // With water set, liquid nodes count as obstacles just as walkable ones do.
                if (!(n.walkable || (water && n.liquid))) continue;
                if (dy <= step) {
                    stepped = true;
                    continue;
                }
                // The first term is 1 at mid-height, 0 at feet and head and negative above the
                // head; the second nears 1 straight ahead. At height 2, a sample at 1 scores 1 for
                // height, one at 2 scores 0 and one at 2.5 scores -0.5.
                const double danger = (half - std::abs(centre - s.y)) / half + dir.dot((s - origin).normalized());
                if (danger > worst_danger) {
                    worst_danger = danger;
                    worst = s;
                }
            }
        }
        // A nearer row wins over any farther one, however dangerous that is, so rows must be
        // scanned outward.
        if (worst) return worst;
    }
    return std::optional<vec3>();
}

std::optional<vec3> library::get_context_steering(mob& m, std::optional<vec3> goal, double range, bool water) {
    auto pos = m.self.pos();
    if (!goal || !pos) return std::nullopt;
    // The range is a divisor in the danger term below; the floor of 2 also keeps a short range
    // from making that term jump.
    range = std::max(range, 2.0);
    const vec3 to_goal = (*goal - *pos).normalized();
    vec3 result{0, to_goal.y, 0};
    const vec3 origin = *pos + vec3{0, m.height / 2, 0};
    const bool small = m.width <= 0.5 && m.height <= 1;
    // d is taken by value because its height is changed below; the shared table must stay as it
    // is.
    for (vec3 d : steer_directions) {
        // Interest is the cosine of the angle to the goal. Directions at right angles or facing
        // away get 0, are not probed and add nothing to the sum.
        double interest = std::clamp(to_goal.dot(d), 0.0, 1.0), danger = 0;
        if (interest > 0) {
            std::optional<vec3> c;
            if (small) {
                c = get_collision_single(*this, origin + d);
            } else if (auto hit = get_collision_ranged(m, d, int(range), water)) {
                c = *hit;
            }
            if (c) {
                const vec3 to_col = (*c - origin).normalized();
                const double dist = distance(*c, origin) - m.width;
                // A blocked direction is tilted away from the obstacle's height and toward the
                // goal's, which lets a flying or swimming creature pass over or under.
                d.y = (-to_col.y + 1.5 * to_goal.y) / 2;
                interest -= to_col.dot(to_goal);
                // Danger grows as the gap shrinks: with range 3, a gap of 1 gives 0.67. For an
                // obstacle dead ahead interest falls to 0, the weight is -0.67, and the direction
                // pushes back.
                danger = (range - dist) / range;
            }
        }
        result += d * (interest - danger);
    }
    // The sum is not normalised; its length carries no meaning as a speed.
    return result;
}

std::optional<vec3> library::get_avoidance_dir(mob& m) {
    auto hit = get_collision(m);
    if (!hit || !*hit) return std::nullopt;
    const vec3 pos = m.self.pos_or({});
    vec3 v = m.self.velocity();
    v.y = 0;
    // Faster creatures, and those with a longer step_delay, are pushed harder, since they cover
    // more ground before the next correction.
    const double s = v.length() * (1 + m.step_delay.value_or(0));
    const vec3 ahead = pos + v.normalized();
    vec3 force = (ahead - **hit).normalized();
    force.y = 0;
    // The push is at least one node long, so a slow creature still turns away.
    force *= s > 1 ? s : 1;
    return (ahead + force - pos).normalized();
}

// ---- Actions ------------------------------------------------------------------------------

void library::action_move(mob& m, vec3 goal, double timeout, std::string method, double speed_factor,
                          std::string anim) {
    double left = timeout;
    // The closure returns true when the action is over. Running out of time, an unsafe goal and
    // arrival all end it in the same way, so the caller cannot tell them apart.
    m.set_action([left, goal, method = std::move(method), speed_factor, anim = std::move(anim)](mob& c) mutable {
        left -= c.dtime;
        c.animate(anim);
        bool safe = true;
        // The goal is checked again each time, since the nodes around it can change on the way. A
        // max_fall of 0 skips the check altogether.
        if (c.def().max_fall > 0) {
            if (!c.self.valid()) return false;
            safe = c.is_pos_safe(goal).value_or(false);
        }
        if (left <= 0 || !safe) return true;
        return c.move_to(goal, method, speed_factor).value_or(false);
    });
}

void library::action_idle(mob& m, double time, std::string anim) {
    m.set_action([left = time, anim = std::move(anim)](mob& c) mutable {
        c.set_gravity(-9.8);
        c.halt();
        c.animate(anim);
        // Time is taken off after the creature has been stopped and animated, so even a time of 0
        // gives one run of idling.
        left -= c.dtime;
        return left <= 0;
    });
}

void library::action_fallover(mob& m) {
    m.set_action([this, side = 0.0, roll = 0.0](mob& c) mutable {
        // A side of 0 means not yet chosen; the first run picks left or right once and keeps it in
        // the closure.
        if (side == 0) {
            c.animate("stand");
            side = p.random.range(1, 2) == 1 ? -1 : 1;
        }
        // Half a full turn per second, so the quarter turn takes half a second. The cap on dtime
        // limits one long step to a quarter turn.
        roll += M_PI * side * std::min(c.dtime, 0.5);
        const vec3 rot = c.self.rotation();
        c.self.set_rotation({rot.x, rot.y, roll});
        return side > 0 ? roll >= M_PI / 2 : roll <= -M_PI / 2;
    });
}

// ---- Movement methods ---------------------------------------------------------------------

namespace {

// The tail of the path along which the distance from the creature never decreases.
void trim_path(std::vector<vec3>& path, vec3 pos) {
    double nearest = INFINITY;
    // Walks back from the goal while points get nearer, then cuts everything before the nearest.
    // Distances 3, 1, 2, 4 leave 1, 2, 4. The last point always survives, and an empty path stays
    // empty.
    for (int i = int(path.size()) - 1; i >= 0; --i) {
        const double d = distance(path[std::size_t(i)], pos);
        if (d <= nearest) {
            nearest = d;
            continue;
        }
        path.erase(path.begin(), path.begin() + i + 1);
        return;
    }
}

}  // namespace

void library::register_methods() {
    // Each registered function is a factory: it builds fresh state for one movement and returns
    // the function that runs it, which gives true on arrival. The state sits behind a shared_ptr
    // so that copies of that function work on the same state.
    register_movement_method("beastcore:obstacle_avoidance", [this](mob& m, std::optional<vec3>, double) {
        struct instance {
            double box;
            std::optional<vec3> steer;
            double countdown = 0.25;
        };
        auto st = std::make_shared<instance>(instance{std::clamp(m.width, 0.5, 1.5)});
        return movement_fn([this, st](mob& c, std::optional<vec3> goal, double speed_factor) {
            auto pos = c.self.pos();
            if (!pos || !goal) return false;
            c.set_gravity(-9.8);
            // The arrival radius follows the clamped width: a width of 0.4 counts as 0.5 and
            // arrives within 0.665.
            if (distance(*pos, *goal) < st->box * 1.33) {
                c.halt();
                return true;
            }
            if (st->countdown > 0) {
                st->countdown -= c.dtime;
                // Probing happens about four times a second, and the answer is held in between. An
                // empty answer clears the old steer, which sends the creature straight for the
                // goal again.
                if (st->countdown <= 0) st->steer = get_avoidance_dir(c);
            } else {
                st->countdown = 0.25;
            }
            const vec3 dir = st->steer ? *st->steer : (*goal - *pos).normalized();
            steer_step(c, dir, speed_factor, st->steer.has_value(), true);
            return false;
        });
    });

    register_movement_method("beastcore:context_based_steering", [this](mob& m, std::optional<vec3>, double) {
        m.set_gravity(-9.8);
        struct instance {
            std::optional<vec3> steer;
            double countdown = 0.25;
        };
        auto st = std::make_shared<instance>();
        return movement_fn([this, st](mob& c, std::optional<vec3> goal, double speed_factor) {
            auto pos = c.self.pos();
            if (!pos || !goal) return false;
            if (distance(*pos, *goal) < std::clamp(c.width, 0.5, 1.0)) {
                c.halt();
                return true;
            }
            if (st->countdown > 0) {
                st->countdown -= c.dtime;
                // Until the first countdown has run out there is no steer, and the creature heads
                // directly for the goal.
                if (st->countdown <= 0)
                    if (auto s = get_context_steering(c, goal, 3)) st->steer = s;
            } else {
                st->countdown = 0.25;
            }
            c.set_forward_velocity(std::abs(c.speed) * speed_factor);
            // Only the heading of the steer is used here; yaw_of ignores its length and its
            // height.
            c.turn_to(yaw_of(st->steer ? *st->steer : *goal - *pos), std::abs(c.def().turn_rate));
            return false;
        });
    });

    register_movement_method("beastcore:pathfind", [this](mob& m, std::optional<vec3>, double) {
        struct instance {
            std::vector<vec3> path;
            double box;
            bool trimmed = false, path_mode = false;
        };
        auto st = std::make_shared<instance>(instance{{}, std::clamp(m.width, 0.5, 1.5)});
        return movement_fn([this, st](mob& c, std::optional<vec3> goal, double speed_factor) {
            auto pos = c.self.pos();
            if (!pos || !goal) return false;
            if (distance(*pos, *goal) < st->box * 1.33) {
                c.halt();
                return true;
            }
            c.set_gravity(-9.8);
            const std::optional<vec3> steer = get_avoidance_dir(c);
            vec3 dir = (*goal - *pos).normalized();
            // The first obstacle switches path_mode on for the rest of this movement. In that same
            // call the avoidance direction leads, unless a path is found below.
            if (steer && !st->path_mode) {
                dir = *steer;
                st->path_mode = true;
            }
            // Heading along the path needs two points, so a shorter one is replaced by a new
            // search. Any outcome but found leaves the path empty, and the next call asks again.
            if (st->path_mode && st->path.size() < 2) {
                path_answer a = find_lvm_path(c, *pos, *goal, c.width, c.height, 400);
                st->path = a.outcome == path_answer::kind::found ? std::move(a.path) : std::vector<vec3>{};
            }
            if (st->path.size() >= 2) {
                // Done once per movement, to drop points that would lead the creature back. If too
                // little is left, the next call searches afresh.
                if (!st->trimmed) {
                    st->trimmed = true;
                    trim_path(st->path, *pos);
                    if (st->path.size() < 2) return false;
                }
                // The first point is where the creature already is, so it aims at the second; the
                // first is dropped once the creature's node is close enough to it.
                dir = (st->path[1] - *pos).normalized();
                if (distance(round_node(*pos).center(), get_ground_level(st->path[0], 1)) < st->box)
                    st->path.erase(st->path.begin());
            }
            steer_step(c, dir, speed_factor, steer.has_value(), false);
            return false;
        });
    });

    register_movement_method("beastcore:theta_pathfind", [this](mob& m, std::optional<vec3>, double) {
        struct instance {
            std::vector<vec3> path;
            double box;
        };
        auto st = std::make_shared<instance>(instance{{}, std::clamp(m.width, 0.5, 1.5)});
        return movement_fn([this, st](mob& c, std::optional<vec3> goal, double speed_factor) {
            auto raw = c.self.pos();
            if (!raw || !goal) return false;
            // Raised half a node, and used in this form for the arrival test, the search and the
            // headings alike.
            const vec3 pos = *raw + vec3{0, 0.5, 0};
            if (distance(pos, *goal) < st->box * 1.33) {
                c.halt();
                return true;
            }
            c.set_gravity(-9.8);
            const std::optional<vec3> steer = get_avoidance_dir(c);
            vec3 dir = (*goal - pos).normalized();
            if (steer) {
                dir = *steer;
                // A search runs only when something is in the way and no path is held, so open
                // ground costs none.
                if (st->path.empty()) {
                    path_answer a = find_theta_path(c, pos, *goal, c.width, c.height, 300);
                    if (a.outcome == path_answer::kind::found) st->path = std::move(a.path);
                }
            }
            // The path holds turning points only: a reached point is dropped and the creature
            // heads for the next one. Heading for the point after it would cut the corner the
            // search went round and walk into the wall.
            if (!st->path.empty() && distance(pos, st->path[0]) < st->box) st->path.erase(st->path.begin());
            // A path in hand overrides the avoidance direction, but steer still counts as avoiding
            // in steer_step and keeps the speed up.
            if (!st->path.empty()) dir = (st->path[0] - pos).normalized();
            steer_step(c, dir, speed_factor, steer.has_value(), false);
            return false;
        });
    });
}

}  // namespace wh::beastcore
