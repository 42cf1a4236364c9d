#pragma once
// The few recipe shapes that whole families share, so a row can say "a square of four of X"
// instead of spelling the grid.

#include <string>
#include <string_view>

#include "platform/registry.h"

namespace wh::base {

enum class square { none = 0, of_four = 2, of_nine = 3 };

// A side-by-side square of one ingredient (2 by 2 or 3 by 3) that makes `count` of `output`.
void craft_square(registry& r, std::string_view output, std::string_view ingredient, square side, int count = 1);
// The way back from a block of nine: one block gives nine of the ingredient.
void craft_unpack(registry& r, std::string_view block, std::string_view ingredient, int count = 9);
// "name count" as an item text; a count of 1 leaves it out.
std::string stack_text(std::string_view name, int count);

}  // namespace wh::base
