// Seeds from wild grass: cutting tall grass, dry grass or jungle grass sometimes gives a
// seed of a grain or of cotton instead of the grass itself.
#include "mods/farming/farming_package.h"

namespace wh::mods {
namespace {

struct seed_chance {
    std::string_view seed;
    std::string_view toggle;  // the crop toggle that registers the seed; "" always
    double rarity;
};

struct grass_row {
    std::vector<std::string_view> grasses;
    std::vector<seed_chance> seeds;
    std::string_view otherwise;  // what drops when no seed does
    std::string_view needs;      // only when this node is registered ("" always)
};

const grass_row grass_rows[] = {
    {.grasses = {"default:grass_4", "default:grass_5"},
     .seeds = {{"farming:seed_wheat", "", 5}, {"farming:seed_oat", "grains", 5}},
     .otherwise = "default:grass_1"},
    {.grasses = {"default:dry_grass_4", "default:dry_grass_5"},
     .seeds = {{"farming:seed_barley", "barley", 5}, {"farming:seed_rye", "grains", 5}},
     .otherwise = "default:dry_grass_1",
     .needs = "default:dry_grass_1"},
    {.grasses = {"default:junglegrass"},
     .seeds = {{"farming:seed_cotton", "", 8}, {"farming:seed_rice", "rice", 8}},
     .otherwise = "default:junglegrass"},
};

}  // namespace

void farming_package::register_grass_seeds() {
    registry& r = p_.registry;
    for (const grass_row& row : grass_rows) {
        if (!row.needs.empty() && !r.is_registered(row.needs)) continue;
        // One item a cut: the first entry that comes up, else the grass.
        drop_table drops{.max_items = 1};
        for (const seed_chance& s : row.seeds)
            // A crop that is toggled off registers no seed, and grass gives none of it.
            if (s.toggle.empty() || toggle(s.toggle).on)
                drops.items.push_back({.items = {std::string(s.seed)}, .rarity = s.rarity});
        drops.items.push_back({.items = {std::string(row.otherwise)}});
        for (const std::string_view grass : row.grasses)
            r.override_item(grass, [&](item_def& def) { def.drop = drops; });
    }
}

}  // namespace wh::mods
