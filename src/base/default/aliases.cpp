// The names the terrain generator asks for, so that a generator knows no package: each
// "mapgen_" alias leads to the node that plays that part in the base game.
#include <utility>

#include "base/default/families.h"

namespace wh::base {

namespace {

// Each pair is {alias, target}, the order in which register_alias takes its arguments; swapped, a
// pair would make the real node name the alias. The stair targets carry the `stairs:` prefix, so
// they are names from outside `default`, held here as plain text.
constexpr std::pair<const char*, const char*> mapgen_aliases[] = {
    {"mapgen_stone", "default:stone"},
    {"mapgen_dirt", "default:dirt"},
    {"mapgen_dirt_with_grass", "default:dirt_with_grass"},
    {"mapgen_sand", "default:sand"},
    {"mapgen_water_source", "default:water_source"},
    {"mapgen_river_water_source", "default:river_water_source"},
    {"mapgen_lava_source", "default:lava_source"},
    {"mapgen_gravel", "default:gravel"},
    {"mapgen_desert_stone", "default:desert_stone"},
    {"mapgen_desert_sand", "default:desert_sand"},
    {"mapgen_dirt_with_snow", "default:dirt_with_snow"},
    {"mapgen_snowblock", "default:snowblock"},
    {"mapgen_snow", "default:snow"},
    {"mapgen_ice", "default:ice"},
    {"mapgen_sandstone", "default:sandstone"},
    {"mapgen_tree", "default:tree"},
    {"mapgen_leaves", "default:leaves"},
    {"mapgen_apple", "default:apple"},
    {"mapgen_jungletree", "default:jungletree"},
    {"mapgen_jungleleaves", "default:jungleleaves"},
    {"mapgen_junglegrass", "default:junglegrass"},
    {"mapgen_pine_tree", "default:pine_tree"},
    {"mapgen_pine_needles", "default:pine_needles"},
    {"mapgen_cobble", "default:cobble"},
    {"mapgen_stair_cobble", "stairs:stair_cobble"},
    {"mapgen_mossycobble", "default:mossycobble"},
    {"mapgen_stair_desert_stone", "stairs:stair_desert_stone"},
    {"mapgen_sandstonebrick", "default:sandstonebrick"},
    {"mapgen_stair_sandstone_block", "stairs:stair_sandstone_block"},
};

}  // namespace

// Runs from the package's constructor after the node families and before the terrain
// registrations.
void register_mapgen_aliases(const family_context& c) {
    // The row {"mapgen_stone", "default:stone"} arrives as from = "mapgen_stone" and to =
    // "default:stone". The loop looks nothing up, so a misspelt target passes through it
    // unnoticed.
    for (const auto& [from, to] : mapgen_aliases) c.p.registry.register_alias(from, to);
}

}  // namespace wh::base
