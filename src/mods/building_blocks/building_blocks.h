#pragma once
// Plain building materials: glass kinds, adobe, fake grass, hardwood, roof blocks, tar,
// marble, a grate, a cast-iron fireplace, flat spreads for floors, a bundle of sticks, tar
// base and the tar knife; and the granite of a stone package this game lacks.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class building_blocks final : public package {
public:
    static constexpr std::string_view package_name = "building_blocks";
    building_blocks(platform& p, const package_set& loaded);
};

}  // namespace wh::mods
