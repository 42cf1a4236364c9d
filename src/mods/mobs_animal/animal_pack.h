#pragma once
// The farm animals of the creature framework: bee, bunny, chicken, cow, kitten, panda,
// penguin, rat, sheep in fifteen colours and the warthog, with what they give (milk, butter
// and cheese, eggs, honey and the beehive, meats, hides, the kitten's hairball).
//
// Creature types and their spawn eggs are "mobs_animal:" names; the products stand in the
// framework's namespace ("mobs:egg", "mobs:cheese"), where other packs and the world look
// for them. Every creature is one record in a file of its own.

#include <span>
#include <string_view>

#include "mods/mobs/creature_pack.h"

namespace wh::mods {

class mob;

class animal_pack final : public creature_pack {
public:
    static constexpr std::string_view package_name = "mobs_animal";

    animal_pack(platform& p, const package_set& loaded);

    // Every creature file of the pack, listed by the build from its sources, in no order.
    static std::span<const creature_file<animal_pack>* const> creature_files();
};

// A natural white sheep's spawn becomes a small herd of natural colours around it.
void sheep_herd(animal_pack& pack, mob& spawned, vec3 pos);

}  // namespace wh::mods
