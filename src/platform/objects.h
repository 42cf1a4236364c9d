#pragma once
// Objects: entities with physics, and the service that adds, finds and moves them.
//
// Rules the packages count on:
// - Adding an entity activates it (dtime 0 only for a new one) and then asks once for its
//   saved text. It is asked again only when stored (its block unloads, or the world shuts
//   down), after on_deactivate. That request has side effects; an entity that removes itself
//   in it, or has static_save off, is not stored. Autosave and the console's `save` use a
//   snapshot that has none.
// - An entity that removes itself while activating makes add_entity return nothing.
//   A removed object leaves every query at once and drops its riders. Blocks around an
//   object are loaded before it activates.
// - Radius queries measure origin to origin, boundary included; a player's origin is the
//   feet. Counts by type over 100 nodes and more are cheap.
// - No friction. A blocked velocity component is exactly 0 and a box rests exactly on a
//   surface, but ends just under a ceiling. Step-up (stepheight 0 to 3) also works while
//   floating. A box inside a node can leave upward and does not sink. Unloaded nodes are
//   solid. Boxes reach 6 by 4 by 6. Colliding with objects depends on the mover's flag
//   alone; a projectile that starts inside its thrower misses him. A step gets its move result.
// - A punch carries puncher, time since the last, capabilities and a direction (puncher to
//   target by default). `immortal` stops the engine's own damage. Entities punch players,
//   who are knocked back; a death has a reason.
// - Right-click on an object runs the item's secondary use, then the object's handler if it
//   still exists.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/small_vector.h"

namespace wh {

enum class visual_kind { cube, sprite, upright_sprite, mesh, wielditem, item };

struct object_properties {
    int hp_max = 10;
    int breath_max = 0;
    bool physical = false;
    bool collide_with_objects = true;
    aabb collisionbox = box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5);
    std::optional<aabb> selectionbox;  // absent: the collision box
    bool pointable = true;
    visual_kind visual = visual_kind::cube;
    vec3 visual_size{1, 1, 1};
    std::string mesh;
    std::vector<std::string> textures;
    std::pair<int, int> spritediv{1, 1};
    bool is_visible = true;
    bool makes_footstep_sound = false;
    double automatic_rotate = 0;
    double stepheight = 0;
    std::optional<double> automatic_face_movement_dir;  // degrees offset; absent is off
    double automatic_face_movement_max_rotation_per_sec = -1;
    bool backface_culling = true;
    int glow = 0;
    std::string nametag;
    std::uint32_t nametag_color = 0xFFFFFFFF;
    std::string infotext;
    bool static_save = true;
    std::string damage_texture_modifier = "^[brighten";
    bool shaded = true;
    std::string wield_item;  // for visual wielditem/item
    double eye_height = 1.625;
};

// What one physics step did to a moving object.
struct move_result {
    bool touching_ground = false;
    bool collides = false;
    bool standing_on_object = false;
    struct collision {
        enum class kind { node, object } type = kind::node;
        int axis = 0;  // 0 x, 1 y, 2 z
        node_pos node;
        object_ref object;
        vec3 old_velocity, new_velocity;
    };
    // In the order they happened. A move meets few things, and those few are kept inside the
    // result itself.
    small_vector<collision, 3> collisions;
};

// An entity's saved text as of one moment, to be written on another thread: it holds a copy of
// what the text is made of and refers to nothing of the world.
class saved_text_copy {
public:
    virtual ~saved_text_copy() = default;
    virtual std::string text() const = 0;
};

// The C++ side of a scripted entity. A framework subclasses this once (a creature class),
// never once per species; the registered type's factory makes one per object.
class entity {
public:
    virtual ~entity() = default;
    // The engine gives entities their room, aligned to a cache line: those that a world makes,
    // up to largest_side_by_side bytes, lie side by side in the order they are made, so that a
    // step over many reads them in a row.
    static constexpr std::size_t largest_side_by_side = 4096;
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p, std::size_t bytes);

    // Set by the engine before on_activate.
    object_ref self;

    virtual void on_activate(std::string_view staticdata, double dtime_s) {}
    virtual void on_deactivate(bool removal) {}
    virtual void on_step(double dtime, const move_result* moveresult) {}
    // Returning true means the punch was handled and the engine deals no damage.
    virtual bool on_punch(object_ref puncher, const punch& p) { return false; }
    virtual void on_death(object_ref killer) {}
    virtual void on_rightclick(object_ref clicker) {}
    virtual void on_attach_child(object_ref child) {}
    virtual void on_detach_child(object_ref child) {}
    virtual void on_detach(object_ref parent) {}
    virtual void on_blast(double damage) {}
    // The saved text. May have side effects (see the rules above).
    virtual std::string get_staticdata() { return {}; }
    // The same data without side effects, for autosave and the console.
    virtual std::string peek_staticdata() const { return {}; }
    // The same text, to be written later on the save worker's thread: a copy of what the text
    // is made of as of now, so that an autosave holds the game thread only for the copy. An
    // entity whose text is quick to write needs none (the default): then an autosave asks
    // peek_staticdata().
    virtual std::shared_ptr<const saved_text_copy> peek_staticdata_copy() const { return nullptr; }
    // The fields the entity would save now, by their own names (console `object`).
    virtual std::string fields_json() const { return "{}"; }
    // A creature's own hit points, where its framework keeps them apart from the object's
    // (fractions and all); nothing for entities that are no creature, dropped items among them.
    virtual std::optional<double> hit_points() const { return std::nullopt; }
};

struct entity_type {
    object_properties initial_properties;
    std::function<std::unique_ptr<entity>()> make;
};

// Wraps the entity of an earlier registration, so a package can hook one callback of a type
// it did not write (the dropped item's step, say) and pass everything else on:
//
//     auto inner = registry.entity("__builtin:item")->make;
//     registry.register_entity("__builtin:item", {.initial_properties = ..., .make = [inner] {
//         return std::make_unique<my_item_hook>(inner());
//     }});
class entity_wrapper : public entity {
public:
    explicit entity_wrapper(std::unique_ptr<entity> inner) : inner_(std::move(inner)) {}
    entity& inner() { return *inner_; }

    void on_activate(std::string_view staticdata, double dtime_s) override {
        inner_->self = self;
        inner_->on_activate(staticdata, dtime_s);
    }
    void on_deactivate(bool removal) override { inner_->on_deactivate(removal); }
    void on_step(double dtime, const move_result* moveresult) override { inner_->on_step(dtime, moveresult); }
    bool on_punch(object_ref puncher, const punch& p) override { return inner_->on_punch(puncher, p); }
    void on_death(object_ref killer) override { inner_->on_death(killer); }
    void on_rightclick(object_ref clicker) override { inner_->on_rightclick(clicker); }
    void on_attach_child(object_ref child) override { inner_->on_attach_child(child); }
    void on_detach_child(object_ref child) override { inner_->on_detach_child(child); }
    void on_detach(object_ref parent) override { inner_->on_detach(parent); }
    void on_blast(double damage) override { inner_->on_blast(damage); }
    std::string get_staticdata() override { return inner_->get_staticdata(); }
    std::string peek_staticdata() const override { return inner_->peek_staticdata(); }
    // A wrapper that changes the saved text overrides this one too.
    std::shared_ptr<const saved_text_copy> peek_staticdata_copy() const override {
        return inner_->peek_staticdata_copy();
    }
    std::string fields_json() const override { return inner_->fields_json(); }
    std::optional<double> hit_points() const override { return inner_->hit_points(); }

private:
    std::unique_ptr<entity> inner_;
};

// A request to add an entity: where, which type, and its saved text.
// Entity types picked out once by name, and players or not, for a radius query on a per-step
// path that looks for a few kinds among many objects (see object_host::kinds_of).
struct entity_kinds {
    std::vector<std::uint16_t> types;  // the objects room's own numbers of the types
    bool players = false;
};

class object_host {
public:
    virtual ~object_host() = default;

    // Adds an entity and activates it; nothing when the type is unknown, the position is
    // outside the world or the entity removed itself while activating.
    virtual std::optional<object_ref> add_entity(vec3 pos, std::string_view name, std::string_view staticdata = {}) = 0;
    // Drops an item stack as an entity; nothing for an empty stack. A stack named by an alias
    // drops named by the item the alias stands for.
    virtual std::optional<object_ref> add_item(vec3 pos, const item_stack& stack) = 0;

    // Loaded objects within radius of pos (origin to origin, boundary included), players too,
    // in a stable order (by id).
    virtual std::vector<object_ref> objects_inside_radius(vec3 pos, double radius) const = 0;
    // The players among those: the same answer filtered, for what looks at players alone;
    // costs what the connected players cost, however many entities stand near.
    virtual std::vector<object_ref> players_inside_radius(vec3 pos, double radius) const = 0;
    // Loaded objects whose origins lie in the box between the two corners, faces included,
    // players too, in the same order.
    virtual std::vector<object_ref> objects_in_area(vec3 min, vec3 max) const = 0;
    // How many objects_in_area finds, told without making the list.
    virtual int count_in_area(vec3 min, vec3 max) const = 0;
    // The kinds of these entity names, players among them or not. A name need not be registered
    // yet, nor any entity of it loaded: entities of it added later are found too.
    virtual entity_kinds kinds_of(const std::vector<std::string>& entity_names, bool players) = 0;
    // objects_inside_radius with only the objects of those kinds: the same boundary and order.
    virtual std::vector<object_ref> kinds_inside_radius(vec3 pos, double radius, const entity_kinds& kinds) const = 0;
    // Number of loaded entities of a type within radius; cheap for large radii.
    virtual int count_inside_radius(vec3 pos, double radius, std::string_view entity_name = {}) const = 0;
    // The same for kinds picked out before (players counting when the kinds hold them): no
    // name is looked up, for what counts at every try.
    virtual int count_inside_radius(vec3 pos, double radius, const entity_kinds& kinds) const = 0;
    // Every loaded entity (players aside), by id.
    virtual std::vector<object_ref> all_entities() const = 0;
    virtual const entity_type* type(std::string_view name) const = 0;

    // The per-object operations behind object_ref. A gone id answers the default.
    virtual bool valid(object_id) const = 0;
    virtual bool is_player(object_id) const = 0;
    virtual std::string player_name(object_id) const = 0;
    virtual std::string entity_name(object_id) const = 0;
    virtual std::optional<vec3> pos(object_id) const = 0;
    virtual void set_pos(object_id, vec3, bool smooth) = 0;
    virtual vec3 velocity(object_id) const = 0;
    virtual void set_velocity(object_id, vec3) = 0;
    virtual vec3 acceleration(object_id) const = 0;
    virtual void set_acceleration(object_id, vec3) = 0;
    virtual std::optional<object_motion> motion(object_id) const = 0;
    virtual vec3 rotation(object_id) const = 0;
    virtual void set_rotation(object_id, vec3) = 0;
    virtual int hp(object_id) const = 0;
    virtual void set_hp(object_id, int, std::string_view reason) = 0;
    virtual std::vector<armor_group> armor_groups(object_id) const = 0;
    virtual void set_armor_groups(object_id, std::vector<armor_group>) = 0;
    virtual void punch(object_id target, object_ref puncher, double time_from_last, const tool_capabilities* caps,
                       std::optional<vec3> dir) = 0;
    virtual void right_click(object_id target, object_ref clicker) = 0;
    virtual void remove(object_id) = 0;
    virtual void set_attach(object_id, object_ref parent, std::string_view bone, vec3 position, vec3 rotation,
                            bool forced_visible) = 0;
    virtual void set_detach(object_id) = 0;
    virtual object_ref attached_to(object_id) const = 0;
    virtual std::vector<object_ref> children(object_id) const = 0;
    virtual void set_bone_position(object_id, std::string_view bone, vec3 position, vec3 rotation) = 0;
    virtual std::pair<vec3, vec3> bone_position(object_id, std::string_view bone) const = 0;
    virtual void set_animation(object_id, animation, double blend) = 0;
    virtual std::optional<animation> get_animation(object_id) const = 0;
    virtual void set_animation_frame_speed(object_id, double) = 0;
    virtual void set_texture_mod(object_id, std::string_view) = 0;
    virtual std::string texture_mod(object_id) const = 0;
    virtual void set_sprite(object_id, double x, double y, int frames, double frame_length, bool select_by_angle) = 0;
    virtual object_properties properties(object_id) const = 0;
    virtual void set_properties(object_id, const object_properties&) = 0;
    virtual entity* entity_of(object_id) const = 0;
    virtual std::optional<item_stack> item(object_id) const = 0;
    virtual void set_item(object_id, const item_stack&) = 0;
};

}  // namespace wh
