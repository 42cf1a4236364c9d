#pragma once
// The villagers: people of nine cultures in seven professions, who come to the wooden floors
// beside their professions' anchor nodes; the farmers' dog, goat and six mounts; the hostile
// miners in the ore layers, the plunderers that guard booty, and the zombies that rise beside
// the graves that dead villagers leave.
//
// A people NPC is a culture and a profession: "people:" + culture + profession
// ("people:norfarmer") names its creature type and plain spawn egg, "texture" + the same word +
// ".png" its skin and "a" + the word + ".png" its egg image. The five trading professions sell
// from a list kept in the framework's `fields` under the word + "_drops" (`meddoctor_drops`).

#include <string_view>

#include "mods/mobs/creature_pack.h"

namespace wh::mods {

class people final : public creature_pack {
public:
    static constexpr std::string_view package_name = "people";

    people(platform& p, const package_set& loaded);
};

}  // namespace wh::mods
