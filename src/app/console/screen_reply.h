#pragma once
// A screen as the console's `screen` command shows it: each element's kind, and its field,
// text and image where it has them.

#include "app/console/reply.h"
#include "platform/screens.h"

namespace wh::app {

// `values`: what the fields hold now, where the player has changed them.
json json_screen_elements(const screen& s, const screen_fields* values = nullptr);

}  // namespace wh::app
