#pragma once
// The utility-AI creature library: one creature class driven by scored utilities, movement
// methods and steering, sliced path searches, flocking and spawning. It registers no creature
// of its own; packs register theirs with register_mob and find every registry here.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mods/beastcore/mob.h"
#include "mods/beastcore/mob_def.h"
#include "mods/beastcore/node_table.h"
#include "mods/beastcore/spawn_rules.h"
#include "platform/package.h"
#include "platform/platform.h"

namespace wh::beastcore {

struct ray_sight {
    bool clear = true;
    double distance = 0;
    vec3 end;
};

struct spawn_settings {
    double spawn_step = 15;
    bool mapgen_spawning = true;
    double mapgen_spawn_interval = 5;
    double spawn_interval = 10;
    bool protected_spawn = true;
    double mapblock_limit = 12;
    double abr_limit = 24;
    double min_abm_dist = 32;
    double active_block_range = 4;
    bool creative_mode = false;
};

// What one path search call ends with. `pending` is the empty list: no path yet, ask again.
struct path_answer {
    enum class kind { none, pending, found } outcome = kind::none;
    std::vector<vec3> path;
};

struct path_flags {
    bool climb = false, fly = false, swim = false;
};

class library : public package {
public:
    library(platform& p, const package_set& loaded);
    ~library() override;

    platform& p;

    // ---- Registries ------------------------------------------------------------------------
    std::map<std::string, movement_method, std::less<>> registered_movement_methods;
    std::map<std::string, utility_ctor, std::less<>> registered_utilities;
    void register_movement_method(std::string_view name, movement_method ctor);
    void register_utility(std::string_view name, utility_ctor ctor);

    // Registers an entity type on the class; the definition is completed first.
    void register_mob(std::string_view name, mob_def def);
    const mob_def* mob_definition(std::string_view name) const;

    // ---- World queries ---------------------------------------------------------------------
    std::optional<object_ref> is_valid(const object_ref& o) const;
    bool is_alive(const object_ref& o) const;
    bool is_alive(const mob& m) const;
    double get_node_height_from_def(std::string_view name);
    const node_info& get_node_def(std::string_view name);
    const node_info& get_node_def(node_pos pos);
    const node_info& node_def(content_id id) { return nodes()[id]; }
    vec3 get_ground_level(vec3 pos, int range = 2);
    bool is_pos_moveable(vec3 pos, double width, double height);
    ray_sight fast_ray_sight(vec3 a, vec3 b, bool water = false);
    double sensor_floor(const mob& m, double range, bool water = false);
    double sensor_ceil(const mob& m, double range, bool water = false);
    void drop_items(mob& m);

    // ---- Creature queries and the default punch handler ------------------------------------
    std::optional<player_ref> get_nearby_player(const mob& m, std::optional<double> range = {});
    std::vector<player_ref> get_nearby_players(const mob& m, std::optional<double> range = {});
    std::optional<object_ref> get_nearby_object(const mob& m, const std::vector<std::string>& names,
                                                std::optional<double> range = {});
    std::vector<object_ref> get_nearby_objects(const mob& m, const std::vector<std::string>& names,
                                               std::optional<double> range = {});
    // The same for kinds resolved once (objects.kinds_of), for scores that run often: no name
    // is compared. Players are found when the kinds ask for them.
    std::optional<object_ref> get_nearby_object(const mob& m, const entity_kinds& kinds,
                                                std::optional<double> range = {});
    std::vector<object_ref> get_nearby_objects(const mob& m, const entity_kinds& kinds,
                                               std::optional<double> range = {});
    std::optional<object_ref> get_nearby_entity(const mob& m, const std::vector<std::string>& names,
                                                std::optional<double> range = {}) {
        return get_nearby_object(m, names, range);
    }
    std::vector<object_ref> get_nearby_entities(const mob& m, const std::vector<std::string>& names,
                                                std::optional<double> range = {}) {
        return get_nearby_objects(m, names, range);
    }
    void basic_punch_func(mob& m, object_ref puncher, double time_from_last, const tool_capabilities* caps, vec3 dir);
    std::optional<vec3> get_next_move(mob& m, vec3 goal);
    std::optional<vec3> get_next_move_3d(mob& m, vec3 goal);

    // ---- Probes, steering and actions ------------------------------------------------------
    std::optional<std::optional<vec3>> get_collision(mob& m);
    std::optional<std::optional<vec3>> get_collision_ranged(mob& m, std::optional<vec3> dir = {}, int range = 4,
                                                            bool water = false);
    std::optional<vec3> get_context_steering(mob& m, std::optional<vec3> goal, double range = 8, bool water = false);
    std::optional<vec3> get_avoidance_dir(mob& m);
    void action_move(mob& m, vec3 goal, double timeout = 4, std::string method = "beastcore:obstacle_avoidance",
                     double speed_factor = 0.5, std::string anim = "walk");
    void action_walk(mob& m, vec3 goal, double timeout = 4, std::string method = "beastcore:obstacle_avoidance",
                     double speed_factor = 0.5, std::string anim = "walk") {
        action_move(m, goal, timeout, std::move(method), speed_factor, std::move(anim));
    }
    void action_idle(mob& m, double time, std::string anim = "stand");
    void action_fallover(mob& m);

    // ---- Path searches ---------------------------------------------------------------------
    path_answer find_lvm_path(mob& m, vec3 start, vec3 goal, double width, double height, int max_open = 100,
                              path_flags flags = {});
    path_answer find_path(mob& m, vec3 start, vec3 goal, double width, double height, int max_open = 100,
                          path_flags flags = {});
    path_answer find_theta_path(mob& m, vec3 start, vec3 goal, double width, double height, int max_open = 100,
                                path_flags flags = {});
    double a_star_alloted_time = 500, theta_star_alloted_time = 700;  // microseconds a call

    // ---- Flocking --------------------------------------------------------------------------
    std::optional<std::vector<object_ref>> get_boid_cached(mob& m);
    struct boid_heading {
        vec3 dir;
        std::vector<object_ref> members;
    };
    std::optional<boid_heading> get_boid_dir(mob& m);
    std::vector<object_ref> get_boid_members(vec3 pos, double radius, std::string_view type);
    struct boid_angle {
        double yaw, lift;
    };
    std::optional<boid_angle> get_boid_angle(mob& m, const std::vector<object_ref>* members = nullptr,
                                             std::optional<double> range = {});

    // ---- Spawning --------------------------------------------------------------------------
    spawn_settings spawning;
    void register_spawn_egg(std::string_view name, std::string_view col1, std::string_view col2,
                            std::string_view inventory_image = {});
    void register_spawn_item(std::string_view name, spawn_item_def def);
    void register_abm_spawn(std::string_view mob, abm_spawn_rule rule);
    void register_mob_spawn(std::string_view name, mob_spawn_rule rule);
    void register_on_spawn(std::string_view name, on_spawn_fn f);
    std::map<std::string, mob_spawn_rule, std::less<>> registered_mob_spawns;
    std::map<std::string, std::vector<on_spawn_fn>, std::less<>> registered_on_spawns;
    // Every registered walkable node name but air and ignore, listed once all packages loaded.
    std::vector<std::string> walkable_nodes;
    bool time_window_open(double min_time, double max_time) const;
    // One pass for a player, and one chunk of the generation pass: the step callback and the
    // generated-chunk callback run them.
    void player_spawn_pass(player_ref player);
    void mapgen_spawn_pass(chunk_context& chunk);
    void run_marker(node_pos pos);

    // Shared helpers.
    node_table& nodes() {
        if (nodes_.version() != p.registry.definitions_version()) nodes_.rebuild(p.registry);
        return nodes_;
    }
    void run_on_spawns(std::string_view type, const object_ref& o, vec3 pos);
    bool creative_for(std::string_view player) const;

private:
    std::map<std::string, std::shared_ptr<mob_def>, std::less<>> mob_defs_;
    node_table nodes_;
    double spawn_countdown_ = 0;
    double mapgen_cooldown_ = 1;

    void register_methods();
    void setup_spawning();
    void run_abm_rule(const std::string& mob, const abm_spawn_rule& rule, const content_set& neighbors, node_pos pos,
                      int object_count, bool load_time);
    bool natural_clearance(node_pos p, double w, double h);
};

}  // namespace wh::beastcore
