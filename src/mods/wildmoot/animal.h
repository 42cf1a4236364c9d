#pragma once
// What the pack's animals carry beside the library's definition and creature: the pack's
// definition keys, one record a type, and the pack's state, one object a creature.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "mods/beastcore/mob.h"
#include "mods/beastcore/mob_def.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace wh::wildmoot {

using beastcore::mob;

// Where an animal's head is, and the bone that turns it.
struct head_data {
    std::string bone = "Head.CTRL";
    vec3 offset;                          // the bone position handed to the engine
    double pitch_correction = 0;          // degrees
    double pivot_h = 0.5, pivot_v = 0.5;  // ahead of and above the origin, in nodes
};

// The action a wanderer moves with: (creature, goal, time-out, method, speed factor, animation, flag).
using wander_action_fn = std::function<void(mob&, vec3, double, std::string, double, std::string, bool)>;
// The action a flyer runs at home: (creature, time, animation).
using roost_action_fn = std::function<void(mob&, double, std::string)>;

struct animal_keys : beastcore::pack_keys {
    using texture_list = std::vector<std::vector<std::string>>;
    std::optional<texture_list> male_textures, female_textures, child_textures;
    std::optional<wildmoot::head_data> head;
    // Turf eaten, and the node it leaves.
    std::map<std::string, std::string, std::less<>> consumable_nodes;
    std::optional<int> move_chance, idle_time;
    wander_action_fn wander_action;
    roost_action_fn roost_action;
    std::function<bool(vec3 pos, vec3 home)> is_home;
    int birth_count = 1;
    std::function<void(mob& self, mob& mate)> add_child;
    std::function<void(mob&)> on_eat_drop;
    bool flee_puncher = false;
    bool catch_with_lasso = false;
    bool catch_with_net = false;
    bool assist_owner = false;
};

// Where a led animal is held: by a player, by name, or tied to a post.
using lasso_anchor = std::variant<std::monostate, std::string, vec3>;

struct animal_state : beastcore::pack_state {
    std::string gender;  // empty until drawn
    std::optional<double> growth_scale;
    bool breeding = false;
    double breeding_cooldown = 0;
    std::optional<double> trust_cooldown;
    std::optional<value_map> trust;  // on the animals that restore it
    std::string nametag;
    int feed_no = 0;
    std::string owner;
    object_ref puncher;        // the last one
    object_ref head_tracking;  // the player watched
    // The head bone's turn as last set (degrees), which the bone would read back: kept here so
    // that easing the head asks the object nothing, and a turn that stays is not set again.
    vec3 head_turn;
    bool head_turn_set = false;
    object_ref rider;
    vec3 rider_size{1, 1, 1};  // the rider's own size before seating
    object_ref owner_target;   // recorded for assisting pets; nothing reads it
    lasso_anchor lassod_to;
    object_ref lasso_ent;
    bool collected = false;
    // Attack state, not saved.
    double punch_cooldown = 0;
    object_ref target;
    int eat_cooldown = 0;
    std::optional<vec3> home_position;
    std::string order;  // "wander" when empty
    double jump_power = 0;
};

inline const animal_keys& keys_of(const mob& m) {
    static const animal_keys none;
    const auto* k = m.def().pack_as<animal_keys>();
    return k ? *k : none;
}
// The pack's state of a creature: every animal of the pack has one.
inline animal_state& state_of(mob& m) { return *m.state_as<animal_state>(); }
inline bool is_animal(const mob& m) { return dynamic_cast<const animal_state*>(m.pack.get()) != nullptr; }

}  // namespace wh::wildmoot
