// The heath: sandy, humid ground from height 0 to 50 under willows, junipers and birches.
//
// Its ground cover comes in patches. The biome lays one litter; the file's first two
// decorations turn patches of it into two look-alike variants, and every later decoration
// chooses its ground by name: heather on the second variant, junipers and birches on the
// third, anemones, periwinkles, grasses and willows on the plain litter. So the order of the
// decorations is what makes the heath.
#include <variant>

#include "mods/terrabloom/biome_rows.h"
#include "mods/terrabloom/tree_kit.h"

namespace wh::mods {

namespace {

// The plain ground, and the only one the biome itself lays. The variants replace it from height 5
// up, so lower ground stays plain for the swamp grass and the willows, whose rows end at 5. The
// two cover rows name no biome; asking for this litter is what ties them to the heath.
constexpr const char* litter = "terrabloom:heath_litter";
// Heather ground. Its noise has a scale of 2 and a spread of 100, against 0.5 and 50 for the third
// variant, so its patches are broader and denser. The heather rows must come after its cover row,
// or they would find no ground to stand on.
constexpr const char* litter2 = "terrabloom:heath_litter2";
// Juniper and birch ground, laid while all the litter is still plain. If its row ran after the
// second variant's, it would get only what that one left, and the woods would shrink.
constexpr const char* litter3 = "terrabloom:heath_litter3";
// Both the biome's name and the filter in the decoration rows. The two cover rows and the four
// heather bushes leave the filter out and are held by their ground alone, so using a litter in
// another biome would draw them there too.
constexpr const char* heath = "terrabloom:heath";

// All three drop plain sand, so ordinary digging does not hand out a litter. Apart from their
// names they differ only in the top picture and in the overlay that ^ lays over the sand on the
// sides. The biome and the decorations refer to these names, so the ground has to be registered
// before them, as register_biome does.
const ground_row ground[] = {
    {.name = litter,
     .description = "Heath sand with dirt",
     .kind = ground_kind::litter,
     .top = "terrabloom_heath_litter.png",
     .bottom = "default_sand.png",
     .side = "default_sand.png^terrabloom_heath_litter_side.png",
     .drop = "default:sand"},
    {.name = litter2,
     .description = "Heath sand with dirt",
     .kind = ground_kind::litter,
     .top = "terrabloom_heath_litter2.png",
     .bottom = "default_sand.png",
     .side = "default_sand.png^terrabloom_heath_litter_side2.png",
     .drop = "default:sand"},
    {.name = litter3,
     .description = "Heath sand with dirt",
     .kind = ground_kind::litter,
     .top = "terrabloom_heath_litter3.png",
     .bottom = "default_sand.png",
     .side = "default_sand.png^terrabloom_heath_litter_side3.png",
     .drop = "default:sand"},
};

// The willow's leaves cube; its hanging leaves are registered beside it.
const tree_species willow = {
    .label = "Willow",
    .trunk = "terrabloom:heath_willow_trunk",
    .wood = "terrabloom:heath_willow_wood",
    .leaves = "terrabloom:heath_willow_leaves2",
    .sapling = "terrabloom:willow_sapling",
    .trunk_top = "terrabloom_heath_willow_trunk_top.png",
    .trunk_side = "terrabloom_heath_willow_trunk.png",
    .wood_image = "terrabloom_heath_willow_wood.png",
    .leaves_image = "terrabloom_heath_willow_leaves2.png",
    .sapling_image = "terrabloom_heath_willow_sapling.png",
    .schematic = "schematics/terrabloom_willowtree11.mts",
    .dx = 4,
    .dz = 4,
    .wood_stairs = "terrabloom_heath_willow_wood",
    .trunk_stairs = "terrabloom_heath_willow_trunk",
    .fence = "terrabloom:fence_willow_wood",
    .fence_rail = "terrabloom:fence_rail_willow_wood",
    .gate = "terrabloom:gate_willow_wood",
    .fence_image = "terrabloom_heath_willow_fence_wood.png",
};

const tree_species juniper = {
    .label = "Juniper",
    .trunk = "terrabloom:heath_juniper_trunk",
    .wood = "terrabloom:heath_juniper_wood",
    .leaves = "terrabloom:heath_juniper_leaves",
    .sapling = "terrabloom:juniper_sapling",
    .trunk_top = "terrabloom_heath_juniper_trunk_top.png",
    .trunk_side = "terrabloom_heath_juniper_trunk.png",
    .wood_image = "terrabloom_heath_juniper_wood.png",
    .leaves_image = "terrabloom_heath_juniper_leaves.png",
    .sapling_image = "terrabloom_heath_juniper_sapling.png",
    .schematic = "schematics/terrabloom_junipertree.mts",
    .dx = 2,
    .dz = 2,
    .wood_stairs = "terrabloom_heath_juniper_wood",
    .trunk_stairs = "terrabloom_heath_juniper_trunk",
    .fence = "terrabloom:fence_juniper_wood",
    .fence_rail = "terrabloom:fence_rail_juniper_wood",
    .gate = "terrabloom:gate_juniper_wood",
    .fence_image = "terrabloom_heath_juniper_fence_wood.png",
};

// Shares the junipers' ground, heights and fill, so the four tree rows together ask for 4 x
// 0.00315 = 0.0126, about 3.2 trees in 256 columns of the third litter. The juniper rows stand
// first and so are placed first where spots are contested.
const tree_species birch = {
    .label = "Birch",
    .trunk = "terrabloom:heath_birch_trunk",
    .wood = "terrabloom:heath_birch_wood",
    .leaves = "terrabloom:heath_birch_leaves",
    .sapling = "terrabloom:birch_sapling",
    .trunk_top = "terrabloom_heath_birch_trunk_top.png",
    .trunk_side = "terrabloom_heath_birch_trunk.png",
    .wood_image = "terrabloom_heath_birch_wood.png",
    .leaves_image = "terrabloom_heath_birch_leaves.png",
    .sapling_image = "terrabloom_heath_birch_sapling.png",
    .schematic = "schematics/terrabloom_birchtree.mts",
    .dx = 4,
    .dz = 4,
    .wood_stairs = "terrabloom_heath_birch_wood",
    .trunk_stairs = "terrabloom_heath_birch_trunk",
    .fence = "terrabloom:fence_birch_wood",
    .fence_rail = "terrabloom:fence_rail_birch_wood",
    .gate = "terrabloom:gate_birch_wood",
    .fence_image = "terrabloom_heath_birch_fence_wood.png",
};

// The heather bushes are leaves cubes that are still walked through and built into.
const plant_row plants[] = {
    {.name = "terrabloom:heath_grass",
     .description = "Wood Anemone",
     .texture = "terrabloom_heath_grass.png",
     .waving = 2},
    {.name = "terrabloom:heath_grass2", .description = "Periwinkle", .texture = "terrabloom_heath_grass2.png"},
    {.name = "terrabloom:heath_grass3", .description = "Heath Grass", .texture = "terrabloom_heath_grass3.png"},
    {.name = "terrabloom:heatherflower",
     .description = "Heather Flower",
     .texture = "terrabloom_heath_heatherflower.png",
     .visual_scale = 2.0},
    {.name = "terrabloom:heatherflower2",
     .description = "Heather Flower",
     .texture = "terrabloom_heath_heatherflower2.png",
     .visual_scale = 2.0},
    {.name = "terrabloom:heatherflower3",
     .description = "Heather Flower",
     .texture = "terrabloom_heath_heatherflower3.png",
     .visual_scale = 1.5},
    {.name = "terrabloom:heatherflower4",
     .description = "Heather Flower",
     .texture = "terrabloom_heath_heatherflower4.png",
     .visual_scale = 1.5},
    {.name = "terrabloom:swampgrass",
     .description = "Swamp Grass",
     .texture = "terrabloom_heath_swampgrass.png",
     .visual_scale = 2.0},
    {.name = "terrabloom:swampgrass2",
     .description = "Swamp Grass",
     .texture = "terrabloom_heath_swampgrass2.png",
     .visual_scale = 2.0},
    {.name = "terrabloom:heatherflowernode",
     .description = "Heather Flower Node",
     .texture = "terrabloom_heath_heatherflowernode.png",
     .draw = drawtype::allfaces_optional},
    {.name = "terrabloom:heatherflower2node",
     .description = "Heather Flower Node",
     .texture = "terrabloom_heath_heatherflower2node.png",
     .draw = drawtype::allfaces_optional},
    {.name = "terrabloom:heatherflower3node",
     .description = "Heather Flower Node",
     .texture = "terrabloom_heath_heatherflower3node.png",
     .draw = drawtype::allfaces_optional},
    {.name = "terrabloom:heatherflower4node",
     .description = "Heather Flower Node",
     .texture = "terrabloom_heath_heatherflower4node.png",
     .draw = drawtype::allfaces_optional},
};

// Half the 16 that deco_row gives by default, and used by the periwinkle row alone. The fill is
// reckoned per square of this side: 8 x 8 = 64 columns at 0.06115 come to about 3.9 plants, where
// a square of 16 would take about 15.7.
constexpr int default_sidelen = 8;

// clang-format off
const deco_row decorations[] = {
    // The ground cover: the third variant first, then the second on what is still plain.
    {.name = "", .place_on = litter, .node = litter3, .noise = {0, 0.5, 50, 5792, 6, 1}, .y_min = 5, .y_max = 60,
     .offset = -1, .flags = forced},
    {.name = "", .place_on = litter, .node = litter2, .noise = {0, 2, 100, 1874, 11, 1}, .y_min = 5, .y_max = 60,
     .offset = -1, .flags = forced},
    {.name = "terrabloom:heath_grass", .place_on = litter, .node = "terrabloom:heath_grass", .fill = 0.04115,
     .biome = heath, .y_min = 4, .y_max = 31000},
    {.name = "terrabloom:heath_grass2", .place_on = litter, .node = "terrabloom:heath_grass2", .fill = 0.06115,
     .biome = heath, .y_min = 4, .y_max = 31000, .sidelen = default_sidelen},
    {.name = "terrabloom:heath_grass3", .place_on = litter, .node = "terrabloom:heath_grass3", .fill = 0.08115,
     .biome = heath, .y_min = 4, .y_max = 31000},
    {.name = "terrabloom:heatherflower", .place_on = litter2, .node = "terrabloom:heatherflower", .fill = 0.08115,
     .biome = heath, .y_min = 4, .y_max = 31000},
    {.name = "terrabloom:heatherflower2", .place_on = litter2, .node = "terrabloom:heatherflower2", .fill = 0.08115,
     .biome = heath, .y_min = 4, .y_max = 31000},
    {.name = "terrabloom:heatherflower3", .place_on = litter2, .node = "terrabloom:heatherflower3", .fill = 0.08115,
     .biome = heath, .y_min = 4, .y_max = 31000},
    {.name = "terrabloom:heatherflower4", .place_on = litter2, .node = "terrabloom:heatherflower4", .fill = 0.04115,
     .biome = heath, .y_min = 4, .y_max = 31000},
    {.name = "terrabloom:swampgrass", .place_on = litter, .node = "terrabloom:swampgrass", .fill = 0.08115,
     .biome = heath, .y_min = -1, .y_max = 5},
    {.name = "terrabloom:swampgrass2", .place_on = litter, .node = "terrabloom:swampgrass2", .fill = 0.08115,
     .biome = heath, .y_min = -1, .y_max = 5},
    {.name = "terrabloom:heath_willow_tree", .place_on = litter, .schematic = "schematics/terrabloom_willowtree11.mts",
     .fill = 0.00515, .biome = heath, .y_min = 1, .y_max = 5, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:heath_willow_tree2", .place_on = litter, .schematic = "schematics/terrabloom_willowtree22.mts",
     .fill = 0.00515, .biome = heath, .y_min = 1, .y_max = 5, .offset = -1, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:heath_juniper_tree", .place_on = litter3, .schematic = "schematics/terrabloom_junipertree.mts",
     .fill = 0.00315, .biome = heath, .y_min = 5, .y_max = 50, .offset = 1, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:heath_juniper_tree2", .place_on = litter3, .schematic = "schematics/terrabloom_junipertree2.mts",
     .fill = 0.00315, .biome = heath, .y_min = 5, .y_max = 50, .offset = 1, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:heath_birch_tree", .place_on = litter3, .schematic = "schematics/terrabloom_birchtree.mts",
     .fill = 0.00315, .biome = heath, .y_min = 5, .y_max = 50, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:heath_birch_tree2", .place_on = litter3, .schematic = "schematics/terrabloom_birchtree2.mts",
     .fill = 0.00315, .biome = heath, .y_min = 5, .y_max = 50, .flags = centred, .rotation = "random"},
    // Forced: a heather bush takes the place of a heather flower, a later bush of an earlier one.
    {.name = "terrabloom:heatherflowernode", .place_on = litter2, .node = "terrabloom:heatherflowernode",
     .noise = {0, 0.6, 150, 1456, 8, 1}, .y_min = 4, .y_max = 31000, .flags = forced},
    {.name = "terrabloom:heatherflower2node", .place_on = litter2, .node = "terrabloom:heatherflower2node",
     .noise = {0, 0.6, 150, 7358, 8, 1}, .y_min = 4, .y_max = 31000, .flags = forced},
    {.name = "terrabloom:heatherflower3node", .place_on = litter2, .node = "terrabloom:heatherflower3node",
     .noise = {0, 0.6, 150, 2935, 8, 1}, .y_min = 4, .y_max = 31000, .flags = forced},
    {.name = "terrabloom:heatherflower4node", .place_on = litter2, .node = "terrabloom:heatherflower4node",
     .noise = {0, 0.6, 150, 989, 8, 1}, .y_min = 4, .y_max = 31000, .flags = forced},
    {.name = "terrabloom:heath_stoneformation", .place_on = litter,
     .schematic = "schematics/terrabloom_heath_stoneformation.mts", .fill = 0.00007, .biome = heath, .y_min = 5,
     .y_max = 31000, .offset = -2, .flags = centred, .rotation = "random", .place_on2 = litter2},
    {.name = "terrabloom:heath_stoneformation2", .place_on = litter,
     .schematic = "schematics/terrabloom_heath_stoneformation2.mts", .fill = 0.00007, .biome = heath, .y_min = 5,
     .y_max = 31000, .offset = -2, .flags = centred, .rotation = "random", .place_on2 = litter2},
    {.name = "terrabloom:heath_stoneformation3", .place_on = litter,
     .schematic = "schematics/terrabloom_heath_stoneformation3.mts", .fill = 0.00007, .biome = heath, .y_min = 5,
     .y_max = 31000, .offset = -2, .flags = centred, .rotation = "random", .place_on2 = litter2},
};
// clang-format on

// The willow's hanging leaves are its leaves in every way but their shape.
void register_hanging_leaves(terrabloom_package& t) {
    registry& r = t.api().registry;
    // Copies the finished cube, so its groups, sounds and other settings carry over and the
    // changes below leave the cube itself alone. The willow must already be registered, since the
    // result of the lookup is dereferenced at once; own_nodes runs after the trees, which makes
    // that hold.
    item_def hanging = *r.find(willow.leaves);
    // Only the drawing changes here: whether the node is walked through or lets light pass stays
    // as the cube had it, not as the plant rows set it.
    hanging.drawtype = drawtype::plantlike;
    // Twice the largest scale in the plants table, so the leaves are drawn well past the one node
    // they occupy.
    hanging.visual_scale = 4.0;
    // Both lists are replaced because the copy brings the cube's own values with it.
    hanging.tiles = hanging.special_tiles = {"terrabloom_heath_willow_leaves.png"};
    // Differs from the cube's name only by the missing 2. Drop and registration share it, so the
    // node drops itself.
    constexpr const char* name = "terrabloom:heath_willow_leaves";
    // Replaces the cube's last drop entry, while any entries before it stay. The entry is rebuilt
    // whole, so its other fields return to their defaults. The drop must be a drop_table with at
    // least one entry: std::get throws on another alternative, and back() on an empty list is
    // undefined.
    std::get<drop_table>(hanging.drop).items.back() = {.items = {name}};
    // The definition is moved away, so this must remain the last use of it.
    r.register_node(name, std::move(hanging));
}

}  // namespace

// Only assembles the row; register_biome does the work. The spans and tree pointers lead to this
// file's constants, which have static storage and so outlive the temporary row.
void register_heath(terrabloom_package& t) {
    // The surface is one litter over three sand. The cover rows use an offset of -1 to set a
    // variant into that top layer instead of on it, and need the forced flag because the spot is
    // already filled. Their upper limit of 60 lies above the biome's 50, so the cover can reach
    // the highest heath.
    register_biome(t, {.ground = ground,
                       .biome = {.name = heath,
                                 .node_top = litter,
                                 .depth_top = 1,
                                 .node_filler = "default:sand",
                                 .depth_filler = 3,
                                 .node_riverbed = "default:clay",
                                 .depth_riverbed = 2,
                                 .y_min = 0,
                                 .y_max = 50,
                                 .heat_point = 47,
                                 .humidity_point = 89},
                       .trees = {&willow, &juniper, &birch},
                       .plants = plants,
                       .decorations = decorations,
                       .own_nodes = register_hanging_leaves});
}

}  // namespace wh::mods
