// The outback: hot, dry ground between heights 3 and 40, grassy litter over fifty nodes of
// loose ground sand, eucalypts, bushes, grasses, logs and red rock formations.
#include "mods/terrabloom/biome_rows.h"
#include "mods/terrabloom/tree_kit.h"

namespace wh::mods {

namespace {

// Sets out the outback as constant tables and gives them to register_biome in one call. The ground
// rows supply both layers of the biome, litter above and ground sand below, and broken litter
// yields that same sand. Each species has one schematic for its saplings, while the decoration
// rows add shapes that no sapling here grows into: a second eucalyptus, a second bush, the logs
// and the rock formations. The rock formation drops a node declared by the palm beach, so that
// name has to stay the same in both places.
constexpr const char* litter = "terrabloom:outback_litter";
// Trees, logs, bushes and formations are bound to this biome by name; the grasses leave it out and
// depend on the litter alone. A row's heights work together with the biome's own 3 to 40. The
// eucalypts stop at 31, so litter from 32 to 40 carries bushes, logs, grass and formations but no
// wild trees, and an upper limit of 31000 has no effect on a row that names the biome. The log
// also asks for two litter nodes around its base, which keeps it off isolated spots of litter.
constexpr const char* outback = "terrabloom:outback";

// The ground sand sounds like stone; the rock formation shows and drops the beach rock.
const ground_row ground[] = {
    {.name = litter,
     .description = "Outback ground with grass",
     .kind = ground_kind::litter,
     .top = "terrabloom_outbacklitter.png",
     .bottom = "terrabloom_outback_ground.png",
     .side = "terrabloom_outback_ground.png^terrabloom_outbacklitter_side.png",
     .drop = "terrabloom:outback_ground"},
    {.name = "terrabloom:outback_rock",
     .description = "Outback Rock",
     .kind = ground_kind::rock,
     .top = "terrabloom_outback_rock.png"},
    {.name = "terrabloom:outback_ground",
     .description = "Outback Ground Sand",
     .kind = ground_kind::stony_sand,
     .top = "terrabloom_outback_ground.png"},
    {.name = "terrabloom:outback_rockformation1",
     .description = "Outback Rock Formation",
     .kind = ground_kind::rock,
     .top = "terrabloom_beach_rock.png",
     .drop = "terrabloom:palmbeach_rock"},
};

// The pictures spell the tree "eukalyptus", "eucalyptus" and "eukaplyptus".
const tree_species eucalyptus = {
    .label = "Outback Eucalyptus",
    .trunk = "terrabloom:outback_trunk",
    .wood = "terrabloom:outback_wood",
    .leaves = "terrabloom:outback_leaves",
    .sapling = "terrabloom:outback_sapling",
    .trunk_top = "terrabloom_outbackeukalyptus_trunk_top.png",
    .trunk_side = "terrabloom_outbackeucalyptus_trunk.png",
    .wood_image = "terrabloom_outback_eukalyptus_wood.png",
    .leaves_image = "terrabloom_outbackeukalyptus_leaves.png",
    .sapling_image = "terrabloom_outbackeukaplyptus_sapling.png",
    .schematic = "terrabloom_outback_tree1_0_90.mts",
    .dx = 4,
    .dz = 4,
    .wood_stairs = "terrabloom_outback_eukalyptus_wood",
    .trunk_stairs = "terrabloom_outbackeucalyptus_trunk",
    .fence = "terrabloom:fence_outback_wood",
    .fence_rail = "terrabloom:fence_rail_outback_wood",
    .gate = "terrabloom:gate_outback_wood",
    .fence_image = "terrabloom_eukalyptus_fence_wood.png",
};

// No fruit is named, so register_bush gives the leaves only two drops, the sapling or the leaves
// themselves. The offsets of 2 put the schematic's corner at (48, 8, 48) for a sapling at (50, 8,
// 50), which centres a schematic five nodes wide; one seven nodes wide would need 3. The second
// bush shape has no species and is placed by map generation alone.
const tree_species outback_bush = {
    .label = "Outback Bush",
    .trunk = "terrabloom:outback_bush_stem",
    .wood = "",
    .leaves = "terrabloom:outback_bush_leaves",
    .sapling = "terrabloom:outback_bush_sapling",
    .trunk_top = "terrabloom_outback_bush_stem.png",
    .leaves_image = "terrabloom_outbackbush_leaves.png",
    .sapling_image = "terrabloom_outback_bush_stem.png",
    .schematic = "terrabloom_outback_bush_small2_0_270.mts",
    .dx = 2,
    .dz = 2,
};

// The grasses differ in picture and in the noise of the decoration row that repeats their name. An
// offset of -0.03 with a scale of 0.1 places nothing until the noise passes 0.3, while the fourth
// grass, with a scale of 0.15, starts at 0.2: at noise 0.5 the densities are 0.02 and 0.045. The
// first and fifth share seed 4602 and spread 100, so their first six octaves are the same and they
// tend to favour the same areas.
const plant_row plants[] = {
    {.name = "terrabloom:outback_grass", .description = "Outback Grass", .texture = "terrabloom_outbackgrass.png"},
    {.name = "terrabloom:outback_grass2", .description = "Outback Grass", .texture = "terrabloom_outbackgrass2.png"},
    {.name = "terrabloom:outback_grass3", .description = "Outback Grass", .texture = "terrabloom_outbackgrass3.png"},
    {.name = "terrabloom:outback_grass4", .description = "Outback Grass", .texture = "terrabloom_outbackgrass4.png"},
    {.name = "terrabloom:outback_grass5", .description = "Outback Grass", .texture = "terrabloom_outbackgrass5.png"},
    {.name = "terrabloom:outback_grass6", .description = "Outback Grass", .texture = "terrabloom_outbackgrass6.png"},
};

// Both bushes grow where one noise says; only the first is the sapling's shape.
constexpr noise_row bushes = {-0.004, 0.01, 100, 391, 3, 0.7};

// clang-format off
const deco_row decorations[] = {
    {.name = "terrabloom:outback_tree", .place_on = litter, .schematic = "terrabloom_outback_tree1_0_90.mts",
     .fill = 0.00115, .biome = outback, .y_min = 1, .y_max = 31, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:outback_tree2", .place_on = litter, .schematic = "terrabloom_outback_tree2_0_90.mts",
     .fill = 0.00115, .biome = outback, .y_min = 1, .y_max = 31, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:outback_log", .place_on = litter, .schematic = "terrabloom_outback_log_0_90.mts",
     .noise = {0.0002, 0.0005, 550, 2, 3, 0.36}, .biome = outback, .y_min = 1, .y_max = 31000, .offset = 1,
     .flags = centred_x, .rotation = "random", .spawn_by = litter, .num_spawn_by = 2},
    {.name = "terrabloom:outback_bush", .place_on = litter, .schematic = "terrabloom_outback_bush_small2_0_270.mts",
     .noise = bushes, .biome = outback, .y_min = 3, .y_max = 31000, .offset = 1, .flags = centred},
    {.name = "terrabloom:outback_grass", .place_on = litter, .node = "terrabloom:outback_grass",
     .noise = {-0.03, 0.1, 100, 4602, 8, 1}, .y_min = 1, .y_max = 30000},
    // Persistences above 1: every octave louder than the one before.
    {.name = "terrabloom:outback_grass2", .place_on = litter, .node = "terrabloom:outback_grass2",
     .noise = {-0.03, 0.1, 500, 687, 3, 2}, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:outback_grass3", .place_on = litter, .node = "terrabloom:outback_grass3",
     .noise = {-0.03, 0.1, 500, 6072, 2, 3}, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:outback_grass4", .place_on = litter, .node = "terrabloom:outback_grass4",
     .noise = {-0.03, 0.15, 500, 457, 3, 1}, .y_min = 1, .y_max = 31000},
    {.name = "terrabloom:outback_grass5", .place_on = litter, .node = "terrabloom:outback_grass5",
     .noise = {-0.03, 0.1, 100, 4602, 6, 1}, .y_min = 1, .y_max = 31000},
    {.name = "terrabloom:outback_grass6", .place_on = litter, .node = "terrabloom:outback_grass6",
     .noise = {-0.03, 0.1, 100, 3602, 5, 1}, .y_min = 1, .y_max = 30000},
    // The first formation's decoration shares its name with the formation node.
    {.name = "terrabloom:outback_rockformation1", .place_on = litter, .schematic = "terrabloom_outback_rock1_0_90.mts",
     .fill = 0.00005, .biome = outback, .y_min = 1, .y_max = 31000, .offset = -1, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:outback_rockformation2", .place_on = litter, .schematic = "terrabloom_outback_rock2_0_90.mts",
     .fill = 0.00005, .biome = outback, .y_min = 1, .y_max = 31000, .offset = -2, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:outback_rockformation3", .place_on = litter, .schematic = "terrabloom_outback_rock3_0_90.mts",
     .fill = 0.00005, .biome = outback, .y_min = 1, .y_max = 31000, .offset = -3, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:outback_bush2", .place_on = litter, .schematic = "terrabloom_outback_bush2_0_90.mts",
     .noise = bushes, .biome = outback, .y_min = 3, .y_max = 31000, .offset = 1, .flags = centred},
};
// clang-format on

}  // namespace

// Runs after the palm beach and before the Mediterranean in the package's fixed order. Within the
// table the rows keep their order too, so the trees come before the grasses, and the second bush
// comes last, after the rock formations.
void register_outback(terrabloom_package& t) {
    // With the surface at y 10, litter lies at 10 and ground sand fills the nominal fifty nodes
    // from 9 down to -40. From y 3 to 5 this biome overlaps the palm beach, and the nearer climate
    // point decides: at heat 84 and humidity 50 the squared distance is 4 + 324 = 328 to the
    // outback and 4 + 784 = 788 to the beach. The two are almost equally hot, so humidity is what
    // separates them, and raising it here would push the outback into the shore.
    register_biome(t, {.ground = ground,
                       .biome = {.name = outback,
                                 .node_top = litter,
                                 .depth_top = 1,
                                 .node_filler = "terrabloom:outback_ground",
                                 .depth_filler = 50,
                                 .node_riverbed = "default:clay",
                                 .depth_riverbed = 2,
                                 .node_dungeon = "default:sandstone",
                                 .node_dungeon_alt = "default:desert_stonebrick",
                                 .node_dungeon_stair = "stairs:stair_desert_stone",
                                 .y_min = 3,
                                 .y_max = 40,
                                 .heat_point = 82,
                                 .humidity_point = 32},
                       .trees = {&eucalyptus, &outback_bush},
                       .plants = plants,
                       .decorations = decorations});
}

}  // namespace wh::mods
