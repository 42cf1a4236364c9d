#pragma once
// Villages of six kinds that generation scatters over new terrain as single buildings: ice,
// jungle, grassland, lake, desert and savanna. Their decor nodes are the anchors beside which
// the villagers, traders, animals and raiders of each kind spawn; traders sell eggs of animals,
// companions and workers, and the grassland witch a bag of exploding toads.
//
// A dweller's short name ("icevillagerfemale") names its type and egg as "settlerkin:" + the
// name, its skin "texture" + the name + ".png" and its egg image "a" + the name + ".png". A
// trader sells from a list kept in the framework's `fields` under the name + "_drops".

#include <string_view>

#include "mods/mobs/creature_pack.h"

namespace wh::mods {

class settlerkin final : public creature_pack {
public:
    static constexpr std::string_view package_name = "settlerkin";

    settlerkin(platform& p, const package_set& loaded);
};

}  // namespace wh::mods
