#pragma once
// Five clocks as decor: two analog wall clocks, a digital one, an alarm clock for tables and
// a grandfather clock two cells high. They show no time.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware_clocks final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_clocks";
    hearthware_clocks(platform& p, const package_set& loaded);
};

}  // namespace wh::mods
