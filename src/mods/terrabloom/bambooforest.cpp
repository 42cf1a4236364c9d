// The bamboo forest: hot, humid land from height 5 up, litter over seventy nodes of its own
// rock, dense bamboo of two sizes, patches of small bamboo, ground grass and banana plants.
#include "mods/terrabloom/biome_rows.h"
#include "mods/terrabloom/tree_kit.h"

namespace wh::mods {

namespace {

// Ground row, biome top and the place_on of every decoration below use this one name, so the
// plants and trees follow the litter if it is renamed here.
constexpr const char* litter = "terrabloom:bambooforest_litter";
// The trees and the small bamboo name this biome, the two ground grasses do not. For the bamboo
// the biome is the tighter bound: its rows begin at height 1 or 0, but the biome begins at 5. A
// lower y_min for the biome would therefore let bamboo grow lower at once, while the banana, whose
// own row starts at 5, would stay where it is.
constexpr const char* forest = "terrabloom:bambooforest";

// Litter breaks as crumbly ground and the rock as cracky stone, through their kinds, so they suit
// different tools, yet dug litter yields the rock. The bottom picture is the rock's own, which
// makes the seam between top and filler invisible from the side. In the side picture the "^" lays
// the litter fringe over the rock.
const ground_row ground[] = {
    {.name = litter,
     .description = "Bamboo Forest Litter",
     .kind = ground_kind::litter,
     .top = "terrabloom_bambooforest_litter.png",
     .bottom = "terrabloom_bambooforest_rock.png",
     .side = "terrabloom_bambooforest_rock.png^terrabloom_bambooforest_litter_side.png",
     .drop = "terrabloom:bambooforest_rock"},
    {.name = "terrabloom:bambooforest_rock",
     .description = "Bamboo Forest Rock",
     .kind = ground_kind::rock,
     .top = "terrabloom_bambooforest_rock.png"},
};

// The bamboo leaves' picture has a capital letter.
const tree_species bamboo = {
    .label = "Bamboo",
    .trunk = "terrabloom:bamboo_trunk",
    .wood = "terrabloom:bamboo_wood",
    .leaves = "terrabloom:bamboo_leaves",
    .sapling = "terrabloom:bamboo_sapling",
    .trunk_top = "terrabloom_bambooforest_bamboo_trunk_top.png",
    .trunk_side = "terrabloom_bambooforest_bamboo_trunk.png",
    .wood_image = "terrabloom_bambooforest_bamboo_wood2.png",
    .leaves_image = "terrabloom_Bambooforest_bamboo_leaves.png",
    .sapling_image = "terrabloom_bambooforest_bamboo_sapling.png",
    .schematic = "schematics/terrabloom_bambootree_large_0_270.mts",
    .dx = 3,
    .dz = 3,
    .wood_stairs = "terrabloom_bambooforest_bamboo_wood2",
    .trunk_stairs = "terrabloom_bambooforest_bamboo_trunk",
    .fence = "terrabloom:fence_bamboo_wood",
    .fence_rail = "terrabloom:fence_rail_bamboo_wood",
    .gate = "terrabloom:gate_bamboo_wood",
    .fence_image = "terrabloom_bamboo_fence_wood.png",
};

// The banana's nodes show pictures with two underscores after the package word, its pieces
// pictures with one; its growth corner is unequal on x and z.
const tree_species banana = {
    .label = "Banana",
    .trunk = "terrabloom:banana_trunk",
    .wood = "terrabloom:banana_wood",
    .leaves = "terrabloom:banana_leaves",
    .sapling = "terrabloom:banana_sapling",
    .trunk_top = "terrabloom__banana_trunk_top.png",
    .trunk_side = "terrabloom__banana_trunk.png",
    .wood_image = "terrabloom__banana_wood.png",
    .leaves_image = "terrabloom__banana_leaf.png",
    .sapling_image = "terrabloom__banana_tree_sapling.png",
    .schematic = "schematics/terrabloom_banana_palm_0_90.mts",
    .dx = 4,
    .dz = 3,
    .wood_stairs = "terrabloom_banana_wood",
    .trunk_stairs = "terrabloom_banana_trunk",
    .fence = "terrabloom:fence_banana_wood",
    .fence_rail = "terrabloom:fence_rail_banana_wood",
    .gate = "terrabloom:gate_banana_wood",
    .fence_image = "terrabloom_banana_wood.png",
    .pieces_wood_image = "terrabloom_banana_wood.png",
    .trunk_stairs_top = "terrabloom_banana_trunk_top.png",
    .trunk_stairs_side = "terrabloom_banana_trunk.png",
};

// The small bamboo is the one tall_grass here: plant_node gives it the full-height box and the
// dig_up action, leaves it out of the flower groups and does not let other nodes be built into it.
// The ground grasses take the other branch and are drawn at double size. The decoration named
// after the small bamboo places a schematic, so the row's name reaches the map only if that
// schematic holds the node.
const plant_row plants[] = {
    {.name = "terrabloom:smallbamboo",
     .description = "Small Bamboo Grass",
     .texture = "terrabloom_bambooforest_bamboo_trunksmall.png",
     .waving = 0,
     .kind = plant_kind::tall_grass},
    {.name = "terrabloom:bambooforest_groundgrass",
     .description = "Babmooforest Gorund Grass",
     .texture = "terrabloom_bambooforest_groundgrass.png",
     .visual_scale = 2.0},
    {.name = "terrabloom:bambooforest_groundgrass2",
     .description = "Babmooforest Gorund Grass",
     .texture = "terrabloom_bambooforest_groundgrass2.png",
     .visual_scale = 2.0},
};

// Both ground grasses share every noise parameter, the seed too.
constexpr noise_row ground_grass = {-0.03, 0.1, 100, 3602, 7, 1};

// clang-format off
const deco_row decorations[] = {
    {.name = "terrabloom:bamboo_tree", .place_on = litter, .schematic = "schematics/terrabloom_bambootree_large_0_270.mts",
     .fill = 0.02115, .biome = forest, .y_min = 1, .y_max = 31000, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:bamboo_tree2", .place_on = litter, .schematic = "schematics/terrabloom_bambootree_small_0_270.mts",
     .fill = 0.02115, .biome = forest, .y_min = 1, .y_max = 31000, .flags = centred, .rotation = "random"},
    // Named for the small bamboo, it places the small-bamboo schematic, uncentred and unturned.
    {.name = "terrabloom:smallbamboo", .place_on = litter,
     .schematic = "schematics/terrabloom_bambootree_small_micro_0_270.mts", .noise = {0, 0.05, 100, 936, 3, 0.7},
     .biome = forest, .y_min = 0, .y_max = 31000},
    {.name = "terrabloom:bambooforest_groundgrass", .place_on = litter, .node = "terrabloom:bambooforest_groundgrass",
     .noise = ground_grass, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:bambooforest_groundgrass2", .place_on = litter, .node = "terrabloom:bambooforest_groundgrass2",
     .noise = ground_grass, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:banana_tree", .place_on = litter, .schematic = "schematics/terrabloom_banana_palm_0_90.mts",
     .fill = 0.00515, .biome = forest, .y_min = 5, .y_max = 31000, .flags = centred, .rotation = "random"},
};
// clang-format on

}  // namespace

// Leaves out the fruit and the own_nodes hook: register_biome then loops over no fruit and skips
// the hook. The trees are passed as pointers to the constants above, which live as long as the
// program.
void register_bambooforest(terrabloom_package& t) {
    // One node of litter and seventy of rock make 71 nodes of forest ground. From height 30 up
    // this biome and the alpine one both qualify, and the nearer heat and humidity point wins. At
    // heat 85 and humidity 75 the squared distance is 16 + 4 = 20 to this point and 900 + 225 =
    // 1125 to the alpine one, so bamboo grows there. Each bamboo size gets about 211 tries on
    // 10,000 surface nodes, the banana about 51.
    register_biome(t, {.ground = ground,
                       .biome = {.name = forest,
                                 .node_top = litter,
                                 .depth_top = 1,
                                 .node_filler = "terrabloom:bambooforest_rock",
                                 .depth_filler = 70,
                                 .node_riverbed = "default:clay",
                                 .depth_riverbed = 2,
                                 .y_min = 5,
                                 .y_max = 31000,
                                 .heat_point = 89,
                                 .humidity_point = 77},
                       .trees = {&bamboo, &banana},
                       .plants = plants,
                       .decorations = decorations});
}

}  // namespace wh::mods
