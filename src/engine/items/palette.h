#pragma once
// Which bits of param2 hold a palette colour; the rest hold the facing.

#include "platform/item.h"

namespace wh::engine {

inline int palette_color_bits(paramtype2 p) {
    switch (p) {
        case paramtype2::color:
            return 0xFF;  // 256 colours
        case paramtype2::colorfacedir:
            return 0xE0;  // 8 colours, facedir below
        case paramtype2::colordegrotate:
            return 0xE0;  // 8 colours, rotation below
        case paramtype2::colorwallmounted:
            return 0xF8;  // 32 colours, wallmounted below
        case paramtype2::colorfour_dir:
            return 0xFC;  // 64 colours, four directions below
        default:
            return 0;
    }
}

}  // namespace wh::engine
