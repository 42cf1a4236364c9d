#pragma once
// The load function of every crop module, by the family file that holds it. crop_modules.cpp
// lists them with their toggles.

namespace wh::mods {
class farming_package;
}

namespace wh::mods::crops {

// grains.cpp
void load_wheat(farming_package& f);
void load_barley(farming_package& f);
void load_rye_and_oat(farming_package& f);
void load_rice(farming_package& f);
// fibre_crops.cpp
void load_cotton(farming_package& f);
void load_hemp(farming_package& f);
void load_mint(farming_package& f);
void load_sunflower(farming_package& f);
// climbers.cpp
void load_beans(farming_package& f);
void load_grapes(farming_package& f);
// cocoa.cpp
void load_cocoa(farming_package& f);
// melon_pumpkin.cpp
void load_melon(farming_package& f);
void load_pumpkin(farming_package& f);
// field_crops.cpp: every other crop, each with its products (field_foods.cpp)
void load_field_crop(farming_package& f, const char* toggle);
// compatibility.cpp
void load_compatibility(farming_package& f);

}  // namespace wh::mods::crops
