#pragma once
// Three-dimensional looks for the base game's bookshelf, vessels, doors and trapdoors: only
// their drawing changes (and the doors' digging values), nothing else of them.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware_3d_extras final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_3d_extras";
    hearthware_3d_extras(platform& p, const package_set& loaded);
};

}  // namespace wh::mods
