#pragma once
// A row that draws schematics: the shape of a plant or a rock and the nodes it is made of.
// Rows live in assets/<package>/schematics.rows, beside the image and model rows, each under
// the name it draws; one '*' in the name matches any part, so one row serves a tree's
// decoration and its sapling:
//
//   [default_apple_tree*.mts]
//   shape = round_tree
//   trunk = default:tree
//   leaves = default:leaves
//   fruit = default:apple
//   height = 5
//   radius = 2
//   fruit_chance = 24
//
// A cave row names its shape with `cave` instead (cave_schematic_row.h).
//
// Every shape stands on its lowest layer: a trunk starts there, so a sapling grows from its
// own node, and a decoration whose lowest layer is level with the ground node drives the
// trunk's foot (a forced node) into the ground.

#include <string>
#include <string_view>

namespace wh::assets {

enum class plant_shape {
    round_tree,      // a trunk under a ball of leaves, fruit among them
    tall_tree,       // a long trunk with a crown at the top and a few tufts below
    cone_tree,       // needles in rings that narrow toward the top
    flat_tree,       // a short trunk under a wide, flat crown
    slim_tree,       // a long trunk in a narrow column of leaves
    bush,            // a stem in a small mound of leaves, or leaves alone
    log,             // a fallen trunk along x, with something growing on it
    cactus,          // a column with an arm on either side
    rock,            // a lump of stone, a little sunk into the ground
    ruin_wall,       // a broken wall on a patch of floor
    palm_tree,       // a tall bare trunk under drooping fronds, fruit under the crown
    weeping_tree,    // a dome of leaves with long leaves hanging from its rim
    banana_plant,    // a short stem under broad blades, longer along x; a bunch under them
    bamboo_clump,    // a few tall stalks around the middle one, tufts at their tops
    grass_clump,     // stacks of a tall plant, the lowest layer left to the ground
    pool,            // a basin of liquid in a rim of the trunk node, open above
    standing_stone,  // a tall tapering lump of two stones
    colonnade,       // broken columns on a floor, a lintel over some of them
    spire_bush,      // a stem in a narrow pointed column of leaves
    // A village building sunk 29 layers so its 30th stands level with the ground: a floor of
    // `leaves` on a shallow foundation, walls and a roof of `trunk` `height` high (no trunk: an
    // open yard), the anchors `fruit` and `hanging` standing on the floor with room beside.
    hut,
    // A village building on the lake bed: `trunk` posts up to a deck of `leaves` on layer
    // `height`, the anchor `fruit` on the deck and `hanging` just off its edge over the water.
    stilt_house,
};

struct schematic_row {
    std::string pattern;
    plant_shape shape = plant_shape::round_tree;
    std::string trunk = {};   // or the stem, the rock, the wall
    std::string leaves = {};  // or the floor of a ruin
    std::string fruit = {};   // hangs among the leaves; on a log, grows on top
    int height = 5;           // of the trunk, in nodes
    int radius = 2;           // of the crown
    int fruit_chance = 0;     // out of 255, for each leaf node
    int trunk_param2 = 0;
    // The footprint: 2 * half + 1 nodes along x and z with the trunk in the middle, so that
    // a sapling and a centred decoration agree. 0: the crown's own width.
    int half_x = 0;
    int half_z = 0;
    std::string hanging = {};  // hangs from the crown: a weeping tree's long leaves, a single fruit
};

// Schematic files are named by this ending; image rows leave such names to the schematic rows.
bool is_schematic_name(std::string_view name);

// A '*' in the pattern matches any part of the name, once.
bool matches_pattern(std::string_view pattern, std::string_view name);

}  // namespace wh::assets
