// The village buildings: schematic decorations that generation forces into new terrain, each
// on the surface of its kind's biomes within its kind's band of heights. A kind says where its
// buildings stand; a building only which schematic it is and how often it comes.
#include <string>
#include <vector>

#include "mods/settlerkin/settlerkin_content.h"

namespace wh::mods::settlers {

namespace {

struct kind_row {
    std::string_view kind;
    std::vector<std::string> place_on;
    std::vector<std::string> biomes;
    // As the villages have always given them; the decoration bounds truncate toward zero, so
    // the lake's -0.5 to -0.5 is 0 to 0 and the ice's 1.0 to 3.5 is 1 to 3.
    double y_min, y_max;
    // The schematic's thirtieth layer is level with the surface node; lake buildings stand on it.
    int place_offset_y = -29;
};

const kind_row kinds[] = {
    {"jungle", {"default:dirt_with_rainforest_litter"}, {"rainforest"}, 10.5, 20.5},
    {"ice", {"default:snowblock", "default:ice"}, {"icesheet", "icesheet_ocean"}, 1.0, 3.5},
    {"grassland", {"default:dirt_with_grass"}, {"grassland", "snowy_grassland"}, 15.5, 20.5},
    {"lake",
     {"default:dirt", "default:sand"},
     {"deciduous_forest_ocean", "deciduous_forest_shore", "coniferous_forest_ocean"},
     -0.5,
     -0.5,
     0},
    {"desert", {"default:desert_sand"}, {"desert"}, 25.5, 30.5},
    {"savanna", {"default:dry_dirt_with_dry_grass"}, {"savanna"}, 10.5, 15.5},
};

struct building_row {
    std::string_view kind;
    std::string_view name;
    std::string_view file;  // the jungle's begin "cannibal"; the desert stable's lacks a 't'
    double fill_ratio;
};

const building_row buildings[] = {
    {"jungle", "junglehouse1", "cannibalhouse1_30_90.mts", 0.00005},
    {"jungle", "junglehouse2", "cannibalhouse2_30_90.mts", 0.00005},
    {"jungle", "junglehouse3", "cannibalhouse3_30_90.mts", 0.00005},
    {"jungle", "junglecage", "cannibalcage_30_270.mts", 0.00005},
    {"jungle", "junglepit", "cannibalpit_30_270.mts", 0.00005},
    {"jungle", "jungletower", "cannibaltower_30_180.mts", 0.00005},
    {"ice", "icehouse1", "icehouse1_30_90.mts", 0.0001},
    {"ice", "icehouse2", "icehouse2_30_90.mts", 0.0001},
    {"ice", "icehouse3", "icehouse3_30_90.mts", 0.0001},
    {"ice", "icelogs", "icelogs_30_90.mts", 0.0001},
    {"ice", "icepelts", "icepelts_30_90.mts", 0.0001},
    {"ice", "icesledge", "icesledge_30_90.mts", 0.0001},
    {"grassland", "grasslandblot", "grasslandblot_30_180.mts", 0.00004},
    {"grassland", "grasslandhouse1", "grasslandhouse1_30_0.mts", 0.00005},
    {"grassland", "grasslandhouse2", "grasslandhouse2_30_0.mts", 0.00005},
    {"grassland", "grasslandhouse3", "grasslandhouse3_30_0.mts", 0.00005},
    {"grassland", "grasslandhouse4", "grasslandhouse4_30_0.mts", 0.00005},
    {"grassland", "grasslandhouse5", "grasslandhouse5_30_180.mts", 0.00005},
    {"grassland", "grasslandpond", "grasslandpond_30_180.mts", 0.00004},
    {"grassland", "grasslandstable", "grasslandstable_30_180.mts", 0.00004},
    {"lake", "lakehouse1", "lakehouse1_0_0.mts", 0.00005},
    {"lake", "lakehouse2", "lakehouse2_0_0.mts", 0.00005},
    {"lake", "lakehouse3", "lakehouse3_0_0.mts", 0.00005},
    {"lake", "lakehouse4", "lakehouse4_0_0.mts", 0.00005},
    {"lake", "lakefishtrap", "lakefishtrap_0_0.mts", 0.00003},
    {"lake", "lakeharbour", "lakeharbour_0_0.mts", 0.00003},
    {"desert", "deserthouse1", "deserthouse1_30_180.mts", 0.00005},
    {"desert", "deserthouse2", "deserthouse2_30_180.mts", 0.00005},
    {"desert", "deserthouse3", "deserthouse3_30_180.mts", 0.00005},
    {"desert", "deserthouse4", "deserthouse4_30_180.mts", 0.00005},
    {"desert", "deserthouse5", "deserthouse5_30_0.mts", 0.00005},
    {"desert", "desertwell", "desertwell_30_0.mts", 0.00004},
    {"desert", "desertmarket", "desertmarket_30_0.mts", 0.00008},
    {"desert", "desertstable", "deserstable_30_0.mts", 0.00004},
    {"savanna", "savannahouse1", "savannahouse1_30_0.mts", 0.00005},
    {"savanna", "savannahouse2", "savannahouse2_30_0.mts", 0.00005},
    {"savanna", "savannahouse3", "savannahouse3_30_0.mts", 0.00005},
    {"savanna", "savannawitchhouse", "savannawitchhouse_30_0.mts", 0.00003},
    {"savanna", "savannawell", "savannawell_30_180.mts", 0.00003},
    {"savanna", "savannastable", "savannastable_30_180.mts", 0.00003},
    {"savanna", "savannapond", "savannapond_30_180.mts", 0.00003},
    {"savanna", "savannalogs", "savannalogs_30_180.mts", 0.00003},
};

decoration_def decoration(const kind_row& k, const building_row& b) {
    return {.deco_type = decoration_def::kind::schematic,
            .name = name_of(b.name),
            .place_on = k.place_on,
            .sidelen = 16,
            .fill_ratio = b.fill_ratio,
            .biomes = k.biomes,
            .y_min = int(k.y_min),
            .y_max = int(k.y_max),
            .place_offset_y = k.place_offset_y,
            .schematic_name = "schematics/" + std::string(b.file),
            .flags = unsigned(schematic_flag::force_placement),
            .rotation = "random"};
}

}  // namespace

void register_buildings(settlerkin& pack, std::string_view kind) {
    const kind_row& k = *std::ranges::find(kinds, kind, &kind_row::kind);
    for (const building_row& b : buildings)
        if (b.kind == kind) pack.api().terrain.register_decoration(decoration(k, b));
}

}  // namespace wh::mods::settlers
