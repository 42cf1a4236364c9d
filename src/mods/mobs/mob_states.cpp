// The state machine: standing and walking, steering away from water and lava, the end of
// running away, and the four kinds of attack.
#include <cmath>

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

// This turn of about 29 degrees goes to set_yaw() together with turn_steps.
constexpr double random_turn = 0.5;  // radians
constexpr int turn_steps = 8;
constexpr int stand_turn_one_in = 4;
constexpr double stand_look_range = 3;
constexpr int walk_turn_percent = 30;
constexpr int land_range = 5;
// Counted in calls of do_states(), not in seconds of dtime.
constexpr double runaway_ticks = 5;
constexpr double path_point_reached = 0.6;
constexpr std::size_t longest_path = 50;
constexpr double close_enough = 0.2;
constexpr double extra_reach = 0.8;
constexpr double blink_interval = 0.2;
constexpr double explode_close = 1.5;
constexpr int shoot_percent = 60;
constexpr double sight_raise = 0.5;

// The draw picks a side only, so the result is half a radian left or right of the present yaw and
// never straight ahead.
double random_turn_of(mob& m) {
    return m.self.yaw() + (m.framework().api().random.range(0, 1) == 0 ? -random_turn : random_turn);
}

// Adds the x and z gaps and ignores height, so it is larger than the straight distance on a
// diagonal: gaps of 0.3 and 0.4 give 0.7, which is not under path_point_reached, though the
// straight line is 0.5.
double flat_gap(vec3 a, vec3 b) { return std::abs(a.x - b.x) + std::abs(a.z - b.z); }

}  // namespace

// Returns true only when explode_step() has removed the creature; on_step() must then stop at
// once. Outside an attack on_step() gets here about once a second, so the percent draws below are
// chances per decision, not per server step.
bool mob::do_states(double dtime) {
    if (!self.valid()) return false;
    platform& api = fw_.api();
    random_source& rnd = api.random;
    const vec3 p = *pos();
    const bool ordered_stand = order == "stand";

    // follow_flop() sets follow_stop once the creature is close to its leader. No branch matches
    // then, so it keeps the facing and the halt it was given there.
    if (state == mob_state::stand && !follow_stop) {
        if (type().randomly_turn && rnd.range(1, stand_turn_one_in) == 1) {
            double yaw = self.yaw();
            const std::vector<object_ref> near = api.objects.players_inside_radius(p, stand_look_range);
            if (!near.empty())
                yaw = yaw_to_pos(near.front().pos_or(p), 0);
            else
                yaw = random_turn_of(*this);
            set_yaw(yaw, turn_steps);
        }
        set_velocity(0);
        set_animation(anim_id::stand);
        // The draw of 1 to 100 makes walk_chance a percentage. The walk branch itself, with its
        // checks for water and lava, first runs on the next call.
        if (!ordered_stand && type().walk_chance != 0 && !facing_fence && rnd.range(1, 100) <= type().walk_chance &&
            !at_cliff) {
            set_velocity(walk_velocity());
            state = mob_state::walk;
            set_animation(anim_id::walk);
        }
    } else if (state == mob_state::walk) {
        // Only what hurts this creature is steered away from. The lava flag asks for igniter
        // nodes, so other igniters turn it away as well.
        const bool wd = water_damage() > 0, ld = lava_damage() > 0;
        if ((wd || ld) && fw_.near_water_or_igniter(round_node(p), wd, ld)) {
            double yaw = self.yaw();
            // When the node it stands in is already dangerous, no new heading is chosen: yaw keeps
            // its present value and the creature goes straight on.
            if (!fw_.is_node_dangerous(*this, standing_in)) {
                node_pos c = round_node(p);
                auto land =
                    api.map.find_nodes_in_area_under_air({c.x - land_range, c.y - 1, c.z - land_range},
                                                         {c.x + land_range, c.y + 2, c.z + land_range}, fw_.land_ids_);
                if (!land.empty()) {
                    // A random pick among the land found, not the nearest. The list is known to
                    // hold something here, so the upper bound of the draw is at least 0.
                    yaw = yaw_to_pos(land[size_t(rnd.range(0, int(land.size()) - 1))].center(), 0);
                    do_jump();
                    set_velocity(walk_velocity());
                } else {
                    yaw = random_turn_of(*this);
                }
            }
            set_yaw(yaw, turn_steps);
        } else if (type().randomly_turn && rnd.range(1, 100) <= walk_turn_percent) {
            set_yaw(random_turn_of(*this), turn_steps);
            if (!following) attempt_flight_correction(true);
        }
        if (facing_fence || at_cliff || rnd.range(1, 100) <= type().stand_chance) {
            // A flier with keep_flying skips the halt, and its velocity and animation stay as they
            // were.
            if (!(flies() && def().keep_flying)) {
                set_velocity(0);
                state = mob_state::stand;
                set_animation(anim_id::stand, true);
            }
        } else {
            set_velocity(walk_velocity());
            const anim_set& fly = type().anims[size_t(anim_id::fly)];
            // The fly animation is used only if its plain variant exists. Over a walkable node and
            // out of water the creature still shows the walk.
            if (flight_check() && fly.variants[0].present) {
                const bool on_ground = fw_.traits(standing_on).walkable && !fw_.traits(standing_in).water;
                set_animation(on_ground ? anim_id::walk : anim_id::fly);
            } else {
                set_animation(anim_id::walk);
            }
        }
    } else if (state == mob_state::runaway) {
        // do_runaway_from() starts the count at 3, so the next calls make it 4, 5 and 6: two of
        // them run and the third stands. That method runs after this one and sets 3 again while
        // something feared is in sight, which keeps the flight going.
        runaway_timer += 1;
        if (runaway_timer > runaway_ticks || at_cliff || ordered_stand) {
            runaway_timer = 0;
            set_velocity(0);
            state = mob_state::stand;
            set_animation(anim_id::stand);
        } else {
            set_velocity(run_velocity());
            set_animation(anim_id::walk);
        }
    } else if (state == mob_state::attack) {
        std::optional<vec3> tp = attack.pos();
        const double dist = tp ? distance(p, *tp) : 500;
        const bool invisible = attack.is_player() && fw_.is_invisible(*this, attack.player_name());
        // Past this test tp holds a position, and the attack steps rely on that. The 500 above
        // merely gives dist a value when there is none, since a missing position ends the attack
        // anyway.
        if (dist > view_range() || !attack.valid() || !tp || attack.hp() <= 0 || invisible) {
            state = mob_state::stand;
            set_velocity(0);
            set_animation(anim_id::stand);
            // The fuse, the timers and the path belong to the target being dropped; left in place
            // they would carry over into the next attack.
            attack = {};
            v_start = false;
            timer = 0;
            blinktimer = 0;
            path.way.clear();
            return false;
        }
        switch (attack_type()) {
            case attack_kind::explode:
                return explode_step(p, *tp, dist, dtime);
            case attack_kind::dogfight:
                melee_step(p, *tp, dist, dtime, false);
                break;
            case attack_kind::shoot:
                shoot_step(p, *tp);
                break;
            // Phase 2 bites, and the other phases bite only within reach. Beyond it the second
            // dogswitch() call advances the phase count again, so a dogshoot_count_max of 5 is
            // used up in about 2.5 seconds of shooting.
            case attack_kind::dogshoot:
                if (dogswitch(dtime) == 2)
                    melee_step(p, *tp, dist, dtime, true);
                else if (dist <= reach())
                    melee_step(p, *tp, dist, dtime, true);
                else {
                    dogswitch(dtime);
                    shoot_step(p, *tp);
                }
                break;
            case attack_kind::none:
                break;
        }
    }
    return false;
}

// Chases the target, lights or puts out the fuse, and returns true once the creature has blown up.
// After true the caller must not use the creature any more.
bool mob::explode_step(vec3 p, vec3 tp, double dist, double dtime) {
    yaw_to_pos(tp, 0);
    const double node_break = def().explosion_radius.value_or(1);
    // Without a radius of its own, the damage reaches twice as far as the broken nodes: 3 gives 6.
    const double entity_damage = def().explosion_damage_radius.value_or(node_break * 2);
    const vec3 eye = p + vec3{0, sight_raise, 0}, target_eye = tp + vec3{0, sight_raise, 0};
    // Lighting needs both reach and sight. With allow_fuse_reset, losing either one puts the fuse
    // out and the count starts over; without it, a lit fuse burns on for as long as the attack
    // lasts.
    if (!v_start && dist <= reach() && line_of_sight(eye, target_eye)) {
        v_start = true;
        timer = 0;
        blinktimer = 0;
        mob_sound(def().sounds.fuse);
    } else if (type().allow_fuse_reset && v_start && (dist > reach() || !line_of_sight(eye, target_eye))) {
        v_start = false;
        timer = 0;
        blinktimer = 0;
        blinkstatus = false;
        self.set_texture_mod(texture_mods);
    }
    if (v_start && (type().stop_to_explode || dist < explode_close))
        set_velocity(0);
    else
        set_velocity(run_velocity());
    set_animation(type().anims[size_t(anim_id::run)].variants[0].present ? anim_id::run : anim_id::walk);

    if (!v_start) return false;
    // The step counts the fuse too, so it burns at twice real time.
    timer += dtime;
    blinktimer += dtime;
    if (blinktimer > blink_interval) {
        blinktimer = 0;
        blinkstatus = !blinkstatus;
        self.set_texture_mod(blinkstatus ? texture_mods + "^[brighten" : texture_mods);
    }
    // With an explosion_timer of 3 this passes after about 1.5 seconds. A knock-back pause holds
    // the fuse, because on_step() returns before it gets here.
    if (timer <= type().explosion_timer) return false;
    const vec3 at = *pos();
    double radius = node_break;
    const node_pos c = round_node(at);
    // Water next to it or a protected node shrinks only the node radius to 1. The damage radius
    // was worked out earlier and keeps its full size.
    if (fw_.api().map.find_node_near(c, 1, fw_.water_ids_) || fw_.api().map.is_protected(c, "")) radius = 1;
    const blast_source src{.explode = def().sounds.explode, .distance = type().sound_distance};
    // The position and radius are read before this, as the creature is gone afterwards.
    fw_.remove(*this, true);
    fw_.boom(src, at, radius, entity_damage);
    return true;
}

void mob::melee_step(vec3 p, vec3 tp, double dist, double dtime, bool dogshoot) {
    // A flier beyond reach climbs or sinks toward its target's level.
    if (flies() && dist > reach()) {
        // The goal is one node above the target's floor level. A target at 12.7 gives 13, so a
        // flier at 10.4 climbs; with equal levels its vertical speed is left alone.
        const double me = std::floor(p.y), them = std::floor(tp.y) + 1;
        vec3 v = self.velocity();
        const double climb = flight_check() ? walk_velocity() : 0.01;
        if (me < them)
            v.y = climb;
        else if (me > them)
            v.y = -climb;
        self.set_velocity(v);
    }
    vec3 aim = tp;
    if (!dogshoot && path.following) {
        // A path that is too long, used up or no longer needed is dropped and the step ends; the
        // next one heads straight for the target.
        if (path.way.size() > longest_path || dist < reach() || path.way.empty()) {
            path.following = false;
            return;
        }
        aim = path.way.front();
        // The reached point leaves the list, but aim is a copy and still serves for the rest of
        // this step.
        if (flat_gap(aim, p) < path_point_reached) path.way.erase(path.way.begin());
    }
    yaw_to_pos(aim, 0);
    if (dist > reach() + reach_ext) {
        if (def().pathfinding.value_or(0) != 0) smart_mobs(p, aim, dist, dtime);
        reach_ext = 0;
        if (at_cliff || flat_gap(aim, p) < close_enough) {
            // Stopped short, the creature may bite from a little farther off. With a reach of 3
            // and a target at 3.5, this step halts at the cliff and the next one attacks, since
            // 3.5 is within 3.8.
            reach_ext = extra_reach;
            set_velocity(0);
            set_animation(anim_id::stand);
        } else {
            set_velocity(path.stuck ? walk_velocity() : run_velocity());
            set_animation(type().anims[size_t(anim_id::run)].variants[0].present ? anim_id::run : anim_id::walk);
        }
        return;
    }
    path.stuck = false;
    path.stuck_timer = 0;
    path.following = false;
    set_velocity(0);
    // on_step() adds to timer on every step of an attack, so bites are more than a second apart.
    if (timer <= 1) return;
    // A hook that returns false replaces the bite. The timer is not reset then, so the hook is
    // called again on the next step.
    if (def().custom_attack && !def().custom_attack(*this, tp)) return;
    timer = 0;
    set_animation(anim_id::punch);
    if (!self.valid() || !attack.valid()) return;
    const vec3 from = *pos() + vec3{0, sight_raise, 0}, to = tp + vec3{0, sight_raise, 0};
    // The timer is already back at 0, so a blocked bite costs the full wait.
    if (!line_of_sight(from, to)) return;
    mob_sound(def().sounds.attack);
    // A rider's mount takes the bite, and the creature goes on after the mount.
    if (object_ref parent = attack.attached_to()) attack = parent;
    tool_capabilities caps{.full_punch_interval = 1.0};
    // The cast drops the fraction: a damage of 3.7 bites for 3.
    caps.damage_groups[def().damage_group.empty() ? "fleshy" : def().damage_group] = int(damage());
    // No direction of its own: the engine's, from the biter to the bitten, knocks it away.
    attack.punch(self, 1.0, &caps);
}

void mob::shoot_step(vec3 p, vec3 tp) {
    vec3 s = p + vec3{0, sight_raise, 0};
    vec3 aim = (tp - vec3{0, sight_raise, 0}) - s;
    yaw_to_pos(tp, 0);
    set_velocity(0);
    const auto interval = def().shoot_interval;
    // Once the interval has passed, each step has a 60 in 100 chance to fire, which spreads the
    // shots a little. Without a shoot_interval the creature only stands and faces its target.
    if (!interval || timer <= *interval || fw_.api().random.range(1, 100) > shoot_percent) return;
    timer = 0;
    set_animation(anim_id::shoot);
    mob_sound(def().sounds.shoot_attack);
    const vec3 muzzle = p + vec3{0, (collisionbox.min.y + collisionbox.max.y) / 2, 0};
    if (!fw_.api().registry.entity(def().arrow)) return;
    auto added = fw_.api().objects.add_entity(muzzle, def().arrow);
    if (!added) return;
    auto* arrow = added->as<mob_arrow>();
    if (!arrow) return;
    // Runs before the speed is read, so a velocity set by the hook counts.
    if (def().arrow_override) def().arrow_override(*arrow);
    const double speed = arrow->velocity.value_or(arrow->def().velocity.value_or(1));
    arrow->switch_on = true;
    arrow->owner_id = object_identity(self);
    // With an aim of (0, -3, 4), a speed of 10 and an offset of 1, the length is 5 and the factor
    // 2, which gives (0, -4, 8).
    const double length = aim.length();
    aim.y += type().shoot_offset;
    // Scaled by the length before the offset was added; a zero aim stays still.
    vec3 v = length > 0 ? aim * (speed / length) : vec3{};
    added->set_velocity(v);
}

}  // namespace wh::mods
