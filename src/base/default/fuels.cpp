// What burns in a furnace, and for how long, where a family does not say so itself.
#include <utility>

#include "base/default/families.h"

namespace wh::base {

namespace {

// Seconds each burns.
constexpr std::pair<const char*, double> fuels[] = {
    {"group:tree", 30},
    {"group:wood", 7},
    {"group:sapling", 5},
    {"group:leaves", 4},
    {"default:cactus", 15},
    {"default:papyrus", 3},
    {"default:apple", 3},
    {"default:ladder_wood", 7},
    {"default:bush_stem", 7},
    {"default:acacia_bush_stem", 8},
    {"default:pine_bush_stem", 6},
    {"default:fence_wood", 7},
    {"default:fence_junglewood", 8},
    {"default:fence_pine_wood", 6},
    {"default:fence_acacia_wood", 8},
    {"default:fence_aspen_wood", 5},
    {"default:fence_rail_wood", 5},
    {"default:fence_rail_junglewood", 6},
    {"default:fence_rail_pine_wood", 4},
    {"default:fence_rail_acacia_wood", 6},
    {"default:fence_rail_aspen_wood", 3},
};

}  // namespace

void register_fuels(const family_context& c) {
    for (const auto& [item, seconds] : fuels)
        c.p.registry.register_craft(fuel_recipe{.recipe = item, .burntime = seconds});
}

}  // namespace wh::base
