#pragma once
// What the package's files register, each called once by the load entry in its fixed order.

#include <string>
#include <string_view>

#include "mods/settlerkin/settlerkin.h"

namespace wh::mods::settlers {

inline std::string name_of(std::string_view short_name) { return "settlerkin:" + std::string(short_name); }

// The decor nodes and goods of one village kind: "cannibal", "savanna", "arctic", "grassland",
// "lake" or "desert".
void register_decor(settlerkin& pack, std::string_view kind);
// The building decorations of one village kind: "jungle", "ice", "grassland", "lake", "desert"
// or "savanna".
void register_buildings(settlerkin& pack, std::string_view kind);

}  // namespace wh::mods::settlers
