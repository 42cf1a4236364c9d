#pragma once
// The picture that stands for an item in the hotbar, the inventory and a dropped cube: an
// animated tile shows one still frame there, and a tile's own colour tints it as in the world.

#include <string>

#include "platform/item.h"

namespace wh::window {

// A node tile as one still picture: its first frame, multiplied by its own colour.
std::string still_tile(const tile& t);

// The item's inventory image, else its first tile as a still picture, else its name's image.
std::string item_look(const item_def& d);

}  // namespace wh::window
