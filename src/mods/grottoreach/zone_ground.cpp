// The zones and their ground: a rock of each zone's own laid over the stone of cave floors
// and ceilings, by depth and, near the surface, by the biome above.
#include <string>
#include <vector>

#include "base/default/node_sounds.h"
#include "mods/grottoreach/cave_plant_kinds.h"

namespace wh::mods {

namespace {

enum class ground_sounds { stone, ice };

struct ground_row {
    const char* name;
    const char* label;
    const char* image;
    group_map groups;
    ground_sounds sounds = ground_sounds::stone;
    int light = 0;
    bool walkable = true;
    int animation_frames = 0;  // vertical frames of an animated image
    double animation_seconds = 0;
};

const group_map zone_rock = {{"cracky", 3}, {"stone", 1}};
const group_map root_soil = {{"crumbly", 3}, {"soil", 1}};
const group_map cave_ice = {{"cracky", 3}, {"cools_lava", 1}, {"slippery", 3}};
// The traps count as wood, so any recipe that asks for wood takes them.
const group_map trap_wood = {{"choppy", 3}, {"wood", 1}};
const group_map nest = {{"choppy", 3}, {"stone", 1}};

constexpr int nest_frames = 4;
constexpr double nest_loop_seconds = 4;

// clang-format off
const std::vector<ground_row> ground_rows = {
    {"grottoreach:mossycaverock", "Mossy Cave Rock", "grottoreach_mossycaverock.png", zone_rock},
    {"grottoreach:lichycaverock", "Lichen infested Cave Rock", "grottoreach_lichyrock.png", zone_rock},
    {"grottoreach:mushcave_bottom", "Mushroom Infested Rock", "grottoreach_mushcave_bottom.png", zone_rock},
    {"grottoreach:mushcave_bottom2", "Mushroom Infested Rock", "grottoreach_mushcave_bottom2.png", zone_rock},
    {"grottoreach:dripstonecave_bottom", "Dripstone Cave Stone", "grottoreach_dripstonecave_bottom.png", zone_rock},
    {"grottoreach:dripstonecave_bottom2", "Dripstone Cave Stone", "grottoreach_dripstonecave_bottom2.png", zone_rock},
    {"grottoreach:bacteriacave_bottom", "Backteria Infested Rock", "grottoreach_bacteriacave_bottom.png", zone_rock},
    {"grottoreach:bacteriacave_bottom2", "Backteria Infested Rock", "grottoreach_bacteriacave_bottom2.png", zone_rock,
     ground_sounds::stone, 4},
    // Dirt with roots sounds like stone.
    {"grottoreach:rootdirt", "Dirt With Roots", "grottoreach_rootdirt.png", root_soil},
    {"grottoreach:rootdirt2", "Dirt With Roots", "grottoreach_rootdirt2.png", root_soil},
    {"grottoreach:icecave_ice", "Cave Ice", "grottoreach_icecave_ice.png", cave_ice, ground_sounds::ice},
    {"grottoreach:icecave_ice2", "Cave Ice", "grottoreach_icecave_ice2.png", cave_ice, ground_sounds::ice},
    {"grottoreach:bacteriacave_trapstone", "Flesh Eating Bacteria Trapstone",
     "grottoreach_bacteriacave_trapstone.png", trap_wood},
    // Looks like the bacteria floor, and a player falls through it.
    {"grottoreach:bacteriacave_trapnode", "Flesh Eating Bacteria Trap", "grottoreach_bacteriacave_bottom.png",
     trap_wood, ground_sounds::stone, 0, false},
    {"grottoreach:bacteriacave_poolstone", "Bacteria Poolstone", "grottoreach_bacteriacave_poolstone.png", zone_rock},
    {"grottoreach:bacteriacave_nestfoot", "Bacteria Nest Foot", "grottoreach_bacteriacave_nestfoot.png", nest},
    {"grottoreach:bacteriacave_nest", "Bacteria Nest Core", "grottoreach_bacteriacave_nest.png", nest,
     ground_sounds::stone, 7, true, nest_frames, nest_loop_seconds},
};

// The ice zone lies under these; the list names no plain "tundra".
const std::vector<std::string> cold_biomes = {
    "snowy_grassland", "icesheet_under", "icesheet", "snowy_grassland_under", "tundra_highland",
    "tundra_beach", "tundra_under", "taiga", "taiga_under", "skyreach:coldsteppe"};
// The root zone lies under these. Biomes of packages absent from this game match nothing.
const std::vector<std::string> forest_biomes = {
    "coniferous_forest_under", "coniferous_forest", "deciduous_forest_under", "deciduous_forest",
    "savanna", "savanna_under", "rainforest", "rainforest_swamp", "rainforest_under",
    "terrabloom:alpine", "terrabloom:mediterranean", "terrabloom:wetsavanna", "vinereach:jungle",
    "skyreach:coldgiantforest", "skyreach:giantforest", "skyreach:paleojungle"};

// Every cave zone: a y band, the biomes it lies under (none: all), its floor rock (or none)
// and its ceiling rock or rocks, with the share of columns each re-skins. Where two bands
// share a height the zone listed first wins, since the later one no longer finds stone.
struct cave_zone {
    const char* key;
    int y_min, y_max;
    const std::vector<std::string>* biomes;
    const char* floor;
    std::vector<const char*> ceilings;
    double fill;
};

const std::vector<cave_zone> zones = {
    {"mushcave", -90, -30, nullptr, "grottoreach:mushcave_bottom", {"grottoreach:mushcave_bottom2"}, 8},
    {"dripstonecave", -200, -90, nullptr, "grottoreach:dripstonecave_bottom", {"grottoreach:dripstonecave_bottom2"}, 8},
    {"bacteriacave", -400, -200, nullptr, "grottoreach:bacteriacave_bottom", {"grottoreach:bacteriacave_bottom2"}, 8},
    {"icecave", -30, -1, &cold_biomes, "grottoreach:icecave_ice", {"grottoreach:icecave_ice2"}, 8},
    // The second root dirt finds only the ceilings the first one missed.
    {"rootcave", -30, -1, &forest_biomes, nullptr, {"grottoreach:rootdirt", "grottoreach:rootdirt2"}, 2},
};
// clang-format on

item_def ground_node(const ground_row& row) {
    tile image(row.image);
    image.animation_frames = row.animation_frames;
    image.animation_length = row.animation_seconds;
    return {
        .description = row.label,
        .groups = row.groups,
        .tiles = {image},
        .light_source = row.light,
        .walkable = row.walkable,
        .sounds = row.sounds == ground_sounds::ice ? base::sounds::ice() : base::sounds::stone(),
    };
}

// The stone surface node itself becomes the zone's rock: one node into the surface, forced.
cave_decoration_row reskin(const cave_zone& z, cave_surface where, const char* rock) {
    return {.place_on = "default:stone",
            .surfaces = where,
            .y_min = z.y_min,
            .y_max = z.y_max,
            .fill = z.fill,
            .offset = -1,
            .node = rock,
            .forced = true,
            .biomes = z.biomes};
}

}  // namespace

void register_zone_ground(const cave_context& c) {
    for (const ground_row& row : ground_rows) c.p.registry.register_node(row.name, ground_node(row));
    for (const cave_zone& z : zones) {
        if (z.floor) register_cave_decoration(c, reskin(z, cave_surface::floors, z.floor));
        for (const char* rock : z.ceilings) register_cave_decoration(c, reskin(z, cave_surface::ceilings, rock));
    }
}

}  // namespace wh::mods
