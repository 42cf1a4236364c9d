#pragma once
// A small pixel font (5 by 7 capitals, digits and a little punctuation) for the words that
// stand-in images carry: menu buttons, labels on the shop's window.

#include <string_view>

#include "assets/images/image.h"

namespace wh::assets {

inline constexpr int glyph_width = 5, glyph_height = 7;

// Width in pixels of a text at a scale (one pixel between letters).
int text_width(std::string_view text, int scale);
// Draws a text with its top-left corner at (x, y); letters outside the image are cut.
void draw_text(image& img, std::string_view text, int x, int y, int scale, rgba color);

}  // namespace wh::assets
