#pragma once
// Recipes written as the crop tables write them, one row a recipe:
//
//   {"farming:pea_soup", "group:food_peas / group:food_peas / group:food_bowl"}
//   {"farming:garlic 9", "shapeless: farming:garlic_braid"}
//   {"farming:baked_potato", "cooking 10: group:food_potato"}
//   {"", "fuel 80: farming:bottle_ethanol", {{"farming:bottle_ethanol", "vessels:glass_bottle"}}}
//
// Rows of a shaped grid are apart by '/', cells by ','; '-' is an empty cell.

#include <string>
#include <vector>

#include "platform/crafting.h"

namespace wh::mods {
class farming_package;
}

namespace wh::mods::crops {

struct recipe_row {
    std::string output;  // an item text; empty for fuel
    std::string recipe;
    std::vector<replacement> replacements = {};
};

// Registers each row; a row that does not read is logged as an error and skipped.
void register_recipes(farming_package& f, const std::vector<recipe_row>& rows);

}  // namespace wh::mods::crops
