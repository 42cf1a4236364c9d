#pragma once
// Recipes. Shaped recipes match by trimmed shape, without mirroring. Precedence: shaped
// with exact names, shaped with groups, shapeless exact, shapeless with groups; among
// equals the later one. Ingredients ignore metadata and wear; outputs may carry metadata.
// Unknown names match nothing and raise nothing.

#include <string>
#include <utility>
#include <vector>

#include "platform/stack.h"

namespace wh {

// A replacement pair: when an ingredient matching `first` (a name or "group:") is used,
// `second` (an item text, possibly counted) is left in its cell. Each pair is used once
// a craft, for one cell.
using replacement = std::pair<std::string, std::string>;

struct shaped_recipe {
    std::string output;                            // item text
    std::vector<std::vector<std::string>> recipe;  // rows of names or "group:x"; "" is empty
    std::vector<replacement> replacements;
};

struct shapeless_recipe {
    std::string output;
    std::vector<std::string> recipe;
    std::vector<replacement> replacements;
};

struct cooking_recipe {
    std::string output;
    std::string recipe;
    double cooktime = 3;
    std::vector<replacement> replacements;
};

struct fuel_recipe {
    std::string recipe;
    double burntime = 1;
    std::vector<replacement> replacements;
};

enum class craft_method { normal, cooking, fuel };

struct craft_result {
    item_stack output;  // empty when nothing matches
    double time = 0;    // cooking time or burn time
    // The grid after one craft: ingredients decremented and replacements put in.
    std::vector<item_stack> decremented_input;
    // Replacements that found no cell to stay in (a fuel's, a full cell).
    std::vector<item_stack> replacements;
};

}  // namespace wh
