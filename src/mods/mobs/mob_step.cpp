// The creature step: the framework's scheduler. Nodes are sampled four times a second; falling,
// turning and the knock-back pause run every step; decisions once a second, or every step
// while the creature attacks.
#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

constexpr double sampling_interval = 0.25;  // seconds
constexpr double decision_interval = 1.0;
constexpr double timer_wrap = 100;
constexpr int random_sound_one_in = 100;
constexpr double immortal_lifetimer = 20000;
constexpr double expiry_grace = 20;  // seconds more with a player near
constexpr double expiry_player_range = 15;

}  // namespace

void mob::on_step(double dtime, const move_result*) {
    if (state == mob_state::die) return;
    // Where it is and how it moves, read once: the step reads them again only after it changed them.
    std::optional<object_motion> now = self.motion();
    if (!now) return;
    const std::optional<vec3> p = now->pos;

    node_timer += dtime;
    if (node_timer > sampling_interval) {
        node_timer = 0;
        double foot = collisionbox.min.y;
        if (child) foot *= 0.5;
        auto sample = [&](double dy) {
            content_id id = fw_.api().map.get_node(round_node({p->x, p->y + foot + dy, p->z})).id;
            return id == content_unknown ? content_air : id;  // unknown reads as air; unloaded stays ignore
        };
        standing_in = sample(sampling_interval);
        standing_on = sample(-sampling_interval);
        const node_traits& in = fw_.traits(standing_in);
        const bool jumps_out = in.walkable && in.normal;
        if (jumps_out) self.set_velocity({0, jump_height(), 0});
        at_cliff = cliff_ahead(*p);
        if (at_cliff) set_velocity(0);
        if (mob_expire(*p, sampling_interval)) return;
        // Only a jump out or a stop at the cliff changed how it moves.
        if (jumps_out || at_cliff) {
            now = self.motion();
            if (!now) return;
        }
    }

    if (falling(*now)) return;
    if (delay > 0) advance_turn();
    if (pause_timer > 0) {
        pause_timer -= dtime;
        return;
    }
    if (def().lays_eggs) fw_.lay_eggs(*this, *def().lays_eggs, dtime);
    if (def().do_custom) {
        if (!def().do_custom(*this, dtime)) return;
        if (!self.valid()) return;  // the hook may have removed it
    }

    timer += dtime;
    if (state != mob_state::attack) {
        if (timer < decision_interval) return;
        timer = 0;
    }
    if (timer > timer_wrap) timer = 1;
    if (fw_.api().random.range(1, random_sound_one_in) == 1) mob_sound(def().sounds.random);

    env_damage_timer += dtime;
    if (state != mob_state::attack || env_damage_timer > 1) {
        env_damage_timer = 0;
        if (do_env_damage()) return;
        replace(*p);
    }
    if (!self.valid()) return;
    general_attack();
    breed();
    follow_flop();
    if (!self.valid()) return;
    if (do_states(dtime)) return;
    if (!self.valid()) return;
    do_jump();
    do_runaway_from();
    do_stay_near();
}

double& mob::step_clock() {
    if (!clock_taken_) {
        clock_taken_ = true;
        auto it = fields.find(def().step_clock);
        clock_ = it == fields.end() ? 0 : it->second.as_number();
        if (it != fields.end()) fields.erase(it);
    }
    return clock_;
}

bool mob::mob_expire(vec3 p, double elapsed) {
    if (kind() == mob_kind::npc || tamed || state == mob_state::attack || fw_.settings().remove_far ||
        lifetimer >= immortal_lifetimer)
        return false;
    lifetimer -= elapsed;
    if (lifetimer > 0) return false;
    for (const player_ref& pl : fw_.api().players.connected()) {
        if (distance(pl.pos_or(p), p) <= expiry_player_range) {
            lifetimer = expiry_grace;
            return false;
        }
    }
    fw_.effect(p, 15, "tnt_smoke.png", 2, 4, 2, 0);
    fw_.remove(*this, true);
    return true;
}

void mob::on_blast(double damage) {
    if (def().on_blast) {
        def().on_blast(*this, damage);
        return;
    }
    hurt_by_blast(damage);
}

void mob::hurt_by_blast(double damage) {
    tool_capabilities caps{.full_punch_interval = 1.0};
    caps.damage_groups["fleshy"] = int(damage);
    self.punch(self, 1.0, &caps, vec3{});
}

}  // namespace wh::mods
