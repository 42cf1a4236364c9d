#pragma once
// The laundry: a washing machine, a tumble dryer and an ironing board two cells wide.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware_laundry final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_laundry";
    hearthware_laundry(platform& p, const package_set& loaded);
};

}  // namespace wh::mods
