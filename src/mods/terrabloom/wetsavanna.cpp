// The wet savanna: grassland from height 5 up with acacias, clumps of tall grass, flowering
// grass and fallen acacia logs.
#include "mods/terrabloom/biome_rows.h"
#include "mods/terrabloom/tree_kit.h"

namespace wh::mods {

namespace {

// The surface node ties the tables together: the biome lays it as its top, each decoration below
// is placed on it, and the fallen log also counts it among its neighbours. Renaming it in one
// place alone would leave the decorations without ground to stand on.
constexpr const char* litter = "terrabloom:savannalitter";
// Trees, tall grass and logs name this biome in their rows. The three single-node grasses name
// none, so the litter under them is what ties them to the savanna.
constexpr const char* savanna = "terrabloom:wetsavanna";

// Digging the litter gives plain dirt, not the grassed node. The side picture lays the grass edge
// over the dirt picture with the ^ overlay.
const ground_row ground[] = {
    {.name = litter,
     .description = "Wet Savanna dirt with Grass",
     .kind = ground_kind::litter,
     .top = "terrabloom_savannalitter.png",
     .bottom = "default_dirt.png",
     .side = "default_dirt.png^terrabloom_savannalitter_side.png",
     .drop = "default:dirt"},
};

// Must stay at namespace scope, because the biome keeps a pointer to it and the sapling's timer
// needs the row for as long as the package lives. With dx and dz at 7, a sapling at (100, 10, 200)
// places the schematic's least corner at (93, 10, 193), which puts the trunk column back at the
// sapling. A replaced schematic needs both offsets measured again. Some pictures are spelled acaia
// and others acacia, so none can be derived from the label.
const tree_species acacia = {
    .label = "Acacia",
    .trunk = "terrabloom:acacia_trunk",
    .wood = "terrabloom:acacia_wood",
    .leaves = "terrabloom:acacia_leaves",
    .sapling = "terrabloom:acacia_sapling",
    .trunk_top = "terrabloom_savannaacaia_trunk_top.png",
    .trunk_side = "terrabloom_savannaacacia_trunk.png",
    .wood_image = "terrabloom_savannaacacia_wood.png",
    .leaves_image = "terrabloom_savannaacacia_leaves.png",
    .sapling_image = "terrabloom_savannaacaia_sapling.png",
    .schematic = "terrabloom_acaciatree_0_180.mts",
    .dx = 7,
    .dz = 7,
    .wood_stairs = "terrabloom_savannaacacia_wood",
    .trunk_stairs = "terrabloom_savannaacacia_trunk",
    .fence = "terrabloom:fence_acacia_wood",
    .fence_rail = "terrabloom:fence_rail_acacia_wood",
    .gate = "terrabloom:gate_acacia_wood",
    .fence_image = "terrabloom_acacia_fence_wood.png",
};

// The two tall grasses differ only in their names (the second has three s in a row).
const plant_row plants[] = {
    {.name = "terrabloom:savannagrass",
     .description = "Savanna Grass",
     .texture = "terrabloom_savannagrass.png",
     .waving = 0,
     .kind = plant_kind::tall_grass},
    {.name = "terrabloom:savannagrasssmall",
     .description = "Savanna Grass",
     .texture = "terrabloom_savannagrass.png",
     .waving = 0,
     .kind = plant_kind::tall_grass},
    {.name = "terrabloom:savanna_flowergrass",
     .description = "Savanna Flowergrass",
     .texture = "terrabloom_savannagrasssmall.png",
     .visual_scale = 2.0},
    {.name = "terrabloom:savanna_grass2", .description = "Savanna Grass", .texture = "terrabloom_savannagrass2.png"},
    {.name = "terrabloom:savanna_grass3", .description = "Savanna Grass", .texture = "terrabloom_savannagrass3.png"},
};

// Shared by both tall grass decorations: the same seed and spread give them the same field, so
// they thicken and thin out together. With offset 0 the field swings to both sides of zero, which
// leaves bare ground between the clumps.
constexpr noise_row clumps = {
    .offset = 0, .scale = 0.006, .spread = 100, .seed = 436, .octaves = 3, .persistence = 0.6};

// clang-format off
const deco_row decorations[] = {
    {.name = "terrabloom:acacia_tree", .place_on = litter, .schematic = "terrabloom_acaciatree_0_180.mts",
     .fill = 0.00215, .biome = savanna, .y_min = 2, .y_max = 31000, .flags = centred, .rotation = "random"},
    // The decorations' names are not the tall grasses' names.
    {.name = "terrabloom:savannagras", .place_on = litter, .schematic = "terrabloom_savannagrass1_0_90.mts",
     .noise = clumps, .biome = savanna, .y_min = 0, .y_max = 31000},
    {.name = "terrabloom:savannagrassmall", .place_on = litter, .schematic = "terrabloom_savannagrass2_0_90.mts",
     .noise = clumps, .biome = savanna, .y_min = 0, .y_max = 31000},
    {.name = "terrabloom:savanna_flowergrass", .place_on = litter, .node = "terrabloom:savanna_flowergrass",
     .noise = {-0.03, 0.1, 100, 3602, 5, 1}, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:savanna_grass2", .place_on = litter, .node = "terrabloom:savanna_grass2",
     .noise = {-0.03, 0.1, 100, 1987, 3, 2}, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:savanna_grass3", .place_on = litter, .node = "terrabloom:savanna_grass3",
     .noise = {-0.03, 0.1, 100, 834, 3, 2}, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:acacia_log", .place_on = litter, .schematic = "terrabloom_acacia_log_0_90.mts",
     .noise = {0.0012, 0.0007, 250, 2, 3, 0.66}, .biome = savanna, .y_min = 1, .y_max = 31000, .offset = 1,
     .flags = centred_x, .rotation = "random", .spawn_by = litter, .num_spawn_by = 8},
};
// clang-format on

}  // namespace

// Hands the tables to the kit in a single call, so a new plant or decoration needs only a row
// above.
void register_wetsavanna(terrabloom_package& t) {
    // A column with its surface at height 20 has litter at 20 and dirt from 19 down to 17. The
    // biome starts at 5, so the lower y_min of some decorations does not spread them further down:
    // they still need the litter.
    register_biome(t, {.ground = ground,
                       .biome = {.name = savanna,
                                 .node_top = litter,
                                 .depth_top = 1,
                                 .node_filler = "default:dirt",
                                 .depth_filler = 3,
                                 .node_riverbed = "default:clay",
                                 .depth_riverbed = 2,
                                 .y_min = 5,
                                 .y_max = 31000,
                                 .heat_point = 65,
                                 .humidity_point = 40},
                       .trees = {&acacia},
                       .plants = plants,
                       .decorations = decorations});
}

}  // namespace wh::mods
