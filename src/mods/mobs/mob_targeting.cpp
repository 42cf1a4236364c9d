// Choosing targets, running from what a creature fears, following a leader, and flopping
// out of its medium.
#include <algorithm>
#include <limits>

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

constexpr int war_cry_below = 90;   // percent draw: 89 in 100 cry out
constexpr double eye_raise = 1;     // creatures look from and to one node above the origin
constexpr double runaway_turn = 3;  // radians added, and the steps of the turn
constexpr double runaway_start = 3;
constexpr double flop_speed = 5;

bool in_list(const std::vector<std::uint16_t>& l, std::uint16_t v) {
    return std::find(l.begin(), l.end(), v) != l.end();
}

}  // namespace

void mob::do_attack(object_ref target) {
    if (state == mob_state::attack) return;
    attack = target;
    state = mob_state::attack;
    if (fw_.api().random.range(1, 100) < war_cry_below) mob_sound(def().sounds.war_cry);
}

void mob::general_attack() {
    if (passive() || state == mob_state::runaway || state == mob_state::attack || day_docile()) return;
    // While every player counts as peaceful, the test refuses every candidate alike.
    if (fw_.settings().peaceful_player) return;
    auto p = pos();
    if (!p) return;
    const mobs_settings& s = fw_.settings();
    const mob_type& t = type();
    // Most creatures can choose only a few kinds, and none of those may be loaded at all: then
    // there is nothing to look for (and nothing drawn, since no target is chosen).
    const bool players_possible = s.enable_damage && t.attack_players && kind() == mob_kind::monster &&
                                  !(def().specific_attack && !t.specific_player);
    // One that attacks a few types alone waits until one of them is loaded.
    if (!players_possible && def().specific_attack && !fw_.any_loaded_of(t.specific_types)) return;
    if (!players_possible && !(t.attack_animals && fw_.any_loaded(mob_kind::animal)) &&
        !(t.attack_monsters && fw_.any_loaded(mob_kind::monster)) && !(t.attack_npcs && fw_.any_loaded(mob_kind::npc)))
        return;
    const double range = view_range();
    const vec3 eye = *p + vec3{0, eye_raise, 0};
    // The candidates nearest first (in the order found among equals): the first in sight is
    // the target, so a wide view looks past no more than it must.
    std::vector<std::pair<double, object_ref>>& candidates = fw_.attack_candidates_;
    candidates.clear();
    for (const object_ref& o : fw_.api().objects.objects_inside_radius(*p, range)) {
        if (o == self) continue;
        if (o.is_player()) {
            if (!s.enable_damage || !t.attack_players || kind() != mob_kind::monster) continue;
            const std::string pname = o.player_name();
            if (fw_.is_invisible(*this, pname)) continue;
            if (def().specific_attack && !t.specific_player) continue;
            if (fw_.api().players.has_privilege(pname, "peaceful_player")) continue;
        } else if (const mob* other = as_mob(o)) {
            if (other->type().index == type().index || !other->alive()) continue;
            const mob_kind k = other->kind();
            if (k == mob_kind::animal && !t.attack_animals) continue;
            if (k == mob_kind::monster && !t.attack_monsters) continue;
            if (k == mob_kind::npc && !t.attack_npcs) continue;
            if (def().specific_attack && !in_list(t.specific_types, other->type().index)) continue;
        } else {
            continue;
        }
        const double d = distance(*p, o.pos_or(*p));
        if (d == 0 || d >= range + 1) continue;
        candidates.emplace_back(d, o);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    object_ref chosen;
    for (const auto& [d, o] : candidates)
        if (line_of_sight(eye, o.pos_or(*p) + vec3{0, eye_raise, 0})) {
            chosen = o;
            break;
        }
    if (chosen && fw_.api().random.range(1, 100) > t.attack_chance) do_attack(chosen);
}

void mob::do_runaway_from() {
    const mob_type& t = type();
    if (def().runaway_from.empty()) return;
    auto p = pos();
    if (!p) return;
    const double range = view_range();
    const vec3 eye = *p + vec3{0, eye_raise, 0};
    object_ref chosen;
    double nearest = std::numeric_limits<double>::max();
    // While none of the creature types it fears is loaded and it fears no other entity, only
    // players can frighten it.
    const bool players_only = t.runaway_other.empty() && !fw_.any_loaded_of(t.runaway_types);
    if (players_only && !t.runaway_from_player) return;
    object_host& objects = fw_.api().objects;
    // Otherwise the objects room picks out the players and the types it fears; each is then
    // judged as it would be among all the objects near.
    for (const object_ref& o : players_only ? objects.players_inside_radius(*p, range)
                                            : objects.kinds_inside_radius(*p, range, t.runaway_kinds)) {
        if (o == self) continue;
        if (o.is_player()) {
            if (!t.runaway_from_player) continue;
            const std::string pname = o.player_name();
            if (fw_.is_invisible(*this, pname) || pname == owner) continue;
        } else if (t.runaway_types.empty() && t.runaway_other.empty()) {
            continue;  // it fears players alone
        } else if (const mob* other = as_mob(o)) {
            if (!in_list(t.runaway_types, other->type().index) || other->name() == name()) continue;
        } else {
            if (t.runaway_other.empty()) continue;
            const std::string ename = o.entity_name();
            if (ename == name() ||
                std::find(t.runaway_other.begin(), t.runaway_other.end(), ename) == t.runaway_other.end())
                continue;
        }
        const vec3 q = o.pos_or(*p);
        const double d = distance(*p, q);
        if (d >= range + 1 || d >= nearest) continue;
        if (!line_of_sight(eye, q + vec3{0, eye_raise, 0})) continue;
        nearest = d;
        chosen = o;
    }
    if (!chosen) return;
    yaw_to_pos(chosen.pos_or(*p), runaway_turn);
    state = mob_state::runaway;
    runaway_timer = runaway_start;
    following = {};
}

void mob::follow_flop() {
    auto p = pos();
    if (!p) return;
    platform& api = fw_.api();
    const bool follows_owner = kind() == mob_kind::npc && order == "follow";
    if ((!def().follow.empty() || order == "follow") && !following.valid() && state != mob_state::attack &&
        state != mob_state::runaway) {
        // The first player to join of those nearer than its view range, seen.
        const double range = view_range();
        for (const object_ref& pl : api.objects.players_inside_radius(*p, range)) {
            if (distance(pl.pos_or(*p), *p) >= range || fw_.is_invisible(*this, pl.player_name())) continue;
            following = pl;
            break;
        }
    }
    if (follows_owner && state != mob_state::attack && !owner.empty()) {
        if (following.valid() && following.player_name() != owner) following = {};
    } else if (following.is_player()) {
        player_ref leader(following, &api.players);
        if (!follow_holding(leader) || horny) following = {};
    }

    if (following.valid()) {
        if (auto fp = following.pos()) {
            const double d = distance(*p, *fp);
            if (d > view_range()) {
                following = {};
            } else {
                yaw_to_pos(*fp, 0);
                if (d >= reach() && order != "stand") {
                    set_velocity(walk_velocity());
                    follow_stop = false;
                    if (type().walk_chance != 0) set_animation(anim_id::walk);
                } else {
                    set_velocity(0);
                    set_animation(anim_id::stand);
                    follow_stop = true;
                }
                return;
            }
        }
    }
    // A creature with no leader stands close to nobody; without this it would never walk again.
    if (!following.valid()) {
        following = {};
        if (follow_stop) follow_stop = false;
    }

    if (flies()) {
        if (!attempt_flight_correction()) {
            state = mob_state::flop;
            if (def().on_flop && def().on_flop(*this)) return;
            self.set_velocity({0, -flop_speed, 0});
            set_animation(anim_id::stand);
        } else if (state == mob_state::flop) {
            state = mob_state::stand;
        }
    }
}

int mob::dogswitch(double dtime) {
    auto sw = dogshoot_switch();
    if (!sw) return 0;
    dogshoot_count += dtime;
    if ((*sw == 1 && dogshoot_count > type().dogshoot_count_max) ||
        (*sw == 2 && dogshoot_count > type().dogshoot_count2_max)) {
        dogshoot_count = 0;
        own.dogshoot_switch = *sw == 1 ? 2 : 1;
    }
    return *dogshoot_switch();
}

}  // namespace wh::mods
