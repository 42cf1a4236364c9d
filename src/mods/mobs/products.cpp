/*
 * Turns rows of product data into craft items and single input-output pairs into cooking recipes,
 * handing both straight to the platform's registry and keeping nothing itself.
 */
#include "mods/mobs/products.h"

namespace wh::mods {

void register_products(platform& p, const translator& S, const std::vector<product_row>& rows) {
    for (const auto& r : rows) {
        item_def def{
            .description = S(r.label),
            .groups = r.groups,
            .inventory_image = r.image,
            .stack_max = r.stack_max,
        };
        // A row with eat 0 leaves on_use unset, so using the item does not feed the player.
        if (r.eat != 0) def.on_use = p.actions.eats(r.eat, r.leaves);
        p.registry.register_craftitem(":" + r.name, std::move(def));
    }
}

void register_cooking(platform& p, std::string output, std::string input, double seconds) {
    p.registry.register_craft(
        cooking_recipe{.output = std::move(output), .recipe = std::move(input), .cooktime = seconds});
}

}  // namespace wh::mods
