// Health: every change is judged once; a death drops the creature's items and ends in its hook,
// its die animation or a puff of smoke. Also the harm the nodes around it do.
#include <charconv>
#include <cmath>

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

constexpr int max_looting = 3;
constexpr double throw_up = 6;
constexpr double default_die_speed = 15;
constexpr double die_spin = 5;  // radians a second

// Accepts a text only when all of it is a number: "3" gives 3, while "3x" and an empty text give
// nothing. The end check is needed because from_chars is content with a numeric beginning.
std::optional<double> number_of(std::string_view text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

}  // namespace

// Settles a change of health by comparing it with old_health, which holds the value last judged.
// True means the creature is dying or dead, and callers must then stop working on it. The state
// test comes first so that a creature already playing its death neither drops items nor runs its
// hook again.
bool mob::check_for_death(const death_cause& cause) {
    if (state == mob_state::die) return true;
    if (health == old_health && health > 0) return false;
    const bool fell = health < old_health;
    if (health > 0) {
        if (fell) mob_sound(def().sounds.damage);
        health = std::min(health, hp_max());
        old_health = health;
        // Rounded up, so that 0.3 health still reaches the engine as 1 and a living creature never
        // stands at 0 there.
        self.set_hp(std::max(1, int(std::ceil(health))));
        update_tag();
        return false;
    }
    old_health = health;
    // Must be stored before item_drop, which reads it to find the killer's looting level and to
    // decide whether the drops are cooked.
    cause_of_death = cause;
    item_drop();
    mob_sound(def().sounds.death);

    const std::optional<vec3> p = pos();
    // The hook takes precedence over the die animation and runs before the removal, so it still
    // receives the creature itself.
    if (p && def().on_die) {
        def().on_die(*this, *p);
        fw_.remove(*this, true);
        return true;
    }
    const anim_choice& die = type().anims[size_t(anim_id::die)].variants[0];
    if (die.present) {
        auto it = def().animation.ranges.find("die");
        const double speed = it->second.speed.value_or(default_die_speed);
        // Frames 0 to 30 at the default speed of 15 last 2 seconds. The speed falls back to
        // default_die_speed here, not to speed_normal. A range that runs backwards counts as no
        // time at all.
        const double length = std::max(0.0, (die.frames.to - die.frames.from) / speed);
        attack = {};
        following = {};
        v_start = false;
        timer = 0;
        blinktimer = 0;
        own.passive = true;
        // From here on check_for_death answers true at its first line, while the object remains in
        // the world until the animation has run out.
        state = mob_state::die;
        object_properties props = self.properties();
        // The dying body can't be pointed at or bumped into, and it is not saved, so an
        // interrupted death does not leave it behind in the stored world.
        props.pointable = false;
        props.collide_with_objects = false;
        props.static_save = false;
        if (def().animation.die_rotate) props.automatic_rotate = die_spin;
        self.set_properties(props);
        set_velocity(0);
        set_animation(anim_id::die);
        mobs* fw = &fw_;
        // The framework pointer and the reference are captured rather than this, since something
        // else may remove the creature before the animation ends.
        fw_.api().clock.after(length, [fw, ref = self] {
            if (mob* m = as_mob(ref)) fw->remove(*m, true);
        });
        return true;
    }
    if (p) {
        fw_.remove(*this, true);
        fw_.effect(*p, 20, "tnt_smoke.png");
    }
    return true;
}

// Rolls each row of the drop list on its own and throws the results up from the creature's
// position. Children drop nothing, nor does any creature while drop_items is off.
void mob::item_drop() {
    const mobs_settings& s = fw_.settings();
    if (!s.drop_items || child) return;
    auto p = pos();
    if (!p) return;
    // drops_at is asked only when the creature has no list of its own, and its answer is kept as
    // that list.
    if (!own.drops && def().drops_at) own.drops = def().drops_at(*p);
    const std::vector<drop_row> list = drops();
    if (list.empty()) return;
    platform& api = fw_.api();

    const bool player_kill = cause_of_death && cause_of_death->puncher.is_player();
    int looting = 0;
    if (player_kill) {
        player_ref killer(cause_of_death->puncher, &api.players);
        const item_stack held = killer.wielded_item();
        // The number stored on the wielded item itself wins; the item definition's field is read
        // only when that text is no number. Fractions are cut off and the result is held to 0
        // through 3, so 2.7 counts as 2 and 7 as 3.
        if (auto n = number_of(held.meta.get_string("looting_level"))) {
            looting = int(*n);
        } else if (const item_def* d = api.registry.find(held.name)) {
            if (auto it = d->fields.find("looting_level"); it != d->fields.end()) looting = it->second.as_int(0);
        }
        looting = std::clamp(looting, 0, max_looting);
    }
    const bool hot = cause_of_death && cause_of_death->hot.has_value();
    random_source& rnd = api.random;
    for (const drop_row& d : list) {
        // The chance is cut to a whole number and raised to at least 1: 3 means one time in three,
        // while 0.5 means a certain drop.
        if (rnd.range(1, std::max(1, int(d.chance))) != 1) continue;
        int count = rnd.range(d.min.value_or(0), d.max.value_or(1));
        std::string item = d.name;
        if (hot) {
            // Only the name of the cooked item is taken over; the count stays the one rolled. An
            // item without a cooking recipe drops raw.
            craft_result cooked = api.registry.craft(craft_method::cooking, 1, {item_stack(item, 1)});
            if (!cooked.output.empty()) item = cooked.output.name;
        }
        // A rare drop (min exactly 0) needs a player's kill.
        if (!player_kill && d.min && *d.min == 0) continue;
        // Looting is added after the roll, so a row that rolled 0 still gives 2 items at level 2,
        // and nothing at level 0.
        count += looting;
        if (count <= 0 || !api.registry.find(item)) continue;
        if (auto o = api.objects.add_item(*p, item_stack(item, count))) {
            o->set_velocity({rnd.range(-10, 10) / 9.0, throw_up, rnd.range(-10, 10) / 9.0});
        }
    }
    // An empty list is not the same as an absent one: it keeps drops_at from being asked again for
    // this creature.
    own.drops = std::vector<drop_row>{};
}

// True tells the caller to end the step, either because the creature died or because it stands in
// content_ignore, where it is only halted and takes no harm.
bool mob::do_env_damage() {
    update_tag();
    auto p = pos();
    if (!p) return false;
    platform& api = fw_.api();
    time_of_day = api.clock.time_of_day();
    if (standing_in == content_ignore) {
        self.set_velocity({});
        return true;
    }
    random_source& rnd = api.random;
    const double lo = collisionbox.min.y, hi = collisionbox.max.y;
    const vec3 fx = *p + vec3{0, lo + (hi - lo) * rnd.uniform(), 0};
    const node_traits& in = fw_.traits(standing_in);
    const death_cause here{.type = death_cause::kind::environment, .pos = *p, .node = standing_in};

    // At most one branch of this chain applies in a call. A creature with no water damage falls
    // through to the later tests, whereas air, light and suffocation below are judged separately
    // and can add to the harm.
    if (water_damage() != 0 && in.water) {
        health -= water_damage();
        fw_.effect(fx, 5, "bubble.png", {}, {}, 1);
        if (check_for_death(here)) return true;
    } else if (lava_damage() != 0 && in.lava) {
        health -= lava_damage();
        fw_.effect(fx, 15, "fire_basic_flame.png", 1, 5, 1, 0.2, 15, true);
        death_cause hot = here;
        // Has to be set before check_for_death, because the items are dropped, and cooked if hot,
        // inside that call.
        hot.hot = 1;
        if (check_for_death(hot)) return true;
    } else if (fire_damage() != 0 && in.fire) {
        health -= fire_damage();
        fw_.effect(fx, 15, "fire_basic_flame.png", 1, 5, 1, 0.2, 15, true);
        death_cause hot = here;
        hot.hot = 1;
        if (check_for_death(hot)) return true;
    } else if (in.damage_per_second != 0 && !in.lava && !in.fire) {
        health -= in.damage_per_second;
        fw_.effect(fx, 5, "tnt_smoke.png");
        if (check_for_death(here)) return true;
    }

    if (air_damage() != 0 && standing_in == content_air) {
        health -= air_damage();
        fw_.effect(fx, 3, "bubble.png", 1, 1, 1, 0.2);
        if (check_for_death(here)) return true;
    }

    if (light_damage() != 0) {
        // An unknown light level counts as 0. Both ends of the range do harm: with 14 and 15,
        // exactly those two levels hurt.
        const int light = api.map.light(round_node(*p)).value_or(0);
        if (light >= type().light_damage_min && light <= type().light_damage_max) {
            health -= light_damage();
            fw_.effect(fx, 5, "tnt_smoke.png");
            if (check_for_death({.type = death_cause::kind::light})) return true;
        }
    }

    const double suffocation = type().suffocation;
    if (suffocation != 0 && in.suffocates) {
        health -= suffocation;
        if (check_for_death({.type = death_cause::kind::suffocation, .pos = *p, .node = standing_in})) return true;
    }
    // Settles health that was changed elsewhere since the last check, healing included; without
    // such a change it returns false at once.
    return check_for_death({.type = death_cause::kind::unknown});
}

bool mobs::is_node_dangerous(const mob& m, content_id node) const {
    // The node first: the creature's own damage values are read only for water, lava or fire.
    const node_traits& t = traits(node);
    // The creature's values are compared with > 0 although do_env_damage acts on anything but 0: a
    // negative value heals there and so is no danger.
    return (t.water && m.water_damage() > 0) || (t.lava && m.lava_damage() > 0) || (t.fire && m.fire_damage() > 0) ||
           t.damage_per_second > 0;
}

bool mob::is_at_cliff() {
    auto p = pos();
    return p && cliff_ahead(*p);
}

// Casts a ray straight down from half a node beyond the box, at foot height, for fear_height
// nodes. With max.x 0.4 it starts 0.9 ahead; with a fear height of 4, ground 3 below stops it and
// there is no cliff, unless that ground is dangerous. A ridden creature leaves the judgement to
// its driver.
bool mob::cliff_ahead(vec3 p) {
    if (rider.driver.valid() || fear_height() == 0) return false;
    const auto [sin_yaw, cos_yaw] = facing_of(self.yaw());
    const double reach_out = collisionbox.max.x + 0.5;
    const vec3 from{p.x - sin_yaw * reach_out, p.y + collisionbox.min.y, p.z + cos_yaw * reach_out};
    const line_of_sight_result r = fw_.api().map.line_of_sight(from, from - vec3{0, fear_height(), 0});
    if (r.clear || !r.blocker) return true;
    return fw_.is_node_dangerous(*this, fw_.node_id_ok(*r.blocker, content_air));
}

bool mob::do_jump() {
    if (!can_jump() || jump_height() == 0 || flies() || child || order == "stand") return false;
    facing_fence = false;
    vec3 v = self.velocity();
    // Moving sideways and vertically at once is taken as being in the air already, so no second
    // jump starts there.
    if (state != mob_state::stand && std::sqrt(v.x * v.x + v.z * v.z) > 0.5 && v.y != 0) return false;
    auto p = pos();
    if (!p) return false;
    if (standing_on != content_ignore && standing_on != content_unknown && !fw_.traits(standing_on).walkable)
        return false;
    const double yaw = self.yaw();
    const auto [sin_yaw, cos_yaw] = facing_of(yaw);
    const double reach_out = collisionbox.max.x + 0.5;
    const double fx = p->x - sin_yaw * reach_out, fz = p->z + cos_yaw * reach_out;
    const double bottom = p->y + collisionbox.min.y;
    const content_id front = fw_.node_id_ok(round_node({fx, bottom + 0.5, fz}));
    // The two probes lie 0.5 and 1.5 above the feet. A solid upper one means an obstacle two nodes
    // high, which is not jumped unless the creature can leap.
    const content_id head = fw_.node_id_ok(round_node({fx, bottom + 1.5, fz}));
    bool blocked = fw_.traits(head).walkable;
    if (fw_.traits(front).fence_like) facing_fence = true;
    if (def().can_leap) {
        blocked = false;
        facing_fence = false;
    }
    if ((type().walk_chance == 0 || fw_.traits(front).walkable) && !blocked && !facing_fence && front != fw_.snow_id_) {
        v.y = jump_height();
        self.set_velocity(v);
        set_animation(anim_id::jump);
        // The horizontal speed is copied at take-off: a creature moving at 1 along x gets an
        // acceleration of 2 along x after 0.3 seconds.
        fw_.api().clock.after(0.3, [ref = self, v] { ref.set_acceleration({2 * v.x, 0, 2 * v.z}); });
        if (get_velocity() > 0) mob_sound(def().sounds.jump);
        jump_count = 0;
        return true;
    }
    if (!following.valid() && (blocked || facing_fence)) {
        // The third blocked attempt since the last jump or turn makes it turn away by 1.35 to 3.35
        // radians, spread over 12 steps. One that is following someone keeps its heading.
        if (++jump_count >= 3) {
            set_yaw(yaw + 1.35 + fw_.api().random.range(0, 2), 12);
            jump_count = 0;
        }
    }
    return false;
}

bool mob::follow_holding(player_ref player) const {
    if (!player.valid() || fw_.is_invisible(*this, player.name())) return false;
    const item_stack held = player.wielded_item();
    if (held.empty()) return false;
    return type().ids.follow.contains(fw_.api().registry.id(held.name));
}

}  // namespace wh::mods
