// How the pack's flyers and swimmers move, and the actions its utilities install: pursuit,
// flocking, floating, clinging to a ceiling and the two kinds of attack.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mods/wildmoot/utility_args.h"
#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

constexpr double pi = std::numbers::pi;

// Signed shortest turn from a to b. Going through sine and cosine keeps the result within pi of
// zero across the wrap: from 3 to -3 it gives about 0.28, where plain subtraction gives -6.
double angle_diff(double a, double b) { return std::atan2(std::sin(b - a), std::cos(b - a)); }
// Blends the headings as unit vectors, w being the share of b, so the wrap at pi does not matter:
// 3 and -3 with w = 0.3 give about 3.08, where averaging the numbers would give 1.2, almost the
// opposite way.
double blend_yaw(double a, double b, double w) {
    return std::atan2((1 - w) * std::sin(a) + w * std::sin(b), (1 - w) * std::cos(a) + w * std::cos(b));
}

// Zero counts as not set and falls back to 2. A negative speed loses its sign, so the movement
// methods have a positive speed to scale.
double speed_of(const mob& m) { return m.speed != 0 ? std::abs(m.speed) : 2; }
double turn_rate_of(const mob& m) { return m.def().turn_rate != 0 ? std::abs(m.def().turn_rate) : 5; }
// The arrival radius grows with the body but is bounded at both ends: a width of 0.5 or less gives
// 0.665, one of 1.5 or more gives 1.995.
double simple_arrival(const mob& m) { return 1.33 * std::clamp(m.width, 0.5, 1.5); }

// Flies or swims straight at the goal; off course by pi/4 or more it slows to `off_course`.
void steer_straight(mob& m, vec3 pos, vec3 goal, double speed, double off_course) {
    // The callers return inside the arrival radius before they get here, so goal and position are
    // at least 0.665 apart and the direction has a length.
    const vec3 dir = (goal - pos).normalized();
    const double yaw = yaw_of(dir);
    // With speed 4 and off_course 0.33, a creature facing 45 degrees or more away goes forward at
    // 1.32 until it has turned. The vertical speed is not slowed with it, so it climbs or dives at
    // the usual rate meanwhile.
    const double forward = std::abs(angle_diff(m.self.yaw(), yaw)) < pi / 4 ? speed : speed * off_course;
    m.set_forward_velocity(forward);
    m.set_vertical_velocity(speed * dir.y);
    m.turn_to(yaw, turn_rate_of(m));
}

// The length of an animation in seconds, 0 when the creature lacks it.
double anim_length(const mob& m, std::string_view name) {
    // Reads the first entry of the animation alone. Frames over frame rate give the seconds: 10 to
    // 40 at speed 15 is 2. A speed of zero or less yields 0, which also avoids a division by zero.
    auto it = m.def().animations.find(name);
    if (it == m.def().animations.end() || it->second.empty()) return 0;
    const auto& a = it->second.front();
    return a.speed > 0 ? (a.to - a.from) / a.speed : 0;
}

}  // namespace

// Each factory registered here switches gravity off and returns a step function, which answers
// true on arrival and false while under way. A missing position or goal also answers false, so the
// caller never takes it for an arrival.
void wildmoot::register_movement_methods() {
    // Straight at the goal; a flyer slows more off course, and is lifted off the ground.
    for (const bool flying : {true, false}) {
        lib.register_movement_method(
            flying ? "wildmoot:fly_simple" : "wildmoot:swim_simple", [flying](mob& m, std::optional<vec3>, double) {
                m.set_gravity(0);
                return beastcore::movement_fn([flying](mob& c, std::optional<vec3> goal, double factor) {
                    auto pos = c.self.pos();
                    if (!pos || !goal) return false;
                    if (distance(*pos, *goal) < simple_arrival(c)) {
                        c.halt();
                        return true;
                    }
                    steer_straight(c, *pos, *goal, speed_of(c) * factor, flying ? 0.33 : 0.66);
                    // The kick is added after steer_straight has set the vertical velocity, so it
                    // comes on top of the climb or dive. Being in a liquid triggers it as well as
                    // standing on the ground.
                    if (flying && (c.touching_ground || !c.in_liquid.empty())) c.self.add_velocity({0, 2, 0});
                    return false;
                });
            });
    }
    lib.register_movement_method("wildmoot:swim_obstacle_avoidance", [this](mob& m, std::optional<vec3>, double) {
        m.set_gravity(0);
        // Made afresh for each movement and held by pointer, so the count survives between steps
        // and two swimmers do not share it.
        auto timer = std::make_shared<double>(0.25);
        return beastcore::movement_fn([this, timer](mob& c, std::optional<vec3> goal, double factor) {
            auto pos = c.self.pos();
            if (!pos || !goal) return false;
            if (distance(*pos, *goal) < simple_arrival(c)) {
                c.halt();
                return true;
            }
            const double speed = speed_of(c) * factor;
            std::optional<vec3> avoid;
            if (*timer > 0) *timer -= c.dtime;
            if (*timer <= 0) avoid = get_avoidance_dir(c);
            if (!avoid) {
                steer_straight(c, *pos, *goal, speed, 0.33);
                return false;
            }
            vec3 dir = *avoid;
            // Avoidance bends the course sideways only. The height still comes from the goal, so a
            // swimmer rounding an obstacle keeps rising or sinking towards it.
            dir.y = (*goal - *pos).normalized().y;
            c.set_forward_velocity(speed);
            c.set_vertical_velocity(speed * dir.y);
            c.turn_to(yaw_of(dir), turn_rate_of(c));
            return false;
        });
    });
    lib.register_movement_method("wildmoot:fly_obstacle_avoidance", [this](mob& m, std::optional<vec3>, double) {
        m.set_gravity(0);
        struct instance {
            double timer = 0.25;
            std::optional<vec3> steer;
        };
        auto st = std::make_shared<instance>();
        return beastcore::movement_fn([this, st](mob& c, std::optional<vec3> goal, double factor) {
            auto pos = c.self.pos();
            if (!pos || !goal) return false;
            // Stops farther out than the simple methods do: 2 nodes for a width of 0.5 or less,
            // 2.5 for a width of 1 or more.
            if (distance(*pos, *goal) < std::clamp(c.width, 0.5, 1.0) + 1.5) {
                c.halt();
                return true;
            }
            // The steering query runs when the countdown crosses zero, not on every step, and the
            // step after that refills the timer. In between, and when a query finds nothing, the
            // last steer found stays in force. Until there is one, the flyer heads straight at the
            // goal.
            if (st->timer > 0) {
                st->timer -= c.dtime;
                if (st->timer <= 0)
                    if (auto s = lib.get_context_steering(c, goal, 4, true)) st->steer = s;
            } else {
                st->timer = 0.25;
            }
            const vec3 dir = st->steer ? *st->steer : (*goal - *pos).normalized();
            const double speed = speed_of(c) * factor;
            c.set_forward_velocity(speed);
            c.set_vertical_velocity(speed * dir.y);
            c.turn_to(yaw_of(dir), turn_rate_of(c));
            return false;
        });
    });
}

// ---- Shared pieces -----------------------------------------------------------------------

// Unlike the library's own, the velocity keeps its height and no step delay scales the push.
std::optional<vec3> wildmoot::get_avoidance_dir(mob& self) {
    auto wall = lib.get_collision(self);
    auto pos = self.self.pos();
    if (!wall || !*wall || !pos) return std::nullopt;
    const vec3 vel = self.self.velocity();
    const vec3 ahead = *pos + vel.normalized();
    // The push leads from the wall to the point one node ahead, flattened, and grows with speed
    // but is never shorter than 1. At the origin moving (0, 0, 4) with a wall at (0.5, 0, 1), it
    // is (-4, 0, 0), and the result is about (-0.97, 0, 0.24): the faster the mob, the sharper the
    // turn.
    vec3 push = ahead - **wall;
    push.y = 0;
    const double speed = vel.length();
    push = push.normalized() * (speed > 1 ? speed : 1);
    return (ahead + push - *pos).normalized();
}

void wildmoot::add_break_particle(vec3 pos) {
    const node_pos n = round_node(pos);
    const content_id id = p.map.get_node(n).id;
    // An unknown id is not looked up in the registry. It gives no particles, and neither does a
    // node with no tile name or inventory image to show.
    const item_def* def = id == content_unknown ? nullptr : &p.registry.def(id);
    if (!def) return;
    std::string texture = !def->tiles.empty() ? def->tiles.front().name : def->inventory_image;
    if (texture.empty()) return;
    texture += "^[resize:8x8";
    // Just above the bottom face of the node at n.y - 0.5, so the colliding particles do not start
    // inside the node below.
    const vec3 at{double(n.x), n.y - 0.49, double(n.z)};
    p.effects.add_particlespawner({.amount = 6,
                                   .time = 0.1,
                                   .minpos = at,
                                   .maxpos = at,
                                   .minvel = {-1, 1, -1},
                                   .maxvel = {1, 2, 1},
                                   .minacc = {0, -5, 0},
                                   .maxacc = {0, -9, 0},
                                   .minexptime = 1,
                                   .maxexptime = 1.5,
                                   .minsize = 1,
                                   .maxsize = 2,
                                   .collisiondetection = true,
                                   .texture = texture});
}

void wildmoot::add_eat_particle(mob& self, std::string_view item) {
    auto pos = self.self.pos();
    const item_def* def = p.registry.find(item);
    if (!pos || !def) return;
    std::string image = !def->tiles.empty() ? def->tiles.front().name : def->inventory_image;
    if (image.empty()) return;
    const animal_keys& k = keys_of(self);
    // The crumbs leave from the head: pivot_h forward along the yaw and pivot_v up, or width and
    // height for an animal without head data. At yaw 0 forward is +z, so 0.5 and 0.8 give an
    // offset of (0, 0.8, 0.5).
    const double h = k.head ? k.head->pivot_h : self.width, v = k.head ? k.head->pivot_v : self.height;
    const double yaw = self.self.yaw();
    const vec3 head = *pos + vec3{-std::sin(yaw) * h, v, std::cos(yaw) * h};
    // Cuts the image into a 4 by 4 sheet and shows one random piece of it, so the burst looks like
    // crumbs rather than whole items.
    image += "^[sheet:4x4:" + std::to_string(p.random.range(0, 3)) + "," + std::to_string(p.random.range(0, 3));
    p.effects.add_particlespawner({.amount = 12,
                                   .time = 0.5,
                                   .minpos = head,
                                   .maxpos = head,
                                   .minvel = {-1, 1, -1},
                                   .maxvel = {1, 2, 1},
                                   .minacc = {0, -9.8, 0},
                                   .maxacc = {0, -9.8, 0},
                                   .minsize = 1,
                                   .maxsize = 2,
                                   .collisiondetection = true,
                                   .collision_removal = true,
                                   .texture = image});
}

std::vector<vec3> wildmoot::get_group_positions(mob& self) {
    std::vector<vec3> out;
    // Asks for objects of the mob's own name. Those without a position are left out, so the result
    // can be shorter than the list found.
    for (const object_ref& o : lib.get_nearby_objects(self, std::vector<std::string>{self.name}))
        if (auto at = o.pos()) out.push_back(*at);
    return out;
}

// ---- Actions -----------------------------------------------------------------------------

void wildmoot::action_pursue(mob& self, object_ref target, double timeout, std::string method, double speed_factor,
                             std::string anim) {
    // The goal is fixed on the first step and moves only when the target is in sight and more than
    // 3 nodes from it. A target that hides is therefore chased to where it was last aimed at, and
    // small moves do not restart the path. Losing the target, running out of time, an unsafe goal
    // or arrival ends the action.
    self.set_action([timer = timeout, goal = std::optional<vec3>{}, target, method = std::move(method), speed_factor,
                     anim = std::move(anim)](mob& c) mutable {
        const beastcore::target_info t = c.get_target(target);
        if (!t.alive || !t.pos) return true;
        if (!goal) goal = t.pos;
        timer -= c.dtime;
        c.animate(anim);
        bool safe = true;
        if (c.def().max_fall > 0) {
            if (!c.self.pos()) return false;
            // A check that gives no answer counts as unsafe. Mobs with max_fall of zero or less
            // skip it.
            safe = c.is_pos_safe(goal).value_or(false);
        }
        // The safety was judged on the goal before this re-aim.
        if (t.line_of_sight && distance(*goal, *t.pos) > 3) goal = t.pos;
        if (timer <= 0 || !safe) return true;
        return c.move_to(goal, method, speed_factor).value_or(false);
    });
}

void wildmoot::action_pursue_glide(mob& self, object_ref target, double timeout, std::string method,
                                   double speed_factor, std::string anim) {
    self.set_action([timer = timeout, goal = std::optional<vec3>{}, target, method = std::move(method),
                     base = speed_factor, x = speed_factor, anim = std::move(anim)](mob& c) mutable {
        const beastcore::target_info t = c.get_target(target);
        if (!t.alive || !t.pos) return true;
        if (!goal) goal = t.pos;
        timer -= c.dtime;
        c.animate(anim);
        if (t.line_of_sight && distance(*goal, *t.pos) > 3) goal = t.pos;
        const double vy = c.self.velocity().y;
        // Sinking gains speed and climbing or level flight loses it, at half the rate. With a base
        // of 0.5 the factor reaches about 1.0 after one second of falling and needs two seconds to
        // come back.
        if (vy < 0 && x < base + 0.5) x += c.dtime * 0.5;
        if (vy >= 0 && x > base) x -= c.dtime * 0.25;
        if (timer <= 0) return true;
        return c.move_to(goal, method, x).value_or(false);
    });
}

void wildmoot::action_flight_attack(mob& self, object_ref target, double timeout) {
    struct state {
        double punch_len, punch_left = 0, timer, cooldown = 0, x = 0.5;
        std::optional<vec3> retreat;
    };
    // A creature without a fly_punch animation gets a length of 0, so punch_left stays at 0 and it
    // shows glide or fly throughout.
    auto st = std::make_shared<state>(state{.punch_len = anim_length(self, "fly_punch"), .timer = timeout});
    self.set_action([this, st, target, timeout](mob& c) {
        if (st->timer <= 0 || !lib.is_alive(target)) return true;
        auto tpos = target.pos();
        if (!tpos || !c.stand_pos) return false;
        const double d = distance(*c.stand_pos, *tpos);
        if (d > 32) return true;
        const double vy = c.self.velocity().y;
        // The factor runs between about 0.5 and 1: one second of sinking fills it, half a second
        // of rising empties it. Above 0.6 the creature is shown gliding.
        if (vy < 0 && st->x < 1) st->x += c.dtime * 0.5;
        if (vy >= 0 && st->x > 0.5) st->x -= c.dtime;
        if (st->punch_left > 0) {
            c.animate("fly_punch");
            st->punch_left -= c.dtime;
        } else {
            c.animate(st->x > 0.6 ? "glide" : "fly");
        }
        if (st->cooldown > 0) {
            // While the cooldown runs the flyer backs off to a random point, picked once and kept
            // until reached. When the cooldown is over the point is dropped, which lets the
            // approach below take over again.
            if (!st->retreat) st->retreat = c.get_wander_pos_3d(3, 6, std::nullopt, 1);
            st->cooldown -= c.dtime;
        } else {
            st->retreat.reset();
            st->cooldown = 0;
        }
        if (st->retreat && c.move_to(st->retreat, "wildmoot:fly_obstacle_avoidance", st->x).value_or(false))
            st->retreat.reset();
        if (!st->retreat && c.move_to(tpos, "wildmoot:fly_obstacle_avoidance", st->x).value_or(false) &&
            d < c.width + 1) {
            c.punch_target(target);
            // The rest is a share of the whole attack: a timeout of 12 gives 4 seconds between
            // punches.
            st->cooldown = timeout / 3;
            st->punch_left = st->punch_len;
        }
        st->timer -= c.dtime;
        return false;
    });
}

void wildmoot::action_move_flock(mob& self, vec3 goal, double timeout, std::string method, double speed_factor,
                                 std::string anim, bool steer_around) {
    std::vector<object_ref> flock;
    // A flock already gathered by the library is reused; otherwise members within 12 nodes are
    // looked up once. Both the test here and the one in the action want at least three, and below
    // that the mob heads straight for the goal.
    const auto& cached = self._movement_data.boids;
    if (cached && cached->size() > 2) {
        flock = *cached;
    } else if (auto pos = self.self.pos()) {
        flock = lib.get_boid_members(*pos, 12, self.name);
    }
    self.set_action([this, goal, timer = timeout, method = std::move(method), speed_factor, anim = std::move(anim),
                     steer_around, flock = std::move(flock), point = std::optional<vec3>{}](mob& c) mutable {
        auto pos = c.self.pos();
        if (!pos) return false;
        timer -= c.dtime;
        // Judged on the final goal, not on the nearby point the flock steers for.
        const bool safe = c.def().max_fall <= 0 || c.is_pos_safe(goal).value_or(false);
        if (flock.size() > 2) {
            if (auto angle = lib.get_boid_angle(c, &flock, 12)) {
                // Seven parts flock heading to three parts goal heading, so the group holds
                // together but still drifts to the goal. The next point lies about 4 nodes on, and
                // is put on the ground for mobs that mind falling.
                const double yaw = blend_yaw(angle->yaw, yaw_of(goal - *pos), 0.3);
                vec3 dir{-std::sin(yaw), 0, std::cos(yaw)};
                dir.y = angle->lift;
                point = *pos + dir * 4;
                if (c.def().max_fall > 0) point = lib.get_ground_level(*point, 2);
            }
        }
        // Runs after the flock has had its say and replaces its point, so a wall outranks the
        // flock. The point keeps the goal's height.
        if (steer_around)
            if (auto a = get_avoidance_dir(c)) point = vec3{pos->x + 2 * a->x, goal.y, pos->z + 2 * a->z};
        if (timer <= 0 || !safe || c.move_to(point.value_or(goal), method, speed_factor).value_or(false)) return true;
        c.animate(anim);
        return false;
    });
}

void wildmoot::action_move_boid(mob& self, vec3 goal, double timeout, std::string method, double speed_factor,
                                std::string anim, bool liquids) {
    self.set_action([this, goal, timer = timeout, method = std::move(method), speed_factor, anim = std::move(anim),
                     liquids](mob& c) mutable {
        auto pos = c.self.pos();
        if (!pos) return false;
        timer -= c.dtime;
        const bool safe = c.def().max_fall <= 0 || c.is_pos_safe(goal).value_or(false);
        // A heading handed over by another member during an earlier update is used first. Without
        // one the mob works out its own, and own records which case holds.
        std::optional<vec3> dir = c._movement_data.boid_dir;
        const bool own = !dir;
        if (own)
            if (auto heading = lib.get_boid_dir(c)) dir = heading->dir;
        vec3 target = goal;
        if (dir) {
            // Adds half of the goal's vertical share, so a goal straight overhead lifts the
            // heading by 0.5. The sideways course is left to the flock.
            dir->y += (goal - *pos).normalized().y / 2;
            target = *pos + *dir * (c.width + 1);
            if (c.def().max_fall > 0) target = lib.get_ground_level(target, 2);
            // Only the member that worked out a heading passes it on; the others use it without
            // sharing. This spares them the same calculation, and a received heading is not sent
            // round again.
            if (own && c._movement_data.boids)
                for (const object_ref& member : *c._movement_data.boids)
                    if (mob* other = beastcore::as_mob(member); other && other != &c)
                        other->_movement_data.boid_dir = *dir;
        }
        if (auto steer = lib.get_context_steering(c, target, 2, liquids)) target = *pos + *steer;
        if (timer <= 0 || !safe || c.move_to(target, method, speed_factor).value_or(false)) return true;
        c.animate(anim);
        // A handed heading serves one step. Clearing it makes the mob take a new one or compute
        // its own next time.
        c._movement_data.boid_dir.reset();
        return false;
    });
}

void wildmoot::action_float(mob& self, double time, std::string anim) {
    self.set_action([left = time, anim = std::move(anim)](mob& c) mutable {
        // A weak downward pull, so the creature sinks slowly. It outlasts the action, and the
        // flying and swimming methods above set gravity to 0 when they start.
        c.set_gravity(-0.14);
        c.halt();
        c.animate(anim);
        left -= c.dtime;
        return left <= 0;
    });
}

void wildmoot::action_cling(mob& self, double time) {
    auto pos = self.self.pos();
    if (!pos) return;
    // With no solid node overhead the roost is gone: the home position is dropped from both the
    // stored memory and the live state, and no action is installed.
    if (!lib.get_node_def(round_node(*pos).above()).walkable) {
        self.forget("home_position");
        state_of(self).home_position.reset();
        return;
    }
    self.set_action([left = time](mob& c) mutable {
        c.set_gravity(0);
        c.halt();
        // Presses the creature up against the ceiling. It follows halt so that halting does not
        // undo it.
        c.set_vertical_velocity(1);
        c.set_forward_velocity(0);
        c.animate("cling");
        left -= c.dtime;
        return left <= 0;
    });
}

void wildmoot::action_punch(mob& self, object_ref target) {
    self.set_action([this, target, leapt = false, left = 2.0](mob& c) mutable {
        if (!lib.is_alive(target)) return true;
        auto pos = c.self.pos();
        auto tpos = target.pos();
        if (!pos || !tpos) return false;
        const vec3 dir = (*tpos - *pos).normalized();
        // One leap, on the first step that finds the mob on the ground. The punch does not depend
        // on it: a target already within width + 1 is hit in the same step.
        if (!leapt && c.touching_ground) {
            c.self.add_velocity({3 * dir.x, 2, 3 * dir.z});
            leapt = true;
        }
        left -= c.dtime;
        if (left <= 0) return true;
        if (distance(*pos, *tpos) < c.width + 1) {
            c.punch_target(target);
            tool_capabilities caps{.full_punch_interval = 1.0};
            caps.damage_groups["fleshy"] = int(c.def().damage);
            // The knockback is worked out and applied here on top of the punch. Damage is cut to a
            // whole number, so 2.5 counts as 2.
            const double k = p.actions.punch_knockback(target, c.self, 1.0, caps, dir, 2.0, int(c.def().damage));
            target.add_velocity(dir * k);
            return true;
        }
        return false;
    });
}

void wildmoot::action_punch_aoe(mob& self, object_ref target) {
    const double len = anim_length(self, "punch_aoe");
    self.set_action([this, target, len, left = len, punched = false](mob& c) mutable {
        if (!lib.is_alive(target)) return true;
        auto pos = c.self.pos();
        auto tpos = target.pos();
        if (!pos || !tpos) return false;
        c.halt();
        c.animate("punch_aoe");
        left -= c.dtime;
        // The blow lands once, in the second half of the animation: with a length of 1.2 it waits
        // until less than 0.6 is left, then hits as soon as the target is in reach. Without the
        // animation the length is 0, and the first step both tries the blow and ends the action.
        if (!punched && distance(*pos, *tpos) < c.width + 1 && left < len / 2) {
            c.punch_target(target);
            punched = true;
        }
        if (left <= 0) {
            c.animate("stand");
            return true;
        }
        return false;
    });
}

}  // namespace wh::wildmoot
