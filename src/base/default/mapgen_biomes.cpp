// The base game's biomes: fourteen on the surface, each with an ocean below its shore and
// an underground form below y -256 where the caves may hold lava.
#include <string>
#include <vector>

#include "base/default/families.h"

namespace wh::base {

namespace {

constexpr int ocean_floor = -255;  // the ocean forms reach down to here
// Directly below ocean_floor, so the two forms meet without a gap or an overlap; the two constants
// have to move together.
constexpr int under_top = -256;    // and the underground forms start below it
constexpr int sky = 31000;
constexpr int deep = -31000;

// One row gives up to three biomes: the land form as written, and an ocean and an underground form
// derived from it. Rows of one climate stack by height: tundra_beach takes y -3 to 3, tundra 4 to
// 46 and tundra_highland 47 upwards.
struct biome_row {
    const char* name;
    double heat, humidity;
    // Bounds of the land form alone; the other two forms set their own.
    int y_min, y_max;
    const char* top;
    int depth_top = 1;
    const char* filler = "default:dirt";
    int depth_filler = 3;
    const char* stone = "";
    const char* dust = "";
    const char* water_top = "";
    int depth_water_top = 0;
    const char* water = "";
    const char* dungeon = "";
    const char* dungeon_alt = "";
    const char* dungeon_stair = "";
    // Below the shore: the sea bed; the ocean form runs from ocean_floor to just under y_min.
    const char* ocean_top = "default:sand";
    const char* ocean_filler = "default:sand";
    // The lowest y of a biome of this climate between the land and the sea (a beach, a
    // swamp), when there is one: the ocean form ends under it rather than under the land.
    int shore_bottom = 0;
    // Off, like under, in the rows that lean on another of the same climate, such as tundra_beach
    // beside tundra, so that one row makes the derived forms and no two of them overlap.
    bool ocean = true;
    bool under = true;
};

// clang-format off
const std::vector<biome_row> biome_rows = {
    {.name = "icesheet", .heat = 0, .humidity = 73, .y_min = -8, .y_max = sky, .top = "default:snowblock",
     .filler = "default:snowblock", .stone = "default:cave_ice", .dust = "default:snowblock",
     .water_top = "default:ice", .depth_water_top = 10, .water = "default:ice",
     .ocean_top = "default:sand", .ocean_filler = "default:sand"},
    {.name = "tundra_highland", .heat = 0, .humidity = 40, .y_min = 47, .y_max = sky, .top = "default:permafrost_with_stones",
     .filler = "default:permafrost", .depth_filler = 1, .dust = "default:snow", .ocean = false, .under = false},
    {.name = "tundra", .heat = 0, .humidity = 40, .y_min = 4, .y_max = 46, .top = "default:permafrost_with_moss",
     .filler = "default:permafrost", .depth_filler = 1, .shore_bottom = -3},
    {.name = "tundra_beach", .heat = 0, .humidity = 40, .y_min = -3, .y_max = 3, .top = "default:gravel",
     .filler = "default:gravel", .depth_filler = 2, .ocean = false, .under = false},
    {.name = "taiga", .heat = 25, .humidity = 70, .y_min = 4, .y_max = sky, .top = "default:dirt_with_snow",
     .dust = "default:snow"},
    {.name = "snowy_grassland", .heat = 20, .humidity = 35, .y_min = 4, .y_max = sky, .top = "default:dirt_with_snow",
     .depth_filler = 1, .dust = "default:snow"},
    {.name = "grassland", .heat = 50, .humidity = 35, .y_min = 4, .y_max = sky, .top = "default:dirt_with_grass",
     .depth_filler = 1},
    {.name = "coniferous_forest", .heat = 45, .humidity = 70, .y_min = 4, .y_max = sky,
     .top = "default:dirt_with_coniferous_litter"},
    {.name = "deciduous_forest", .heat = 60, .humidity = 68, .y_min = 1, .y_max = sky, .top = "default:dirt_with_grass",
     .shore_bottom = -1},
    {.name = "deciduous_forest_shore", .heat = 60, .humidity = 68, .y_min = -1, .y_max = 0, .top = "default:dirt",
     .ocean = false, .under = false},
    {.name = "desert", .heat = 92, .humidity = 16, .y_min = 4, .y_max = sky, .top = "default:desert_sand",
     .filler = "default:desert_sand", .depth_filler = 1, .stone = "default:desert_stone",
     .dungeon = "default:desert_stone", .dungeon_stair = "stairs:stair_desert_stone"},
    {.name = "savanna", .heat = 89, .humidity = 42, .y_min = 1, .y_max = sky, .top = "default:dry_dirt_with_dry_grass",
     .filler = "default:dry_dirt", .depth_filler = 1},
    {.name = "rainforest", .heat = 86, .humidity = 65, .y_min = 1, .y_max = sky,
     .top = "default:dirt_with_rainforest_litter", .shore_bottom = -1},
    {.name = "rainforest_swamp", .heat = 86, .humidity = 65, .y_min = -1, .y_max = 0, .top = "default:dirt",
     .ocean = false, .under = false},
};
// clang-format on

biome_def land_form(const biome_row& r) {
    // The ocean and underground forms start from this too, so a field added here reaches all three
    // unless register_mapgen_biomes overrides it.
    return {.name = r.name,
            .node_dust = r.dust,
            .node_top = r.top,
            .depth_top = r.depth_top,
            .node_filler = r.filler,
            .depth_filler = r.depth_filler,
            .node_stone = r.stone,
            .node_water_top = r.water_top,
            .depth_water_top = r.depth_water_top,
            .node_water = r.water,
            .node_riverbed = "default:sand",
            .node_cave_liquid = "default:water_source",
            .node_dungeon = r.dungeon,
            .node_dungeon_alt = r.dungeon_alt,
            .node_dungeon_stair = r.dungeon_stair,
            .y_min = r.y_min,
            .y_max = r.y_max,
            .heat_point = r.heat,
            .humidity_point = r.humidity};
}

}  // namespace

// Grassland, for example, gets y 4 to 31000 on land, -255 to 3 for the ocean and -31000 to -256
// underground, which covers the full height. The fourteen rows make 34 biomes, as four of them
// have neither derived form.
void register_mapgen_biomes(terrain_service& t) {
    for (const biome_row& r : biome_rows) {
        t.register_biome(land_form(r));
        if (r.ocean) {
            biome_def ocean = land_form(r);
            // Decorations and ores use these names in their biome lists, as in "taiga_ocean", so
            // the suffix can't change here alone.
            ocean.name = std::string(r.name) + "_ocean";
            // Compared as std::string, since two const char* would compare addresses. Of the rows
            // with an ocean only icesheet keeps its dust; the default:snow of taiga and
            // snowy_grassland is dropped.
            ocean.node_dust = r.dust == std::string("default:snowblock") ? r.dust : "";
            ocean.node_top = r.ocean_top;
            ocean.node_filler = r.ocean_filler;
            // A fixed depth, because the copied one belongs to the land: tundra's is 1.
            ocean.depth_filler = 3;
            ocean.y_min = ocean_floor;
            // Zero stands for no shore, so a shore can't have 0 as its lowest y. Tundra's ocean
            // ends at -3 - 1 = -4, under the beach; grassland has no shore and gives 4 - 1 = 3.
            ocean.y_max = (r.shore_bottom ? r.shore_bottom : r.y_min) - 1;
            t.register_biome(std::move(ocean));
        }
        if (r.under) {
            biome_def under = land_form(r);
            under.name = std::string(r.name) + "_under";
            under.node_dust = under.node_top = under.node_filler = "";
            // The copied single liquid is cleared because the list on the next line takes its
            // place.
            under.node_cave_liquid.clear();
            under.node_cave_liquids = {"default:water_source", "default:lava_source"};
            under.y_min = deep;
            under.y_max = under_top;
            t.register_biome(std::move(under));
        }
    }
}

}  // namespace wh::base
