/*
 * Builds the cave package in one pass inside the constructor: read the settings, find the four
 * packages it cannot do without, empty registries where asked, then register ground, plants,
 * water, bucket, building sets and dyes. The register functions for the zones share one
 * cave_context, which carries the platform and the base package. The bucket and water sound
 * objects stay with the package for later callers.
 */
#include "mods/grottoreach/grottoreach.h"

#include "base/default/default_package.h"
#include "base/doors/doors_package.h"
#include "base/stairs/stairs_package.h"
#include "base/walls/walls_package.h"
#include "mods/grottoreach/cave_families.h"
#include "platform/optional_packages.h"

namespace wh::mods {

namespace {

grottoreach_settings read_settings(const wh::settings& s) {
    // A key missing from the settings reads as false, so nothing is cleared unless it was asked
    // for.
    return {.clear_biomes = s.get_bool("grottoreach.clear_biomes", false),
            .clear_decos = s.get_bool("grottoreach.clear_decos", false),
            .clear_ores = s.get_bool("grottoreach.clear_ores", false)};
}

// The switches act now only, on what the base game and the packages before this one
// registered; this package registers no biome and no ore, and its decorations come later.
void clear_registries(terrain_service& t, const grottoreach_settings& s) {
    if (s.clear_biomes) t.clear_biomes();
    if (s.clear_decos) t.clear_decorations();
    if (s.clear_ores) t.clear_ores();
}

// The food values, for a hunger package where one is loaded.
void give_food_data(const package_set& loaded) {
    hunger_ng* hunger = find_optional<hunger_ng>(loaded);
    if (!hunger) return;
    hunger->add_hunger_data("grottoreach:mushroom_edible", {.satiates = 2.0});
    hunger->add_hunger_data("grottoreach:healingsoup", {.satiates = 3.0, .heals = 20.0});
}

}  // namespace

grottoreach::grottoreach(platform& p, const package_set& loaded) : settings_(read_settings(p.settings)) {
    auto* base = loaded.find_as<base::default_package>();
    auto* stairs = loaded.find_as<base::stairs_package>();
    auto* doors = loaded.find_as<base::doors_package>();
    auto* walls = loaded.find_as<base::walls_package>();
    // Returning here leaves bucket_cave_ and water_sound_ null, so buckets() and water_sound() may
    // be called only after a successful load.
    if (!base || !stairs || !doors || !walls) {
        p.registry.abort_loading("grottoreach needs the base game's default, stairs, doors and walls");
        return;
    }
    // Has to come before the register calls below, or clear_decos would also wipe this package's
    // own plants and rock re-skins.
    clear_registries(p.terrain, settings_);
    const translator translate = p.translator_for("grottoreach");
    const cave_context c{.p = p, .base = *base};

    register_zone_ground(c);
    register_upper_zone_plants(c);
    register_cave_water(c);
    bucket_cave_ = std::make_unique<bucket_cave>(p);
    register_cave_buckets(*bucket_cave_, p.registry);
    register_deep_zone_plants(c);
    water_sound_ = std::make_unique<cave_water_sound>(p);
    register_building_sets(c, {.stairs = *stairs, .doors = *doors, .walls = *walls});
    register_cave_dyes(p.registry);
    give_food_data(loaded);
    p.log.print(translate("[MOD] Caves loaded"));
}

}  // namespace wh::mods
