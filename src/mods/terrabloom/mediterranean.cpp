// The Mediterranean: dry, warm ground between heights 5 and 100, grassy litter over fifty
// nodes of rock, olive trees, umbrella pines and cypress bushes among flowers, lavender and
// grasses, and ruins.
#include "mods/terrabloom/biome_rows.h"
#include "mods/terrabloom/tree_kit.h"

namespace wh::mods {

namespace {

// Describes the Mediterranean as constant tables and hands them to register_biome in one call;
// nothing here places a node by itself. The litter name ties the tables together: the biome lays
// it as its surface, and each decoration row stands on it. Trees are passed by pointer, and the
// sapling callbacks in the tree kit keep a reference to the species they are given, so the species
// must live as long as saplings can grow. A tree's schematic is named twice, in its species for
// saplings and in a decoration row for map generation, and the two need changing together.
constexpr const char* litter = "terrabloom:mediterran_litter";
// Trees, bushes and ruins name this biome in their rows. The flowers and grasses name none, so it
// is the litter under them that keeps them here.
constexpr const char* mediterranean = "terrabloom:mediterranean";

// Breaking the litter gives plain dirt, not the litter. Its side picture is laid over the dirt
// picture with ^, so the sides agree with the dirt shown underneath. Saved maps store node names,
// so a renamed row leaves nodes already placed unknown unless an alias is added.
const ground_row ground[] = {
    {.name = litter,
     .description = "Mediterranean litter with grass",
     .kind = ground_kind::litter,
     .top = "terrabloom_mediterran_litter.png",
     .bottom = "default_dirt.png",
     .side = "default_dirt.png^terrabloom_mediterran_litte_side.png",
     .drop = "default:dirt"},
    {.name = "terrabloom:mediterran_rock",
     .description = "Mediterranean Rock",
     .kind = ground_kind::rock,
     .top = "terrabloom_mediterran_rock.png"},
    {.name = "terrabloom:mediterran_ruin",
     .description = "Mediterranean Ruin",
     .kind = ground_kind::rock,
     .top = "terrabloom_mediterran_ruins.png"},
    {.name = "terrabloom:mediterran_ruin2",
     .description = "Mediterranean Ruin Column",
     .kind = ground_kind::rock,
     .top = "terrabloom_mediterran_ruins2.png"},
};

// A sapling grows this schematic from its own height, because grow_species shifts only x and z,
// while map generation sinks the same schematic with an offset of -2. The 5 and 5 lead from the
// sapling back to the schematic's corner and have to be measured again if the schematic is
// replaced.
const tree_species olive = {
    .label = "Olive",
    .trunk = "terrabloom:olive_trunk",
    .wood = "terrabloom:olive_wood",
    .leaves = "terrabloom:olive_leaves",
    .sapling = "terrabloom:olive_sapling",
    .trunk_top = "terrabloom_mediterran_olive_trunk_top.png",
    .trunk_side = "terrabloom_mediterran_olive_trunk.png",
    .wood_image = "terrabloom_mediterran_olive_wood.png",
    .leaves_image = "terrabloom_mediterran_olive_leaves.png",
    .sapling_image = "terrabloom_mediterran_olive_sapling.png",
    .schematic = "terrabloom_olive_tree2_0_90.mts",
    .dx = 5,
    .dz = 5,
    .wood_stairs = "terrabloom_mediterran_olive_wood",
    .trunk_stairs = "terrabloom_mediterran_olive_trunk",
    .fence = "terrabloom:fence_olive_wood",
    .fence_rail = "terrabloom:fence_rail_olive_wood",
    .gate = "terrabloom:gate_olive_wood",
    .fence_image = "terrabloom_olive_fence_woode.png",
};

// The pine grows from a corner that is not square to it, and its trunk stairs show the wood
// on their sides.
const tree_species pine = {
    .label = "Mediterranean Pine",
    .trunk = "terrabloom:pine_trunk",
    .wood = "terrabloom:pine_wood",
    .leaves = "terrabloom:pine_leaves",
    .sapling = "terrabloom:pine_sapling",
    .trunk_top = "terrabloom_mediterran_pine_trunk_top.png",
    .trunk_side = "terrabloom_mediterran_pine_trunk.png",
    .wood_image = "terrabloom_mediterran_pine_wood.png",
    .leaves_image = "terrabloom_mediterran_pine_leaves.png",
    .sapling_image = "terrabloom_mediterran_pine_sapling.png",
    .schematic = "terrabloom_med_pinetree_0_90.mts",
    .dx = 9,
    .dz = 8,
    .wood_stairs = "terrabloom_mediterran_pine_wood",
    .trunk_stairs = "terrabloom_mediterran_pine_trunk",
    .fence = "terrabloom:fence_pine_wood",
    .fence_rail = "terrabloom:fence_rail_pine_wood",
    .gate = "terrabloom:gate_pine_wood",
    .fence_image = "terrabloom_medpine_fence_woode.png",
    .trunk_stairs_side = "terrabloom_mediterran_pine_wood.png",
};

// Fills in what register_bush and grow_species read. Names for stairs, fence and gate are left out
// because only register_pieces uses them, and bushes do not go through it. One stem picture serves
// both the stem and the sapling.
const tree_species cypress = {
    .label = "Cypress Bush",
    .trunk = "terrabloom:med_bush_stem",
    .wood = "",
    .leaves = "terrabloom:med_bush_leaves",
    .sapling = "terrabloom:med_bush_sapling",
    .trunk_top = "terrabloom_mediterran_cypress_stem.png",
    .leaves_image = "terrabloom_mediterran_cypress_leavese.png",
    .sapling_image = "terrabloom_mediterran_cypress_stem.png",
    .schematic = "terrabloom_cypress_0_90.mts",
    .dx = 2,
    .dz = 2,
};

// Leaves made by register_tree drop a sapling or themselves and never a fruit, so breaking olive
// leaves does not yield these.
const fruit_row fruit[] = {
    {.name = "terrabloom:olives", .description = "Fresh Olives", .texture = "terrabloom__fresholives.png", .eat = 6},
};

// Each name is repeated as the node of a decoration row, so rename both together. The two plain
// flowers share seed 4602 and spread 100, which gives them the same first six octaves; the second
// adds two more. Lavender has a seed of its own, and the grasses use a spread of 300, which makes
// their patches broader.
const plant_row plants[] = {
    {.name = "terrabloom:med_flower1",
     .description = "Mediterranean Flower",
     .texture = "terrabloom_mediterran_flower1.png"},
    {.name = "terrabloom:med_flower2",
     .description = "Mediterranean Flower",
     .texture = "terrabloom_mediterran_flower2.png"},
    {.name = "terrabloom:med_flower3", .description = "Lavender", .texture = "terrabloom_mediterran_flower3.png"},
    {.name = "terrabloom:med_grass1",
     .description = "Mediterranean Grass",
     .texture = "terrabloom_mediterran_grass.png"},
    {.name = "terrabloom:med_grass2",
     .description = "Mediterranean Grass",
     .texture = "terrabloom_mediterran_grass2.png"},
};

// The values are offset, scale, spread, seed, octaves and persistence. Density is offset plus
// scale times noise, and nothing is placed where it is negative, so ruins need noise above 0.004 /
// 0.008 = 0.5. At 0.75 the density is -0.004 + 0.006 = 0.002, about two of each ruin per thousand
// litter columns. With a single octave the persistence has no effect. All three ruins use this
// row, so they share their areas and an edit moves them all.
constexpr noise_row ruins = {-0.004, 0.008, 100, 137, 1, 0.1};

// clang-format off
const deco_row decorations[] = {
    {.name = "terrabloom:olive_tree", .place_on = litter, .schematic = "terrabloom_olive_tree2_0_90.mts",
     .fill = 0.00105, .biome = mediterranean, .y_min = 1, .y_max = 31000, .offset = -2, .flags = centred,
     .rotation = "random"},
    {.name = "terrabloom:pine_tree", .place_on = litter, .schematic = "terrabloom_med_pinetree_0_90.mts",
     .fill = 0.00115, .biome = mediterranean, .y_min = 1, .y_max = 31, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:pine_treesmall", .place_on = litter, .schematic = "terrabloom_med_pinetree_small_0_90.mts",
     .fill = 0.00105, .biome = mediterranean, .y_min = 1, .y_max = 31, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:med_bush", .place_on = litter, .schematic = "terrabloom_cypress_0_90.mts",
     .noise = {-0.004, 0.02, 100, 3876, 3, 0.4}, .biome = mediterranean, .y_min = 3, .y_max = 31000, .offset = 1,
     .flags = centred},
    {.name = "terrabloom:med_flower1", .place_on = litter, .node = "terrabloom:med_flower1",
     .noise = {-0.03, 0.1, 100, 4602, 6, 1}, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:med_flower2", .place_on = litter, .node = "terrabloom:med_flower2",
     .noise = {-0.03, 0.1, 100, 4602, 8, 1}, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:med_flower3", .place_on = litter, .node = "terrabloom:med_flower3",
     .noise = {-0.03, 0.1, 100, 3602, 7, 1}, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:med_grass1", .place_on = litter, .node = "terrabloom:med_grass1",
     .noise = {-0.03, 0.15, 300, 4602, 6, 1}, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:med_grass2", .place_on = litter, .node = "terrabloom:med_grass2",
     .noise = {-0.03, 0.15, 300, 4602, 8, 1}, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:med_ruin1", .place_on = litter, .schematic = "terrabloom_medruin1_0_90.mts", .noise = ruins,
     .biome = mediterranean, .y_min = 1, .y_max = 31000, .offset = 1, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:med_ruin2", .place_on = litter, .schematic = "terrabloom_medruin2_0_90.mts", .noise = ruins,
     .biome = mediterranean, .y_min = 1, .y_max = 31000, .offset = 1, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:med_ruin3", .place_on = litter, .schematic = "terrabloom_medruin3_0_90.mts", .noise = ruins,
     .biome = mediterranean, .y_min = 1, .y_max = 31000, .offset = 1, .flags = centred, .rotation = "random"},
};
// clang-format on

}  // namespace

// The package constructor calls this after the palm beach and the outback, once the base packages
// are found and the clear switches applied. That position also puts these decorations behind those
// of the earlier biomes.
void register_mediterranean(terrabloom_package& t) {
    // With the surface at y 20, litter lies at 20 and rock follows for a nominal fifty nodes, from
    // 19 down to -30. Between y 5 and 40 the outback competes for the same ground, and the nearer
    // heat and humidity point wins: at heat 65 and humidity 31 the squared distance is 49 + 1 = 50
    // to this biome and 289 + 1 = 290 to the outback. Moving either point shifts the border
    // between them.
    register_biome(t, {.ground = ground,
                       .biome = {.name = mediterranean,
                                 .node_top = litter,
                                 .depth_top = 1,
                                 .node_filler = "terrabloom:mediterran_rock",
                                 .depth_filler = 50,
                                 .node_riverbed = "default:gravel",
                                 .depth_riverbed = 2,
                                 .node_dungeon = "default:sandstone",
                                 .node_dungeon_alt = "default:desert_stonebrick",
                                 .node_dungeon_stair = "stairs:stair_desert_stone",
                                 .y_min = 5,
                                 .y_max = 100,
                                 .heat_point = 58,
                                 .humidity_point = 30},
                       .trees = {&olive, &pine, &cypress},
                       .fruit = fruit,
                       .plants = plants,
                       .decorations = decorations});
}

}  // namespace wh::mods
