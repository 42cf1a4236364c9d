// The base game's decorations: trees, logs and bushes, cacti and papyrus, grasses, flowers
// and mushrooms, water lilies, corals and kelp. They run in this order, so grass grows
// only where no tree stands.
#include <string>
#include <vector>

#include "base/default/families.h"

namespace wh::base {

namespace {

constexpr int sky = 31000;
constexpr unsigned centred = unsigned(schematic_flag::place_center_x) | unsigned(schematic_flag::place_center_z);
constexpr unsigned centred_x = unsigned(schematic_flag::place_center_x);

// Patches: more where the noise is high, none where it falls below zero.
noise_params patches(int seed, double offset, double scale, double spread = 250) {
    // The density is offset + scale * noise. Calls with the same seed and spread get the same
    // pattern, which lets kinds grow together or apart.
    return {.offset = offset,
            .scale = scale,
            .spread = {spread, spread, spread},
            .seed = seed,
            .octaves = 3,
            .persistence = 0.66};
}

// The short name serves twice: apple_tree becomes the decoration default:apple_tree and the file
// default_apple_tree.mts, so the schematic has to bear the matching name.
decoration_def tree(std::string name, std::vector<std::string> on, noise_params density,
                    std::vector<std::string> biomes, int y_min = 1) {
    return {.deco_type = decoration_def::kind::schematic,
            .name = "default:" + name,
            .place_on = std::move(on),
            .sidelen = 16,
            .noise = density,
            .biomes = std::move(biomes),
            .y_min = y_min,
            .y_max = sky,
            .schematic_name = "default_" + name + ".mts",
            .flags = centred,
            .rotation = "random"};
}

// A fallen trunk lies on the ground among its kind, only where the ground is level.
decoration_def fallen_log(std::string name, std::vector<std::string> on, double fill, std::vector<std::string> biomes) {
    // Copied before on is moved into place_on, since spawn_by needs the same list.
    auto spawn_by = on;
    // All eight neighbours at ground level have to be nodes the log may lie on; place_offset_y
    // then lifts the trunk by one so that it rests on them. An even fill_ratio replaces the noise,
    // so logs don't form patches.
    return {.deco_type = decoration_def::kind::schematic,
            .name = "default:" + name,
            .place_on = std::move(on),
            .sidelen = 16,
            .fill_ratio = fill,
            .biomes = std::move(biomes),
            .y_min = 1,
            .y_max = sky,
            .spawn_by = std::move(spawn_by),
            .check_offset = -1,
            .num_spawn_by = 8,
            .place_offset_y = 1,
            .schematic_name = "default_" + name + ".mts",
            .flags = centred_x,
            .rotation = "random"};
}

// The first node names the decoration, so nodes must not be empty. Initializers run in order: name
// is read before the last one moves nodes away.
decoration_def plant(std::vector<std::string> nodes, std::vector<std::string> on, noise_params density,
                     std::vector<std::string> biomes, int y_min = 1, int y_max = sky) {
    return {.name = nodes.front(),
            .place_on = std::move(on),
            .sidelen = 16,
            .noise = density,
            .biomes = std::move(biomes),
            .y_min = y_min,
            .y_max = y_max,
            .decoration = std::move(nodes)};
}

const std::vector<std::string> temperate = {"grassland", "deciduous_forest"};
// Position matters: plants() derives each seed from the index, from 436 for the first to 436 + 7 *
// 37 = 695 for the last, so inserting a flower in the middle shifts the patches of those after it.
const std::vector<std::string> flowers = {
    "flowers:rose",     "flowers:tulip", "flowers:dandelion_yellow", "flowers:chrysanthemum_green",
    "flowers:geranium", "flowers:viola", "flowers:dandelion_white",  "flowers:tulip_black"};

std::vector<decoration_def> trees_and_bushes() {
    // Plain dirt is included as it is the top of rainforest_swamp, which reaches down to y -1;
    // jungle_tree lowers its y_min to match.
    const std::vector<std::string> litter = {"default:dirt_with_rainforest_litter", "default:dirt"};
    return {
        tree("apple_tree", {"default:dirt_with_grass"}, patches(2, 0.024, 0.015), {"deciduous_forest"}),
        fallen_log("apple_log", {"default:dirt_with_grass"}, 0.0018, {"deciduous_forest"}),
        tree("emergent_jungle_tree", {"default:dirt_with_rainforest_litter"}, patches(355, 0.004, 0.006),
             {"rainforest"}),
        tree("jungle_tree", litter, patches(356, 0.08, 0.04), {"rainforest", "rainforest_swamp"}, -1),
        fallen_log("jungle_log", litter, 0.005, {"rainforest", "rainforest_swamp"}),
        tree("snowy_pine_tree", {"default:dirt_with_snow"}, patches(2, 0.010, 0.048, 100), {"taiga"}, 4),
        tree("pine_tree", {"default:dirt_with_snow", "default:dirt_with_coniferous_litter"},
             patches(2, 0.036, 0.022, 100), {"taiga", "coniferous_forest"}, 4),
        fallen_log("pine_log", {"default:dirt_with_snow", "default:dirt_with_coniferous_litter"}, 0.0018,
                   {"taiga", "coniferous_forest"}),
        tree("acacia_tree", {"default:dry_dirt_with_dry_grass", "default:dry_dirt"}, patches(2, 0.002, 0.002),
             {"savanna"}),
        fallen_log("acacia_log", {"default:dry_dirt_with_dry_grass"}, 0.001, {"savanna"}),
        tree("aspen_tree", {"default:dirt_with_grass"}, patches(2, 0.0, -0.015), {"deciduous_forest"}),
        fallen_log("aspen_log", {"default:dirt_with_grass"}, 0.0008, {"deciduous_forest"}),
        tree("bush", {"default:dirt_with_grass"}, patches(137, -0.004, 0.01, 100), temperate),
        tree("blueberry_bush", {"default:dirt_with_grass", "default:dirt_with_snow"}, patches(697, -0.004, 0.01, 100),
             {"grassland", "snowy_grassland"}),
        tree("acacia_bush", {"default:dry_dirt_with_dry_grass", "default:dry_dirt"}, patches(137, -0.004, 0.01, 100),
             {"savanna"}),
        tree("pine_bush", {"default:dirt_with_snow"}, patches(137, -0.004, 0.01, 100), {"taiga", "snowy_grassland"}, 4),
        tree("large_cactus", {"default:desert_sand"}, patches(230, -0.0003, 0.0009, 100), {"desert"}, 5),
    };
}

std::vector<decoration_def> plants() {
    std::vector<decoration_def> list;
    // The same noise as large_cactus, so both kinds share their patches of desert.
    decoration_def cactus =
        plant({"default:cactus"}, {"default:desert_sand"}, patches(230, -0.0003, 0.0009, 100), {"desert"}, 5);
    cactus.height = 2;
    cactus.height_max = 5;
    list.push_back(cactus);
    // Both biomes span y -1 to 0 with dirt on top; holding papyrus to y 0 and asking for a water
    // source beside it keeps it at the water's edge.
    decoration_def papyrus = plant({"default:papyrus"}, {"default:dirt"}, patches(354, -0.3, 0.7, 200),
                                   {"deciduous_forest_shore", "rainforest_swamp"}, 0, 0);
    papyrus.height = 2;
    papyrus.height_max = 4;
    papyrus.spawn_by = {"default:water_source"};
    papyrus.num_spawn_by = 1;
    list.push_back(papyrus);
    // Grasses: five lengths, the short ones where the patches are thin.
    for (int len = 1; len <= 5; ++len) {
        // On default:dirt_with_grass the offset falls from 0.045 at length 1 to -0.015 at length
        // 5. With scale 0.06, length 1 grows wherever the noise is above -0.75 and length 5 only
        // above 0.25, so the tallest grass keeps to the core of a patch.
        std::string n = std::to_string(len);
        list.push_back(plant({"default:grass_" + n}, {"default:dirt_with_grass"},
                             patches(329, 0.015 * (6 - len) - 0.03, 0.06, 100), {"grassland", "deciduous_forest"}));
        // Here the offset doesn't depend on the length, so all five are equally dense and need
        // noise above 2/3.
        list.push_back(plant({"default:grass_" + n}, {"default:dirt_with_coniferous_litter"},
                             patches(329, -0.02, 0.03, 100), {"coniferous_forest"}));
        list.push_back(plant({"default:dry_grass_" + n}, {"default:dry_dirt_with_dry_grass"},
                             patches(329, 0.02 * (6 - len) - 0.02, 0.07, 100), {"savanna"}));
    }
    for (int len = 1; len <= 3; ++len)
        list.push_back(plant({"default:fern_" + std::to_string(len)}, {"default:dirt_with_coniferous_litter"},
                             patches(641, 0.02 * (4 - len) - 0.01, 0.08, 60), {"coniferous_forest"}));
    list.push_back(plant({"default:junglegrass"}, {"default:dirt_with_rainforest_litter"}, patches(329, 0.1, 0.03),
                         {"rainforest"}));
    // An ocean biome can hold a plant at y 1 to 3 because its form reaches up to just under the
    // land: grassland_ocean, for one, ends at y 3. A spread of 16 keeps the patches small.
    for (int len = 1; len <= 3; ++len)
        list.push_back(plant({"default:marram_grass_" + std::to_string(len)}, {"default:sand"},
                             patches(513337, 0.0, 0.25, 16),
                             {"grassland_ocean", "coniferous_forest_ocean", "deciduous_forest_ocean", "taiga_ocean",
                              "snowy_grassland_ocean"},
                             1, 3));
    decoration_def shrub = plant(
        {"default:dry_shrub"},
        {"default:desert_sand", "default:sand", "default:permafrost_with_moss", "default:dry_dirt_with_dry_grass"},
        patches(329, 0.0, 0.02, 100), {"desert", "tundra", "tundra_beach", "savanna"}, 2);
    shrub.param2 = 4;
    list.push_back(shrub);
    for (size_t i = 0; i < flowers.size(); ++i)
        list.push_back(
            plant({flowers[i]}, {"default:dirt_with_grass"}, patches(436 + int(i) * 37, 0.0, 0.007, 100), temperate));
    for (const char* m : {"flowers:mushroom_brown", "flowers:mushroom_red"}) {
        decoration_def mushroom =
            plant({m}, {"default:dirt_with_grass", "default:dirt_with_coniferous_litter"}, patches(2, 0.1, 0.05, 100),
                  {"deciduous_forest", "coniferous_forest", "rainforest"});
        mushroom.spawn_by = {"default:tree", "default:jungletree", "default:pine_tree"};
        // Looks around the mushroom at its own level, where a trunk stands, not at the ground. The
        // trees have to be in place by then, which the order in register_mapgen_decorations
        // provides.
        mushroom.check_offset = 0;
        mushroom.num_spawn_by = 1;
        list.push_back(mushroom);
    }
    // Lilies float at the sea's surface over a shallow, muddy bed.
    decoration_def lily = plant({"flowers:waterlily_waving", "flowers:waterlily"}, {"default:dirt"},
                                patches(33, -0.12, 0.3, 100), {"rainforest_swamp", "deciduous_forest_shore"}, 0, 0);
    // Without this the lily would sit directly on the bed, as the other plants do.
    lily.place_offset_y = 1;
    lily.param2_max = 3;
    list.push_back(lily);
    return list;
}

std::vector<decoration_def> sea_life() {
    // The density is -4 + 4 * noise, so nothing grows until the noise passes 1: reefs are few, but
    // soon dense.
    decoration_def corals = plant({"default:coral_green", "default:coral_pink", "default:coral_cyan",
                                   "default:coral_brown", "default:coral_orange", "default:coral_skeleton"},
                                  {"default:sand"}, patches(7013, -4, 4, 50),
                                  {"desert_ocean", "savanna_ocean", "rainforest_ocean"}, -8, -2);
    corals.noise->octaves = 3;
    corals.noise->persistence = 0.7;
    // The offset of -1 puts the coral in the place of the sand itself, a spot already taken, hence
    // the forced placement. Kelp does the same.
    corals.force_placement = true;
    corals.place_offset_y = -1;
    // Kelp grows from the sand; param2 is its height in sixteenths of a node.
    decoration_def kelp = plant({"default:sand_with_kelp"}, {"default:sand"}, patches(7614, -0.04, 0.3, 200),
                                {"taiga_ocean", "snowy_grassland_ocean", "grassland_ocean", "coniferous_forest_ocean",
                                 "deciduous_forest_ocean", "tundra_ocean"},
                                -10, -5);
    kelp.force_placement = true;
    kelp.place_offset_y = -1;
    // From 48 / 16 = 3 nodes up to 96 / 16 = 6 nodes tall.
    kelp.param2 = 48;
    kelp.param2_max = 96;
    return {corals, kelp};
}

}  // namespace

// Each group is a function, called once here; its list is a temporary that lives until the inner
// loop ends, so the entries can be moved out of it.
void register_mapgen_decorations(terrain_service& t) {
    for (auto* group : {&trees_and_bushes, &plants, &sea_life})
        for (decoration_def& d : (*group)()) t.register_decoration(std::move(d));
}

}  // namespace wh::base
