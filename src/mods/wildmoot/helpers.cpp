// The animals' small shared services: head and body pitch, seating a rider, particle bursts,
// idle sounds, display names, old entity names, dropped food and a ray.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

// Gives the animals' behaviours shared helpers that work on one creature or position at a time.
// Head movement runs in two stages: head_tracking picks a direction, from a watched player or
// straight ahead, and move_head limits, eases and sends it to the bone, keeping the last turn in
// the creature's animal_state for the next step. Riding is recorded twice, in that state and in
// mounts_ by player name, and the mounting and unseating methods update both. The remaining
// helpers keep no state of their own and act through the platform's services.
constexpr double pi = std::numbers::pi;
constexpr double deg = pi / 180;
constexpr double head_limit = 45 * deg;
constexpr double watch_speed = 2;  // an animal moving faster looks ahead
constexpr double watch_range = 6;  // players this near may be watched
constexpr double watch_interval = 6;
constexpr double sound_interval = 8;

// The signed shortest turn from a to b, in radians. From 3 to -3 it gives about 0.28, not -6.
double angle_diff(double a, double b) { return std::atan2(std::sin(b - a), std::cos(b - a)); }
// Blends sines and cosines rather than the angles, so the path crosses the half turn the short
// way: midway between 170 and -170 degrees lies 180, not 0.
double interp_rad(double a, double b, double w) {
    return std::atan2((1 - w) * std::sin(a) + w * std::sin(b), (1 - w) * std::cos(a) + w * std::cos(b));
}
// The angle between, as angle_diff gives it, found without trigonometry: every animal eases
// its head at every step.
double ease_weight(double dtime, double rate, double a, double b) {
    // Capping the weight at the remaining angle slows the turn near its goal. At a step of 0.05 s
    // and rate 3 the weight is 0.15, but with 0.1 rad left it is 0.1.
    return std::min(dtime * rate, std::abs(std::remainder(b - a, 2 * pi)));
}
// Yaw 0 faces +z and a quarter turn faces -x.
vec3 heading(double yaw) { return {-std::sin(yaw), 0, std::cos(yaw)}; }

// An old name that stands for a creature of today's.
class renamed_creature final : public entity {
public:
    explicit renamed_creature(platform& p, std::string new_mob) : p_(p), new_mob_(std::move(new_mob)) {}
    void on_activate(std::string_view, double) override {
        // The replacement is added before this entity removes itself; with no position it just
        // disappears.
        if (auto pos = self.pos()) p_.objects.add_entity(*pos, new_mob_);
        self.remove();
    }

private:
    platform& p_;
    std::string new_mob_;
};

}  // namespace

void wildmoot::head_tracking(mob& self) {
    const animal_keys& k = keys_of(self);
    auto pos = self.self.pos();
    if (!k.head || !pos) return;
    animal_state& st = state_of(self);
    const double yaw = self.self.yaw();
    // The head's pivot, found from the animal's position by going forward along its yaw and then
    // up. The direction to a player is measured from here.
    const vec3 head_point = *pos + heading(yaw) * k.head->pivot_h + vec3{0, k.head->pivot_v, 0};
    if (self.self.velocity().length() > watch_speed) {
        st.head_tracking = {};
        move_head(self, yaw, 0);
        return;
    }
    // A chosen player is kept, with no check of distance here, until the animal exceeds the watch
    // speed or the reference no longer gives a position.
    if (auto watched = st.head_tracking.valid() ? st.head_tracking.pos() : std::nullopt) {
        const vec3 dir = (*watched + vec3{0, 1.4, 0} - head_point).normalized();
        // The inverse of heading: a direction of (-sin y, cos y) in x and z gives back y.
        const double tyaw = -std::atan2(dir.x, dir.z);
        // The body follows when the player is more than 18 degrees off and the animal is standing;
        // otherwise the head turns alone.
        if (std::abs(angle_diff(yaw, tyaw)) > pi / 10 && self._anim == "stand") self.turn_to(tyaw, 1);
        move_head(self, tyaw, dir.y);
        return;
    }
    // A passed timer leads to a search one time in four. The player picked here is looked at from
    // the next step on, as this step still ends by looking ahead.
    if (self.timer(watch_interval) && p.random.range(1, 4) == 1) {
        auto near = lib.get_nearby_players(self, watch_range);
        st.head_tracking =
            near.empty() ? object_ref{} : object_ref(near[std::size_t(p.random.range(0, int(near.size()) - 1))]);
    }
    move_head(self, yaw, 0);
}

void wildmoot::move_head(mob& self, double tyaw, double pitch) {
    const animal_keys& k = keys_of(self);
    if (!k.head) return;
    animal_state& st = state_of(self);
    const vec3 bone_rot = st.head_turn;
    const double yaw = self.self.yaw();
    // The head takes half of the angle between body and target: 60 degrees off turns it by 30.
    // More than 90 degrees off would exceed the limit, and the head then faces forward. Equal
    // yaws, the usual case when looking ahead, skip the trigonometry.
    double head_yaw = tyaw == yaw ? 0 : angle_diff(tyaw, yaw) / 2;
    if (std::abs(head_yaw) > head_limit) head_yaw = 0;
    const vec3 d{-std::sin(head_yaw), pitch, std::cos(head_yaw)};
    // The yaw limit above keeps d.z at cos 45 degrees or more, so this cannot divide by zero.
    double head_pitch = std::sqrt(d.x * d.x + d.y * d.y) / d.z;
    if (std::abs(head_pitch) > head_limit) head_pitch = 0;
    // Until the creature has stepped once its step length is not known: no easing.
    if (self.active_time > 0) {
        // The stored turn is in degrees, with pitch in x and yaw in z, while the easing works in
        // radians.
        const double cur_yaw = bone_rot.z * deg, cur_pitch = bone_rot.x * deg;
        head_yaw = interp_rad(cur_yaw, head_yaw, ease_weight(self.dtime, 3, cur_yaw, tyaw));
        const double target = head_pitch + k.head->pitch_correction * deg;
        head_pitch = interp_rad(cur_pitch, target, ease_weight(self.dtime, 3, cur_pitch, target));
    }
    const double pc = k.head->pitch_correction;
    const vec3 turn{std::clamp(head_pitch / deg, pc - 45, pc + 45), 0, std::clamp(head_yaw / deg, -45.0, 45.0)};
    // Spares sending a bone position that has not changed. The flag makes sure the first one is
    // sent even when it equals the initial value.
    if (turn == st.head_turn && st.head_turn_set) return;
    self.self.set_bone_position(k.head->bone, k.head->offset, turn);
    st.head_turn = turn;
    st.head_turn_set = true;
}

void wildmoot::rotate_to_pitch(mob& self) {
    vec3 rot = self.self.rotation();
    if (self._anim == "fly") {
        const vec3 v = self.self.velocity();
        const double target = v.normalized().y;
        const double w = ease_weight(self.dtime, 5, rot.x, target);
        // The limit of 0.75 rad is about 43 degrees. The target is the vertical share of the
        // velocity, so level flight aims at 0.
        rot.x = std::clamp(interp_rad(rot.x, target, w), -0.75, 0.75);
        self.self.set_rotation(rot);
    } else if (rot.x != 0) {
        // Levelled at once on leaving the fly animation, and written only when there is a pitch to
        // clear.
        rot.x = 0;
        self.self.set_rotation(rot);
    }
}

// Also the way off: a player already attached to this animal, or a call without params, is
// detached. Dead players are ignored.
void wildmoot::mount(mob& self, player_ref player, std::optional<mount_params> params) {
    if (!lib.is_alive(player)) return;
    animal_state& st = state_of(self);
    if (player.attached_to() == self.self || !params) return detach_rider(self, player);
    // A ridden animal seats nobody else.
    if (st.rider.valid() && st.rider != player && st.rider.attached_to() == self.self) return;
    st.rider = player;
    mounts_[player.name()] = self.self;
    st.rider_size = player.properties().visual_size;
    player.set_attach(self.self, "Torso", params->pos, params->rot);
    player.set_eye_offset({0, 25, 0}, {0, 15, 15});
    self.clear_utility();
    // No rider animation service exists in this game: the rider plays no sitting animation.
}

void wildmoot::detach_rider(mob& self, player_ref player) {
    player.set_detach();
    object_properties props = player.properties();
    props.visual_size = {1, 1, 1};
    player.set_properties(props);
    player.set_eye_offset({}, {});
    animal_state& st = state_of(self);
    // Detaching somebody who is not the rider must not clear the real rider's seat.
    if (st.rider == player) st.rider = {};
    mounts_.erase(player.name());
}

// Also for a rider who is dead: every end of a ride unseats.
void wildmoot::unseat_rider(mob& self) {
    // The rider is rebuilt from the stored reference. One attached to something else by now is not
    // detached from it, but this animal forgets them all the same.
    animal_state& st = state_of(self);
    if (!st.rider.valid()) return;
    player_ref rider(st.rider, &p.players);
    if (rider.attached_to() == self.self || !rider.attached_to().valid()) detach_rider(self, rider);
    mounts_.erase(rider.name());
    st.rider = {};
}

void wildmoot::particle_spawner(vec3 pos, std::string_view texture, particle_kind kind, std::optional<vec3> min_pos,
                                std::optional<vec3> max_pos) {
    // The given bounds count for this kind alone, each with its own default of 2 around pos. The
    // other kind ignores them and throws its particles up from a flat square 0.6 above pos, to
    // fall and collide.
    if (kind == particle_kind::float_up) {
        p.effects.add_particlespawner({.amount = 16,
                                       .time = 0.25,
                                       .minpos = min_pos.value_or(pos - vec3{2, 2, 2}),
                                       .maxpos = max_pos.value_or(pos + vec3{2, 2, 2}),
                                       .minvel = {0, 0.2, 0},
                                       .maxvel = {0, 0.25, 0},
                                       .minexptime = 0.75,
                                       .maxexptime = 1,
                                       .minsize = 4,
                                       .maxsize = 4,
                                       .texture = std::string(texture),
                                       .glow = 1});
        return;
    }
    const double r = 7.0 / 16;
    p.effects.add_particlespawner({.amount = 6,
                                   .time = 0.25,
                                   .minpos = {pos.x - r, pos.y + 0.6, pos.z - r},
                                   .maxpos = {pos.x + r, pos.y + 0.6, pos.z + r},
                                   .minvel = {-1, 2, -1},
                                   .maxvel = {1, 5, 1},
                                   .minacc = {0, -9.81, 0},
                                   .maxacc = {0, -9.81, 0},
                                   .minsize = 2,
                                   .maxsize = 4,
                                   .collisiondetection = true,
                                   .texture = std::string(texture)});
}

void wildmoot::random_sound(mob& self) {
    if (self.timer(sound_interval) && p.random.range(1, 4) == 1) self.play_sound("random");
}

std::optional<std::string> wildmoot::correct_name(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string s(*text);
    if (auto colon = s.find(':'); colon != std::string::npos) {
        // Keeps the part between the first colon and a second one, if there is one.
        s = s.substr(colon + 1);
        s = s.substr(0, s.find(':'));
    }
    bool word_start = true;
    for (char& c : s) {
        // Tested before the character is changed. An underscore ends a word and becomes a space,
        // so "wildmoot:tropical_fish" gives "Tropical Fish". The cast is needed because isalnum is
        // undefined for negative char values.
        const bool alnum = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (word_start && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        word_start = !alnum;
        if (c == '_') c = ' ';
    }
    return s;
}

void wildmoot::alias_mob(std::string_view old_mob, std::string_view new_mob) {
    p.registry.register_entity(
        std::string(":") + std::string(old_mob),
        {.initial_properties = {.physical = false, .is_visible = false, .static_save = false},
         .make = [this, to = std::string(new_mob)] { return std::make_unique<renamed_creature>(p, to); }});
}

std::optional<wildmoot::dropped_food> wildmoot::get_dropped_food(mob& self, std::string_view item) {
    auto pos = self.self.pos();
    if (!pos) return std::nullopt;
    for (const object_ref& o : p.objects.kinds_inside_radius(*pos, self.def().tracking_range, dropped_items_)) {
        auto stack = o.item();
        auto at = o.pos();
        if (!stack || stack->empty() || !at) continue;
        const std::string text = stack->to_string();
        // A given name matches anywhere in the stack's text, so it also fits longer names that
        // contain it. The first fitting item is returned, which need not be the nearest.
        if ((!item.empty() && text.find(item) != std::string::npos) || self.follow_item(*stack))
            return dropped_food{o, *at};
    }
    return std::nullopt;
}

void wildmoot::random_drop_item(mob& self, std::string_view item, int chance) {
    auto pos = self.self.pos();
    // The chance is one in `chance`, so 1 drops every time.
    if (!pos || p.random.range(1, chance) != 1) return;
    auto stack = item_stack::parse(item);
    if (!stack) return;
    if (auto o = p.objects.add_item(*pos, *stack))
        o->set_velocity({double(p.random.range(-2, 2)), 1.5, double(p.random.range(-2, 2))});
}

std::optional<vec3> wildmoot::find_collision(mob& self, vec3 dir) {
    auto pos = self.self.pos();
    if (!pos) return std::nullopt;
    // The ray's length is 16 times that of dir, so a unit vector looks 16 nodes ahead. The result
    // is the centre of the node hit, not the point of contact.
    for (const pointed_thing& hit : p.map.raycast(*pos, *pos + dir * 16, false, false))
        if (hit.is_node()) return hit.under.center();
    return std::nullopt;
}

vec3 wildmoot::get_average_pos(const std::vector<vec3>& positions) {
    vec3 sum;
    for (const vec3& v : positions) sum = sum + v;
    // An empty list returns the starting sum, which avoids dividing by zero.
    return positions.empty() ? sum : sum * (1.0 / double(positions.size()));
}

}  // namespace wh::wildmoot
