/*
 * Starts up the dye package: constructing the object performs its registrations in one fixed
 * sequence, and the aliases for older item names are made here from a table. Two further aliases
 * depend on whether the "dye" package is loaded.
 */
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {
namespace {

struct old_name {
    std::string_view from, to;
};

// Names the package's items had before the dyes moved into the `dye` namespace.
// clang-format off
constexpr old_name old_names[] = {
    {"tintwheel:black", "dye:black"},           {"tintwheel:grey_0", "dye:black"},
    {"tintwheel:carbon_black", "dye:black"},    {"tintwheel:dark_grey", "dye:dark_grey"},
    {"tintwheel:grey_4", "dye:dark_grey"},      {"tintwheel:darkgrey_paint", "dye:dark_grey"},
    {"tintwheel:grey", "dye:grey"},             {"tintwheel:grey_8", "dye:grey"},
    {"tintwheel:grey_paint", "dye:grey"},       {"tintwheel:light_grey", "dye:light_grey"},
    {"tintwheel:grey_11", "dye:light_grey"},    {"tintwheel:lightgrey_paint", "dye:light_grey"},
    {"tintwheel:white", "dye:white"},           {"tintwheel:grey_15", "dye:white"},
    {"tintwheel:white_paint", "dye:white"},     {"tintwheel:titanium_dioxide", "dye:white"},
    {"tintwheel:brown", "dye:brown"},
};
// clang-format on

}  // namespace

// base_dyes_ is set in the initialiser list because register_aliases, the first call of the body,
// reads it. The platform is held by reference and has to outlive this object.
tintwheel::tintwheel(platform& p, const package_set& loaded)
    : on_construct(), p_(p), S_(p.translator_for("tintwheel")), base_dyes_(loaded.has("dye")) {
    register_aliases();
    register_placement_hook();
    register_dyes();
    fill_palette_has_color();
    register_mixing_recipes();
    register_airbrush();
}

void tintwheel::register_aliases() {
    // Several old names may lead to one dye: "tintwheel:grey_0" and "tintwheel:carbon_black" both
    // give "dye:black".
    for (const old_name& a : old_names) p_.registry.register_alias(a.from, a.to);
    if (base_dyes_) {
        // Two colour names that the base game's dyes answer to.
        p_.registry.register_alias("dye:light_red", "dye:pink");
        p_.registry.register_alias("dye:medium_orange", "dye:brown");
    }
}

}  // namespace wh::mods
