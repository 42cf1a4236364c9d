#pragma once
// The animal pack: sixteen animals on the utility-AI creature library, with feeding, taming,
// breeding, growth, trust and riding. The package object is the pack's table: every shared
// function of its animals, its registries and what it keeps in the world.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mods/beastcore/beastcore.h"
#include "mods/wildmoot/animal.h"
#include "platform/package.h"
#include "platform/platform.h"

namespace wh::mods {
class farming_package;
class mobs;
}  // namespace wh::mods

namespace wh::wildmoot {

struct biome_group {
    std::string name_kw, turf_kw;  // empty: any
    double min_heat = 0, max_heat = 100, min_humidity = 0, max_humidity = 100;
    std::optional<int> min_height, max_height;
    std::vector<std::string> biomes;  // filled once all packages are loaded
};

struct mount_params {
    vec3 pos, rot;
};

enum class particle_kind { float_up, splash };

class wildmoot final : public package {
public:
    wildmoot(platform& p, const package_set& loaded);
    ~wildmoot() override;

    platform& p;
    beastcore::library& lib;
    mods::farming_package* farming;  // absent: no crop patch
    mods::mobs* framework;           // absent: no punch patch, no aliases

    // ---- What the pack keeps ------------------------------------------------------------------
    // Held in package storage and written back at shutdown, at every leave and every 120 s.
    value_map spawn_points;
    value_map tomelet_font_size;  // player name to text scale
    // Each online player's active pets (the cat and the wolf add themselves).
    std::map<std::string, std::vector<object_ref>, std::less<>> pets;
    bool is_day = true;
    static const std::vector<std::string> animals;
    void save_storage();

    // ---- The creature API ---------------------------------------------------------------------
    void initialize_api(mob& self);
    void step_timers(mob& self);
    void do_growth(mob& self, double interval);
    // True when the animal ate; false when a fifth feed was refused in breeding mode; nothing
    // when the wielded item is no feed for it.
    std::optional<bool> feed(mob& self, player_ref clicker, bool tame, bool breed);
    void add_trust(mob& self, const player_ref& player, double amount = 1);
    bool set_nametag(mob& self, player_ref clicker);
    void protect_from_despawn(mob& self);
    void punch(mob& self, object_ref puncher, const punch& pt);
    std::optional<object_ref> get_nearby_mate(mob& self);
    // The adult or child texture list that fits the animal now.
    void apply_texture(mob& self);

    // ---- Actions ------------------------------------------------------------------------------
    void action_pursue(mob& self, object_ref target, double timeout = 4,
                       std::string method = "beastcore:obstacle_avoidance", double speed_factor = 0.5,
                       std::string anim = "walk");
    void action_pursue_glide(mob& self, object_ref target, double timeout, std::string method, double speed_factor,
                             std::string anim = "walk");
    void action_flight_attack(mob& self, object_ref target, double timeout = 12);
    void action_move_flock(mob& self, vec3 goal, double timeout = 4,
                           std::string method = "beastcore:obstacle_avoidance", double speed_factor = 0.5,
                           std::string anim = "walk", bool steer_around = false);
    void action_move_boid(mob& self, vec3 goal, double timeout = 4, std::string method = "beastcore:obstacle_avoidance",
                          double speed_factor = 0.5, std::string anim = "walk", bool liquids = false);
    void action_float(mob& self, double time, std::string anim = {});
    void action_cling(mob& self, double time);
    void action_punch(mob& self, object_ref target);
    void action_punch_aoe(mob& self, object_ref target);

    // ---- Utilities ----------------------------------------------------------------------------
    // The shared entries of the animals' stacks: follow a player holding food (or the leader
    // of a lasso), flee the last puncher.
    beastcore::utility_entry basic_follow, basic_flee;
    // A newborn of the type at the position, at growth 0.7; nothing when it could not be added.
    void add_child_at(const std::string& type, vec3 pos);

    // The song bird's home: a nest near where it spawned, found or built.
    void settle_in_nest(object_ref bird, vec3 at);

    // ---- Helpers ------------------------------------------------------------------------------
    void head_tracking(mob& self);
    void move_head(mob& self, double tyaw, double pitch = 0);
    void rotate_to_pitch(mob& self);
    // Seats the player with the parameters; without them, or when he sits here already, unseats.
    void mount(mob& self, player_ref player, std::optional<mount_params> params = {});
    // Every end of a ride unseats fully: the rider's death or leave, the animal's death,
    // capture or unloading.
    void unseat_rider(mob& self);
    void unseat_from_mount(player_ref player);
    void detach_rider(mob& self, player_ref player);
    void register_biome_group(std::string_view name, biome_group def);
    std::map<std::string, biome_group, std::less<>> registered_biome_groups;
    std::vector<std::string> walkable_nodes;
    void particle_spawner(vec3 pos, std::string_view texture, particle_kind kind = particle_kind::float_up,
                          std::optional<vec3> min_pos = {}, std::optional<vec3> max_pos = {});
    void random_sound(mob& self);
    static std::optional<std::string> correct_name(std::optional<std::string_view> text);
    void alias_mob(std::string_view old_mob, std::string_view new_mob);
    struct dropped_food {
        object_ref item;
        vec3 pos;
    };
    std::optional<dropped_food> get_dropped_food(mob& self, std::string_view item = {});
    void random_drop_item(mob& self, std::string_view item, int chance);
    std::optional<vec3> find_collision(mob& self, vec3 dir);
    static vec3 get_average_pos(const std::vector<vec3>& positions);

    // ---- The lasso ----------------------------------------------------------------------------
    // Each player's led animal; rebuilt by the led animals themselves at every step.
    std::map<std::string, object_ref, std::less<>> using_lasso;
    void initialize_lasso(mob& self);
    void update_lasso_effects(mob& self);
    // The knot clicked or punched: the animal goes free and a lasso drops beside the post.
    void release_from_post(object_ref knot, object_ref animal);

    // ---- Items --------------------------------------------------------------------------------
    // The net and the crate: takes the pack's animal into the stack's metadata; the stack to
    // leave in the hand.
    item_stack capture(item_stack stack, player_ref player, object_ref target);
    // Brings a plant one stage on; false when it is no staged plant or at its last stage.
    bool advance_plant_stage(node_pos pos);

    // ---- The guide book -----------------------------------------------------------------------
    struct tomelet_book;
    std::shared_ptr<tomelet_book> tomelet;
    // Each player's open page of the book.
    std::map<std::string, std::string, std::less<>> tomelet_players;

private:
    void register_movement_methods();
    void register_utilities();
    void register_riding_utilities();
    void register_pest_utilities();
    void register_farm_animals();
    void register_spawn_rules();
    void register_nest();
    void register_lasso();
    void register_items();
    void register_capture_tools();
    void register_name_tag();
    void register_guano();
    void register_thrown_eggs();
    void register_guide_book();
    void tie_to_post(mob& animal, player_ref player, node_pos post);
    void add_rope(mob& self, const lasso_anchor& origin);
    void free_from_lasso(mob& self);
    void build_tomelet_pages();
    std::shared_ptr<std::function<void()>> tomelet_redraw_;
    std::set<std::string, std::less<>> renaming_;  // players with the rename screen open
    bool guano_fertilization_ = false;

    void register_farm_animal(std::size_t row);
    static std::size_t row_index(std::string_view name);
    void hatch(mob& parent);
    void milk(mob& cow, player_ref player);
    bool shear(mob& sheep, player_ref player);
    void dye(mob& sheep, player_ref player);
    void restore_fleece(mob& sheep);
    bool take_food_from_chest(mob& self, node_pos at);
    void make_global_utils();
    void wander_move(mob& m, vec3 goal, double timeout, const wander_action_fn& mover, bool group);
    std::optional<vec3> get_avoidance_dir(mob& self);
    void add_break_particle(vec3 pos);
    void add_eat_particle(mob& self, std::string_view item);
    std::vector<vec3> get_group_positions(mob& self);
    void register_biome_groups();
    void load_storage();
    void track_day();
    void sort_biomes();
    void list_walkable_nodes();
    void patch_crop_stages();
    void patch_framework_punches();
    void convert_framework_items();
    bool creative(std::string_view player) const;
    void take_one(player_ref clicker);
    job_id save_job_{};
    entity_kinds dropped_items_;
    // Who rides what, so that a rider the engine already let go of is unseated all the same.
    std::map<std::string, object_ref, std::less<>> mounts_;
    // Node sets the animals search by, taken again whenever the definitions change.
    struct node_sets {
        content_set water, crop, vessels;
    };
    const node_sets& node_ids();
    node_sets node_ids_;
    std::uint64_t node_ids_version_ = 0;
};

}  // namespace wh::wildmoot
