#pragma once
// Projectiles of the framework: a pack registers an `arrow_def` with `register_arrow`; a
// shooter adds the entity, sets `switch_on` and `owner_id`, and gives it its velocity.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects.h"

namespace wh::mods {

class mobs;
class mob_arrow;

struct arrow_def {
    bool physical = false;
    bool collide_with_objects = false;
    std::optional<visual_kind> visual;
    std::optional<vec3> visual_size;
    std::vector<std::string> textures;
    aabb collisionbox = box6(-0.1, -0.1, -0.1, 0.1, 0.1, 0.1);
    std::optional<double> velocity;  // what a shooter gives it; 1 when absent
    double lifetime = 4.5;
    // An empty hook is absent; a present one may do nothing.
    std::function<void(mob_arrow&, object_ref player)> hit_player;
    std::function<void(mob_arrow&, object_ref creature)> hit_mob;
    std::function<void(mob_arrow&, object_ref object)> hit_object;
    std::function<void(mob_arrow&, node_pos pos, std::string_view node_name)> hit_node;
    // Drops an item named like the projectile where it hit a node; nothing where no item of
    // that name is registered.
    bool drop = false;
    std::uint64_t owner_id = 0;    // whom a new one never hits until a shooter says who shot it
    std::optional<double> rotate;  // faces its movement, offset by this minus pi/180
    bool tail = false;
    std::string tail_texture;
    double tail_size = 5, expire = 0.25;
    int glow = 0;
    std::function<void(mob_arrow&, std::string_view staticdata, double dtime)> on_activate;
    // The punch as the engine gives it: the hitter, time since his last, capabilities, direction.
    std::function<void(mob_arrow&, object_ref hitter, const punch&)> on_punch;
    std::function<void(mob_arrow&, double dtime)> on_step;  // replaces the flight step
};

// One projectile in flight. Never saved with the map.
class mob_arrow : public entity {
public:
    mob_arrow(mobs& fw, const arrow_def& def, std::string name)
        : owner_id(def.owner_id), fw_(fw), def_(def), name_(std::move(name)) {}

    const arrow_def& def() const { return def_; }
    const std::string& name() const { return name_; }
    mobs& framework() { return fw_; }

    double timer = 0;                // seconds alive
    bool switch_on = false;          // set by the launcher; an unlaunched one vanishes
    std::uint64_t owner_id = 0;      // the shooter's object (creature or player), never hit; 0: none
    std::optional<vec3> lastpos;     // its position at the previous step
    std::optional<double> velocity;  // what the shooter gave it (arrow_override may change it)
    bool is_arrow = false;           // flagged (a thrown egg is): level 2 protection refuses its hits
    std::string playername;          // who threw it, for packs that need it

    // The default flight step, for an `on_step` that wants it after its own work.
    void fly(double dtime);

    void on_activate(std::string_view staticdata, double dtime_s) override;
    void on_step(double dtime, const move_result* moveresult) override;
    bool on_punch(object_ref puncher, const punch& p) override;
    std::string fields_json() const override;

private:
    // The hits at one point of its way; `before` is where it was just before (nothing on its
    // first step). True when it hit and is gone.
    bool hit_at(vec3 p, std::optional<vec3> before);

    mobs& fw_;
    const arrow_def& def_;
    std::string name_;
};

// The identity of an object for a projectile's `owner_id`.
std::uint64_t object_identity(const object_ref& o);

}  // namespace wh::mods
