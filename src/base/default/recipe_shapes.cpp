/*
 * Builds shaped recipes from a few parameters and registers them at once.
 */
#include "base/default/recipe_shapes.h"

namespace wh::base {

std::string stack_text(std::string_view name, int count) {
    std::string text(name);
    if (count != 1) text += " " + std::to_string(count);
    return text;
}

void craft_square(registry& r, std::string_view output, std::string_view ingredient, square side, int count) {
    if (side == square::none) return;
    // The enum's value is the side length, not the number of items: of_four is 2, giving two rows
    // of two. square::none has already returned, so the grid is not empty.
    const auto n = size_t(side);
    shaped_recipe recipe{.output = stack_text(output, count)};
    recipe.recipe.assign(n, std::vector<std::string>(n, std::string(ingredient)));
    r.register_craft(std::move(recipe));
}

void craft_unpack(registry& r, std::string_view block, std::string_view ingredient, int count) {
    r.register_craft(shaped_recipe{.output = stack_text(ingredient, count), .recipe = {{std::string(block)}}});
}

}  // namespace wh::base
