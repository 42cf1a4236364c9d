#pragma once
// What the field crops are made into, by the toggle of the crop file that registers it.

#include <string_view>

#include "mods/farming/crop_row.h"

namespace wh::mods::crops {

// The row of a field crop by its toggle ("carrot"), or nothing.
const crop_row* field_crop(std::string_view toggle);
// The products, recipes and aliases of one field crop's file.
void register_field_foods(farming_package& f, std::string_view toggle);

}  // namespace wh::mods::crops
