#pragma once
// Medieval pieces: bars, binding bars that turn a corner, and chains.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware_furniture_medieval final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_furniture_medieval";
    hearthware_furniture_medieval(platform& p, const package_set& loaded);
};

}  // namespace wh::mods
