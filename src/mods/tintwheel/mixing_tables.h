#pragma once
// The dye mixing recipes, as data. A bare colour word is that colour's dye ("dye:" + word);
// a name with a colon is an item of its own.

#include <array>
#include <string_view>
#include <vector>

namespace wh::mods::tint {

struct base_color_craft {
    std::string_view colour;
    std::vector<std::string_view> ingredients;  // up to five
    int yield;
};

// A shade of any hue H: one dye of H and these. "color" stands for H itself.
struct shade_craft {
    std::string_view prefix, suffix;
    std::vector<std::string_view> dyes;  // up to three
    int yield;
};

// "dye:grey_<n>", or the named grey that stands at n.
struct greymix {
    int n;
    std::vector<std::string_view> dyes;  // up to four
    int yield;
};

extern const std::vector<base_color_craft> base_color_crafts;
extern const std::vector<shade_craft> shade_crafts;
extern const std::vector<greymix> greymixes;

}  // namespace wh::mods::tint
