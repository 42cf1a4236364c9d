#include "app/window/item_look.h"

#include <cstdio>

namespace wh::window {

std::string still_tile(const tile& t) {
    std::string expr = t.name;
    if (t.animation_frames > 1) expr += "^[sheet:1x" + std::to_string(t.animation_frames) + ":0,0";
    if (t.color) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06X", unsigned(*t.color & 0xFFFFFF));
        expr += "^[multiply:";
        expr += hex;
    }
    return expr;
}

std::string item_look(const item_def& d) {
    if (!d.inventory_image.empty()) return d.inventory_image;
    if (!d.tiles.empty()) return still_tile(d.tiles.front());
    return d.name + ".png";
}

}  // namespace wh::window
