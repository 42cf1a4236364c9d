#pragma once
// The screen of a node that stores things: its list above the player's inventory, with a
// ring between the two so that a shift-click moves a stack across.

#include <string_view>

#include "platform/screens.h"

namespace wh::base {

screen storage_screen(node_pos pos, std::string_view list, int width, int height);

}  // namespace wh::base
