// The base game's ores: coal near the surface, metals deeper, mese and diamond from a few
// hundred nodes down and richest past -1000; blobs of clay, gravel, dirt and sands.
#include <vector>

#include "base/default/families.h"

namespace wh::base {

namespace {

constexpr int sky = 31000;
constexpr int deep = -31000;

struct scatter_row {
    const char* ore;
    // register_mapgen_ores cubes it: 8 means one cluster in 512 nodes. A larger scarcity can still
    // mean more ore: iron goes from 5 in 343 nodes to 29 in 1728, about 1.5% to 1.7%.
    int scarcity;  // one cluster in this many nodes, as the edge of a cube
    // A cluster is a cube of edge size, so ores has to fit in it: 9 of 27 nodes for size 3, 30 of
    // 125 for size 5.
    int ores, size;
    // Both ends belong to the band, so neighbouring bands of one ore meet without overlap: iron's
    // upper band ends at -127 and its lower one begins at -128. Coal leaves y 65 to 1024 empty.
    int y_min, y_max;
};

// Each ore has a sparse band near its top and a richer one below it.
// clang-format off
const std::vector<scatter_row> scatter_rows = {
    {.ore = "default:stone_with_coal", .scarcity = 8, .ores = 9, .size = 3, .y_min = 1025, .y_max = sky},
    {.ore = "default:stone_with_coal", .scarcity = 8, .ores = 8, .size = 3, .y_min = -127, .y_max = 64},
    {.ore = "default:stone_with_coal", .scarcity = 12, .ores = 30, .size = 5, .y_min = deep, .y_max = -128},
    {.ore = "default:stone_with_tin", .scarcity = 10, .ores = 5, .size = 3, .y_min = -63, .y_max = -16},
    {.ore = "default:stone_with_tin", .scarcity = 13, .ores = 4, .size = 3, .y_min = deep, .y_max = -64},
    {.ore = "default:stone_with_copper", .scarcity = 9, .ores = 5, .size = 3, .y_min = -63, .y_max = -16},
    {.ore = "default:stone_with_copper", .scarcity = 12, .ores = 4, .size = 3, .y_min = deep, .y_max = -64},
    {.ore = "default:stone_with_iron", .scarcity = 7, .ores = 5, .size = 3, .y_min = -127, .y_max = -32},
    {.ore = "default:stone_with_iron", .scarcity = 12, .ores = 29, .size = 5, .y_min = deep, .y_max = -128},
    {.ore = "default:stone_with_gold", .scarcity = 15, .ores = 3, .size = 2, .y_min = -255, .y_max = -64},
    {.ore = "default:stone_with_gold", .scarcity = 13, .ores = 5, .size = 3, .y_min = deep, .y_max = -256},
    {.ore = "default:stone_with_mese", .scarcity = 18, .ores = 3, .size = 2, .y_min = -511, .y_max = -128},
    {.ore = "default:stone_with_mese", .scarcity = 14, .ores = 5, .size = 3, .y_min = deep, .y_max = -512},
    {.ore = "default:stone_with_diamond", .scarcity = 17, .ores = 4, .size = 3, .y_min = -1023, .y_max = -256},
    {.ore = "default:stone_with_diamond", .scarcity = 15, .ores = 4, .size = 3, .y_min = deep, .y_max = -1024},
    {.ore = "default:mese", .scarcity = 36, .ores = 3, .size = 2, .y_min = deep, .y_max = -1024},
};
// clang-format on

struct blob_row {
    const char* ore;
    // The nodes a blob may replace; others within its reach stay as they are.
    std::vector<std::string> wherein;
    int scarcity, size;
    int y_min, y_max;
    // Rows with equal seeds get the same noise, since nothing else in it varies: clay and gravel
    // share 766, the two sands 2316.
    int seed;
    // Left empty by clay, sand and gravel, which are bounded by height and host node alone. The
    // names have to match those from register_mapgen_biomes, including its _ocean suffix.
    std::vector<std::string> biomes = {};
};

// Rows are placed in this order. Clay comes first and replaces just default:sand, so the sand
// blobs that the next row puts into stone hold no clay.
const std::vector<blob_row> blob_rows = {
    {.ore = "default:clay",
     .wherein = {"default:sand"},
     .scarcity = 16,
     .size = 5,
     .y_min = -15,
     .y_max = 0,
     .seed = 766},
    {.ore = "default:sand",
     .wherein = {"default:stone", "default:sandstone", "default:desert_stone"},
     .scarcity = 16,
     .size = 5,
     .y_min = -31,
     .y_max = 4,
     .seed = 2316},
    {.ore = "default:dirt",
     .wherein = {"default:stone"},
     .scarcity = 16,
     .size = 5,
     .y_min = -31,
     .y_max = sky,
     .seed = 17676,
     .biomes = {"taiga", "snowy_grassland", "grassland", "coniferous_forest", "deciduous_forest",
                "deciduous_forest_shore", "savanna", "rainforest", "rainforest_swamp"}},
    {.ore = "default:silver_sand",
     .wherein = {"default:stone"},
     .scarcity = 16,
     .size = 5,
     .y_min = deep,
     .y_max = sky,
     .seed = 2316,
     .biomes = {"icesheet_ocean", "tundra", "tundra_beach", "tundra_ocean", "taiga", "taiga_ocean", "snowy_grassland",
                "snowy_grassland_ocean", "grassland", "grassland_ocean", "coniferous_forest", "coniferous_forest_ocean",
                "deciduous_forest_shore", "deciduous_forest_ocean"}},
    {.ore = "default:gravel",
     .wherein = {"default:stone"},
     .scarcity = 16,
     .size = 5,
     .y_min = deep,
     .y_max = sky,
     .seed = 766},
};

}  // namespace

// Blobs come at one in 16 * 16 * 16 = 4096 nodes, each within a cube of edge 5. The noise decides
// which nodes of the cube are filled; raising the threshold of -0.5 would shrink the blobs.
void register_mapgen_ores(terrain_service& t) {
    // Blobs first, so that the ores scattered after them sit in whole stone.
    for (const blob_row& r : blob_rows)
        t.register_ore(
            {.type = ore_def::kind::blob,
             .ore = r.ore,
             .wherein = r.wherein,
             .clust_scarcity = r.scarcity * r.scarcity * r.scarcity,
             .clust_size = r.size,
             .y_min = r.y_min,
             .y_max = r.y_max,
             .noise = noise_params{.offset = 0, .scale = 1, .spread = {5, 5, 5}, .seed = r.seed, .octaves = 1},
             .noise_threshold = -0.5,
             .biomes = r.biomes});
    // Only default:stone is replaced, so these ores are absent from desert stone, from cave ice
    // and from the blobs placed before.
    for (const scatter_row& r : scatter_rows)
        t.register_ore({.type = ore_def::kind::scatter,
                        .ore = r.ore,
                        .wherein = {"default:stone"},
                        .clust_scarcity = r.scarcity * r.scarcity * r.scarcity,
                        .clust_num_ores = r.ores,
                        .clust_size = r.size,
                        .y_min = r.y_min,
                        .y_max = r.y_max});
}

}  // namespace wh::base
