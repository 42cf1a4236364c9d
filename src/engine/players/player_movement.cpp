// How players move by their controls, and what the world does to their health and breath.
#include <algorithm>
#include <cmath>

#include "engine/players/player_world.h"
#include "platform/item.h"

namespace wh::engine {

namespace {

// Speeds in nodes a second, accelerations in nodes a second squared.
constexpr double walk_speed = 4.0;
constexpr double sneak_speed = 1.3;
constexpr double fly_speed = 8.0;
constexpr double fast_fly_speed = 20.0;
constexpr double climb_speed = 3.0;
constexpr double swim_speed = 2.0;
constexpr double sink_speed = 1.0;
// Under normal gravity this lifts the feet about 2.15 nodes (6.5² / (2 × 9.81)), and the player
// comes back down at 6.5, below the speed that hurts.
constexpr double jump_speed = 6.5;
constexpr double gravity = 9.81;
constexpr double ground_accel = 40.0;
constexpr double air_accel = 8.0;
constexpr double liquid_accel = 10.0;
// Landing faster than this hurts, one point of health for each node a second beyond it:
// about a four-node fall is free.
constexpr double safe_landing_speed = 9.0;
constexpr double node_damage_interval_s = 1.0;
constexpr double breath_interval_s = 0.5;
// Steps of 0.05 s do not add up to 0.5 exactly in doubles; the timers allow for that.
constexpr double timer_slack_s = 1e-9;
// A punch pushes the player away: this much at least, and more for harder hits.
constexpr double knockback_base = 2.0, knockback_per_damage = 1.0, knockback_max = 10.0, knockback_lift = 2.0;
// Where the node that hurts is sampled, above the feet.
constexpr double node_damage_height = 0.1;
// A player counts as in a liquid by the node at this height, so liquid that reaches only the feet
// does not make them swim.
constexpr double body_sample_height = 0.5;

// Moves v towards the target by at most step and stops on it, so a large step never overshoots and
// makes the speed swing back and forth.
double approach(double v, double target, double step) {
    if (v < target) return std::min(v + step, target);
    return std::max(v - step, target);
}

}  // namespace

void player_world::step(double dtime) {
    for (size_t i = 0; i < players_.size(); ++i) {
        // Landing damage inside move() runs handlers, and one of them may make a player leave,
        // which frees the state p refers to. That is why the damage call below looks the player up
        // by index again and checks the bound.
        player_state& p = *players_[i];
        if (!objects_.valid(p.object)) continue;
        if (!p.dead && !objects_.attachment_of(p.object)) move(p, dtime);
        if (i < players_.size() && !players_[i]->dead) take_environment_damage(*players_[i], dtime);
    }
}

bool player_world::has_support(vec3 pos, const aabb& box) const {
    // Looks just under the feet. Nodes are centred on whole coordinates, so standing on node 0
    // puts the feet at 0.5; 0.45 + 0.5 rounds down to 0, the node stood on. One supporting node
    // anywhere under the box is enough.
    double y = pos.y + box.min.y - 0.05;
    int ny = int(std::floor(y + 0.5));
    for (int x = int(std::floor(pos.x + box.min.x + 0.5)); x <= int(std::floor(pos.x + box.max.x + 0.5)); ++x)
        for (int z = int(std::floor(pos.z + box.min.z + 0.5)); z <= int(std::floor(pos.z + box.max.z + 0.5)); ++z) {
            node n = map_.get_node({x, ny, z});
            if (objects_.boxes().shape_of(n.id) != node_boxes::shape::none) return true;
        }
    return false;
}

// Turns the controls into a velocity and an acceleration, lets the object world carry out the move
// with its collisions, then corrects the result for sneaking and for landing. What the player
// stands or swims in is read once, before the move, and holds for the whole step.
void player_world::move(player_state& p, double dtime) {
    object_id id = p.object;
    vec3 pos = objects_.pos(id).value_or(vec3{});
    object_properties props = objects_.properties(id);
    const player_controls& c = p.controls;
    const physics_override& phys = p.physics;

    const item_def& body = items_.def(map_.get_node(round_node(pos + vec3{0, body_sample_height, 0})).id);
    const item_def& feet = items_.def(map_.get_node(round_node(pos + vec3{0, node_damage_height, 0})).id);
    bool in_liquid = body.liquidtype != liquid_kind::none;
    bool climbing = (body.climbable || feet.climbable) && !p.can_fly;

    // Yaw 0 faces +z with +x to the right. Opposite keys cancel, and normalizing keeps a diagonal
    // walk from being faster than a straight one.
    vec3 forward{-std::sin(p.yaw), 0, std::cos(p.yaw)};
    vec3 right{std::cos(p.yaw), 0, std::sin(p.yaw)};
    vec3 wish = forward * (double(c.up) - double(c.down)) + right * (double(c.right) - double(c.left));
    wish = wish.normalized();

    vec3 v = objects_.velocity(id);
    vec3 accel{};
    if (p.can_fly) {
        double speed = (c.aux1 && has_privilege(p.name, "fast") ? fast_fly_speed : fly_speed) * phys.speed;
        v = wish * speed;
        v.y = (double(c.jump) - double(c.sneak)) * speed;
    } else {
        double speed = (c.sneak ? sneak_speed : walk_speed) * phys.speed;
        // The most each horizontal axis may change in this step. With steps of 0.05 s that is 2
        // nodes a second on the ground, so walking speed is reached from rest in two steps, but
        // only 0.4 in the air, so a jump largely keeps its course.
        double a = (p.on_ground ? ground_accel : in_liquid ? liquid_accel : air_accel) * dtime;
        if (in_liquid) speed /= 1.0 + body.liquid_viscosity * 0.25;
        v.x = approach(v.x, wish.x * speed, a);
        v.z = approach(v.z, wish.z * speed, a);
        if (climbing) {
            // Climbing comes before swimming where both apply. With no key held the player slides
            // down; sneaking holds them in place.
            v.y = c.jump ? climb_speed : c.sneak ? 0.0 : -climb_speed;
        } else if (in_liquid) {
            double target = c.jump ? swim_speed : c.sneak ? -swim_speed : -sink_speed;
            v.y = approach(v.y, target, liquid_accel * dtime);
        } else {
            accel.y = -gravity * phys.gravity;
            if (c.jump && p.on_ground) v.y = jump_speed * phys.jump;
        }
    }
    objects_.set_velocity(id, v);
    // Written in every mode, so that the gravity of an earlier step does not go on pulling a
    // player who now flies, climbs or swims.
    objects_.set_acceleration(id, accel);

    bool was_on_ground = p.on_ground;
    move_result r = objects_.move_object(id, dtime);
    vec3 now = objects_.pos(id).value_or(pos);

    // Sneaking on the ground never walks off an edge: each horizontal part of the move that
    // leaves the body without support is taken back.
    bool guard = c.sneak && phys.sneak && was_on_ground && !p.can_fly && !in_liquid && !climbing;
    if (guard && !has_support(now, props.collisionbox)) {
        // The part of the move along x is kept if it alone leaves support, else the part along z,
        // else neither. The height reached is kept in all three cases.
        vec3 try_x{now.x, now.y, pos.z}, try_z{pos.x, now.y, now.z};
        vec3 back = has_support(try_x, props.collisionbox)   ? try_x
                    : has_support(try_z, props.collisionbox) ? try_z
                                                             : vec3{pos.x, now.y, pos.z};
        objects_.set_pos(id, back, false);
        vec3 vv = objects_.velocity(id);
        // Speed along an axis that was taken back is dropped, or it would carry over into the next
        // step and push at the edge again.
        if (back.x == pos.x) vv.x = 0;
        if (back.z == pos.z) vv.z = 0;
        objects_.set_velocity(id, vv);
        // The next step then counts as begun on the ground, so the guard stays in force.
        r.touching_ground = true;
    }
    p.on_ground = r.touching_ground;
    if (!p.can_fly && !in_liquid && !climbing) land(p, r);
}

// A hard landing hurts; a node's fall_damage_add_percent group makes it more or less.
void player_world::land(player_state& p, const move_result& r) {
    for (const move_result::collision& c : r.collisions) {
        // Axis 1 is the vertical one. Walls, and ceilings hit on the way up, do no harm here.
        if (c.axis != 1 || c.old_velocity.y >= 0) continue;
        double impact = -c.old_velocity.y;
        if (impact <= safe_landing_speed) continue;
        // Landing at 14 leaves 5 points. A group value of -50 halves that to 2.5, and the cut to a
        // whole number below makes it 2. Values under -100 count as -100, so a landing never
        // heals.
        double damage = impact - safe_landing_speed;
        if (c.type == move_result::collision::kind::node) {
            const item_def& def = items_.def(map_.get_node(c.node).id);
            damage *= std::max(0, 100 + def.group("fall_damage_add_percent")) / 100.0;
        }
        int hp_loss = int(damage);
        if (hp_loss > 0) change_player_hp(p.object, objects_.hp(p.object) - hp_loss, "fall");
        // Only the first landing above the safe speed counts, so a body coming down on several
        // nodes at once is hurt once.
        return;
    }
}

void player_world::take_environment_damage(player_state& p, double dtime) {
    object_id id = p.object;
    vec3 pos = objects_.pos(id).value_or(vec3{});
    object_properties props = objects_.properties(id);

    p.node_damage_timer += dtime;
    if (p.node_damage_timer + timer_slack_s >= node_damage_interval_s) {
        // The interval is subtracted rather than the timer cleared, so time beyond it counts
        // towards the next one. A single call pays out at most one interval, however long dtime
        // is.
        p.node_damage_timer -= node_damage_interval_s;
        const item_def& at_feet = items_.def(map_.get_node(round_node(pos + vec3{0, node_damage_height, 0})).id);
        if (at_feet.damage_per_second != 0)
            change_player_hp(id, objects_.hp(id) - at_feet.damage_per_second, "node_damage", at_feet.name);
        // The handlers may have removed the player, so the object is checked first; p may be read
        // only while it is still there.
        if (!objects_.valid(id) || p.dead) return;
    }

    p.breath_timer += dtime;
    if (p.breath_timer + timer_slack_s < breath_interval_s) return;
    p.breath_timer -= breath_interval_s;
    const item_def& at_head = items_.def(map_.get_node(round_node(pos + vec3{0, props.eye_height, 0})).id);
    // One breath goes every half second. A player with 10 runs out after 5 seconds and loses
    // health from the next tick on; out of such a node breath returns at the same rate.
    if (at_head.drowning > 0) {
        if (p.breath > 0)
            --p.breath;
        else
            change_player_hp(id, objects_.hp(id) - at_head.drowning, "drown", at_head.name);
    } else if (p.breath < props.breath_max) {
        ++p.breath;
    }
}

void player_world::change_player_hp(object_id id, int new_hp, std::string_view reason) {
    change_player_hp(id, new_hp, reason, {});
}

// The common path for falls, harmful nodes and drowning. It limits the request, lets the handlers
// alter it, stores the outcome and calls die() when health reaches zero. A dead player's health
// does not change here; respawn() brings them back.
void player_world::change_player_hp(object_id id, int new_hp, std::string_view reason, std::string_view node) {
    player_state* p = of(id);
    if (!p || p->dead) return;
    int max = std::max(1, objects_.properties(id).hp_max);
    int old = objects_.hp(id);
    // Limited before the difference is taken, so handlers are told what can really happen: with 3
    // health left, a request for -2 is a change of -3, not -5.
    int change = std::clamp(new_hp, 0, max) - old;
    if (change == 0) return;
    // Without damage, or for an `immortal` player, only a deliberate change of health counts:
    // falls, nodes, drowning and punches take nothing.
    if (change < 0 && reason != "set_hp" && (!config_.get_bool("enable_damage", true) || immortal(id))) return;
    player_ref ref = handle(*p);
    // Handlers form a chain: each receives the change the one before returned, and the last answer
    // counts.
    for (auto& f : on_hpchange_) change = f(ref, change, reason);
    // A handler may have made the player leave or die, so the pointer from before the chain is not
    // used again.
    p = of(id);
    if (!p || p->dead) return;
    int hp = std::clamp(old + change, 0, max);
    // Stored before die() runs, so its handlers already see zero health.
    objects_.store_player_hp(id, hp);
    if (hp == 0 && old > 0) die(*p, reason, node);
}

bool player_world::immortal(object_id id) const {
    for (const armor_group& g : objects_.armor_groups(id))
        if (g.name == "immortal" && g.rating > 0) return true;
    return false;
}

void player_world::die(player_state& p, std::string_view reason, std::string_view node) {
    // Set before the handlers run, so one that changes health again is turned away by
    // change_player_hp() and cannot start a second death.
    p.dead = true;
    objects_.set_velocity(p.object, {});
    objects_.set_acceleration(p.object, {});
    player_ref ref = handle(p);
    // Copies: a handler may change the definitions or the reason's source.
    const std::string type(reason), node_name(node);
    const death_reason why{.type = type, .node = node_name};
    for (auto& f : on_die_) f(ref, why);
}

void player_world::respawn(object_id id) {
    player_state* p = of(id);
    if (!p) return;
    object_properties props = objects_.properties(id);
    p->dead = false;
    p->breath = props.breath_max;
    p->on_ground = false;
    // Stored directly, so the health change handlers do not run for a respawn.
    objects_.store_player_hp(id, props.hp_max);
    objects_.set_velocity(id, {});
    objects_.set_detach(id);
    player_ref ref = handle(*p);
    bool placed = false;
    // The call stands before the `||` so that every handler runs even after one has placed the
    // player; the other way round the rest would be skipped.
    for (auto& f : on_respawn_) placed = f(ref) || placed;
    if (!placed) objects_.set_pos(id, spawn_point(), false);
}

double knockback_strength(int damage) {
    // A hit of 3 pushes at 5 nodes a second, and from 8 upwards the push stays at 10. A hit that
    // does no damage still pushes at 2.
    return std::min(knockback_max, knockback_base + knockback_per_damage * std::max(0, damage));
}

void player_world::player_punched(object_id id, object_ref puncher, const punch& hit) {
    if (!objects_.valid(id) || objects_.attachment_of(id)) return;
    vec3 dir = hit.dir;
    dir.y = 0;
    dir = dir.normalized();
    const double strength = knockback_strength(hit.damage);
    vec3 v = objects_.velocity(id) + dir * strength;
    // Raised to the lift rather than added to it, so quick punches in a row do not send the player
    // ever higher.
    v.y = std::max(v.y, knockback_lift);
    objects_.set_velocity(id, v);
    // The next step then slows the push at the air rate, not the five times stronger ground rate
    // that would stop it almost at once.
    if (player_state* p = of(id)) p->on_ground = false;
}

}  // namespace wh::engine
