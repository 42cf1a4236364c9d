#pragma once
// The crop toggles in the order their crop modules load.

#include <span>
#include <string_view>

namespace wh::mods {

std::span<const std::string_view> crop_toggle_order();

}  // namespace wh::mods
