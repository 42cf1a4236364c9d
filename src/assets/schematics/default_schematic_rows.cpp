// The base game's schematics: its five trees, four bushes, fallen logs and the large cactus.
#include "assets/schematics/schematic_row.h"

namespace wh::assets {

namespace {

// Facedir 12: lying along x.
constexpr int lying_along_x = 12;

// clang-format off
constexpr schematic_row rows[] = {
    {.pattern = "default_apple_tree*", .shape = plant_shape::round_tree, .trunk = "default:tree",
     .leaves = "default:leaves", .fruit = "default:apple", .height = 5, .radius = 2, .fruit_chance = 24},
    {.pattern = "default_jungle_tree*", .shape = plant_shape::tall_tree, .trunk = "default:jungletree",
     .leaves = "default:jungleleaves", .height = 13, .radius = 2},
    {.pattern = "default_emergent_jungle_tree*", .shape = plant_shape::tall_tree, .trunk = "default:jungletree",
     .leaves = "default:jungleleaves", .height = 22, .radius = 3},
    {.pattern = "default_pine_tree*", .shape = plant_shape::cone_tree, .trunk = "default:pine_tree",
     .leaves = "default:pine_needles", .height = 11, .radius = 2},
    {.pattern = "default_snowy_pine_tree*", .shape = plant_shape::cone_tree, .trunk = "default:pine_tree",
     .leaves = "default:pine_needles", .fruit = "default:snow", .height = 11, .radius = 2},
    {.pattern = "default_acacia_tree*", .shape = plant_shape::flat_tree, .trunk = "default:acacia_tree",
     .leaves = "default:acacia_leaves", .height = 5, .radius = 4},
    {.pattern = "default_aspen_tree*", .shape = plant_shape::slim_tree, .trunk = "default:aspen_tree",
     .leaves = "default:aspen_leaves", .height = 9, .radius = 2},
    {.pattern = "default_bush*", .shape = plant_shape::bush, .trunk = "default:bush_stem",
     .leaves = "default:bush_leaves", .radius = 1},
    {.pattern = "default_blueberry_bush*", .shape = plant_shape::bush, .leaves = "default:blueberry_bush_leaves",
     .fruit = "default:blueberry_bush_leaves_with_berries", .radius = 1, .fruit_chance = 96},
    {.pattern = "default_acacia_bush*", .shape = plant_shape::bush, .trunk = "default:acacia_bush_stem",
     .leaves = "default:acacia_bush_leaves", .radius = 1},
    {.pattern = "default_pine_bush*", .shape = plant_shape::bush, .trunk = "default:pine_bush_stem",
     .leaves = "default:pine_bush_needles", .radius = 1},
    {.pattern = "default_apple_log*", .shape = plant_shape::log, .trunk = "default:tree",
     .fruit = "flowers:mushroom_brown", .height = 3, .fruit_chance = 60, .trunk_param2 = lying_along_x},
    {.pattern = "default_jungle_log*", .shape = plant_shape::log, .trunk = "default:jungletree",
     .fruit = "flowers:mushroom_red", .height = 4, .fruit_chance = 60, .trunk_param2 = lying_along_x},
    {.pattern = "default_pine_log*", .shape = plant_shape::log, .trunk = "default:pine_tree",
     .fruit = "flowers:mushroom_brown", .height = 4, .fruit_chance = 40, .trunk_param2 = lying_along_x},
    {.pattern = "default_acacia_log*", .shape = plant_shape::log, .trunk = "default:acacia_tree",
     .height = 3, .trunk_param2 = lying_along_x},
    {.pattern = "default_aspen_log*", .shape = plant_shape::log, .trunk = "default:aspen_tree",
     .fruit = "flowers:mushroom_red", .height = 4, .fruit_chance = 40, .trunk_param2 = lying_along_x},
    {.pattern = "default_large_cactus*", .shape = plant_shape::cactus, .trunk = "default:cactus", .height = 5},
    {.pattern = "default_mossy_rock*", .shape = plant_shape::rock, .trunk = "default:mossycobble", .radius = 1},
    {.pattern = "default_ruin*", .shape = plant_shape::ruin_wall, .trunk = "default:cobble",
     .leaves = "default:mossycobble", .height = 3, .radius = 2},
};
// clang-format on

}  // namespace

// The table has static storage, so the span stays valid for the whole run and nobody has to free
// it. Fields a row leaves out take the defaults of schematic_row: the snowy pine names a fruit but
// no fruit_chance, and the blueberry bush names no trunk. Designated initializers must follow the
// order in which the fields are declared, so a new field goes in at its declared place. No
// pattern's text before the star begins another pattern's text, so no two of them share a name if
// read as prefixes; keep that when adding a row.
std::span<const schematic_row> default_schematic_rows() { return rows; }

}  // namespace wh::assets
