#pragma once
// The creature framework `mobs`: creature types and their spawn rules, spawn eggs and capture,
// feeding, taming, protection and names, projectiles and blasts, riding, the framework's items
// and the spawner node. A creature pack derives from `creature_pack` (creature_pack.h) and
// registers its rows with it; their creatures then live under the framework.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mods/default/player_api.h"
#include "mods/mobs/arrow_def.h"
#include "mods/mobs/mob.h"
#include "mods/mobs/mob_def.h"
#include "mods/mobs/mob_type.h"
#include "mods/mobs/spawn_def.h"
#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {
class tnt_package;
class default_package;
}  // namespace wh::base

namespace wh::mods {

struct mob_save_layout;
std::shared_ptr<mob_save_layout> make_save_layout();

// What the creature step asks of a node, looked up by id rather than by group names.
struct node_traits {
    bool walkable = false, water = false, lava = false, fire = false, liquid = false, igniter = false;
    bool normal = false;      // drawn as a full normal cube
    bool suffocates = false;  // walkable, regular boxes, not `disable_suffocation`
    bool airlike = false;     // drawn as nothing
    bool fence_like = false;  // a fence, gate or wall by its name: creatures do not jump it
    bool buildable_to = false;
    int viscosity = 0;
    int damage_per_second = 0;
};

// Every setting of the framework, read once while it loads.
struct mobs_settings {
    bool creative_mode = false;
    bool enable_damage = false;
    bool spawn = true;                    // mobs_spawn
    bool only_peaceful = false;           // only_peaceful_mobs
    bool disable_blood = false;           // mobs_disable_blood
    bool drop_items = true;               // mobs_drop_items
    bool griefing = true;                 // mobs_griefing
    bool spawn_protected = true;          // mobs_spawn_protected
    bool spawn_monster_protected = true;  // mobs_spawn_monster_protected
    bool remove_far = true;               // remove_far_mobs
    bool area_spawn = false;              // mob_area_spawn
    double difficulty = 1.0;              // mob_difficulty
    double max_objects_per_block = 99;
    double nospawn_range = 12;     // mob_nospawn_range
    int active_limit = 0;          // mob_active_limit; 0: no cap
    double chance_multiplier = 1;  // mob_chance_multiplier
    bool peaceful_player = false;  // enable_peaceful_player
    bool smooth_rotate = true;     // mob_smooth_rotate
    double active_block_range = 4;
};

// Cuts a text to at most `bytes` bytes, never in the middle of a character.
std::string cut_utf8(std::string_view text, size_t bytes);

// Decision ticks of breeding and growing up.
inline constexpr int horny_time = 30;
inline constexpr int horny_again_time = 300;
inline constexpr int child_grow_time = 1200;

// What `feed_tame` did; both `fed` and `named` handle the click.
enum class feed_result { declined, fed, named };
inline bool handled(feed_result r) { return r != feed_result::declined; }

// What `capture_mob` did: declined (the chain goes on), handled, or caught (the stack given).
struct capture_result {
    enum class kind { declined, handled, caught } result = kind::declined;
    item_stack caught_stack;
    explicit operator bool() const { return result != kind::declined; }
};

// What `add_mob` asks for.
struct add_mob_def {
    std::string name;
    bool child = false;
    std::string owner;
    std::string nametag;
    bool ignore_count = false;
};
// What `add_mob` did: refused by a check, not given by the engine, or added.
struct add_mob_result {
    enum class kind { refused, failed, added } result = kind::refused;
    mob* creature = nullptr;
};

// A framework type's entry in `spawning_mobs`: the per-area count of its last spawn rule.
struct spawning_entry {
    int aoc = 1;
};

// A thing that makes a blast: its sounds (explode, distance).
struct blast_source {
    std::string explode;
    std::optional<double> distance;
};

class mobs final : public package {
public:
    static constexpr std::string_view package_name = "mobs";
    static constexpr std::string_view mod = "lumo";
    static constexpr std::string_view version = "20221213";

    mobs(platform& p, const package_set& loaded);
    ~mobs() override;

    // ---- Registration (while loading) -----------------------------------------------------------
    void register_mob(std::string_view name, mob_def def);
    void spawn(spawn_def def);
    void spawn_specific(std::string_view name, std::vector<std::string> nodes, std::vector<std::string> neighbors,
                        int min_light, int max_light, double interval, double chance, int aoc, int min_height,
                        int max_height, std::optional<bool> day_toggle, std::function<void(mob&, vec3)> on_spawn = {},
                        bool on_map_load = false);
    // The older form: note max light before min light.
    void register_spawn(std::string_view name, std::vector<std::string> nodes, int max_light, int min_light,
                        double chance, int aoc, int max_height, std::optional<bool> day_toggle);
    // Reads the pack's `spawn` data file when its folder holds one and registers its rules;
    // returns whether there was one (a pack then skips its built-in rules).
    bool spawn_from_file(std::string_view package);
    void register_egg(std::string_view name, std::string_view description, std::string_view background, int add_egg = 0,
                      bool no_creative = false);
    void alias_mob(std::string_view old_name, std::string_view new_name);
    void register_arrow(std::string_view name, arrow_def def);

    // ---- What packs call on creatures ----------------------------------------------------------
    feed_result feed_tame(mob& m, player_ref player, int feed_count, bool breed, bool tame);
    bool protect(mob& m, player_ref player);
    capture_result capture_mob(mob& m, player_ref player, std::optional<int> hand, std::optional<int> net,
                               std::optional<int> lasso, std::optional<bool> force, std::string_view replace_with);
    void force_capture(mob& m, player_ref player);
    // Runs a definition's `click` chain; true when a step handled the click.
    bool run_click_chain(mob& m, player_ref player, const std::vector<click_step>& steps);
    add_mob_result add_mob(vec3 pos, const add_mob_def& def);
    std::optional<vec3> can_spawn(vec3 pos, std::string_view name) const;
    // Removes the creature's entity; `decrease` is kept for callers, the count follows the
    // loaded creatures by itself.
    void remove(mob& m, bool decrease = true);
    void boom(const blast_source& src, vec3 pos, double radius, std::optional<double> damage_radius,
              std::string_view texture = {});
    void safe_boom(const blast_source& src, vec3 pos, double radius, std::string_view texture = {});
    void explosion(vec3 pos, double radius);
    // Egg laying, run by the step for a type with `lays_eggs`; packs may call it from do_custom.
    void lay_eggs(mob& m, const egg_laying& how, double dtime);

    // ---- Riding ------------------------------------------------------------------------------------
    void attach(mob& m, player_ref player);
    void detach(player_ref player);
    void drive(mob& m, std::string_view moving_anim, std::string_view standing_anim, bool can_fly, double dtime);
    void fly(mob& m, double speed, bool shoots, std::string_view arrow, std::string_view moving_anim,
             std::string_view standing_anim);

    // ---- Helpers ------------------------------------------------------------------------------------
    bool is_creative(std::string_view player) const;
    bool is_invisible(const mob& m, std::string_view player) const;
    // The registered node at a position, or the fallback node's definition (unloaded, unknown).
    const item_def& node_ok(node_pos p, std::string_view fallback = {}) const;
    const item_def& node_ok(node_pos p, content_id fallback) const;
    // The same as an id, for the paths that run every step.
    content_id node_id_ok(node_pos p, std::optional<content_id> fallback = {}) const;
    // Whether a node of any of these kinds lies within one node of p (the centre included).
    bool near_water_or_igniter(node_pos p, bool water, bool igniter) const;
    static double get_distance(std::optional<vec3> a, std::optional<vec3> b);
    // Item matching of follow lists: names, and "group:" entries with a rating other than 0.
    bool check_for(std::string_view name, const std::vector<std::string>& list) const;
    bool is_node_dangerous(const mob& m, content_id node) const;
    // Valid once loading ended; ids past the table read as nothing at all.
    const node_traits& traits(content_id id) const { return id < traits_.size() ? traits_[id] : no_traits; }
    // Digs the node for a creature making its own way: not protected, not liquid, not `level`
    // or `unbreakable`; its drops are scattered inside the node. True when it dug.
    bool can_dig_drop(node_pos p);
    void effect(vec3 pos, int amount, std::string_view texture, std::optional<double> min_size = {},
                std::optional<double> max_size = {}, std::optional<double> radius = {},
                std::optional<double> gravity = {}, std::optional<int> glow = {}, std::optional<bool> fall = {});
    // A registered framework type, by name.
    const mob_type* type_of(std::string_view name) const;
    bool is_mob_type(std::string_view name) const { return type_of(name) != nullptr; }

    // ---- The table ------------------------------------------------------------------------------------
    const mobs_settings& settings() const { return settings_; }
    // The framework's translator. Packs may put theirs here for later readers; the framework's
    // own texts keep the one taken at load.
    translator lexikit;
    std::map<std::string, bool, std::less<>> invis;  // players creatures cannot see
    std::string fallback_node = "default:dirt";
    std::map<std::string, spawning_entry, std::less<>> spawning_mobs;
    // Fields packs keep in the table: trade drop lists ("meddoctor_drops").
    value_map fields;
    // Consulted at every spawn attempt; true stops that spawn.
    std::function<bool(node_pos, node, std::string_view name)> spawn_abm_check;
    // Loaded framework creatures, which the active limit counts.
    int active_mobs() const { return active_mobs_; }
    // Whether any loaded framework creature is of this kind now, so that a creature that could
    // choose nothing else skips looking around. Counted again each step and after activations.
    bool any_loaded(mob_kind k) const;
    // The same for framework types, by their index: whether any of these is loaded now.
    bool any_loaded_of(const std::vector<std::uint16_t>& types) const;
    double aoc_range() const { return settings_.active_block_range * 16; }

    platform& api() { return p_; }
    const platform& api() const { return p_; }
    // What every creature's saved text shares, made once a world (saved_fields.cpp).
    mob_save_layout& save_layout() const { return *save_layout_; }
    player_api* players_model() { return player_model_; }
    bool has_wool() const { return has_wool_; }

private:
    friend class mob;
    friend struct mob_behaviour;
    struct impl;

    void read_settings();
    void resolve_types();
    void build_node_traits();
    void resolve_type(mob_type& t);
    void register_items();
    void register_spawner();
    void register_nametag_screen();
    void register_texture_screen();
    void register_clear_command();
    void use_reset_stick(player_ref user, object_ref target);
    void register_riding_callbacks();
    // `kinds` is the rule's creature type, picked out once for the count of its kind around.
    void spawn_attempt(const spawn_def& rule, const entity_kinds& kinds, node_pos pos, node n,
                       std::optional<int> wider_count);
    void unseat(player_ref player);
    void give_caught(mob& m, player_ref player, const item_stack& stack);
    void count_in(mob& m);
    void count_out(mob& m);

    platform& p_;
    player_api* player_model_;
    base::tnt_package* tnt_;
    base::default_package* default_;
    bool has_wool_ = false, has_farming_ = false, has_dye_ = false;
    translator S_;  // the framework's own texts
    mobs_settings settings_;
    std::map<std::string, std::unique_ptr<mob_type>, std::less<>> types_;
    std::vector<std::unique_ptr<mob_type>> retired_types_;  // replaced, still held by creatures
    std::map<std::string, std::unique_ptr<arrow_def>, std::less<>> arrows_;
    std::vector<std::unique_ptr<arrow_def>> retired_arrows_;
    // Per player while a screen is open: the creature being named and the stack held then,
    // and the creature whose texture is being set.
    std::map<std::string, object_ref, std::less<>> naming_;
    std::map<std::string, object_ref, std::less<>> texturing_;
    int active_mobs_ = 0;
    // The loaded creatures, and how many of each kind there are (by mob_kind), counted anew
    // once stale: a pack may change a creature's kind at any time.
    std::vector<mob*> loaded_;
    mutable std::array<int, 4> loaded_kinds_{};
    std::vector<int> loaded_types_;  // by type index, which a creature keeps for good
    mutable bool kinds_stale_ = true;
    bool los_switcher_ = false, height_switcher_ = false;  // shared by every path search
    std::vector<node_traits> traits_;
    static constexpr node_traits no_traits{};
    // Water and igniters by id, the two that a walker steers away from.
    static constexpr std::uint8_t steer_water = 1, steer_igniter = 2;
    std::vector<std::uint8_t> steer_bits_;
    content_id fallback_id_ = content_unknown;
    content_id snow_id_ = content_unknown;
    // The land a walker heads for out of danger, and water, as ids.
    content_set land_ids_, water_ids_;
    mutable std::vector<node> scratch_nodes_;                       // the few nodes around a creature, read at once
    std::vector<std::pair<double, object_ref>> attack_candidates_;  // a creature's look for a target
    // What every creature's saved text shares (saved_fields.cpp).
    std::shared_ptr<mob_save_layout> save_layout_ = make_save_layout();
    std::unique_ptr<impl> impl_;
};

}  // namespace wh::mods
