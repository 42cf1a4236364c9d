// The schematics of the biome package: its trees and bushes (the growth shapes keep their
// trunk in the middle of their footprint), grass clumps, logs, rocks, pools and ruins.
#include "assets/schematics/schematic_row.h"

namespace wh::assets {

namespace {

// Facedir 12: lying along x.
constexpr int lying_along_x = 12;

// clang-format off
constexpr schematic_row rows[] = {
    // Wet savanna: the flat-topped acacia, tall grass and fallen trunks.
    {.pattern = "terrabloom_acaciatree_0_180.mts", .shape = plant_shape::flat_tree, .trunk = "terrabloom:acacia_trunk",
     .leaves = "terrabloom:acacia_leaves", .height = 5, .radius = 7},
    {.pattern = "terrabloom_savannagrass1_0_90.mts", .shape = plant_shape::grass_clump, .trunk = "terrabloom:savannagrass",
     .height = 2, .radius = 2},
    {.pattern = "terrabloom_savannagrass2_0_90.mts", .shape = plant_shape::grass_clump,
     .trunk = "terrabloom:savannagrasssmall", .height = 2, .radius = 1},
    {.pattern = "terrabloom_acacia_log_0_90.mts", .shape = plant_shape::log, .trunk = "terrabloom:acacia_trunk",
     .fruit = "terrabloom:savanna_grass3", .height = 4, .fruit_chance = 60, .trunk_param2 = lying_along_x},
    // Alder swamp: round alders of three sizes, logs and water holes.
    {.pattern = "terrabloom_aldertree_0_270.mts", .shape = plant_shape::round_tree, .trunk = "terrabloom:alder_trunk",
     .leaves = "terrabloom:alder_leaves", .height = 5, .radius = 3},
    {.pattern = "terrabloom_aldertree2_0_270.mts", .shape = plant_shape::tall_tree, .trunk = "terrabloom:alder_trunk",
     .leaves = "terrabloom:alder_leaves", .height = 8, .radius = 2},
    {.pattern = "terrabloom_aldertree3_0_270.mts", .shape = plant_shape::round_tree, .trunk = "terrabloom:alder_trunk",
     .leaves = "terrabloom:alder_leaves", .height = 4, .radius = 2},
    {.pattern = "terrabloom_alder_log_0_90.mts", .shape = plant_shape::log, .trunk = "terrabloom:alder_trunk",
     .fruit = "flowers:mushroom_brown", .height = 4, .fruit_chance = 50, .trunk_param2 = lying_along_x},
    {.pattern = "terrabloom_alderswamp_spwamphole_0_90.mts", .shape = plant_shape::pool,
     .trunk = "terrabloom:alderswamp_dirt", .leaves = "default:water_source", .radius = 2},
    // Alpine: the tall silver fir, the squat jack pine, the cowberry bush and their logs.
    {.pattern = "terrabloom_alpine_pine1_0_90.mts", .shape = plant_shape::cone_tree, .trunk = "terrabloom:alppine1_trunk",
     .leaves = "terrabloom:alppine1_leaves", .height = 14, .radius = 5},
    {.pattern = "terrabloom_alpine_pine2_0_90.mts", .shape = plant_shape::cone_tree, .trunk = "terrabloom:alppine2_trunk",
     .leaves = "terrabloom:alppine2_leaves", .height = 8, .radius = 3},
    {.pattern = "terrabloom_alpine_cowberrybush.mts", .shape = plant_shape::bush,
     .trunk = "terrabloom:alpine_cowberrybush_stem", .leaves = "terrabloom:alpine_cowberrybush_leaves", .fruit = "terrabloom:cowberry",
     .radius = 2, .fruit_chance = 70},
    {.pattern = "terrabloom__alpine_pine1_log_0_90.mts", .shape = plant_shape::log, .trunk = "terrabloom:alppine1_trunk",
     .fruit = "terrabloom:alpine_mushroom", .height = 5, .fruit_chance = 60, .trunk_param2 = lying_along_x},
    {.pattern = "terrabloom_alpine_pine2_log_0_90.mts", .shape = plant_shape::log, .trunk = "terrabloom:alppine2_trunk",
     .fruit = "terrabloom:alpine_grass2", .height = 4, .fruit_chance = 60, .trunk_param2 = lying_along_x},
    // Bamboo forest: clumps of stalks, small bamboo and the banana plant.
    {.pattern = "terrabloom_bambootree_large_0_270.mts", .shape = plant_shape::bamboo_clump,
     .trunk = "terrabloom:bamboo_trunk", .leaves = "terrabloom:bamboo_leaves", .height = 12, .radius = 2, .half_x = 3, .half_z = 3},
    {.pattern = "terrabloom_bambootree_small_0_270.mts", .shape = plant_shape::bamboo_clump,
     .trunk = "terrabloom:bamboo_trunk", .leaves = "terrabloom:bamboo_leaves", .height = 8, .radius = 1},
    {.pattern = "terrabloom_bambootree_small_micro_0_270.mts", .shape = plant_shape::grass_clump,
     .trunk = "terrabloom:smallbamboo", .height = 3, .radius = 1},
    {.pattern = "terrabloom_banana_palm_0_90.mts", .shape = plant_shape::banana_plant, .trunk = "terrabloom:banana_trunk",
     .leaves = "terrabloom:banana_leaves", .fruit = "terrabloom:banana_bunch", .height = 4, .half_x = 4, .half_z = 3,
     .hanging = "terrabloom:banana"},
    // Palm beach: rocks half sunk in the sand, coconut palms and beach bushes.
    {.pattern = "terrabloom_beachrock_large_0_270.mts", .shape = plant_shape::standing_stone,
     .trunk = "terrabloom:palmbeach_rock", .height = 4, .radius = 3},
    {.pattern = "terrabloom_beachrock_small_0_270.mts", .shape = plant_shape::rock, .trunk = "terrabloom:palmbeach_rock",
     .radius = 1},
    {.pattern = "terrabloom_beachrock_medium2_0_180.mts", .shape = plant_shape::standing_stone,
     .trunk = "terrabloom:palmbeach_rock", .height = 4, .radius = 2},
    {.pattern = "terrabloom_beachrock_medium_0_270.mts", .shape = plant_shape::standing_stone,
     .trunk = "terrabloom:palmbeach_rock", .height = 5, .radius = 2},
    {.pattern = "terrabloom_cocopalm_tree_0_270.mts", .shape = plant_shape::palm_tree, .trunk = "terrabloom:palm_trunk",
     .leaves = "terrabloom:palm_leaves", .fruit = "terrabloom:coconut", .height = 8, .radius = 4, .fruit_chance = 180},
    {.pattern = "terrabloom_beach_bush_0_270.mts", .shape = plant_shape::bush, .trunk = "terrabloom:beach_bush_stem",
     .leaves = "terrabloom:beach_bush_leaves", .radius = 1},
    // Heath: weeping willows, slim junipers, birches and weathered stones.
    {.pattern = "terrabloom_willowtree11.mts", .shape = plant_shape::weeping_tree, .trunk = "terrabloom:heath_willow_trunk",
     .leaves = "terrabloom:heath_willow_leaves2", .height = 5, .radius = 3, .half_x = 4, .half_z = 4,
     .hanging = "terrabloom:heath_willow_leaves"},
    {.pattern = "terrabloom_willowtree22.mts", .shape = plant_shape::weeping_tree, .trunk = "terrabloom:heath_willow_trunk",
     .leaves = "terrabloom:heath_willow_leaves2", .height = 5, .radius = 2, .hanging = "terrabloom:heath_willow_leaves"},
    {.pattern = "terrabloom_junipertree.mts", .shape = plant_shape::slim_tree, .trunk = "terrabloom:heath_juniper_trunk",
     .leaves = "terrabloom:heath_juniper_leaves", .height = 6, .radius = 2},
    {.pattern = "terrabloom_junipertree2.mts", .shape = plant_shape::slim_tree, .trunk = "terrabloom:heath_juniper_trunk",
     .leaves = "terrabloom:heath_juniper_leaves", .height = 8, .radius = 2},
    {.pattern = "terrabloom_birchtree.mts", .shape = plant_shape::tall_tree, .trunk = "terrabloom:heath_birch_trunk",
     .leaves = "terrabloom:heath_birch_leaves", .height = 10, .radius = 2, .half_x = 4, .half_z = 4},
    {.pattern = "terrabloom_birchtree2.mts", .shape = plant_shape::tall_tree, .trunk = "terrabloom:heath_birch_trunk",
     .leaves = "terrabloom:heath_birch_leaves", .height = 8, .radius = 2},
    {.pattern = "terrabloom_heath_stoneformation.mts", .shape = plant_shape::standing_stone,
     .trunk = "default:stone", .leaves = "default:mossycobble", .height = 5, .radius = 2},
    {.pattern = "terrabloom_heath_stoneformation2.mts", .shape = plant_shape::standing_stone,
     .trunk = "default:stone", .leaves = "default:mossycobble", .height = 6, .radius = 1},
    {.pattern = "terrabloom_heath_stoneformation3.mts", .shape = plant_shape::standing_stone,
     .trunk = "default:mossycobble", .leaves = "default:stone", .height = 4, .radius = 3},
    // Mediterranean: the olive with its fruit, the umbrella pine, cypress bushes and ruins.
    {.pattern = "terrabloom_olive_tree2_0_90.mts", .shape = plant_shape::round_tree, .trunk = "terrabloom:olive_trunk",
     .leaves = "terrabloom:olive_leaves", .fruit = "terrabloom:olives", .height = 6, .radius = 4, .fruit_chance = 40, .half_x = 5,
     .half_z = 5},
    {.pattern = "terrabloom_med_pinetree_0_90.mts", .shape = plant_shape::flat_tree, .trunk = "terrabloom:pine_trunk",
     .leaves = "terrabloom:pine_leaves", .height = 11, .radius = 7, .half_x = 9, .half_z = 8},
    {.pattern = "terrabloom_med_pinetree_small_0_90.mts", .shape = plant_shape::flat_tree, .trunk = "terrabloom:pine_trunk",
     .leaves = "terrabloom:pine_leaves", .height = 7, .radius = 4},
    {.pattern = "terrabloom_cypress_0_90.mts", .shape = plant_shape::spire_bush, .trunk = "terrabloom:med_bush_stem",
     .leaves = "terrabloom:med_bush_leaves", .height = 6, .radius = 1, .half_x = 2, .half_z = 2},
    {.pattern = "terrabloom_medruin1_0_90.mts", .shape = plant_shape::ruin_wall, .trunk = "terrabloom:mediterran_ruin",
     .leaves = "terrabloom:mediterran_ruin2", .height = 3, .radius = 2},
    {.pattern = "terrabloom_medruin2_0_90.mts", .shape = plant_shape::colonnade, .trunk = "terrabloom:mediterran_ruin",
     .leaves = "terrabloom:mediterran_ruin2", .height = 4, .radius = 3},
    {.pattern = "terrabloom_medruin3_0_90.mts", .shape = plant_shape::colonnade, .trunk = "terrabloom:mediterran_ruin",
     .leaves = "terrabloom:mediterran_ruin2", .height = 3, .radius = 2},
    // Outback: tall eucalypts, bushes, logs and red rock formations.
    {.pattern = "terrabloom_outback_tree1_0_90.mts", .shape = plant_shape::tall_tree, .trunk = "terrabloom:outback_trunk",
     .leaves = "terrabloom:outback_leaves", .height = 11, .radius = 3, .half_x = 4, .half_z = 4},
    {.pattern = "terrabloom_outback_tree2_0_90.mts", .shape = plant_shape::round_tree, .trunk = "terrabloom:outback_trunk",
     .leaves = "terrabloom:outback_leaves", .height = 7, .radius = 3},
    {.pattern = "terrabloom_outback_log_0_90.mts", .shape = plant_shape::log, .trunk = "terrabloom:outback_trunk",
     .height = 5, .trunk_param2 = lying_along_x},
    {.pattern = "terrabloom_outback_bush_small2_0_270.mts", .shape = plant_shape::bush,
     .trunk = "terrabloom:outback_bush_stem", .leaves = "terrabloom:outback_bush_leaves", .radius = 2},
    {.pattern = "terrabloom_outback_bush2_0_90.mts", .shape = plant_shape::bush, .trunk = "terrabloom:outback_bush_stem",
     .leaves = "terrabloom:outback_bush_leaves", .radius = 1},
    {.pattern = "terrabloom_outback_rock1_0_90.mts", .shape = plant_shape::standing_stone,
     .trunk = "terrabloom:outback_rock", .leaves = "terrabloom:outback_rockformation1", .height = 4, .radius = 2},
    {.pattern = "terrabloom_outback_rock2_0_90.mts", .shape = plant_shape::standing_stone,
     .trunk = "terrabloom:outback_rockformation1", .leaves = "terrabloom:outback_rock", .height = 6, .radius = 3},
    {.pattern = "terrabloom_outback_rock3_0_90.mts", .shape = plant_shape::standing_stone,
     .trunk = "terrabloom:outback_rock", .leaves = "terrabloom:outback_rockformation1", .height = 8, .radius = 3},
};
// clang-format on

}  // namespace

// The rows come as a view of a static array: nothing is copied, the caller owns nothing, and the
// view stays valid while the program runs. They are literals and do not pass through fill, so its
// bounds are not checked on them; keep new rows within those limits by hand. None of the patterns
// holds a '*', so matches_pattern accepts only the exact name, and odd spellings such as the
// double underscore in terrabloom__alpine_pine1_log_0_90.mts are part of the key. A field left out
// takes the default of schematic_row, so the small beach rock has height 5, which its shape
// ignores.
std::span<const schematic_row> terrabloom_schematic_rows() { return rows; }

}  // namespace wh::assets
