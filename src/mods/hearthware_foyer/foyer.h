#pragma once
// The foyer: a coat rack on the wall, a coat tree two cells high and three welcome mats.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware_foyer final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_foyer";
    hearthware_foyer(platform& p, const package_set& loaded);
};

}  // namespace wh::mods
