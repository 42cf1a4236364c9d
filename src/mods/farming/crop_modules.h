#pragma once
// The crop modules of each family file, with their toggles; crop_modules.cpp puts them in load
// order. A module that a crop row stands for takes its toggle from the row (module_of).

#include <vector>

#include "mods/farming/crop_row.h"
#include "mods/farming/farming_package.h"

namespace wh::mods::crops {

inline crop_module module_of(const crop_row& row, void (*load)(farming_package& f)) {
    return {.toggle = row.toggle, .load = load};
}

std::vector<crop_module> grain_modules();       // grains.cpp: wheat, barley, rye and oat, rice
std::vector<crop_module> fibre_modules();       // fibre_crops.cpp: cotton, hemp, mint, sunflower
std::vector<crop_module> climber_modules();     // climbers.cpp: beans, grapes
std::vector<crop_module> cocoa_modules();       // cocoa.cpp
std::vector<crop_module> gourd_modules();       // melon_pumpkin.cpp: melon, pumpkin
std::vector<crop_module> field_crop_modules();  // field_crops.cpp: every other crop, with its foods
// compatibility.cpp
void load_compatibility(farming_package& f);

}  // namespace wh::mods::crops
