#pragma once
// Shelves: an open-frame bookshelf and a wall shelf.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware_furniture final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_furniture";
    hearthware_furniture(platform& p, const package_set& loaded);
};

}  // namespace wh::mods
