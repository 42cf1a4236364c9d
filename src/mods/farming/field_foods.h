#pragma once
// What the field crops are made into, by the toggle of the crop file that registers it.

#include <string_view>

#include "mods/farming/crop_row.h"

namespace wh::mods::crops {

// The products, recipes and aliases of one field crop's file.
void register_field_foods(farming_package& f, std::string_view toggle);

}  // namespace wh::mods::crops
