/*
 * Registers a craft item for each colour, then the shapeless recipes that press dyes from plants
 * and coal. The colour list is the shared source of names: a colour's name goes into the item, its
 * group and its image. The recipe table refers to dyes by those same names, so the two lists must
 * agree.
 */
#include "base/dye/dye_package.h"

#include <string>

namespace wh::base {

namespace {

struct dye_source {
    const char* dye;
    const char* from;
    // Joined to the item name as the output count, so blueberries give "dye:violet 2".
    int yield;
};

// What each dye is pressed from. A dye with no source comes only from mixing.
// clang-format off
const std::vector<dye_source> dye_sources = {
    {"white", "flowers:dandelion_white", 4},
    {"yellow", "flowers:dandelion_yellow", 4},
    {"orange", "flowers:tulip", 4},
    {"red", "flowers:rose", 4},
    {"violet", "flowers:viola", 4},
    {"blue", "flowers:geranium", 4},
    {"black", "flowers:tulip_black", 4},
    {"green", "flowers:chrysanthemum_green", 4},
    {"black", "default:coal_lump", 4},
    {"green", "default:cactus", 4},
    {"violet", "default:blueberries", 2},
};
// clang-format on

}  // namespace

const std::vector<dye_colour>& dye_package::colours() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<dye_colour> all = {
        {"white", "White"},   {"grey", "Grey"},       {"dark_grey", "Dark Grey"}, {"black", "Black"},
        {"violet", "Violet"}, {"blue", "Blue"},       {"cyan", "Cyan"},           {"dark_green", "Dark Green"},
        {"green", "Green"},   {"yellow", "Yellow"},   {"brown", "Brown"},         {"orange", "Orange"},
        {"red", "Red"},       {"magenta", "Magenta"}, {"pink", "Pink"},
    };
    return all;
}

dye_package::dye_package(platform& p, const package_set&) {
    const translator S = p.translator_for("dye");
    for (const dye_colour& c : colours()) {
        const std::string name = c.name;
        p.registry.register_craftitem("dye:" + name, {
                                                         .description = S(std::string(c.label) + " Dye"),
                                                         .groups = {{"dye", 1}, {"color_" + name, 1}},
                                                         .inventory_image = "dye_" + name + ".png",
                                                     });
    }
    // A dye may have several rows, each giving a recipe of its own: black comes from both a tulip
    // and coal.
    for (const dye_source& s : dye_sources)
        p.registry.register_craft(shapeless_recipe{
            .output = "dye:" + std::string(s.dye) + " " + std::to_string(s.yield), .recipe = {s.from}});
}

}  // namespace wh::base
