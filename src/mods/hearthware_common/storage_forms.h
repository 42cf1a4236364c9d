#pragma once
// The stored forms of decor storage: the node's list as a grid centred above the player's
// inventory, with shift-moves between the two.

#include <optional>

#include "platform/screens.h"

namespace wh::mods {

struct storage_grid {
    int columns = 0, rows = 0;
};

// The grid for a list of that many slots, or nothing for a size without a default form.
std::optional<storage_grid> storage_grid_for(int size);

screen storage_form(node_pos pos, int size);

}  // namespace wh::mods
