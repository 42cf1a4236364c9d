// The alpine biome: the heights from 30 up, grass-covered alpine dirt over fifty nodes of
// alpine rock, silver firs and jack pines, the cowberry bush, a mushroom, grasses, flowers
// and fallen logs.
#include "base/default/plantlike_node.h"
#include "mods/terrabloom/biome_rows.h"
#include "mods/terrabloom/tree_kit.h"

namespace wh::mods {

namespace {

// Used by the ground row, the biome's top node and the place_on of every decoration below, which
// have to agree.
constexpr const char* litter = "terrabloom:alpine_litter";
// The two trees, the bush and the two logs name this biome. For the logs it is the tighter bound:
// their rows start at height 1, but the biome itself starts at 30. The mushroom, the grasses and
// the flowers name no biome and rely on the litter.
constexpr const char* alpine = "terrabloom:alpine";
// One name for the registered node, for the decoration and for the node which that decoration
// places.
constexpr const char* mushroom = "terrabloom:alpine_mushroom";
// The amount handed to eats() for one mushroom; a cowberry gives 2 through its fruit row.
constexpr int mushroom_eat = 1;

// Digging the litter gives its filler, the rock, not dirt.
const ground_row ground[] = {
    {.name = litter,
     .description = "Dirt with Alpine Grass",
     .kind = ground_kind::litter,
     .top = "terrabloom_alpine_litter.png",
     .bottom = "default_dirt.png",
     .side = "default_dirt.png^terrabloom_alpine_litter_side.png",
     .drop = "terrabloom:alpine_rock"},
    {.name = "terrabloom:alpine_rock",
     .description = "Alpine Rock",
     .kind = ground_kind::rock,
     .top = "terrabloom_alpine_rock.png"},
};

// The node names use the key "alppine1" with a double p, while the pictures use "alpine_pine1".
// Saved worlds hold node names, so correcting the spelling would turn trees already standing into
// unknown nodes. The offsets are 5 here against 3 for the jack pine, and belong to the schematic:
// a new schematic of another width needs new offsets.
const tree_species silver_fir = {
    .label = "Silver Fir",
    .trunk = "terrabloom:alppine1_trunk",
    .wood = "terrabloom:alppine1_wood",
    .leaves = "terrabloom:alppine1_leaves",
    .sapling = "terrabloom:alppine1_sapling",
    .trunk_top = "terrabloom_alpine_pine1_trunk_top.png",
    .trunk_side = "terrabloom_alpine_pine1_trunk.png",
    .wood_image = "terrabloom_alpine_pine1_wood.png",
    .leaves_image = "terrabloom_alpine_pine1_leaves.png",
    .sapling_image = "terrabloom_alpine_pine1_sapling.png",
    .schematic = "terrabloom_alpine_pine1_0_90.mts",
    .dx = 5,
    .dz = 5,
    .wood_stairs = "terrabloom_alpine_pine1_wood",
    .trunk_stairs = "terrabloom_alpine_pine1_trunk",
    .fence = "terrabloom:fence_alppine1_wood",
    .fence_rail = "terrabloom:fence_rail_alppine1_wood",
    .gate = "terrabloom:gate_alppine1_wood",
    .fence_image = "terrabloom_pine_fence_wood.png",
};

// The fence and the rail are named "pine2", the gate after the species key.
const tree_species jack_pine = {
    .label = "Jack Pine",
    .trunk = "terrabloom:alppine2_trunk",
    .wood = "terrabloom:alppine2_wood",
    .leaves = "terrabloom:alppine2_leaves",
    .sapling = "terrabloom:alppine2_sapling",
    .trunk_top = "terrabloom_alpine_pine2_trunk_top.png",
    .trunk_side = "terrabloom_alpine_pine2_trunk.png",
    .wood_image = "terrabloom_alpine_pine2_wood.png",
    .leaves_image = "terrabloom_alpine_pine2_leaves.png",
    .sapling_image = "terrabloom_alpine_pine2_sapling.png",
    .schematic = "terrabloom_alpine_pine2_0_90.mts",
    .dx = 3,
    .dz = 3,
    .wood_stairs = "terrabloom_alpine_pine2_wood",
    .trunk_stairs = "terrabloom_alpine_pine2_trunk",
    .fence = "terrabloom:fence_pine2_wood",
    .fence_rail = "terrabloom:fence_rail_pine2_wood",
    .gate = "terrabloom:gate_alppine2_wood",
    .fence_image = "terrabloom_pine2_fence_wood.png",
};

// The wood field decides the route: with no plank name, register_biome calls register_bush instead
// of register_tree, which is why the stairs, fence and gate fields are left out. The field is
// tested by its first character, so it must be an empty text and not a null pointer. The fruit is
// given by name because its node is registered only after the trees and bushes.
const tree_species cowberry_bush = {
    .label = "Cowberry Bush",
    .trunk = "terrabloom:alpine_cowberrybush_stem",
    .wood = "",
    .leaves = "terrabloom:alpine_cowberrybush_leaves",
    .sapling = "terrabloom:alpine_cowberrybush_sapling",
    .trunk_top = "terrabloom_alpine_cowberry_stem.png",
    .leaves_image = "terrabloom_alpine_cowberry_leaves.png",
    .sapling_image = "terrabloom_alpine_cowberry_sapling.png",
    .schematic = "terrabloom_alpine_cowberrybush.mts",
    .dx = 2,
    .dz = 2,
    .fruit = "terrabloom:cowberry",
};

// The name must equal the fruit field of cowberry_bush. The row sets its own draw type, and
// register_fruit adds the groups, the selection box and the eating action.
const fruit_row fruit[] = {
    {.name = "terrabloom:cowberry",
     .description = "Cowberry",
     .texture = "terrabloom_alpine_cowberry_fruit.png",
     .draw = drawtype::torchlike,
     .eat = 2},
};

// These rows leave kind, scale and waving at their defaults, so the grasses and the flowers get
// the same groups and the same box from plant_node. In the decoration table the first grass and
// the dandelion share every noise number, as do the second grass and the edelweiss, so each pair
// thickens and thins in the same places.
const plant_row plants[] = {
    {.name = "terrabloom:alpine_grass1", .description = "Alpine Grass", .texture = "terrabloom_alpine_grass1.png"},
    {.name = "terrabloom:alpine_grass2", .description = "Alpine Grass", .texture = "terrabloom_alpine_grass2.png"},
    {.name = "terrabloom:alpine_grass3", .description = "Alpine Grass", .texture = "terrabloom_alpine_grass3.png"},
    {.name = "terrabloom:alpine_dandelion",
     .description = "Alpine Dandelion Flower",
     .texture = "terrabloom_alpine_dandelion.png"},
    {.name = "terrabloom:alpine_edelweiss",
     .description = "Edelweiss Flower",
     .texture = "terrabloom_alpine_edelweiss.png"},
};

// Both logs use this row, so they are common in the same regions. The values are offset, scale,
// spread, seed, octaves and persistence. The mean density is 0.0012, or about 12 tries on 10,000
// surface nodes. Three octaves at 0.66 add up to at most about 1 + 0.66 + 0.44 = 2.1, so the
// density swings by about 0.0015 either way; where it falls to zero or below, no log is placed.
// The neighbour rule then drops some of the tries.
constexpr noise_row logs = {0.0012, 0.0007, 250, 2, 3, 0.66};

// clang-format off
const deco_row decorations[] = {
    {.name = "terrabloom:alppine1_tree", .place_on = litter, .schematic = "terrabloom_alpine_pine1_0_90.mts",
     .fill = 0.00315, .biome = alpine, .y_min = 30, .y_max = 31000, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:alppine2_tree", .place_on = litter, .schematic = "terrabloom_alpine_pine2_0_90.mts",
     .fill = 0.00715, .biome = alpine, .y_min = 30, .y_max = 31000, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:cowberry_bush", .place_on = litter, .schematic = "terrabloom_alpine_cowberrybush.mts",
     .noise = {-0.004, 0.01, 100, 697, 3, 0.7}, .biome = alpine, .y_min = 30, .y_max = 31000, .offset = 1,
     .flags = centred},
    {.name = mushroom, .place_on = litter, .node = mushroom, .noise = {0, 0.04, 100, 7133, 3, 0.6},
     .y_min = 30, .y_max = 31000},
    {.name = "terrabloom:alpine_grass1", .place_on = litter, .node = "terrabloom:alpine_grass1",
     .noise = {-0.03, 0.1, 100, 4602, 6, 1}, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:alpine_grass2", .place_on = litter, .node = "terrabloom:alpine_grass2",
     .noise = {-0.03, 0.1, 100, 4602, 8, 1}, .y_min = 1, .y_max = 31000},
    {.name = "terrabloom:alpine_grass3", .place_on = litter, .node = "terrabloom:alpine_grass3",
     .noise = {-0.03, 0.1, 100, 3602, 7, 1}, .y_min = 1, .y_max = 31000},
    {.name = "terrabloom:alpine_dandelion", .place_on = litter, .node = "terrabloom:alpine_dandelion",
     .noise = {-0.03, 0.1, 100, 4602, 6, 1}, .y_min = 1, .y_max = 31000},
    {.name = "terrabloom:alpine_edelweiss", .place_on = litter, .node = "terrabloom:alpine_edelweiss",
     .noise = {-0.03, 0.1, 100, 4602, 8, 1}, .y_min = 1, .y_max = 31000},
    // The first log's file has two underscores after the package word.
    {.name = "terrabloom:alpine_log", .place_on = litter, .schematic = "terrabloom__alpine_pine1_log_0_90.mts",
     .noise = logs, .biome = alpine, .y_min = 1, .y_max = 31000, .offset = 1, .flags = centred_x,
     .rotation = "random", .spawn_by = litter, .num_spawn_by = 4},
    {.name = "terrabloom:alpine_log2", .place_on = litter, .schematic = "terrabloom_alpine_pine2_log_0_90.mts",
     .noise = logs, .biome = alpine, .y_min = 1, .y_max = 31000, .offset = 1, .flags = centred_x,
     .rotation = "random", .spawn_by = litter, .num_spawn_by = 4},
};
// clang-format on

void register_mushroom(terrabloom_package& t) {
    // The mushroom is built by hand and not as a plant row, because plant_node gives its nodes no
    // use action and has no box of this size.
    platform& p = t.api();
    // The box is 6/16 wide and runs from -8/16 to -2/16, so it is also 6/16 high. Being
    // buildable_to, the mushroom gives way when a node is placed on its spot, and attached_node
    // makes it drop when the ground under it goes.
    item_def def = base::plantlike_node({
        .description = "Alpine Mushroom",
        .picture = "terrabloom_alpine_mushroom.png",
        .groups = {{"mushroom", 1}, {"food_mushroom", 1}, {"snappy", 3}, {"attached_node", 1}, {"flammable", 1}},
        .selection = box6(-3.0 / 16, -0.5, -3.0 / 16, 3.0 / 16, -2.0 / 16, 3.0 / 16),
        .buildable_to = true,
    });
    // The action is added to the finished definition, and has to be there before the definition is
    // moved into the registry on the next line.
    def.on_use = p.actions.eats(mushroom_eat);
    p.registry.register_node(mushroom, std::move(def));
}

}  // namespace

// Passes the tables of this file to register_biome. The mushroom hook runs there after the plants
// and before the decorations, so the mushroom's decoration refers to a node that is already
// registered.
void register_alpine(terrabloom_package& t) {
    // One node of litter and fifty of rock make the top 51 nodes. The dungeon node is set here, so
    // register_biome keeps the stone and fills in just the mossy cobble and the cobble stair. By
    // their fill ratios the land gets about 31 silver firs and 71 jack pines for each 10,000
    // surface nodes, before those that find no litter are dropped.
    register_biome(t, {.ground = ground,
                       .biome = {.name = alpine,
                                 .node_top = litter,
                                 .depth_top = 1,
                                 .node_filler = "terrabloom:alpine_rock",
                                 .depth_filler = 50,
                                 .node_riverbed = "default:gravel",
                                 .depth_riverbed = 2,
                                 .node_dungeon = "default:stone",
                                 .y_min = 30,
                                 .y_max = 31000,
                                 .heat_point = 55,
                                 .humidity_point = 60},
                       .trees = {&silver_fir, &jack_pine, &cowberry_bush},
                       .fruit = fruit,
                       .plants = plants,
                       .decorations = decorations,
                       .own_nodes = register_mushroom});
}

}  // namespace wh::mods
