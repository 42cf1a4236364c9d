#pragma once
// The one creature class of the library. A creature reads a shared definition and owns copies
// of what it changes (speed, health cap, drops, despawn time, textures, mesh); its memory
// `perm_data` is what it keeps when unloaded, captured or moved.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "mods/beastcore/mob_def.h"
#include "platform/map.h"
#include "platform/objects.h"
#include "platform/players.h"
#include "platform/value.h"

namespace wh {
struct platform;
}

namespace wh::beastcore {

class library;

// Movement state, replaced whole by halt().
struct movement_data {
    double gravity = -9.8;
    std::shared_ptr<movement_fn> func;  // the running method's instance
    std::optional<double> turn_rate, horz_vel, vert_vel;
    std::optional<vec3> goal;
    std::string method;
    double speed = 0;
    std::string anim;
    std::optional<vec3> last_neighbor;
    struct remembered_move {
        vec3 from, move;
    };
    std::optional<remembered_move> last_move;
    // The flock; one list may be shared by all its members.
    std::shared_ptr<std::vector<object_ref>> boids;
    // A flock direction handed over by a member of the flock, for the next step of a pack's
    // flocking move.
    std::optional<vec3> boid_dir;

    // As halt() leaves it (whatever the gravity): an idle creature halts at every step.
    bool fresh() const {
        return !func && !turn_rate && !horz_vel && !vert_vel && !goal && method.empty() && speed == 0 && anim.empty() &&
               !last_neighbor && !last_move && !boids && !boid_dir;
    }
};

// A suspended path search.
struct path_record {
    node_pos pos;
    std::optional<node_pos> parent;
    int g = 0, f = 0;
};
enum class search_kind { voxel, live, theta };
struct path_search {
    search_kind kind = search_kind::voxel;
    node_pos start;
    std::unordered_map<node_pos, path_record> open, closed;
    int count = 1;
    node_pos vm_min, vm_max;
    std::vector<node> vm_data;  // the buffer's nodes, as read
};

// The running utility.
struct utility_record {
    std::string utility;  // empty: idle
    std::shared_ptr<step_fn> func;
    double score = 0;
    std::optional<double> step_delay;
    std::optional<utility_args> args;
};

struct target_info {
    bool alive = false, line_of_sight = false;
    std::optional<vec3> pos;
};

class mob final : public entity {
public:
    mob(library& lib, std::string name, std::shared_ptr<const mob_def> def);

    library& lib;
    const std::string name;
    const mob_def& def() const { return *def_; }
    platform& api() const;
    template <class T>
    T* state_as() const {
        return static_cast<T*>(pack.get());
    }

    // ---- Fields of a live creature -------------------------------------------------------
    std::optional<double> hp;  // unset until activation completes
    value_map perm_data;
    std::optional<int> texture_no;
    double active_time = 0;
    value despawn_after;  // nothing or false: never
    bool _despawn = false;
    double _breath = 30;
    double width = 0.5, height = 1;
    double _tyaw = 0, last_yaw = 0;
    std::string in_liquid;  // empty: not in liquid
    bool is_falling = false, touching_ground = false;
    std::optional<vec3> stand_pos;
    std::optional<node> stand_node;
    double dtime = 0.09;
    move_result moveresult;
    std::optional<object_properties> properties;
    int _prop_tick = 0;
    movement_data _movement_data;
    std::optional<path_search> _path_data;
    std::shared_ptr<step_fn> action;  // null: none
    std::optional<utility_record> _utility_data;
    std::optional<double> step_delay;
    double _step_delay = 0;
    std::optional<double> _fall_start;
    std::string _anim;
    std::optional<std::string> _original_texture_mod;
    bool _ignore = false;  // nearby-object queries leave it out

    // Copies of what a creature may change of its definition.
    double speed, max_health;
    std::vector<drop_def> drops;
    std::vector<std::vector<std::string>> textures;
    std::string mesh;

    std::unique_ptr<pack_state> pack;

    // ---- Methods ---------------------------------------------------------------------------
    void indicate_damage();
    void move(vec3 goal, std::string_view method, double speed_factor = 1, std::string_view anim = {});
    void halt();
    void turn_to(double yaw, double rate = 5);
    void do_turn();
    void set_gravity(double gravity = -9.8);
    void set_forward_velocity(double speed);
    void set_vertical_velocity(double speed);
    void do_velocity();
    void apply_knockback(std::optional<vec3> dir, double power = 6);
    void punch_target(object_ref target);
    void hurt(double amount);
    void heal(double amount);
    std::optional<vec3> get_center_pos() const;
    bool pos_in_box(std::optional<vec3> pos, std::optional<double> size = {}) const;
    vec3 get_wander_pos(int min, int max, std::optional<vec3> dir = {});
    vec3 get_wander_pos_3d(int min, int max, std::optional<vec3> dir = {}, std::optional<double> vertical_bias = {});
    std::optional<bool> is_pos_safe(std::optional<vec3> pos, bool ignore_liquid = false) const;
    void animate(std::string_view name);
    const std::vector<std::string>* set_texture(int index, const std::vector<std::vector<std::string>>* list = nullptr);
    void set_scale(double factor);
    void fix_attached_scale(object_ref parent);
    const value& memorize(std::string_view key, value v);
    // A number written at every step, a countdown say: kept beside `perm_data` and laid into it
    // whenever the memory is read whole or saved, so that the step searches no map. Recalling
    // the key, forgetting it or memorizing it plainly see it as if it had been memorized.
    void memorize_each_step(std::string_view key, double v);
    void forget(std::string_view key);
    value recall(std::string_view key) const;
    bool timer(double n) const;
    std::uint64_t play_sound(std::string_view sound);
    aabb get_hitbox();
    double get_height();
    std::optional<vec3> get_visual_size();
    std::optional<std::string> follow_wielded_item(player_ref player) const;
    std::optional<std::string> follow_item(const item_stack& stack) const;
    target_info get_target(object_ref target) const;
    std::vector<object_ref> store_nearby_objects(std::optional<double> radius = {}) const;
    // The radius of the nearby queries: the given one, else the tracking range but at least 8.
    double nearby_radius(std::optional<double> radius) const {
        return radius.value_or(std::max(def().tracking_range, 8.0));
    }
    const object_properties& get_props();

    void set_action(step_fn f);
    step_fn* get_action() const { return action.get(); }
    void clear_action();
    void set_utility(step_fn f);
    std::optional<std::string> get_utility() const;
    void initiate_utility(std::string_view name, const utility_args& args);
    void set_utility_score(double score = 0);
    double get_utility_score() const;
    void try_initiate_utility(std::string_view name, double score, const utility_args& args);
    void clear_utility();

    void activate(std::string_view staticdata, double dtime_s);
    std::string staticdata();
    void step(double dtime, const move_result* moveresult);
    void deactivate();

    void _physics();
    std::optional<bool> move_to(std::optional<vec3> goal, std::string_view method, double speed_factor);
    void _execute_utilities();
    void _vitals();

    // The memory as it is saved: the fields written each step put into it.
    const value_map& memory();

    // ---- The engine's calls ----------------------------------------------------------------
    void on_activate(std::string_view staticdata, double dtime_s) override { activate(staticdata, dtime_s); }
    void on_step(double dtime, const move_result* mr) override { step(dtime, mr); }
    void on_deactivate(bool) override { deactivate(); }
    bool on_punch(object_ref puncher, const punch& p) override;
    void on_rightclick(object_ref clicker) override;
    std::string get_staticdata() override { return staticdata(); }
    std::string peek_staticdata() const override;
    std::string fields_json() const override;
    std::optional<double> hit_points() const override { return hp.value_or(0); }

private:
    std::shared_ptr<const mob_def> def_;
    bool breath_memorized_ = false;
    struct step_number {
        std::string key;
        double value;
    };
    std::vector<step_number> step_numbers_;  // a few at most
    step_number* step_number_of(std::string_view key);
    // Lays the numbers written each step into `into`.
    void lay_step_numbers(value_map& into) const;
    int turn_step(double target, double rate);
    int stepheight_range() const;
    vec3 wander_pos(int min, int max, std::optional<vec3> dir, bool three_d, std::optional<double> vertical_bias);
    value saved_record(bool draw_texture) const;
};

// The library's creature behind an object, or nullptr.
inline mob* as_mob(const object_ref& o) { return o.as<mob>(); }

}  // namespace wh::beastcore
