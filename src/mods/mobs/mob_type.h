#pragma once
// A registered creature type: its definition, the values every creature of the type falls back
// on (the definition's, else the class defaults), and what its names became once loading ended.
// Shared and immutable while the world runs.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "mods/mobs/mob_def.h"
#include "platform/objects.h"
#include "platform/registry.h"

namespace wh::mods {

// The animations the framework itself plays, so that a step never looks one up by name.
enum class anim_id { stand, walk, run, punch, shoot, fly, jump, die, count };

// One resolved animation and its variants (index 0 the plain one, 1 to 4 the numbered ones).
struct anim_choice {
    std::string name;
    animation frames;
    bool present = false;
};
struct anim_set {
    std::array<anim_choice, 5> variants;
    int highest_variant = 0;  // the highest n in 1..4 with both frames, 0 when none
};

// Item and node names of the definition, as ids.
struct type_ids {
    content_set follow;
    content_set fly_in;
    bool fly_in_air = false;                // "air" in the medium, the commonest case
    std::vector<content_set> replace_what;  // one a rule
    std::vector<content_id> replace_with;   // one a rule; content_unknown: no node
    content_set stay_near;
};

struct mob_type {
    std::string name;
    mob_def def;  // as registered, the collision box already raised

    // The prototype: the definition's values over the class defaults, difficulty applied.
    double hp_min = 5, hp_max = 10, damage = 0;
    double rotate = 0;  // radians
    aabb collisionbox, selectionbox;
    double stepheight = 1.1, walk_velocity = 1, run_velocity = 2, jump_height = 4;
    bool jump = true, randomly_turn = true;
    double walk_chance = 50, stand_chance = 30, view_range = 5, reach = 3;
    int floats = 1, fall_damage = 1;
    double fall_speed = -10, fear_height = 0, lifetimer = 180;
    bool passive = false;
    double attack_chance = 5;
    bool attack_players = true, attack_npcs = true, attack_animals = false, attack_monsters = false;
    bool docile_by_day = false, group_attack = false, runaway = false;
    double shoot_offset = 0, dogshoot_count_max = 5, dogshoot_count2_max = 5;
    double explosion_timer = 3;
    bool allow_fuse_reset = true, stop_to_explode = true, knock_back = true;
    int blood_amount = 5;
    std::vector<std::string> blood_texture = {"mobs_blood.png"};
    double water_damage = 0, lava_damage = 4, fire_damage = 4, air_damage = 0;
    double light_damage = 0, light_damage_min = 14, light_damage_max = 15, suffocation = 2;
    double sound_distance = 10;
    scale2 visual_size;
    std::array<anim_set, std::size_t(anim_id::count)> anims;

    // Filled once loading ends.
    type_ids ids;
    bool resolved = false;
    // Framework types that `runaway_from`, `specific_attack` and `group_helper` name, by index;
    // other entity names of `runaway_from` stay names.
    std::vector<std::uint16_t> runaway_types, specific_types;
    std::vector<std::string> runaway_other;
    bool runaway_from_player = false, specific_player = false;
    // All that `runaway_from` names, for the objects room to pick out of those near.
    entity_kinds runaway_kinds;
    // The type itself, for counting its creatures around without a look-up by name.
    entity_kinds own_kinds;
    std::optional<std::uint16_t> helper;
    // One number a type name, kept when the name is registered again (from 1).
    std::uint16_t index = 0;
};

}  // namespace wh::mods
