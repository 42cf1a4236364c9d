#pragma once
// The picture that stands for an item in the hotbar, the inventory, the hand and a dropped
// cube. A node that fills its cell, or is built of boxes (a model too, which the world draws as
// its boxes), looks like a little block of itself as the world draws it, with its top and two
// sides; plants, tools and other items are flat.
// An animated tile shows one still frame there, and a tile's own colour tints it as in the world.

#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

#include "app/window/gui_textures.h"
#include "assets/models/model_maker.h"
#include "platform/item.h"

namespace wh::window {

// A node tile as one still picture: its first frame, multiplied by its own colour.
std::string still_tile(const tile& t);

// The item's inventory image, else its first tile as a still picture, else its name's image.
std::string item_look(const item_def& d);

// Which of a node's tiles one face of its block wears (top, bottom, +x, -x, +z, -z): the last
// given repeats; a model's tiles are its materials, and its row (where it has one) says which
// each face wears, else the first.
std::size_t face_tile(const item_def& d, const assets::model_row* row, std::size_t face);

// The boxes a node is drawn as, before param2 turns them: its node box, or a model's selection
// box, else its collision box; null where it is a whole cube.
const node_box* drawn_box(const item_def& d);

// Whether the item is a node shown as a little block of its tiles (in a slot, in the hand, dropped)
// rather than as a flat picture.
bool drawn_as_block(const item_def& d);

// A node seen from above its front right corner: the pictures of its top, its front (-z) and
// its right (+x) side, and the boxes it is made of, in node units about its centre.
struct block_look {
    std::string top, front, right;
    std::vector<aabb> boxes;
};

struct item_picture {
    std::string flat;                 // the picture, when there is no block
    std::optional<block_look> block;  // the little block, for nodes drawn as one
    item_picture() = default;
    item_picture(std::string image) : flat(std::move(image)) {}  // a flat picture
};

// How the item is shown in lists and in the hand; `models` holds the rows that say which
// materials a model's faces wear.
item_picture picture_of(const item_def& d, const assets::model_maker* models = nullptr);

// Draws the picture into the square or rectangle from `min` to `max`, tinted by `tint`
// (white leaves it as it is): a block fills the height, centred.
void draw_item(ImDrawList* dl, gui_textures& textures, const item_picture& pic, ImVec2 min, ImVec2 max,
               ImU32 tint = IM_COL32_WHITE);

// The count and the wear bar over a stack's picture in the box from `min` to `max`; the count
// is drawn `text_px` pixels high.
void draw_stack_marks(ImDrawList* dl, const item_stack& st, ImVec2 min, ImVec2 max, float text_px);

}  // namespace wh::window
