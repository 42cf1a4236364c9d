#pragma once
// The game in a window: the main menu, then the world, drawn from what the engine holds;
// keys and mouse become the same actions as the console's.

#include <filesystem>

#include "app/console/console.h"

namespace wh::window {

// Returns the process exit status; without a display or OpenGL it prints one line on how
// to use the console instead and returns 2.
int run_window(const app::launch_options& opts);

}  // namespace wh::window
