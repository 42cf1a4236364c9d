// Kitchen utensils: tools of the kitchen's recipes, which give them back into the grid. The
// wooden bowl alone is used up, and eating what was served in it gives it back.
#include "mods/farming/farming_package.h"

namespace wh::mods {
namespace {

using grid = std::vector<std::vector<std::string>>;

// One utensil and its only shaped recipe, given as rows of cells where "" is an empty cell. made
// is the number of items a single craft yields; a row that leaves it out makes one.
struct utensil_row {
    std::string_view name;  // after "farming:"
    std::string_view label;
    grid recipe;
    int made = 1;
};

// These must stay above the table: objects at namespace scope in one file are initialised in the
// order they are defined, and the rows copy these strings.
const std::string steel = "default:steel_ingot", stick = "group:stick", wood = "group:wood", stone = "default:stone",
                  glass = "default:glass", brick = "default:clay_brick";

const utensil_row utensils[] = {
    {"bowl", "Wooden Bowl", {{wood, "", wood}, {"", wood, ""}}, 4},
    {"saucepan", "Saucepan", {{steel, "", ""}, {"", stick, ""}}},
    {"pot", "Cooking Pot", {{stick, steel, steel}, {"", steel, steel}}},
    {"baking_tray", "Baking Tray", {{brick, brick, brick}, {brick, "", brick}, {brick, brick, brick}}},
    {"skillet", "Skillet", {{steel, "", ""}, {"", steel, ""}, {"", "", stick}}},
    {"mortar_pestle", "Mortar and Pestle", {{stone, stick, stone}, {"", stone, ""}}},
    {"cutting_board", "Cutting Board", {{steel, "", ""}, {"", stick, ""}, {"", "", wood}}},
    {"juicer", "Juicer", {{"", stone, ""}, {stone, "", stone}}},
    {"mixing_bowl", "Glass Mixing Bowl", {{glass, stick, glass}, {"", glass, ""}}},
};

constexpr double bowl_burn_s = 10;

}  // namespace

void farming_package::register_utensils() {
    registry& r = p_.registry;
    for (const utensil_row& u : utensils) {
        // The short name drives everything: cutting_board becomes the item farming:cutting_board,
        // the group food_cutting_board and the image farming_cutting_board.png, so renaming a row
        // changes all three.
        const std::string name = "farming:" + std::string(u.name);
        r.register_craftitem(name, {
                                       .description = S_(std::string(u.label)),
                                       .groups = {{"food_" + std::string(u.name), 1}, {"flammable", 2}},
                                       .inventory_image = "farming_" + std::string(u.name) + ".png",
                                   });
        // The count is written even when it is 1, as in "farming:bowl 4" or "farming:pot 1".
        r.register_craft(shaped_recipe{.output = name + " " + std::to_string(u.made), .recipe = u.recipe});
    }
    r.register_craft(fuel_recipe{.recipe = "farming:bowl", .burntime = bowl_burn_s});
    r.register_craft(shapeless_recipe{.output = "vessels:glass_fragments", .recipe = {"farming:mixing_bowl"}});
}

}  // namespace wh::mods
