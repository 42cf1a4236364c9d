// Falling, floating and fall damage; and the creature's answer to a punch: protection, damage
// through its armour, immunities and healing items, tool wear, blood, knock-back, running
// away and fighting back with its kin.
#include <cmath>

#include "mods/mobs/arrow_def.h"
#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

constexpr double float_speed = 0.6;
constexpr double float_pull = -1.2;
constexpr double safe_drop = 5;
constexpr double default_interval = 1.4;
constexpr double zero_gap = 0.2;  // a punch reported with no time since the last
constexpr double knock_lift = 2;
constexpr double knock_pause = 0.25;
constexpr double punch_hearing = 8;
constexpr double heavy_hit = 10;

}  // namespace

// Returns true only when the fall has killed the creature, so a caller has to stop working with it
// then. Otherwise it sets the vertical pull for this step.
bool mob::falling(const object_motion& now) {
    // The step has just read the position, so the object is there.
    if (disable_falling || flies()) return false;
    double accel = fall_speed();
    const node_traits& in = fw_.traits(standing_in);
    vec3 accel_now = now.acceleration;
    if (in.liquid && floats() == 1) {
        // The divisor runs from 1 at viscosity 0 to 8 at viscosity 7 or more, so the pull weakens
        // from -1.2 to -0.15 in thick liquids.
        const double visc = std::min(in.viscosity, 7) + 1;
        self.set_velocity({now.velocity.x, float_speed, now.velocity.z});
        accel = float_pull / visc;
    } else if (now.velocity.y == 0 && fall_damage() == 1) {
        // old_y is refreshed only in this branch, at zero vertical speed, so during a fall it
        // keeps the last resting height. Resting at 20 and landing at 12 gives a drop of 8, and
        // floor(8 - 5) costs 3 health.
        const double d = old_y.value_or(0) - now.pos.y;
        if (d > safe_drop) {
            health -= std::floor(d - safe_drop);
            fw_.effect(now.pos, 5, "tnt_smoke.png", 1, 2, 2);
            if (check_for_death({.type = death_cause::kind::fall})) return true;
            accel_now = self.acceleration();  // as the hurt creature's hooks left it
        }
        old_y = now.pos.y;
    }
    // Nearly always what it was: left alone, a creature standing still stays at rest for the
    // engine's physics too.
    const vec3 a{0, accel, 0};
    if (accel_now != a) self.set_acceleration(a);
    return false;
}

// Every exit returns true, whether or not the punch had an effect. The order matters: refusals
// come first, then damage and healing, then wear, and the reactions come last, for a creature that
// survived.
bool mob::on_punch(object_ref hitter, const punch& pu) {
    if (health <= 0 || state == mob_state::die) return true;
    const tool_capabilities* caps = pu.caps;
    std::optional<vec3> dir = pu.dir;
    // The type's own hook can end the punch by returning false. It runs before the check for
    // missing capabilities, so it is handed an empty set when there are none.
    if (def().do_punch && !def().do_punch(*this, hitter, pu.time_from_last, caps ? *caps : tool_capabilities{}, dir))
        return true;
    platform& api = fw_.api();
    if (!caps) {
        api.log.warning("[mobs] Mod profiling enabled, damage not enabled");
        return true;
    }
    const bool by_player = hitter.is_player();
    const std::string hitter_name = by_player ? hitter.player_name() : std::string();
    player_ref hitter_player(hitter, &api.players);
    // Read once, before damage and hooks can remove the object. It may be empty, so the uses below
    // test it or supply a fallback.
    const auto here = pos();

    // Any nonzero protection turns away players other than the owner where the area is protected
    // from them. Level 2 also ignores punches from something that has no entity and from arrows
    // flagged is_arrow.
    if (protection != 0) {
        if (by_player) {
            if (hitter_name != owner && here && api.map.is_protected(round_node(*here), hitter_name)) {
                api.chat.send_player(hitter_name, fw_.S_("Mob has been protected!"));
                return true;
            }
        } else if (protection == 2) {
            entity* e = hitter.entity();
            auto* arrow = dynamic_cast<mob_arrow*>(e);
            if (!e || (arrow && arrow->is_arrow)) return true;
        }
    }

    double tflp = pu.time_from_last == 0 ? zero_gap : pu.time_from_last;
    const double interval = caps->full_punch_interval > 0 ? caps->full_punch_interval : default_interval;
    const double strength = std::clamp(tflp / interval, 0.0, 1.0);
    double damage = 0;
    const std::vector<armor_group> armour = self.armor_groups();
    // A punch after 0.7 s with a 1.4 s interval has strength 0.5, so a group value of 8 against a
    // rating of 50 adds 8 * 0.5 * 50 / 100 = 2. A group the armour does not list adds nothing.
    for (const auto& [group, value] : caps->damage_groups) {
        int rating = 0;
        for (const armor_group& a : armour)
            if (a.name == group) rating = a.rating;
        damage += value * strength * rating / 100.0;
    }

    item_stack held = by_player ? hitter_player.wielded_item() : item_stack{};
    // An entry for the held item ends the search and so beats "all" wherever either stands in the
    // list. An entry without a damage value means full immunity.
    for (const immunity& im : def().immune_to) {
        if (im.item == held.name) {
            damage = im.damage.value_or(0);
            break;
        }
        if (im.item == "all") damage = im.damage.value_or(0);
    }

    // Negative damage heals: -2.5 is floored to -3 and gives 3 health. It returns before wear,
    // blood, knock-back and anger. Values between -1 and 1 leave health alone but still reach the
    // wear and the reactions.
    if (damage <= -1) {
        health -= std::floor(damage);
        return true;
    }

    // Full punches wear 120, the hand's 1.4 s interval 167 (the division first, in doubles).
    if (by_player && !held.empty()) {
        const item_def* d = api.registry.find(held.name);
        if (d && d->type == item_type::tool) {
            const int wear = fw_.is_creative(hitter_name) ? 0 : int(std::floor(interval / 75 * 9000));
            held.wear += wear;
            if (held.wear > max_wear) held.clear();
            // held is a local copy, so the new wear, or the emptied stack of a worn-out tool,
            // takes effect only once it is written back.
            hitter_player.set_wielded_item(held);
        }
    }

    if (damage >= 1) {
        std::string sound = "mobs_punch";
        if (const item_def* d = api.registry.find(held.name); d && !d->sound_punch_use.empty())
            sound = d->sound_punch_use.name;
        api.effects.sound_play({.name = sound}, {.object = self, .max_hear_distance = punch_hearing}, true);
        const int amount = type().blood_amount;
        if (!fw_.settings().disable_blood && amount > 0 && here) {
            const auto& tex = type().blood_texture;
            const std::string& blood =
                tex.size() == 1 ? tex.front() : tex[size_t(api.random.range(0, int(tex.size()) - 1))];
            const double mid = (collisionbox.max.y - collisionbox.min.y) / 2;
            fw_.effect(*here + vec3{0, mid, 0}, damage > heavy_hit ? amount * 2 : amount, blood, 1, 2, 1.75, {}, 0,
                       true);
        }
        health -= std::floor(damage);
        death_cause cause{.type = death_cause::kind::punch, .puncher = hitter};
        if (auto fire = caps->damage_groups.find("fire"); fire != caps->damage_groups.end()) cause.hot = fire->second;
        // Health is lowered before this call. A creature that dies here must not be pushed, run
        // away or call its kin.
        if (check_for_death(cause)) return true;
    }

    // Compares the unclamped time, so only a punch that waited out the full interval pushes. The
    // object is tested again before its velocity is used.
    if (type().knock_back && tflp >= interval) {
        if (!self.valid()) return true;
        const vec3 v = self.velocity();
        // A "knockback" group on the tool replaces the damage as the strength of the push. Without
        // a direction the sideways push is zero and only the lift remains, which flying or already
        // rising creatures do not get.
        double push = damage;
        if (auto kb = caps->damage_groups.find("knockback"); kb != caps->damage_groups.end()) push = kb->second;
        const double up = (v.y > 0 || flies()) ? 0 : knock_lift;
        const vec3 d = dir.value_or(vec3{});
        self.set_velocity({d.x * push, up, d.z * push});
        pause_timer = knock_pause;
    }

    if (runaway() && order != "stand") {
        if (auto hp = hitter.pos()) yaw_to_pos(*hp, 3);
        state = mob_state::runaway;
        runaway_timer = 0;
        following = {};
    }

    const bool invisible = by_player && fw_.is_invisible(*this, hitter_name);
    // Comes after the runaway block on purpose to be noted: a creature that is also not passive
    // has its runaway state overwritten here when it turns on the hitter.
    if (!passive() && state != mob_state::flop && !child && type().attack_players && hitter_name != owner &&
        !invisible && hitter != self) {
        state = mob_state::none;
        do_attack(hitter);
        const vec3 around = hitter.pos_or(here.value_or(vec3{}));
        // The search is centred on the hitter, not on this creature, but uses this creature's view
        // range.
        for (const object_ref& o : api.objects.objects_inside_radius(around, view_range())) {
            mob* kin = as_mob(o);
            if (!kin || kin == this || !kin->alive()) continue;
            // Kin join in if their type attacks in groups, they are not already attacking and the
            // hitter does not own them. They must share this creature's name or be its named
            // helper.
            if (kin->type().group_attack && kin->state != mob_state::attack && kin->owner != hitter_name &&
                (kin->name() == name() || kin->name() == def().group_helper))
                kin->do_attack(hitter);
            // Loyal creatures owned by the hitter take the other side and attack the punched
            // creature.
            if (kin->owner == hitter_name && kin->def().owner_loyal) kin->do_attack(self);
        }
    }
    return true;
}

}  // namespace wh::mods
