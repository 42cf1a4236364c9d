#pragma once
// Players: objects with a name, an inventory, controls, health, breath and privileges.
// Several can be in a world at once.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/inventory.h"
#include "platform/metadata.h"
#include "platform/object_ref.h"

namespace wh {

struct player_controls {
    bool up = false, down = false, left = false, right = false;
    bool jump = false, aux1 = false, sneak = false, dig = false, place = false, zoom = false;
    bool operator==(const player_controls&) const = default;
};

// Multipliers on movement; 1 is normal.
struct physics_override {
    double speed = 1, jump = 1, gravity = 1;
    bool sneak = true;
};

// The sky a player sees: the day's own, one plain colour, or a box of six images.
enum class sky_type { regular, plain, skybox };

struct sky_params {
    sky_type type = sky_type::regular;
    std::uint32_t base_color = 0xFF8CBAFA;
    bool clouds = true;
    std::vector<std::string> textures;
};

class player_host;

class player_ref : public object_ref {
public:
    player_ref() = default;
    player_ref(object_ref o, player_host* players) : object_ref(o), players_(players) {}

    std::string name() const { return player_name(); }
    inventory_ref inventory() const;
    int wield_index() const;  // from 1, as the hotbar is shown
    void set_wield_index(int i) const;
    item_stack wielded_item() const;
    void set_wielded_item(const item_stack& s) const;
    std::string wield_list() const { return "main"; }

    player_controls controls() const;
    vec3 look_dir() const;
    double look_horizontal() const;  // yaw, radians
    double look_vertical() const;    // pitch, radians, positive looks down
    void set_look_horizontal(double) const;
    void set_look_vertical(double) const;

    int breath() const;
    void set_breath(int) const;
    metadata& meta() const;  // the player's own metadata, saved with the player
    void set_physics_override(physics_override p) const;
    physics_override get_physics_override() const;
    void set_eye_offset(vec3 first, vec3 third = {}) const;
    std::pair<vec3, vec3> eye_offset() const;
    void set_sky(const sky_params& s) const;
    sky_params sky() const;
    void hud_set_hotbar_image(std::string_view image) const;
    void hud_set_hotbar_selected_image(std::string_view image) const;
    void hud_set_hotbar_itemcount(int n) const;
    // The screen that the inventory key opens (see screens.h).
    void set_inventory_screen(const struct screen& s) const;
    // Animation ranges that the local player's own view plays (stand, walk, dig, walk-dig).
    void set_local_animation(animation stand, animation walk, animation dig, animation walk_dig, double speed) const;
    void respawn() const;

private:
    player_host* players_ = nullptr;
};

// Why a player died: "fall", "drown", "node_damage", "punch" or "set_hp"; for a death by a
// node's damage or by drowning in it, also that node's name.
struct death_reason {
    std::string_view type;
    std::string_view node;
};

using privilege_set = std::set<std::string, std::less<>>;

struct privilege_def {
    std::string description;
    bool give_to_singleplayer = true;
    bool give_to_admin = true;
};

class player_host {
public:
    virtual ~player_host() = default;

    virtual std::optional<player_ref> by_name(std::string_view name) = 0;
    virtual std::vector<player_ref> connected() = 0;  // by join order

    // Events. on_die gets the death's reason.
    // on_respawn returning true means the package placed the player itself.
    virtual void on_newplayer(std::function<void(player_ref)> f) = 0;
    virtual void on_joinplayer(std::function<void(player_ref, bool first_time)> f) = 0;
    virtual void on_leaveplayer(std::function<void(player_ref, bool timed_out)> f) = 0;
    virtual void on_dieplayer(std::function<void(player_ref, const death_reason& reason)> f) = 0;
    virtual void on_respawnplayer(std::function<bool(player_ref)> f) = 0;
    // Runs before a change of health; the result is the change to apply.
    virtual void on_player_hpchange(std::function<int(player_ref, int change, std::string_view reason)> f) = 0;

    // Privileges, kept with the player's auth data in the world.
    virtual void register_privilege(std::string_view name, privilege_def def) = 0;
    virtual privilege_set privileges(std::string_view player) const = 0;
    virtual void set_privileges(std::string_view player, privilege_set privs) = 0;
    // Every privilege registered so far, by name.
    virtual std::vector<std::string> registered_privileges() const = 0;
    bool has_privilege(std::string_view player, std::string_view priv) const {
        return privileges(player).contains(priv);
    }

    // Behind player_ref.
    virtual inventory_ref inventory(object_id) = 0;
    virtual int wield_index(object_id) const = 0;
    virtual void set_wield_index(object_id, int) = 0;
    virtual player_controls controls(object_id) const = 0;
    virtual vec3 look_dir(object_id) const = 0;
    virtual double look_horizontal(object_id) const = 0;
    virtual double look_vertical(object_id) const = 0;
    virtual void set_look_horizontal(object_id, double) = 0;
    virtual void set_look_vertical(object_id, double) = 0;
    virtual int breath(object_id) const = 0;
    virtual void set_breath(object_id, int) = 0;
    virtual metadata& meta(object_id) = 0;
    virtual void set_physics_override(object_id, physics_override) = 0;
    virtual physics_override get_physics_override(object_id) const = 0;
    virtual void set_eye_offset(object_id, vec3 first, vec3 third) = 0;
    virtual std::pair<vec3, vec3> eye_offset(object_id) const = 0;
    virtual void set_sky(object_id, const sky_params&) = 0;
    virtual sky_params sky(object_id) const = 0;
    virtual void set_hotbar_image(object_id, std::string_view) = 0;
    virtual void set_hotbar_selected_image(object_id, std::string_view) = 0;
    virtual void set_hotbar_itemcount(object_id, int) = 0;
    virtual void set_inventory_screen(object_id, const struct screen&) = 0;
    virtual void set_local_animation(object_id, animation, animation, animation, animation, double) = 0;
    virtual void respawn(object_id) = 0;
};

}  // namespace wh
