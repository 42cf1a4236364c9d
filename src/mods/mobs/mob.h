#pragma once
// A framework creature: its type's shared definition plus its own state. One class serves
// every type; a type is a record this class reads. Packs read and write the public fields and
// call the methods; every field listed in saved_fields.cpp is saved with the creature, in its
// saved text and in a tamed spawn egg, and the console shows the same list.
//
// Field look-up is "own value, else the type's": the `own` record holds what a pack (or the
// framework) changed on one creature, and the accessors below fall back on the type.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mods/mobs/mob_type.h"
#include "platform/objects.h"
#include "platform/players.h"
#include "platform/value.h"

namespace wh::mods {

class mobs;
struct mob_kept_values;
struct mob_saved_copy;

enum class mob_state { none, stand, walk, runaway, attack, flop, die };
std::string_view state_name(mob_state s);
std::optional<mob_state> state_from_name(std::string_view s);

// What killed a creature, or what changed its health.
struct death_cause {
    enum class kind { punch, fall, environment, light, suffocation, unknown } type = kind::unknown;
    object_ref puncher;
    std::optional<vec3> pos;
    content_id node = content_air;
    std::optional<double> hot;  // lava, fire, or a tool's fire damage group
};

// A run-time value that a creature's saved text holds once something assigned it, and that
// reads as its type's zero until then.
template <class T>
struct assigned_field {
    T value{};
    bool assigned = false;
    assigned_field& operator=(T v) {
        value = v;
        assigned = true;
        return *this;
    }
    assigned_field& operator+=(T v) { return *this = value + v; }
    operator T() const { return value; }
};

// The path-finding record, made anew at every activation.
struct mob_path {
    std::vector<vec3> way;
    vec3 lastpos;
    bool stuck = false;
    bool following = false;
    double stuck_timer = 0;
};

// Values a creature holds instead of its type's. Set one and it is saved with the creature.
// The ones every step reads come first, then those of its look around four times a second
// (the cliff ahead, a jump out of a solid node, whether it may expire), then those of the
// node it is in or at (whether it is dangerous).
struct mob_own_fields {
    std::optional<bool> fly, jump, passive, runaway;
    std::optional<int> floats, fall_damage;
    std::optional<mob_kind> type;
    std::optional<double> fall_speed, fear_height, jump_height;
    std::optional<double> water_damage, lava_damage, fire_damage;
    std::optional<std::vector<drop_row>> drops;
    std::optional<double> walk_velocity, run_velocity, stepheight, hp_max, damage, reach, view_range, lifetimer;
    std::optional<double> air_damage, light_damage;
    std::optional<int> dogshoot_switch;
    std::optional<double> rotate;  // radians
    std::optional<attack_kind> attack_type;
};

// The fields a rider's mount reads (the pack seeds the speeds before the first `drive`).
struct rider_fields {
    player_ref driver;  // never saved
    std::optional<vec3> driver_attach_at, driver_eye_offset, player_rotation;
    std::optional<scale2> driver_scale;
    double accel = 0, max_speed_forward = 0, max_speed_reverse = 0;
    bool alt_turn = false;
    int terrain_type = 0;
    double v = 0;
    std::optional<double> v2;  // absent until the pack seeded its rider fields
    double lava_counter = 0;
};

// Aligned to a cache line, so that the fields every step reads (at the front) fill the fewest.
class alignas(64) mob final : public entity {
    // ---- What the step reads each time, and four times a second -------------------------
    // Together at the front, beside the entity's own fields: a step of a large herd then reads
    // three or four lines of each creature rather than most of it. Saved unless marked.
private:
    mobs& fw_;
    const mob_type* type_;

public:
    mob_state state = mob_state::none;
    int delay = 0;  // not saved: steps left of a smooth turn
    double node_timer = 0, timer = 0, pause_timer = 0;
    double target_yaw = 0;  // not saved: where the smooth turn ends
    double egg_timer = 0;   // seconds since the last try at laying
    std::optional<double> old_y;
    content_id standing_in = content_air, standing_on = content_air;
    bool disable_falling = false;  // not saved
    bool child = false, tamed = false, at_cliff = false, facing_fence = false;

private:
    bool clock_taken_ = false;  // the pack field that step_clock stands for is taken out of `fields`
    double clock_ = 0;

public:
    mob_own_fields own;
    // ---- Four times a second, and what a pack's own step reads ----------------------------
    double lifetimer = 0;
    aabb collisionbox;

private:
    // The sine and cosine of the last yaw that the look ahead or the walk asked for: a creature
    // turns seldom, so most looks reuse them. Kept for the very bits of the yaw.
    struct facing {
        std::uint64_t yaw_bits = ~std::uint64_t(0);
        double sin = std::numeric_limits<double>::quiet_NaN(), cos = std::numeric_limits<double>::quiet_NaN();
    };
    mutable facing facing_;

public:
    // (sin yaw, cos yaw), as std::sin and std::cos give them.
    std::pair<double, double> facing_of(double yaw) const {
        const auto bits = std::bit_cast<std::uint64_t>(yaw);
        if (bits != facing_.yaw_bits) facing_ = {bits, std::sin(yaw), std::cos(yaw)};
        return {facing_.sin, facing_.cos};
    }

    rider_fields rider;  // the cliff ahead is not looked for while ridden
    // What a pack adds ("hairball_timer", "saddle", "npc_drops" ...).
    value_map fields;
    // The pack field that the type's `step_clock` names (the kitten's "hairball_timer"), for a
    // `do_custom` that counts it every step: the number lies here, among what every step reads,
    // rather than in a node of `fields` elsewhere in memory. The first call takes the field's
    // value out of `fields` (absent or not a number counts as 0); from then on the creature
    // saves, shows and copies this number as that field, in its place among the others.
    double& step_clock();
    // The pack's fields with the clock in its place, by key, as `f(key, value)`.
    template <class F>
    void for_each_pack_field(F&& f) const;

    mob(mobs& fw, const mob_type& type);

    // ---- Own state (saved) --------------------------------------------------------------
    // What every decision reads for the name tag and the health, beside what the tag shown
    // was made from: a decision of a large herd then reads four lines of it rather than seven.
    double health = 0;  // rolled at the first activation
    double old_health = 0;
    bool horny = false;
    int protection = 0;  // 0 none, 1 or 2 runes
    double hornytimer = 0;
    std::optional<int> breed_countdown;
    std::string owner, nametag;

private:
    // What the shown tag was made from, so that it is only sent when it changes.
    bool tag_shown_ = false;
    std::uint32_t tag_colour_ = 0;
    struct tag_inputs {
        double health = 0, hp_max = 0, timer = 0;
        int countdown = 0, protection = 0;
        bool horny = false, child = false, counting = false;
        bool operator==(const tag_inputs&) const = default;
    };
    tag_inputs tag_inputs_;
    std::string shown_owner_, shown_tag_;
    std::string infotext_;  // what the object shows now

public:
    double env_damage_timer = 0, time_of_day = 0.5;
    std::string order;
    bool gotten = false;
    std::optional<int> food;
    std::string texture_mods;
    std::vector<std::string> base_texture, textures;
    std::string base_mesh, mesh;
    scale2 base_size, visual_size;
    aabb base_colbox, base_selbox, selectionbox;
    double runaway_timer = 0;
    double dogshoot_count = 0;
    bool remove_ok = false, on_spawn_run = false;
    std::optional<int> active_toggle;
    std::optional<bool> static_save;
    int jump_count = 0;

    // ---- Run-time state (not saved) -----------------------------------------------------
    object_ref attack, following;
    mob_path path;
    // Saved once assigned, as every field a creature assigns is: true while it stands close
    // to the one it follows; the fuse burning, its blink clock and phase; the extra melee reach.
    assigned_field<bool> follow_stop, v_start, blinkstatus;
    assigned_field<double> reach_ext, blinktimer;
    std::string current_animation;
    std::optional<death_cause> cause_of_death;

    // ---- Own value, else the type's --------------------------------------------------------
    const mob_type& type() const { return *type_; }
    const mob_def& def() const { return type_->def; }
    const std::string& name() const { return type_->name; }
    mob_kind kind() const { return own.type.value_or(type_->def.type); }
    bool passive() const { return own.passive.value_or(type_->passive); }
    bool runaway() const { return own.runaway.value_or(type_->runaway); }
    bool can_jump() const { return own.jump.value_or(type_->jump); }
    bool flies() const { return own.fly.value_or(type_->def.fly); }
    double walk_velocity() const { return own.walk_velocity.value_or(type_->walk_velocity); }
    double run_velocity() const { return own.run_velocity.value_or(type_->run_velocity); }
    double jump_height() const { return own.jump_height.value_or(type_->jump_height); }
    double stepheight() const { return own.stepheight.value_or(type_->stepheight); }
    double hp_max() const { return own.hp_max.value_or(type_->hp_max); }
    double damage() const { return own.damage.value_or(type_->damage); }
    double reach() const { return own.reach.value_or(type_->reach); }
    double view_range() const { return own.view_range.value_or(type_->view_range); }
    double fear_height() const { return own.fear_height.value_or(type_->fear_height); }
    double fall_speed() const { return own.fall_speed.value_or(type_->fall_speed); }
    int fall_damage() const { return own.fall_damage.value_or(type_->fall_damage); }
    int floats() const { return own.floats.value_or(type_->floats); }
    double water_damage() const { return own.water_damage.value_or(type_->water_damage); }
    double lava_damage() const { return own.lava_damage.value_or(type_->lava_damage); }
    double fire_damage() const { return own.fire_damage.value_or(type_->fire_damage); }
    double air_damage() const { return own.air_damage.value_or(type_->air_damage); }
    double light_damage() const { return own.light_damage.value_or(type_->light_damage); }
    double rotate() const { return own.rotate.value_or(type_->rotate); }
    attack_kind attack_type() const { return own.attack_type.value_or(type_->def.attack_type); }
    std::optional<int> dogshoot_switch() const {
        return own.dogshoot_switch ? own.dogshoot_switch : type_->def.dogshoot_switch;
    }
    const std::vector<drop_row>& drops() const { return own.drops ? *own.drops : type_->def.drops; }
    // The creature's position; nothing once it is gone.
    std::optional<vec3> pos() const { return self.pos(); }
    bool alive() const { return self.valid() && state != mob_state::die; }

    // ---- Motion, looks and senses -------------------------------------------------------------
    void mob_sound(std::string_view sound);
    vec3 collision() const;  // the push of nearby players
    void set_velocity(double speed);
    double get_velocity() const;
    double set_yaw(double yaw, int delay = 0);
    double yaw_to_pos(vec3 target, double rot = 0);
    void set_animation(anim_id anim, bool force = false);
    void set_animation(std::string_view name, bool force = false);
    bool line_of_sight(vec3 from, vec3 to);
    bool flight_check() const;
    bool attempt_flight_correction(bool override = false);
    bool do_stay_near();
    void update_tag();
    // Applies the look fields (textures, mesh, sizes, boxes) to the object now.
    void show_look();
    // Shows the milked or shorn look of the definition, where it has one.
    void show_gotten_look();
    // Tamed for good, and owned by `by` when it had no owner; kept when its area unloads.
    void tame(std::string_view by);

    // ---- Behaviour --------------------------------------------------------------------------
    void do_attack(object_ref target);
    bool check_for_death(const death_cause& cause);
    bool is_at_cliff();
    // The same test from where the step has just read the creature to be.
    bool cliff_ahead(vec3 pos);
    bool do_jump();
    bool follow_holding(player_ref player) const;
    bool day_docile() const;
    // A creature's own blast or a pack's: the framework's punch from the creature itself.
    void hurt_by_blast(double damage);

    // The pieces of the step, in the order it runs them.
    bool mob_expire(vec3 pos, double elapsed);
    // From where it stands and how it moves as the step read them.
    bool falling(const object_motion& now);
    bool do_env_damage();
    void replace(vec3 pos);
    void general_attack();
    void breed();
    void follow_flop();
    bool do_states(double dtime);
    void do_runaway_from();
    int dogswitch(double dtime);
    void item_drop();
    void smart_mobs(vec3 s, vec3 p, double dist, double dtime);

    // ---- The engine's calls ---------------------------------------------------------------
    // Activation and the saved-data request go to the class's own mob_activate and mob_staticdata.
    void on_activate(std::string_view staticdata, double dtime_s) override { mob_activate(staticdata, dtime_s); }
    void on_step(double dtime, const move_result* moveresult) override;
    bool on_punch(object_ref puncher, const punch& p) override;
    void on_rightclick(object_ref clicker) override;
    void on_blast(double damage) override;
    void on_deactivate(bool removal) override;
    std::string get_staticdata() override { return mob_staticdata(); }
    std::string peek_staticdata() const override;
    std::shared_ptr<const saved_text_copy> peek_staticdata_copy() const override;
    std::string fields_json() const override;
    std::optional<double> hit_points() const override { return health; }

    // The saved text, asked for when the creature is stored (a far one may be removed instead).
    std::string mob_staticdata();
    // A creature made new (dtime 0) or back from the map, from its saved text.
    void mob_activate(std::string_view staticdata, double dtime_s);

    // The saved fields as one value map, and reading one back (partial or rubbish text is fine).
    value_map saved_fields() const;
    void restore_fields(const value_map& saved);

    mobs& framework() const { return fw_; }

private:
    friend class mobs;
    friend struct mob_behaviour;

    void advance_turn();
    bool explode_step(vec3 p, vec3 target, double dist, double dtime);
    void melee_step(vec3 p, vec3 target, double dist, double dtime, bool dogshoot);
    void shoot_step(vec3 p, vec3 target);
    bool may_mate_with(const mob& other) const;
    void make_child_of(vec3 where);

    bool counted_ = false;         // counts in the framework's active number
    std::size_t loaded_at_ = 0;    // where it stands among the framework's loaded creatures, while counted
    bool just_activated_ = false;  // no saved text asked for since the activation
    // The saved fields that take memory of their own (texts, lists) as the last saved copy
    // took them: the next copy shares them while they stay the same.
    mutable std::shared_ptr<const mob_kept_values> kept_values_;
    // The last saved copy, written over by the next one once nothing else holds it.
    mutable std::shared_ptr<mob_saved_copy> last_copy_;
};

template <class F>
void mob::for_each_pack_field(F&& f) const {
    if (!clock_taken_) {
        for (const auto& [key, v] : fields) f(key, v);
        return;
    }
    const std::string& clock_key = type_->def.step_clock;
    const value clock(clock_);
    bool placed = false;
    for (const auto& [key, v] : fields) {
        if (!placed && clock_key <= key) {
            f(clock_key, clock);
            placed = true;
            if (clock_key == key) continue;  // the clock holds that field now
        }
        f(key, v);
    }
    if (!placed) f(clock_key, clock);
}

// The framework creature behind an object, also when another package wrapped its type.
mob* as_mob(const object_ref& o);

}  // namespace wh::mods
