#pragma once
// What one animal of the pack's wild kinds says about itself, as one row: its numbers, looks,
// sounds and flags. One builder turns a row into the library's definition with the hooks
// every animal shares; each animal's file adds its own activation, step, clicks and stack.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

struct frames {
    std::string_view name;
    double from, to, speed;
    double blend = 0.3;
    bool loop = true;
};

struct sound_row {
    std::string_view kind, file;
    double gain = 1, distance = 8;
    int variations = 0;
};

struct animal_row {
    std::string_view name;
    double max_health;
    int armor;
    double damage, speed, tracking_range, despawn_after;
    double width, height;
    double stepheight = 1.1, max_fall = 3, turn_rate = 5;
    double max_breath = 30;
    double bouyancy = 1, hydrodynamics = 1;
    int max_boids = 7;
    std::optional<double> boid_seperation;
    std::string_view mesh;
    double visual_size;
    animal_keys::texture_list textures, child_textures;
    std::vector<beastcore::drop_def> drops;
    std::optional<head_data> head;
    std::vector<frames> animations;
    std::vector<sound_row> sounds;
    bool footsteps = true;
    bool flee_puncher = false, catch_with_lasso = true, assist_owner = false;
    std::string_view egg_col1, egg_col2;
};

// The definition of a row: stats, looks, sounds, the pack's keys (every animal can be netted),
// the pack's punch, the death that starts "wildmoot:die", and an activation, step and click
// that do the least every animal does. The keys come back for the caller
// to complete before registering.
struct animal_parts {
    beastcore::mob_def def;
    std::shared_ptr<animal_keys> keys;
};
animal_parts animal_definition(wildmoot& pack, const animal_row& row);

// The right-click of an animal with no work of its own: a player's food feeds it (and, where
// `trust` says so, raises his trust by one), else his name tag names it.
enum class fed_trust { none, raised };
std::function<void(mob&, object_ref)> feed_then_name(wildmoot& pack, bool tame, bool breed,
                                                     fed_trust trust = fed_trust::none);

// Registered item names that pass the test, as a follow list.
std::vector<std::string> items_where(platform& p, const std::function<bool(const item_def&)>& test);
bool in_group(const item_def& d, std::string_view group);

// The base game's butterflies, which the frog and the bat eat.
inline const std::vector<std::string> butterflies = {"butterflies:butterfly_red", "butterflies:butterfly_white",
                                                     "butterflies:butterfly_violet"};

// A score with the creature alone as its argument.
inline beastcore::score self_score(const mob& m, double s) { return {s, beastcore::utility_args{m.self}}; }
// The right-click is over once an animal ate: a refused fifth feed goes on down the chain.
inline bool ate(std::optional<bool> fed) { return fed.value_or(false); }

// The animals of the pack's wild kinds, each file's registration: definitions, spawn items.
void register_horse(wildmoot& pack);
void register_pets(wildmoot& pack);
void register_small_animals(wildmoot& pack);
void register_fliers_and_swimmers(wildmoot& pack);

// A chance of one in n.
bool one_in(platform& p, int n);

}  // namespace wh::wildmoot
