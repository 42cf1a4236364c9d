#pragma once
// The farm animals of the creature framework: bee, bunny, chicken, cow, kitten, panda,
// penguin, rat, sheep in fifteen colours and the warthog, with what they give (milk, butter
// and cheese, eggs, honey and the beehive, meats, hides, the kitten's hairball).
//
// Creature types and their spawn eggs are "mobs_animal:" names; the products stand in the
// framework's namespace ("mobs:egg", "mobs:cheese"), where other packs and the world look
// for them. Every creature is one record in a file of its own.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mods/mobs/mob_def.h"
#include "mods/mobs/spawn_def.h"
#include "platform/package.h"
#include "platform/platform.h"
#include "platform/translate.h"

namespace wh::mods {

class mob;
class mobs;

class animal_pack final : public package {
public:
    static constexpr std::string_view package_name = "mobs_animal";

    animal_pack(platform& p, const package_set& loaded);

    platform& api() const { return p_; }
    mobs& framework() const { return fw_; }
    // The pack's translator, kept in the framework table as `lexikit_animal`; every creature
    // file passes its texts through it.
    const translator& S() const;
    // An optional package of another game is present ("ethereal", "lucky_block").
    bool has(std::string_view package) const { return present_.contains(package); }
    // A spawn file of this pack, or of the other pack that shares the flag, replaces the
    // built-in spawn rules.
    bool custom_spawn() const;

private:
    platform& p_;
    std::set<std::string, std::less<>> present_;  // the optional packages probed at load
    mobs& fw_;
};

// One creature kind of the pack: its definition, its built-in spawn rules, its egg and the
// older name that is aliased to it.
struct animal_row {
    std::string name;  // "mobs_animal:cow"
    mob_def def;
    std::vector<spawn_def> spawns;  // left out when a spawn file replaces them
    std::string egg_label;          // translated
    std::string egg_image;
    int egg_overlay = 0;   // 1: the image is drawn inside the framework's egg shape
    std::string old_name;  // "mobs:cow"; empty: none
};
void register_animal(animal_pack& pack, animal_row row);

// A natural white sheep's spawn becomes a small herd of natural colours around it.
void sheep_herd(animal_pack& pack, mob& spawned, vec3 pos);

// The creature files, in load order.
void register_chicken(animal_pack& pack);
void register_cow(animal_pack& pack);
void register_rat(animal_pack& pack);
void register_sheep(animal_pack& pack);
void register_warthog(animal_pack& pack);
void register_bee(animal_pack& pack);
void register_beehive(animal_pack& pack);
void register_bunny(animal_pack& pack);
void register_kitten(animal_pack& pack);
void register_penguin(animal_pack& pack);
void register_panda(animal_pack& pack);

}  // namespace wh::mods
