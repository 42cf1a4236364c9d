#pragma once
// The creature definition a pack passes to `register_mob`: one record a creature type, filled
// with designated initialisers. Every key is optional; a key left out takes the class default
// (written beside it). Names are resolved to ids once loading ends, never while running.
//
//     fw.register_mob("mobs_animal:cow", {
//         .type = mob_kind::animal, .attack_type = attack_kind::dogfight, .damage = 4,
//         .hp_min = 5, .hp_max = 20, .armor = 200,
//         .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 1.2, 0.4),
//         .follow = {"farming:wheat", "default:grass_1"},
//         .click = {feed_step{.count = 8, .breed = true, .tame = true, .refills_gotten_above = 6},
//                   protect_step{}, capture_step{.hand = 0, .net = 5, .lasso = 60, .force = false}, milk_step{}},
//     });

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/item.h"
#include "platform/math.h"
#include "platform/objects.h"
#include "platform/players.h"
#include "platform/value.h"

namespace wh::mods {

class mob;
class mob_arrow;
struct mob_def;

// What kind of creature it is; other creatures' attack flags refer to it.
enum class mob_kind { none, animal, monster, npc };
// How it fights once it has a target.
enum class attack_kind { none, dogfight, shoot, dogshoot, explode };

// Two numbers of a model scale.
struct scale2 {
    double x = 1, y = 1;
    bool operator==(const scale2&) const = default;
};

// One frame range of the `animation` map: "stand" with "stand_start", "stand_end",
// "stand_speed" and "stand_loop". Variants are named "stand1" to "stand4".
struct anim_range {
    double start = 0, end = 0;
    std::optional<double> speed;  // frames a second; absent: speed_normal, else 15
    bool loop = true;
};

struct mob_animation {
    std::optional<double> speed_normal;
    std::map<std::string, anim_range, std::less<>> ranges;
    bool die_rotate = false;  // turns about its vertical axis while dying
    bool empty() const { return ranges.empty(); }
};

// Sound names; an empty one plays nothing.
struct mob_sounds {
    std::string random, war_cry, attack, shoot_attack, damage, death, jump, fuse, explode;
    std::optional<double> distance;  // hearing range in nodes; 10 when absent
};

// One entry of the drop list. `min` absent rolls from 0 yet drops whoever killed the
// creature; `min` exactly 0 is a rare drop that only a player's kill gives.
struct drop_row {
    std::string name;
    double chance = 1;  // one in this many
    std::optional<int> min;
    std::optional<int> max;  // 1 when absent
    bool operator==(const drop_row&) const = default;
};

// A node replacement rule: what (names and "group:" entries), what it becomes, and the
// height offset from the creature's position. A rule with no `with` takes the definition's
// `replace_with`, one without offset its `replace_offset`.
struct replace_rule {
    std::vector<std::string> what;
    std::string with;
    std::optional<double> y_offset;
};

// A weapon's damage override: the item name, or "all" for every weapon.
struct immunity {
    std::string item;
    std::optional<double> damage;  // 0 when absent
};

// Nodes the creature keeps close to, and the one-in chance per decision of heading there.
struct stay_near_rule {
    std::vector<std::string> nodes;
    std::optional<int> chance;  // 10 when absent
};

// ---- The shared right-click chain -------------------------------------------------------
// `click` in the definition lists the steps that a right-click tries in order; the first step
// that handles the click ends it. Packs put their own steps (milking, shearing, orders, trades)
// where their creature's click needs them.

// Feeding and taming (`feed_tame`). Only a click that ate food refills milk or wool: when
// `refills_gotten_above` is given and `food` is then above it, `gotten` is cleared.
struct feed_step {
    int count = 8;
    bool breed = true;
    bool tame = true;
    std::optional<int> refills_gotten_above;
    std::function<void(mob&, player_ref)> after_fed;  // only after food was eaten
};
// Protection runes (`protect`).
struct protect_step {};
// Capture by hand, net or lasso (`capture_mob`); chances in whole percent, absent: never.
struct capture_step {
    std::optional<int> hand, net, lasso;
    std::optional<bool> force;
    std::string replace_with;
};
// Milking with an empty bucket: a child gives nothing, a milked one says so (the text as the
// pack gives it, translated).
struct milk_step {
    std::vector<std::string> buckets = {"bucket:bucket_empty"};
    std::string gives = "mobs:bucket_milk";
    std::string already_milked = "Cow already milked!";
};
// Shearing by the owner: wool flies up, the tool wears, `gotten` is set.
struct shear_step {
    std::string tool = "mobs:shears";
    std::string wool;  // item name; empty: `wool_of` decides
    std::function<std::string(const mob&)> wool_of;
    int min = 1, max = 1;
    int wear = 650;
    bool needs_wool_package = true;
    std::vector<std::string> shorn_texture;  // empty: the definition's gotten texture
    std::function<void(mob&, player_ref)> after_shorn;
};
// A paid drop: a payment buys one random entry of a list, dropped above the creature. With no
// list at all, nothing is taken and the click goes on.
struct paid_drop_entry {
    std::string item;
    int one_in = 1;  // pays out with chance one in this, else the consolation item
};
struct paid_drop_step {
    std::vector<std::string> payment;  // wielded items that pay: names and "group:" entries
    // The list: the creature's own field of this name where it has one ("npc_drops"), else a
    // list kept in the framework table under this name ("meddoctor_drops"), read at the
    // click, else `drops`. A list entry is an item name, or a name and its one-in chance.
    std::string own_list, table_list;
    std::vector<paid_drop_entry> drops;
    // Paid when the roll fails or the entry names no registered item; empty: the entry as it is.
    std::string consolation;
    double raise = 0.5;           // the drop appears this far above the creature
    bool toss_to_player = false;  // thrown toward the buyer rather than laid down
    std::string message;          // chat line to the buyer, through `translate` when given
    std::function<std::string(std::string_view)> translate;
};
// The owner's order toggle, whatever he holds: "follow" becomes "stand", anything else
// "follow". The owner reads the role word and " stands still." or " will follow you.", or
// the whole messages where they are given.
struct order_step {
    std::string role;  // "Doctor": "Doctor stands still.", "Doctor will follow you."
    std::string stands_message, follows_message;
};
// A pet's owner makes it stay where it is, or roam again: the order "stand" and back to "",
// with the animation played on getting up.
struct pet_toggle_step {
    std::string stood_up_animation = "stand";
};
// A lava orb in hand turns the creature into a monster: its texture, its health, no longer
// passive nor running away. The orb is used up outside creative play.
struct lava_orb_step {
    std::string orb = "mobs:lava_orb";
    std::vector<std::string> texture;
    double health = 20;
    bool keeps_fleeing = false;  // true: it still runs from whoever hits it
};
// Anything else a pack does on a click; true handles it.
struct custom_step {
    std::function<bool(mob&, player_ref)> run;
};
using click_step = std::variant<feed_step, protect_step, capture_step, milk_step, shear_step, paid_drop_step,
                                order_step, pet_toggle_step, lava_orb_step, custom_step>;

// Egg laying: every `interval` seconds an adult lays one item with chance one in `one_in`.
struct egg_laying {
    std::string item = "mobs:egg";
    double interval = 10;
    int one_in = 100;
    std::string sound = "default_place_node_hard";
};

// ---- The definition ---------------------------------------------------------------------
struct mob_def {
    mob_kind type = mob_kind::none;
    std::optional<double> hp_min, hp_max;   // 5, 10; times the difficulty, at least 1
    std::optional<double> armor;            // 100: armour group fleshy, the framework's damage
    std::vector<armor_group> armor_groups;  // a whole map of armour groups instead

    // Looks.
    std::optional<visual_kind> visual;
    std::string mesh;
    std::vector<std::vector<std::string>> textures;  // one set picked for each new creature
    std::vector<std::vector<std::string>> child_texture;
    std::vector<std::string> gotten_texture;
    std::string gotten_mesh;
    std::optional<scale2> visual_size;
    std::optional<aabb> collisionbox;  // a box under 1.01 high is raised to 0.99 high
    std::optional<aabb> selectionbox;  // the collision box when absent
    double rotate = 0;                 // degrees: 0 front, 90 side, 180 back
    std::string drawtype;              // "side": turns by 90 degrees at the next save
    std::optional<int> glow;
    std::string texture_mods;
    std::optional<std::string> damage_texture_modifier;
    bool makes_footstep_sound = false;
    std::string nametag;
    mob_animation animation;
    mob_sounds sounds;

    // Movement.
    std::optional<double> stepheight;                   // 1.1
    std::optional<double> walk_velocity, run_velocity;  // 1, 2
    std::optional<bool> jump;                           // true
    std::optional<double> jump_height;                  // 4
    bool can_leap = false;
    std::optional<double> walk_chance, stand_chance;  // 50, 30
    std::optional<bool> randomly_turn;                // only false turns it off
    std::optional<double> view_range;                 // 5
    std::optional<double> reach;                      // 3
    bool fly = false;
    std::vector<std::string> fly_in;  // "air"
    bool keep_flying = false;
    std::optional<int> floats;          // 1 floats up in liquids
    std::optional<double> fall_speed;   // -10, never clamped
    std::optional<int> fall_damage;     // 1: on
    std::optional<double> fear_height;  // 0: no fear
    bool pushable = false;
    std::optional<stay_near_rule> stay_near;
    std::optional<double> lifetimer;  // 180 s away from players

    // Who it is and what it does.
    std::string owner;
    std::string order;  // "stand", "follow" or ""
    std::optional<bool> passive;
    attack_kind attack_type = attack_kind::none;
    std::optional<double> damage;         // 0; times the difficulty
    std::string damage_group;             // "fleshy"
    std::optional<double> attack_chance;  // 5
    std::optional<bool> attack_players, attack_npcs, attack_animals, attack_monsters;
    std::optional<bool> attacks_monsters;                     // the same as attack_monsters, and wins over it
    std::optional<std::vector<std::string>> specific_attack;  // creature names or "player"
    std::optional<bool> docile_by_day;
    bool ignore_invisibility = false;
    std::optional<bool> group_attack;
    std::string group_helper;
    bool owner_loyal = false;
    std::optional<bool> runaway;
    std::vector<std::string> runaway_from;  // creature names or "player"
    std::optional<int> pathfinding;         // 1 searches paths; 2 also digs and builds

    // Shooting and exploding.
    std::string arrow;
    std::optional<double> shoot_interval;
    std::optional<double> shoot_offset;  // 0
    std::function<void(mob_arrow&)> arrow_override;
    std::optional<int> dogshoot_switch;                             // 1 starts shooting, 2 starts biting
    std::optional<double> dogshoot_count_max, dogshoot_count2_max;  // 5, the first
    std::optional<double> explosion_radius, explosion_damage_radius, explosion_timer;  // 1, twice, 3
    std::optional<bool> allow_fuse_reset, stop_to_explode;                             // true, true
    // Each melee hit; true lets the framework's own hit follow.
    std::function<bool(mob&, vec3 target_pos)> custom_attack;

    // Hurt and heal.
    std::vector<immunity> immune_to;
    std::optional<bool> knock_back;                                            // true
    std::optional<int> blood_amount;                                           // 5
    std::vector<std::string> blood_texture;                                    // "mobs_blood.png"; one picked at random
    std::optional<double> water_damage, lava_damage, fire_damage, air_damage;  // 0, 4, 4, 0
    std::optional<double> light_damage, light_damage_min, light_damage_max;    // 0, 14, 15
    std::optional<double> suffocation;                                         // 2; 0 turns it off

    // Food, drops and nodes.
    std::vector<drop_row> drops;
    std::function<std::vector<drop_row>(vec3)> drops_at;  // a drop list made at death
    std::vector<std::string> follow;                      // names and "group:" entries
    std::optional<int> replace_rate;                      // one in this, each decision
    std::vector<replace_rule> replace_what;               // one picked at random
    std::string replace_with;
    double replace_offset = 0;
    // Before a replacement; false keeps the node.
    std::function<bool(mob&, node_pos, std::string_view old_name, std::string_view new_name)> on_replace;
    std::optional<egg_laying> lays_eggs;

    // Hooks.
    std::function<void(mob&, player_ref clicker)> on_rightclick;  // replaces `click`
    std::vector<click_step> click;
    std::function<bool(mob&, double dtime)> do_custom;  // false skips the rest of the step
    // The pack field that `do_custom` counts every step, if any (mob::step_clock).
    std::string step_clock;
    std::function<bool(mob&, object_ref hitter, double time_from_last, const tool_capabilities&,
                       std::optional<vec3> dir)>
        do_punch;  // false cancels the punch
    std::function<void(mob&, vec3 pos)> on_die;
    std::function<bool(mob&)> on_flop;   // true skips the default flop
    std::function<bool(mob&)> on_spawn;  // true marks it done for good
    std::function<void(mob&, std::string_view staticdata, const mob_def&, double dtime)> after_activate;
    std::function<void(mob&, double damage)> on_blast;
    std::function<bool(mob&, mob& mate)> on_breed;  // false: no child of the framework's
    std::function<void(mob&)> on_grown;
    std::vector<std::string> messages;  // chatter of the NPC pack

    // Keys a pack adds, read back by name.
    value_map fields;
};

}  // namespace wh::mods
