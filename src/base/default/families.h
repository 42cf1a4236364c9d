#pragma once
// The families of the base game's own nodes and items. Each lives in a file of its own as
// one row type, one builder and a table, and registers itself from the package's constructor.

#include "platform/platform.h"
#include "platform/translate.h"

namespace wh::base {

class default_package;

// What every family's builder needs while loading.
struct family_context {
    platform& p;
    const translator& S;
    default_package& pkg;
};

void register_stones(const family_context& c);
void register_soils(const family_context& c);
void register_chests(const family_context& c);
// The apple first: the apple tree's leaf decay names it.
void register_apple(const family_context& c);
void register_trees(const family_context& c);
void register_minerals(const family_context& c);
void register_tools(const family_context& c);
void register_liquids(const family_context& c);
void register_household(const family_context& c);
void register_keys(const family_context& c);
void register_torches(const family_context& c);
void register_ladders(const family_context& c);
void register_signs(const family_context& c);
void register_furnace(const family_context& c);
void register_plants(const family_context& c);
void register_stalks(const family_context& c);
void register_sea_life(const family_context& c);
void register_bushes(const family_context& c);
void register_grass_spread(const family_context& c);
void register_fuels(const family_context& c);
void register_mapgen_aliases(const family_context& c);
// The base game's terrain: biomes, ores and decorations (mapgen_*.cpp).
void register_mapgen_biomes(terrain_service& t);
void register_mapgen_ores(terrain_service& t);
void register_mapgen_decorations(terrain_service& t);

}  // namespace wh::base
