#pragma once
// Fences and railings: two metal railings that join their neighbours, and six straight fence
// panels, each with a corner piece crafted from two panels and back into them.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware_fences final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_fences";
    hearthware_fences(platform& p, const package_set& loaded);
};

}  // namespace wh::mods
