#pragma once
// Handles to objects (entities and players). A handle is checked by generation: once the
// object is gone every query answers "gone" (an empty optional, false, a default) and every
// change does nothing. Removal inside a callback is normal; destruction waits for the end
// of the step, but a removed object leaves every query at once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/stack.h"

namespace wh {

struct object_id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live object
    constexpr bool operator==(const object_id&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

class object_host;  // implemented by the engine, see objects.h

// Where an object is and how it moves, read in one look.
struct object_motion {
    vec3 pos, velocity, acceleration;
};
class inventory_ref;

struct animation {
    double from = 0, to = 0;  // frames
    double speed = 15;        // frames a second
    bool loop = true;
    bool operator==(const animation&) const = default;
};

// Armour groups: damage of a group is scaled by rating/100; `immortal` stops the
// engine's own damage.
struct armor_group {
    std::string name;
    int rating = 100;
};

// What a punch carries.
struct tool_capabilities;
struct punch {
    double time_from_last = 1e9;              // seconds since the puncher's last punch
    const tool_capabilities* caps = nullptr;  // nullptr: the hand's
    vec3 dir;                                 // unit vector from puncher to target by default
    int damage = 0;                           // what the engine computed from caps and armour
};

class object_ref {
public:
    object_ref() = default;
    object_ref(object_host* host, object_id id) : host_(host), id_(id) {}

    object_id id() const { return id_; }
    object_host* host() const { return host_; }
    bool valid() const;  // false once the object is gone or removed
    explicit operator bool() const { return valid(); }
    bool operator==(const object_ref& o) const { return id_ == o.id_; }

    bool is_player() const;
    // The player's name, or empty for an entity.
    std::string player_name() const;
    // The registered entity name ("mobs_animal:cow"), "__builtin:item" for dropped items.
    std::string entity_name() const;

    std::optional<vec3> pos() const;
    vec3 pos_or(vec3 fallback) const { return pos().value_or(fallback); }
    void set_pos(vec3 p) const;
    void move_to(vec3 p) const;  // smooth on the screen, same as set_pos for the game
    vec3 velocity() const;
    void set_velocity(vec3 v) const;
    void add_velocity(vec3 v) const;
    vec3 acceleration() const;
    void set_acceleration(vec3 a) const;
    // Position, velocity and acceleration at once, for what reads all three each step; nothing
    // once the object is gone.
    std::optional<object_motion> motion() const;
    double yaw() const;
    void set_yaw(double radians) const;
    vec3 rotation() const;
    void set_rotation(vec3 r) const;

    int hp() const;
    // Sets health; 0 kills (reason "set_hp").
    void set_hp(int hp, std::string_view reason = "set_hp") const;
    std::vector<armor_group> armor_groups() const;
    void set_armor_groups(std::vector<armor_group> groups) const;
    // A punch from `puncher`: runs the target's punch handler, deals damage, knocks a player back.
    void punch(object_ref puncher, double time_from_last, const tool_capabilities* caps,
               std::optional<vec3> dir = {}) const;
    void right_click(object_ref clicker) const;
    void remove() const;

    // Attachment: to a parent object, optionally at a bone, with position and rotation offsets.
    void set_attach(object_ref parent, std::string_view bone = {}, vec3 position = {}, vec3 rotation = {},
                    bool forced_visible = false) const;
    void set_detach() const;
    object_ref attached_to() const;
    std::vector<object_ref> children() const;
    void set_bone_position(std::string_view bone, vec3 position, vec3 rotation) const;
    std::pair<vec3, vec3> bone_position(std::string_view bone) const;  // zero until set

    void set_animation(animation a, double blend = 0) const;
    std::optional<animation> get_animation() const;
    void set_animation_frame_speed(double speed) const;
    void set_texture_mod(std::string_view mod) const;
    std::string texture_mod() const;
    void set_sprite(double x, double y, int frames = 1, double frame_length = 0.2, bool select_by_angle = false) const;

    struct object_properties properties() const;
    void set_properties(const struct object_properties& p) const;
    void set_nametag(std::string_view text, std::optional<std::uint32_t> color = {}) const;

    // The entity's own C++ object, for frameworks that registered the type; nullptr otherwise.
    class entity* entity() const;
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(entity());
    }

    // Dropped items: their item text.
    std::optional<item_stack> item() const;
    void set_item(const item_stack& s) const;

private:
    object_host* host_ = nullptr;
    object_id id_;
};

}  // namespace wh
