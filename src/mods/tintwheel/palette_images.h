#pragma once
// The pictures the palette dyes ship as files: the 27 palette images, drawn entry by entry
// from the same colour function as the dye tints and the picker's cells, and the picker's
// square and marks. A tool writes them under assets/tintwheel/textures; a test checks that
// the files still hold what this draws.

#include <cstdint>
#include <string>
#include <vector>

namespace wh::mods::tint {

struct picture {
    std::string name;
    int width = 16, height = 16;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows top to bottom
};

// A palette image holds its entries in reading order: entry i at (i % width, i / width).
std::vector<picture> palette_pictures();
std::vector<picture> picker_pictures();

}  // namespace wh::mods::tint
