#pragma once
// The players of a world: joining and leaving, their inventories, controls and look, movement
// by the controls (walking, jumping, sneaking that never falls off an edge, swimming, climbing,
// flying), health and breath with fall, drowning and node damage, death and respawn,
// privileges, and the bytes that keep a player in the world file.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/object_world.h"
#include "platform/inventory.h"
#include "platform/log.h"
#include "platform/map.h"
#include "platform/players.h"
#include "platform/registry.h"
#include "platform/screens.h"
#include "platform/settings.h"

namespace wh::engine {

// How hard a punch that deals this damage knocks a player back, in nodes per second.
double knockback_strength(int damage);

// The animation ranges the player's own view plays.
struct local_animation {
    std::array<animation, 4> ranges;  // stand, walk, dig, walk while digging
    double speed = 30;
};

// Everything the world keeps of one connected player besides the object itself.
struct player_state {
    std::string name;
    object_id object;
    std::vector<inventory_list> inventory;
    int wield_index = 1;
    player_controls controls;
    double yaw = 0, pitch = 0;  // radians; pitch positive looks down
    int breath = 10;
    metadata meta;
    physics_override physics;
    vec3 eye_first, eye_third;
    sky_params sky;
    std::string hotbar_image, hotbar_selected_image;
    int hotbar_itemcount = 8;
    std::optional<screen> inventory_screen;
    local_animation local_anim;
    bool dead = false;
    bool can_fly = false;

    // Movement and the timers of breath and node damage.
    bool on_ground = false;
    double breath_timer = 0;
    double node_damage_timer = 0;
};

class player_world final : public player_host, public player_side {
public:
    player_world(object_world& objects, registry& items, inventory_host& inventories, node_map& map, settings& config,
                 log_service& log);
    ~player_world() override;
    player_world(const player_world&) = delete;
    player_world& operator=(const player_world&) = delete;

    // Joins a player, from the bytes and privileges the world file kept for them (no bytes: a
    // new player; no privileges: the new player's). A player already here is returned as they
    // are. Nothing for a name that is empty or too long.
    std::optional<player_ref> join(std::string_view name, std::optional<std::string_view> saved = {},
                                   std::optional<std::vector<std::string>> saved_privileges = {});
    void leave(std::string_view name, bool timed_out = false);
    bool is_joined(std::string_view name) const { return find(name) != nullptr; }

    // One step of every player's movement, health and breath (before the entities move).
    void step(double dtime);

    // The bytes of a joined player for the world file; nothing for an absent one.
    std::optional<std::string> encode(std::string_view name) const;
    // Privileges given or changed since the last call, by player, for the next save.
    std::map<std::string, std::vector<std::string>> take_changed_privileges();

    void set_controls(std::string_view name, player_controls c);
    // Where players start and respawn unless `static_spawnpoint` says otherwise.
    void set_spawn_point(vec3 p) { spawn_point_ = p; }
    vec3 spawn_point() const;

    const player_state* state(std::string_view name) const { return find(name); }
    std::vector<std::string> names() const;
    bool is_dead(std::string_view name) const;

    // The player side of the inventory store: a player's lists live with the player.
    std::vector<inventory_list>* lists(const inventory_location& loc, bool create);
    void changed(const inventory_location& loc);

    // player_host
    std::optional<player_ref> by_name(std::string_view name) override;
    std::vector<player_ref> connected() override;
    void on_newplayer(std::function<void(player_ref)> f) override { on_new_.push_back(std::move(f)); }
    void on_joinplayer(std::function<void(player_ref, bool)> f) override { on_join_.push_back(std::move(f)); }
    void on_leaveplayer(std::function<void(player_ref, bool)> f) override { on_leave_.push_back(std::move(f)); }
    void on_dieplayer(std::function<void(player_ref, const death_reason&)> f) override {
        on_die_.push_back(std::move(f));
    }
    void on_respawnplayer(std::function<bool(player_ref)> f) override { on_respawn_.push_back(std::move(f)); }
    void on_player_hpchange(std::function<int(player_ref, int, std::string_view)> f) override {
        on_hpchange_.push_back(std::move(f));
    }
    void register_privilege(std::string_view name, privilege_def def) override;
    privilege_set privileges(std::string_view player) const override;
    void set_privileges(std::string_view player, privilege_set privs) override;
    std::vector<std::string> registered_privileges() const override;

    inventory_ref inventory(object_id) override;
    int wield_index(object_id) const override;
    void set_wield_index(object_id, int) override;
    player_controls controls(object_id) const override;
    vec3 look_dir(object_id) const override;
    double look_horizontal(object_id) const override;
    double look_vertical(object_id) const override;
    void set_look_horizontal(object_id, double) override;
    void set_look_vertical(object_id, double) override;
    int breath(object_id) const override;
    void set_breath(object_id, int) override;
    metadata& meta(object_id) override;
    void set_physics_override(object_id, physics_override) override;
    physics_override get_physics_override(object_id) const override;
    void set_eye_offset(object_id, vec3 first, vec3 third) override;
    std::pair<vec3, vec3> eye_offset(object_id) const override;
    void set_sky(object_id, const sky_params&) override;
    sky_params sky(object_id) const override;
    void set_hotbar_image(object_id, std::string_view) override;
    void set_hotbar_selected_image(object_id, std::string_view) override;
    void set_hotbar_itemcount(object_id, int) override;
    void set_inventory_screen(object_id, const struct screen&) override;
    void set_local_animation(object_id, animation, animation, animation, animation, double) override;
    void respawn(object_id) override;

    // player_side
    void change_player_hp(object_id player, int new_hp, std::string_view reason) override;
    void player_punched(object_id player, object_ref puncher, const punch& p) override;
    player_ref player_handle(object_id player) override;

    // The screen that the inventory key opens for a player, as a package last set it.
    const screen* inventory_screen(std::string_view name) const {
        const player_state* p = find(name);
        return p && p->inventory_screen ? &*p->inventory_screen : nullptr;
    }

private:
    player_state* find(std::string_view name);
    const player_state* find(std::string_view name) const;
    player_state* of(object_id id);
    const player_state* of(object_id id) const;
    player_ref handle(const player_state& p);
    void give_new_player_privileges(std::string_view name);
    void decode(player_state& p, std::string_view bytes, vec3& pos, int& hp);
    void move(player_state& p, double dtime);
    void take_environment_damage(player_state& p, double dtime);
    void land(player_state& p, const move_result& r);
    void die(player_state& p, std::string_view reason, std::string_view node);
    // A change of health by a node's damage or by drowning names that node.
    void change_player_hp(object_id player, int new_hp, std::string_view reason, std::string_view node);
    bool immortal(object_id id) const;
    void refresh_fly(player_state& p);
    bool has_support(vec3 pos, const aabb& box) const;

    object_world& objects_;
    registry& items_;
    inventory_host& inventories_;
    node_map& map_;
    settings& config_;
    log_service& log_;
    vec3 spawn_point_{0, 0.5, 0};

    std::vector<std::unique_ptr<player_state>> players_;  // by join order
    std::map<std::string, privilege_set, std::less<>> privileges_;
    std::set<std::string, std::less<>> privileges_changed_;
    std::map<std::string, privilege_def, std::less<>> privilege_defs_;

    std::vector<std::function<void(player_ref)>> on_new_;
    std::vector<std::function<void(player_ref, bool)>> on_join_;
    std::vector<std::function<void(player_ref, bool)>> on_leave_;
    std::vector<std::function<void(player_ref, const death_reason&)>> on_die_;
    std::vector<std::function<bool(player_ref)>> on_respawn_;
    std::vector<std::function<int(player_ref, int, std::string_view)>> on_hpchange_;
};

}  // namespace wh::engine
