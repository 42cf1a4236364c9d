#pragma once
// Player skins drawn from a few choices: skin tone, hair, shirt, trousers and shoes, in the
// standard skin layout, either 64 by 32 (the older format) or 64 by 64 (with separate left
// limbs and overlay areas).

#include <string>
#include <vector>

#include "assets/images/image.h"

namespace wh::assets {

enum class skin_format { classic, square };  // 64x32 and 64x64

struct skin_look {
    std::string name;
    rgba skin, hair, eyes, shirt, trousers, shoes;
    bool long_hair = false;
    bool stripes = false;  // a striped shirt
    skin_format format = skin_format::classic;
};

image draw_skin(const skin_look& look);

// The looks the game ships, character_1 first.
std::vector<skin_look> shipped_skins();

}  // namespace wh::assets
