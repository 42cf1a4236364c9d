// The palm beach: a hot, humid shore from y -1 to 5, beach sand over sandstone, coconut
// palms, beach bushes, rocks half sunk in the sand and beach grasses; and the package's
// tropical fruit: coconuts, bananas and their bunches.
#include "mods/terrabloom/biome_rows.h"
#include "mods/terrabloom/tree_kit.h"

namespace wh::mods {

namespace {

// Declares the palm beach as constant tables for register_biome and adds the two recipes that turn
// bananas into bunches and back. Beach sand links the tables: it is the surface, the riverbed and
// the node each decoration stands on. The recipes are not run from here directly; their function
// travels with the tables as own_nodes.
constexpr const char* sand = "terrabloom:palmbeach_sand";
// Rocks, palms and the bush are bound to this biome. The grasses are not, and grow on beach sand
// from y 2 upward.
constexpr const char* beach = "terrabloom:palmbeach";
// A banana feeds 2 and a bunch 6, so three to a bunch neither gains nor loses food. This number
// sets only the unpacking recipe; the packing recipe lists its bananas one by one. Change both
// together: with 4 here and three listed there, each round trip would create a banana.
constexpr int bananas_a_bunch = 3;

// The outback's rock formation uses the beach rock's picture and drops that node, so renaming the
// rock means editing outback.cpp as well.
const ground_row ground[] = {
    {.name = sand, .description = "Beach Sand", .kind = ground_kind::sand, .top = "terrabloom_beach_sand.png"},
    {.name = "terrabloom:palmbeach_rock",
     .description = "Beach Rock",
     .kind = ground_kind::rock,
     .top = "terrabloom_beach_rock.png"},
};

// Palms are dense: a fill of 0.01115 over 6400 columns of sand gives about 71, where the olive's
// 0.00105 gives about 7. Wild palms are turned at random, but one grown from a sapling keeps the
// schematic's own direction, because the offsets of 4 are measured on it unturned.
const tree_species palm = {
    .label = "Coconut Palm",
    .trunk = "terrabloom:palm_trunk",
    .wood = "terrabloom:palm_wood",
    .leaves = "terrabloom:palm_leaves",
    .sapling = "terrabloom:palm_sapling",
    .trunk_top = "terrabloom_savannapalm_trunk_top.png",
    .trunk_side = "terrabloom_savannapalm_trunk.png",
    .wood_image = "terrabloom_savannapalm_wood.png",
    .leaves_image = "terrabloom_savannapalm_leaves.png",
    .sapling_image = "terrabloom_savannapalm_sapling.png",
    .schematic = "terrabloom_cocopalm_tree_0_270.mts",
    .dx = 4,
    .dz = 4,
    .wood_stairs = "terrabloom_savannapalm_wood",
    .trunk_stairs = "terrabloom_savannapalm_trunk",
    .fence = "terrabloom:fence_palm_wood",
    .fence_rail = "terrabloom:fence_rail_palm_wood",
    .gate = "terrabloom:gate_palm_wood",
    .fence_image = "terrabloom_palm_fence_wood.png",
};

// Its sapling shows the stem.
const tree_species beach_bush = {
    .label = "Beach Bush",
    .trunk = "terrabloom:beach_bush_stem",
    .wood = "",
    .leaves = "terrabloom:beach_bush_leaves",
    .sapling = "terrabloom:beach_bush_sapling",
    .trunk_top = "terrabloom_beach_bush_stem.png",
    .leaves_image = "terrabloom_beach_bush_leaves.png",
    .sapling_image = "terrabloom_beach_bush_stem.png",
    .schematic = "terrabloom_beach_bush_0_270.mts",
    .dx = 1,
    .dz = 1,
};

// The coconut slice comes from nothing in the game, and decays with nothing.
const fruit_row fruit[] = {
    {.name = "terrabloom:banana_bunch",
     .description = "Banana Bunch",
     .texture = "terrabloom_banana_bunch.png",
     .eat = 6},
    {.name = "terrabloom:banana",
     .description = "Banana",
     .texture = "terrabloom_banana_single.png",
     .draw = drawtype::torchlike,
     .eat = 2,
     .food_banana = true},
    {.name = "terrabloom:coconut_slice",
     .description = "Coconut Slice",
     .texture = "terrabloom_coconut_slice.png",
     .draw = drawtype::torchlike,
     .eat = 2,
     .food_banana = true},
    {.name = "terrabloom:coconut", .description = "Coconut", .texture = "terrabloom_coconut.png", .eat = 6},
};

// The second and third grass have identical noise, so they want the same places, and the second is
// registered first. The first grass has a different seed and spreads independently of them.
const plant_row plants[] = {
    {.name = "terrabloom:palmbeach_grass1", .description = "Palmbeach Grass", .texture = "terrabloom_beach_grass.png"},
    {.name = "terrabloom:palmbeach_grass2", .description = "Palmbeach Grass", .texture = "terrabloom_beach_grass2.png"},
    {.name = "terrabloom:palmbeach_grass3", .description = "Palmbeach Grass", .texture = "terrabloom_beach_grass3.png"},
};

// The four rocks share one noise and differ in their depth and shape.
constexpr noise_row rocks = {-0.004, 0.02, 100, 137, 3, 0.7};

// clang-format off
const deco_row decorations[] = {
    {.name = "terrabloom:beach_rock", .place_on = sand, .schematic = "terrabloom_beachrock_large_0_270.mts",
     .noise = rocks, .biome = beach, .y_min = 1, .y_max = 31000, .offset = -1, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:beach_rock2", .place_on = sand, .schematic = "terrabloom_beachrock_small_0_270.mts",
     .noise = rocks, .biome = beach, .y_min = 1, .y_max = 31000, .offset = 1, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:beach_rock3", .place_on = sand, .schematic = "terrabloom_beachrock_medium2_0_180.mts",
     .noise = rocks, .biome = beach, .y_min = 1, .y_max = 31000, .offset = -2, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:beach_rock4", .place_on = sand, .schematic = "terrabloom_beachrock_medium_0_270.mts",
     .noise = rocks, .biome = beach, .y_min = 1, .y_max = 31000, .offset = -2, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:palm_tree", .place_on = sand, .schematic = "terrabloom_cocopalm_tree_0_270.mts",
     .fill = 0.01115, .biome = beach, .y_min = 2, .y_max = 5, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:beach_bush", .place_on = sand, .schematic = "terrabloom_beach_bush_0_270.mts",
     .noise = {-0.004, 0.06, 100, 137, 3, 0.7}, .biome = beach, .y_min = 3, .y_max = 31000, .offset = 1,
     .flags = centred},
    // Persistence 2: each octave has twice the amplitude of the one before.
    {.name = "terrabloom:palmbeach_grass1", .place_on = sand, .node = "terrabloom:palmbeach_grass1",
     .noise = {-0.03, 0.1, 100, 1987, 3, 2}, .y_min = 2, .y_max = 30000},
    {.name = "terrabloom:palmbeach_grass2", .place_on = sand, .node = "terrabloom:palmbeach_grass2",
     .noise = {-0.03, 0.1, 100, 834, 3, 2}, .y_min = 2, .y_max = 30000},
    {.name = "terrabloom:palmbeach_grass3", .place_on = sand, .node = "terrabloom:palmbeach_grass3",
     .noise = {-0.03, 0.1, 100, 834, 3, 2}, .y_min = 2, .y_max = 30000},
};
// clang-format on

// A bunch is three bananas, and back.
void register_banana_bunches(terrabloom_package& t) {
    registry& r = t.api().registry;
    const std::string banana = "terrabloom:banana", bunch = "terrabloom:banana_bunch";
    // The count follows the name after a space, giving "terrabloom:banana 3".
    r.register_craft(shapeless_recipe{.output = banana + " " + std::to_string(bananas_a_bunch), .recipe = {bunch}});
    // Shapeless, so the bananas may lie anywhere in the grid, but they must fill three slots; a
    // stack of three in one slot does not match.
    r.register_craft(shapeless_recipe{.output = bunch, .recipe = {banana, banana, banana}});
}

}  // namespace

// Comes before the outback and the Mediterranean in the package's order, so the beach's
// decorations are registered ahead of theirs.
void register_palmbeach(terrabloom_package& t) {
    // With the surface at y 4, sand covers 4, 3 and 2, and sandstone the next five nodes, 1 down
    // to -3. The range starts at -1, so sand also forms the bed of shallow water, while the
    // decorations begin at 1 or higher. Above 5 the beach ends, which is why the palms stop there
    // too. The outback begins at 3 and the Mediterranean at 5, so those top levels are shared and
    // climate decides between them.
    register_biome(t, {.ground = ground,
                       .biome = {.name = beach,
                                 .node_top = sand,
                                 .depth_top = 3,
                                 .node_filler = "default:sandstone",
                                 .depth_filler = 5,
                                 .node_riverbed = sand,
                                 .depth_riverbed = 3,
                                 .node_dungeon_alt = "default:sandstonebrick",
                                 .node_dungeon_stair = "stairs:stair_sandstone",
                                 .y_min = -1,
                                 .y_max = 5,
                                 .heat_point = 86,
                                 .humidity_point = 78},
                       .trees = {&palm, &beach_bush},
                       .fruit = fruit,
                       .plants = plants,
                       .decorations = decorations,
                       .own_nodes = register_banana_bunches});
}

}  // namespace wh::mods
