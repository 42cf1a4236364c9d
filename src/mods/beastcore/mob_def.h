#pragma once
// What a creature type of the library is: a definition that holds the class defaults and
// what a pack overrides, the utilities it scores, and a record of the pack's own keys.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/objects.h"
#include "platform/value.h"

namespace wh::beastcore {

class mob;

// A position handed round as one value: two positions found apart are two values, even where
// they lie on the same spot, so a utility that finds its goal afresh at every pass restarts.
using found_pos = std::shared_ptr<const vec3>;
inline found_pos found(vec3 p) { return std::make_shared<const vec3>(p); }

// One value of a utility's argument list. Flags, numbers and texts compare by value; objects,
// positions and records by identity (the same object is the same value).
using utility_arg =
    std::variant<std::monostate, bool, double, std::string, object_ref, found_pos, std::shared_ptr<const value>>;
using utility_args = std::vector<utility_arg>;
bool same_arg(const utility_arg& a, const utility_arg& b);
bool same_args(const utility_args& a, const utility_args& b);

// What a scoring function answers: how much the utility is wanted now (0 or less: not at all)
// and what to start it with. A score without arguments is never adopted.
struct score {
    double value = 0;
    std::optional<utility_args> args;
};

struct utility_entry {
    std::string utility;
    std::function<score(mob&)> get_score;
    // When set, the utility's step runs only this often, while motion stays smooth.
    std::optional<double> step_delay;
};

// Step functions return true when they are done.
using step_fn = std::function<bool(mob&)>;
using movement_fn = std::function<bool(mob&, std::optional<vec3> goal, double speed_factor)>;
// A movement method makes one instance a creature: the step function with its own state.
using movement_method = std::function<movement_fn(mob&, std::optional<vec3> goal, double speed_factor)>;
// A utility's constructor installs its step function with mob::set_utility.
using utility_ctor = std::function<void(mob&, const utility_args&)>;

struct anim_def {
    double from = 0, to = 0;  // frames
    double speed = 15;
    double frame_blend = 0;
    bool loop = true;
};

struct sound_entry {
    std::string name;
    double gain = 1, distance = 8, fade = 1;
    int variations = 0;  // numbered variants of the file; the sound service picks one
    // A bare file name: played with the sound service's own defaults.
    bool plain = false;
};

struct drop_def {
    std::string name;  // empty ends the list
    int min = 1, max = 2;
    int chance = 1;  // one in chance
};

struct hitbox_def {
    double width = 0.5;  // half the side
    double height = 1;
};

// The pack's own definition keys and per-creature state: one record a type and one object a
// creature, reached without a look-up by name.
class pack_keys {
public:
    virtual ~pack_keys() = default;
};
class pack_state {
public:
    virtual ~pack_state() = default;
};

struct mob_def {
    // Class defaults.
    double max_health = 20;
    double max_breath = 30;
    double fire_resistance = 0.5;
    double fall_resistance = 0;
    std::vector<armor_group> armor_groups{{"fleshy", 100}};
    double damage = 2;
    double speed = 4;
    double tracking_range = 16;
    std::optional<double> despawn_after;
    double max_fall = 3;
    double stepheight = 1.1;
    hitbox_def hitbox;
    // Item names and "group:" entries; any entry's part after the colon names a group too.
    std::vector<std::string> follow;
    bool fancy_collide = false;
    double bouyancy_multiplier = 1;
    double hydrodynamics_multiplier = 1;

    // Scheduler: without entries it never runs.
    std::vector<utility_entry> utility_stack;
    double util_timer = 1;

    std::function<void(mob&, std::string_view staticdata, double dtime)> activate_func;
    std::function<void(mob&, double dtime, const move_result*)> step_func;
    std::function<void(mob&)> death_func;
    std::function<void(mob&)> deactivate_func;
    // The punch callback (many packs use basic_punch_func); without one a punch does nothing.
    std::function<void(mob&, object_ref puncher, const punch&)> on_punch;
    std::function<void(mob&, object_ref clicker)> on_rightclick;

    // Animation name to its variants (one is picked at random each time it starts).
    std::map<std::string, std::vector<anim_def>, std::less<>> animations;
    // Texture entries: one name, or several for a mesh with several materials.
    std::vector<std::vector<std::string>> textures;
    std::map<std::string, sound_entry, std::less<>> sounds;
    // While true, hurt and heal change nothing.
    bool protected_ = false;
    std::vector<drop_def> drops;
    std::vector<std::string> immune_to;
    double turn_rate = 5;
    int max_boids = 7;
    std::optional<double> boid_seperation;

    // Passed to the engine: mesh, visual size, footsteps, object collisions, static_save, ...
    // The collision box comes from the hitbox, and the entity is always physical.
    object_properties properties{.physical = true, .collide_with_objects = false, .visual = visual_kind::mesh};

    std::shared_ptr<const pack_keys> pack;
    std::function<std::unique_ptr<pack_state>()> make_state;

    template <class T>
    const T* pack_as() const {
        return static_cast<const T*>(pack.get());
    }
};

}  // namespace wh::beastcore
