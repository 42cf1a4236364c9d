#pragma once
// Three hostile skeletons of the creature framework: the sword fighter and two archers, with
// the arrow the archers shoot. They come out at night, hunt players, animals and NPCs, and
// burn away in light within five in-game minutes.

#include <string_view>

#include "mods/mobs/creature_pack.h"

namespace wh::mods {

class mob;
class mobs;

struct skeleton_traits;

class skeletons final : public creature_pack {
public:
    static constexpr std::string_view package_name = "mobs_skeletons";

    skeletons(platform& p, const package_set& loaded);

    // The light damage per check that burns the creature's current health away in five
    // in-game minutes.
    double damage_per_second(const mob& m) const;

private:
    creature_row skeleton(const skeleton_traits& traits);
};

}  // namespace wh::mods
