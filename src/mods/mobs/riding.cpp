// Riding: seating a player on a creature, steering it from the seated player's controls, and
// setting the player down again beside it.
#include <cmath>

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

constexpr double sit_delay = 0.2;
constexpr double set_down_delay = 0.1;
// Radians a call, not scaled by dtime; slow_down is likewise taken off the speed once a call.
constexpr double turn_step = 0.05;
constexpr double slow_down = 0.02;
constexpr double lava_hurt_every = 1;

// Where a player is set down: beside the old spot, at foot or head height.
constexpr node_pos set_down_offsets[] = {{1, 0, 0}, {1, 1, 0}, {-1, 0, 0}, {-1, 1, 0},
                                         {0, 0, 1}, {0, 1, 1}, {0, 0, -1}, {0, 1, -1}};

// A seat turned exactly 90 degrees puts the creature's heading a quarter turn off its yaw. Any
// other rotation, or none set, needs no correction.
double view_correction(const rider_fields& r) { return r.player_rotation && r.player_rotation->y == 90 ? pi / 2 : 0; }

}  // namespace

// Undoes all that attach did to the player, and does nothing for one who sits on nothing. It
// leaves the position alone, so it also suits players who are leaving or dying.
void mobs::unseat(player_ref player) {
    if (!player.valid()) return;
    object_ref seat = player.attached_to();
    if (!seat.valid()) return;
    // The driver is cleared only when it is this player, so someone else's place on the same
    // creature is kept.
    if (mob* m = as_mob(seat); m && m->rider.driver == player) m->rider.driver = {};
    player.set_detach();
    if (player_model_) {
        player_model_->player_attached()[player.name()] = false;
        player_model_->player_set_animation(player, "stand", 30);
    }
    player.set_eye_offset({}, {});
    object_properties props = player.properties();
    props.visual_size = {1, 1, 1};
    player.set_properties(props);
}

void mobs::attach(mob& m, player_ref player) {
    if (!player.valid() || !m.self.valid()) return;
    rider_fields& r = m.rider;
    // The optional seat values are filled in first, because they are dereferenced below without a
    // check.
    if (!r.player_rotation) r.player_rotation = vec3{};
    if (!r.driver_attach_at) r.driver_attach_at = vec3{};
    if (!r.driver_eye_offset) r.driver_eye_offset = vec3{};
    if (!r.driver_scale) r.driver_scale = scale2{};
    const double correction = view_correction(r);
    // Unseat first: unseating clears the driver of whatever the player sat on, this creature too.
    unseat(player);
    r.driver = player;
    // Must follow unseat, which sets this same flag to false.
    if (player_model_) player_model_->player_attached()[player.name()] = true;
    player.set_attach(m.self, "", *r.driver_attach_at, *r.player_rotation);
    player.set_eye_offset(*r.driver_eye_offset, {});
    object_properties props = player.properties();
    // The scale has only two values, so x serves for depth as well: {0.5, 0.8} gives {0.5, 0.8,
    // 0.5}.
    props.visual_size = {r.driver_scale->x, r.driver_scale->y, r.driver_scale->x};
    player.set_properties(props);
    // Only while that player still sits on this creature: he may have got off, or onto another.
    p_.clock.after(sit_delay, [this, player, seat = m.self] {
        if (player.valid() && player_model_ && player.attached_to() == seat)
            player_model_->player_set_animation(player, "sit", 30);
    });
    player.set_look_horizontal(m.self.yaw() - correction);
}

// Frees the seat at once but moves the player only after the delay, judging the surroundings from
// where he is by then. If he has no position any more, nothing is moved.
void mobs::detach(player_ref player) {
    unseat(player);
    p_.clock.after(set_down_delay, [this, player] {
        auto at = player.pos();
        if (!at) return;
        // The spot keeps where in its node the player stood; only the node it falls in is judged.
        vec3 spot = *at;
        // The first free offset wins. If none is free, the player stays at his own spot, raised by
        // the half node added below.
        for (const node_pos& off : set_down_offsets) {
            const vec3 beside = *at + off.center();
            const node n = p_.map.get_node(round_node(beside));
            // Skipped before traits is asked, since an id past its table reads as neither walkable
            // nor liquid and would pass for free space.
            if (n.id == content_ignore || n.id == content_unknown) continue;
            const node_traits& t = traits(n.id);
            if (t.walkable || t.liquid) continue;
            spot = beside;
            break;
        }
        player.set_pos(spot + vec3{0, 0.5, 0});
    });
}

void mobs::register_riding_callbacks() {
    p_.players.on_leaveplayer([this](player_ref player, bool) { unseat(player); });
    p_.players.on_dieplayer([this](player_ref player, const death_reason&) { unseat(player); });
    p_.clock.on_shutdown([this] {
        for (const player_ref& pl : p_.players.connected()) unseat(pl);
    });
}

// One step of a ridden creature on land, in liquid or in the air: controls change the signed speed
// r.v, drag and limits trim it, and the node below decides the vertical part. Without a driver the
// controls are skipped and the creature coasts to a stop.
void mobs::drive(mob& m, std::string_view moving_anim, std::string_view standing_anim, bool can_fly, double dtime) {
    rider_fields& r = m.rider;
    if (!m.self.valid()) return;
    const double yaw = m.self.yaw();
    vec3 vel = m.self.velocity();
    const double correction = view_correction(r);
    const double flat = std::sqrt(vel.x * vel.x + vel.z * vel.z);
    // Only the sign is carried over from the last step; the size comes from the real velocity, so
    // a mount held up by a wall loses its speed. With r.v at -2 and a flat speed of 1.5, it
    // becomes -1.5.
    r.v = r.v > 0 ? flat : (r.v < 0 ? -flat : 0);
    double extra_up = 0;

    if (r.driver.valid()) {
        const player_controls ctrl = r.driver.controls();
        if (ctrl.up) {
            r.v += r.accel * dtime;
        } else if (ctrl.down) {
            // A mount that cannot reverse stays as it is; going on would play the moving animation
            // on the spot.
            if (r.max_speed_reverse == 0 && r.v == 0) return;
            r.v -= r.accel * dtime;
        }
        double heading = r.alt_turn ? yaw : r.driver.look_horizontal();
        if (r.alt_turn) {
            if (ctrl.left)
                heading = yaw + turn_step;
            else if (ctrl.right)
                heading = yaw - turn_step;
        }
        m.self.set_yaw(heading - m.rotate());
        // Held keys change the climb by 1 a call, up to accel either way. Once released, it fades
        // by dtime and stops at 0 without crossing it.
        if (can_fly) {
            if (ctrl.jump)
                vel.y = std::min(vel.y + 1, r.accel);
            else if (vel.y > 0)
                vel.y = std::max(vel.y - dtime, 0.0);
            if (ctrl.sneak)
                vel.y = std::max(vel.y - 1, -r.accel);
            else if (vel.y < 0)
                vel.y = std::min(vel.y + dtime, 0.0);
        } else if (ctrl.jump && vel.y == 0) {
            // Jumping needs a vertical speed of exactly 0, so a mount already rising or falling
            // cannot jump again.
            vel.y += m.jump_height();
            extra_up += 1;
        }
    }

    if (r.v == 0 && vel.x == 0 && vel.y == 0 && vel.z == 0) {
        if (!standing_anim.empty()) m.set_animation(standing_anim);
        return;
    }
    if (!moving_anim.empty()) m.set_animation(moving_anim);

    const double before = r.v;
    r.v -= slow_down * (r.v > 0 ? 1 : (r.v < 0 ? -1 : 0));
    // Drag that reaches or crosses zero means a full stop: 0.01 less 0.02 is -0.01, which would
    // otherwise send the mount creeping backwards.
    if (before != 0 && (r.v == 0 || (r.v > 0) != (before > 0))) {
        m.self.set_velocity({});
        r.v = 0;
        return;
    }
    // std::clamp needs its lower bound not above the upper one, which holds while neither limit is
    // negative. Limits of 2 and 6 keep r.v within -2 to 6.
    r.v = std::clamp(r.v, -r.max_speed_reverse, r.max_speed_forward);

    auto p = m.pos();
    if (!p) return;
    double accel_y = m.fall_speed();
    enum class ground { air, lava, liquid, walkable, other };
    auto classify = [&](double dy) {
        node n = p_.map.get_node(round_node({p->x, p->y + dy, p->z}));
        // Unloaded and unknown nodes count as the fallback node.
        if (n.id == content_ignore || n.id == content_unknown) n.id = fallback_id_;
        if (n.id == content_air) return ground::air;
        const node_traits& t = traits(n.id);
        // Lava is tested before liquid, so a node with both traits counts as lava.
        if (t.lava) return ground::lava;
        if (t.liquid) return ground::liquid;
        if (t.walkable) return ground::walkable;
        return ground::other;
    };
    double speed = r.v;
    const ground below = classify(-0.5);
    if (below == ground::air) {
        if (can_fly) accel_y = 0;
    } else if (below == ground::lava || below == ground::liquid) {
        if (below == ground::lava && m.lava_damage() != 0) {
            // Time over lava adds up across steps, and each time it passes one second the creature
            // punches itself. The damage is cut to a whole number, so 4.7 hurts for 4.
            r.lava_counter += dtime;
            if (r.lava_counter > lava_hurt_every) {
                p_.effects.sound_play({.name = "default_punch"}, {.object = m.self, .max_hear_distance = 5}, true);
                tool_capabilities caps{.full_punch_interval = 1.0};
                caps.damage_groups["fleshy"] = int(m.lava_damage());
                m.self.punch(m.self, 1.0, &caps, vec3{});
                r.lava_counter = 0;
            }
        }
        if (r.terrain_type == 2 || r.terrain_type == 3) {
            accel_y = 0;
            // Liquid half a node up as well means the mount is under the surface: it is pushed
            // upward, harder while still sinking, and its rise is capped at 5.
            if (classify(0.5) == ground::liquid) {
                if (vel.y >= 5) vel.y = 5;
                accel_y = vel.y < 0 ? 20 : 5;
            } else if (std::abs(vel.y) < 1) {
                // Nearly level at the surface, it is set to the middle height, for example y 8.3
                // to 8.5, and stops bobbing.
                m.self.set_pos({p->x, std::floor(p->y) + 0.5, p->z});
                vel.y = 0;
            }
        } else {
            // Other terrain types wade at a quarter speed. The next step reads its speed back from
            // the velocity, so 4 becomes 1 now and builds up again from 1.
            speed = r.v / 4;
        }
    }
    const double along = yaw - correction;
    // Yaw 0 points along +z, and a negative speed moves the mount backwards along the same line.
    m.self.set_velocity({-std::sin(along) * speed, vel.y, std::cos(along) * speed});
    m.self.set_acceleration({0, accel_y + extra_up, 0});
    r.v2 = speed;
}

// Steers by the driver's look alone: the velocity is set afresh on each call, with no
// acceleration, drag or terrain. With neither up nor down held, the creature sinks at 2.
void mobs::fly(mob& m, double speed, bool shoots, std::string_view arrow, std::string_view moving_anim,
               std::string_view standing_anim) {
    rider_fields& r = m.rider;
    if (!r.driver.valid() || !m.self.valid()) return;
    const player_controls ctrl = r.driver.controls();
    const vec3 before = m.self.velocity();
    const vec3 look = r.driver.look_dir();
    vec3 v{0, -2, 0};
    if (ctrl.up) {
        v = look * speed + vec3{0, 2, 0};
    } else if (ctrl.down) {
        // Only the horizontal part is turned round, so looking up climbs in reverse too. A level
        // look of {0.6, 0, 0.8} at speed 10 gives {6, 2, 8} forward and {-6, 2, -8} back.
        v = look * speed + vec3{0, 2, 0};
        v.x = -v.x;
        v.z = -v.z;
    }
    m.self.set_velocity(v);
    const double horizontal = r.driver.look_horizontal();
    // The added angles come to about 6.2824, nearly a full turn, so the creature faces where the
    // driver looks, less its model's own rotation.
    m.self.set_yaw(horizontal + 1.57 + pi + pi / 2 - m.rotate());
    if (ctrl.dig && ctrl.sneak && shoots) {
        auto p = m.pos();
        if (p) {
            // The shot starts 2.5 nodes out along the look and 1.5 up, ahead of the creature's own
            // position.
            const vec3 at{p->x + look.x * 2.5, p->y + 1.5 + look.y, p->z + look.z * 2.5};
            if (auto added = p_.objects.add_entity(at, arrow)) {
                if (auto* a = added->as<mob_arrow>()) {
                    a->switch_on = true;
                    // The shot belongs to the creature, not to the player riding it.
                    a->owner_id = object_identity(m.self);
                    added->set_yaw(horizontal + pi / 2);
                    added->set_velocity(look * 6);
                } else {
                    // An entity of another type than mob_arrow is taken out again rather than left
                    // standing there.
                    added->remove();
                }
            }
        }
    }
    // Judged by the velocity read before this call changed it, so the first call from rest still
    // shows the standing animation.
    if (before.x == 0 && before.y == 0 && before.z == 0)
        m.set_animation(standing_anim);
    else
        m.set_animation(moving_anim);
}

}  // namespace wh::mods
