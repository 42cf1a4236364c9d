/*
 * Builds the package in its constructor, handing one shared context to each node family in turn
 * and then the terrain service to the three mapgen functions.
 */
#include "base/default/default_package.h"

#include "base/default/families.h"

namespace wh::base {

default_package::default_package(platform& p, const package_set&) : p_(p), S_(p.translator_for("default")) {
    // Lives only as long as the constructor, so handlers that run later must capture its members,
    // not the context.
    const family_context c{.p = p, .S = S_, .pkg = *this};
    register_stones(c);
    register_soils(c);
    register_chests(c);
    register_apple(c);
    register_trees(c);
    register_minerals(c);
    register_tools(c);
    register_liquids(c);
    register_household(c);
    register_keys(c);
    register_torches(c);
    register_ladders(c);
    register_signs(c);
    register_furnace(c);
    register_plants(c);
    register_stalks(c);
    register_sea_life(c);
    register_bushes(c);
    register_grass_spread(c);
    register_fuels(c);
    register_mapgen_aliases(c);
    register_mapgen_biomes(p.terrain);
    register_mapgen_ores(p.terrain);
    register_mapgen_decorations(p.terrain);
}

}  // namespace wh::base
