/*
 * Writes words into an image from a constant table of glyph bitmaps, and measures them beforehand.
 * Measuring and drawing step by the same cell, a glyph's width plus one blank column, times the
 * scale, so a change to the spacing must be made in both. Neither wraps lines.
 */
#include "assets/images/pixel_font.h"

#include <array>
#include <cctype>
#include <map>

namespace wh::assets {
namespace {

// Each glyph is seven rows of five bits, the highest bit on the left.
const std::map<char, std::array<unsigned char, glyph_height>> glyphs = {
    {'!', {4, 4, 4, 4, 4, 0, 4}},        {'\'', {4, 4, 8, 0, 0, 0, 0}},       {'+', {0, 4, 4, 31, 4, 4, 0}},
    {',', {0, 0, 0, 0, 12, 4, 8}},       {'-', {0, 0, 0, 31, 0, 0, 0}},       {'.', {0, 0, 0, 0, 0, 12, 12}},
    {'/', {1, 2, 2, 4, 8, 8, 16}},       {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
    {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {30, 1, 1, 14, 1, 1, 30}},     {'4', {2, 6, 10, 18, 31, 2, 2}},
    {'5', {31, 16, 30, 1, 1, 17, 14}},   {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
    {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},   {':', {0, 12, 12, 0, 12, 12, 0}},
    {'<', {2, 4, 8, 16, 8, 4, 2}},       {'>', {8, 4, 2, 1, 2, 4, 8}},        {'?', {14, 17, 1, 2, 4, 0, 4}},
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'C', {14, 17, 16, 16, 16, 17, 14}},
    {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
    {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
    {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}},
    {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},
};

}  // namespace

int text_width(std::string_view text, int scale) {
    // Each byte takes a cell, with or without a glyph, and the gap after the last is taken off:
    // three letters at scale 2 give 3 * 6 * 2 - 2 = 34. Empty text would otherwise come out as
    // -scale.
    return text.empty() ? 0 : int(text.size()) * (glyph_width + 1) * scale - scale;
}

void draw_text(image& img, std::string_view text, int x, int y, int scale, rgba color) {
    for (char raw : text) {
        // The table has capitals only. The cast matters because toupper is undefined for negative
        // values other than EOF, which a signed char can hold.
        char c = char(std::toupper((unsigned char)raw));
        auto it = glyphs.find(c);
        if (it != glyphs.end()) {
            for (int row = 0; row < glyph_height; ++row)
                for (int col = 0; col < glyph_width; ++col) {
                    // Column 0 tests bit 4, so a row of 16 lights only the leftmost pixel. Clear
                    // bits leave the image as it was.
                    if (!(it->second[std::size_t(row)] & (1 << (glyph_width - 1 - col)))) continue;
                    for (int sy = 0; sy < scale; ++sy)
                        for (int sx = 0; sx < scale; ++sx) {
                            int px = x + col * scale + sx, py = y + row * scale + sy;
                            if (px >= 0 && py >= 0 && px < img.width() && py < img.height()) img.at(px, py) = color;
                        }
                }
        }
        // Outside the glyph check, so a space, which has no glyph, still leaves its gap.
        x += (glyph_width + 1) * scale;
    }
}

}  // namespace wh::assets
