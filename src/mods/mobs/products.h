#pragma once
// What creatures give: foods, hides, feathers and the like. Every product is one row; the
// builder makes the craft item, and an eat value makes it food.

#include <string>
#include <vector>

#include "platform/item.h"
#include "platform/platform.h"
#include "platform/translate.h"

namespace wh::mods {

struct product_row {
    std::string name;  // "mobs:butter"
    std::string label;
    std::string image;
    int eat = 0;         // health restored on use; 0: not eaten
    std::string leaves;  // what eating leaves in the hand ("bucket:bucket_empty")
    group_map groups;
    int stack_max = 99;
};

void register_products(platform& p, const translator& S, const std::vector<product_row>& rows);

// A cooking recipe with the engine's default time unless one is given.
void register_cooking(platform& p, std::string output, std::string input, double seconds = 3);

}  // namespace wh::mods
