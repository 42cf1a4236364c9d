#pragma once
// Home electronics as decor: speakers whose front opens, a receiver, a television with a
// glowing screen, a DVD and VCR unit, a telephone and projection screen, and the speaker
// driver, VCR and DVD player that other decor is made from.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware_electronics final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_electronics";
    hearthware_electronics(platform& p, const package_set& loaded);
};

}  // namespace wh::mods
