/*
 * Registers one wool node for each colour that dye_package::colours() lists, with its dyeing and
 * fuel recipes, all within the constructor. The colour's name is built into the node name, the
 * colour group, the texture and the dye item, so these four must keep following the same spelling.
 * One further recipe, outside the loop, makes white wool from string.
 */
#include "base/wool/wool_package.h"

#include <string>

#include "base/default/node_sounds.h"
#include "base/dye/dye_package.h"

namespace wh::base {

namespace {

constexpr double wool_burn_s = 5;

}  // namespace

wool_package::wool_package(platform& p, const package_set&) {
    const translator S = p.translator_for("wool");
    for (const dye_colour& c : dye_package::colours()) {
        const std::string colour = c.name;
        const std::string name = "wool:" + colour;
        p.registry.register_node(name, {
                                           .description = S(std::string(c.label) + " Wool"),
                                           .groups = {{"snappy", 2},
                                                      {"choppy", 2},
                                                      {"oddly_breakable_by_hand", 3},
                                                      {"flammable", 3},
                                                      {"wool", 1},
                                                      {"color_" + colour, 1}},
                                           .tiles = {"wool_" + colour + ".png"},
                                           .is_ground_content = false,
                                           .sounds = sounds::general({.footstep = {"wool_coat_movement", 1.0},
                                                                      .dig = {"wool_coat_movement", 1.0},
                                                                      .dug = {"wool_coat_movement", 1.0}}),
                                       });
        // Each node above is in the group `wool`, so wool that is already coloured can be dyed
        // again; the old colour has no effect on the result.
        p.registry.register_craft(shapeless_recipe{.output = name, .recipe = {"dye:" + colour, "group:wool"}});
        p.registry.register_craft(fuel_recipe{.recipe = name, .burntime = wool_burn_s});
    }
    // Spun from string, where a package makes it.
    const std::string string = "farming:string";
    // Two rows of two string give one white wool, which can then be dyed. String is named here but
    // not registered.
    p.registry.register_craft(shaped_recipe{.output = "wool:white", .recipe = {{string, string}, {string, string}}});
}

}  // namespace wh::base
