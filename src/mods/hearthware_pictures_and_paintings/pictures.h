#pragma once
// Pictures: two framed pictures and twenty paintings, each painted from its own pattern of six
// dyes on a blank canvas.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware_pictures_and_paintings final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_pictures_and_paintings";
    hearthware_pictures_and_paintings(platform& p, const package_set& loaded);
};

}  // namespace wh::mods
