/*
 * Fills a registry with the nodes that the base game's land is made of, then builds a generator on
 * top of it for the terrain tests. The constructor goes from nodes to settings and schematics,
 * then to the generator, which is given the base biomes, ores and decorations before registry and
 * generator are frozen. Each node gets just its type and, where it differs from a plain solid
 * block, a drawtype, walkability, liquid kind or param2 meaning. Tests then ask the generator for
 * chunks and turn the ids they find back into names through the same registry.
 */
#include "base_terrain.h"

#include "base/default/families.h"
#include "support/test_support.h"

namespace wh::engine::test {

void register_base_nodes(item_registry& items) {
    const char* ground[] = {"stone",
                            "cobble",
                            "mossycobble",
                            "desert_stone",
                            "sandstone",
                            "dirt",
                            "dirt_with_grass",
                            "dirt_with_coniferous_litter",
                            "dirt_with_dry_grass",
                            "dry_dirt_with_dry_grass",
                            "dirt_with_rainforest_litter",
                            "dirt_with_snow",
                            "dry_dirt",
                            "sand",
                            "desert_sand",
                            "silver_sand",
                            "gravel",
                            "clay",
                            "snowblock",
                            "ice",
                            "cave_ice",
                            "permafrost",
                            "permafrost_with_moss",
                            "permafrost_with_stones",
                            "mese",
                            "stone_with_coal",
                            "stone_with_copper",
                            "stone_with_tin",
                            "stone_with_iron",
                            "stone_with_gold",
                            "stone_with_mese",
                            "stone_with_diamond",
                            "cactus",
                            "sand_with_kelp",
                            "coral_brown",
                            "coral_cyan",
                            "coral_green",
                            "coral_orange",
                            "coral_pink",
                            "coral_skeleton"};
    // The prefix is wrapped in std::string because two C strings can't be joined with +; "stone"
    // is registered as "default:stone".
    for (const char* n : ground) items.register_node(std::string("default:") + n, {.type = item_type::node});
    const char* plants[] = {"junglegrass",    "dry_shrub",      "papyrus",     "apple",       "grass_1",
                            "grass_2",        "grass_3",        "grass_4",     "grass_5",     "dry_grass_1",
                            "dry_grass_2",    "dry_grass_3",    "dry_grass_4", "dry_grass_5", "marram_grass_1",
                            "marram_grass_2", "marram_grass_3", "fern_1",      "fern_2",      "fern_3"};
    // Plants are registered as not walkable, unlike the ground nodes above, which keep the
    // registry's defaults for all but their type.
    for (const char* n : plants)
        items.register_node(std::string("default:") + n,
                            {.type = item_type::node, .drawtype = drawtype::plantlike, .walkable = false});
    // The thin snow layer is a nodebox, while "snowblock" is a full node in the ground list.
    items.register_node("default:snow", {.type = item_type::node, .drawtype = drawtype::nodebox});
    const char* trees[] = {"tree",       "jungletree", "pine_tree",        "acacia_tree",
                           "aspen_tree", "bush_stem",  "acacia_bush_stem", "pine_bush_stem"};
    // Trunks and stems read param2 as a facing, so a rotated one differs from an upright one in
    // param2 and not in id.
    for (const char* n : trees)
        items.register_node(std::string("default:") + n, {.type = item_type::node, .paramtype2 = paramtype2::facedir});
    const char* leaves[] = {"leaves",
                            "jungleleaves",
                            "pine_needles",
                            "acacia_leaves",
                            "aspen_leaves",
                            "bush_leaves",
                            "acacia_bush_leaves",
                            "pine_bush_needles",
                            "blueberry_bush_leaves",
                            "blueberry_bush_leaves_with_berries"};
    for (const char* n : leaves)
        items.register_node(std::string("default:") + n,
                            {.type = item_type::node, .drawtype = drawtype::allfaces_optional});
    // The liquid kind is what lets the cave test tell a pool's surface from a solid floor.
    for (const char* n : {"water_source", "river_water_source", "lava_source"})
        items.register_node(std::string("default:") + n, {.type = item_type::node,
                                                          .drawtype = drawtype::liquid,
                                                          .walkable = false,
                                                          .liquidtype = liquid_kind::source});
    for (const char* n : {"rose", "tulip", "dandelion_yellow", "chrysanthemum_green", "geranium", "viola",
                          "dandelion_white", "tulip_black", "mushroom_brown", "mushroom_red", "waterlily_waving"})
        items.register_node(std::string("flowers:") + n,
                            {.type = item_type::node, .drawtype = drawtype::plantlike, .walkable = false});
    // The dungeon test looks up both stairs by these exact names to follow the corridors between
    // rooms.
    items.register_node("stairs:stair_cobble", {.type = item_type::node, .paramtype2 = paramtype2::facedir});
    items.register_node("stairs:stair_desert_stone", {.type = item_type::node, .paramtype2 = paramtype2::facedir});
}

base_terrain::base_terrain(std::uint64_t seed, std::string mg_name) {
    register_base_nodes(items);
    // Set before the generator is built, since the generator is handed the settings in its
    // constructor.
    settings.override_for_run("mg_name", mg_name);
    schematics = assets::schematic_maker(wh::test::source_dir() / "assets");
    // The schematic callback holds this, so a base_terrain must stay at its address while gen may
    // call it. As gen is the last member declared, it is destroyed before the registry, settings
    // and schematics it was built with.
    gen = std::make_unique<terrain_gen>(items, settings, seed, nullptr,
                                        [this](std::string_view name) { return schematics.make(name); });
    base::register_mapgen_biomes(*gen);
    base::register_mapgen_ores(*gen);
    base::register_mapgen_decorations(*gen);
    // Freezing closes the set-up, after the last node, biome, ore and decoration is in. Callbacks
    // given to on_generated are still added later.
    items.freeze();
    gen->freeze();
}

}  // namespace wh::engine::test
