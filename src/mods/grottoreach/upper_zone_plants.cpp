// The moss and mushroom zone (y -90 to -30) and the dripstone zone (y -200 to -90): moss,
// lichen rock, hanging moss and glowing mushrooms above; pools, stalagmites and stalactites
// below, singly and in groups.
#include <vector>

#include "mods/grottoreach/cave_plant_kinds.h"

namespace wh::mods {

namespace {

// Only the glowing mushroom's row passes a light, here for its hat; the other columns leave that
// field at the row type's default.
constexpr int glowshroom_hat_light = 7;

// clang-format off
const std::vector<low_plant_row> low_plants = {
    {"grottoreach:moss", "Cave Moss", "grottoreach_moss.png"},
    {"grottoreach:lichen", "Cave Lichen", "grottoreach_mushroom3.png"},
};

// Worlds store the stalactites as "stalagtite".
const std::vector<column_row> columns = {
    {"grottoreach:hangingmoss", "Hanging Moss", "grottoreach_hangingmoss.png",
     "grottoreach:hangingmossend", "Hanging Moss", "grottoreach_hangingmoss_top.png", column_kind::soft},
    {"grottoreach:glowshroom", "Glowing Mushroom Stem", "grottoreach_mushroom.png",
     "grottoreach:glowshroom_top", "Glowing Mushroom Hat", "grottoreach_mushroom_top.png", column_kind::soft,
     0, glowshroom_hat_light},
    {"grottoreach:stalagmitelarge", "Large Stalagmite", "grottoreach_dripstone.png",
     "grottoreach:stalagmitelargeend", "Large Stalagmite Spike", "grottoreach_dripstone_top.png", column_kind::spike},
    {"grottoreach:stalagmite", "Stalagmite", "grottoreach_dripstonesmall.png",
     "grottoreach:stalagmiteend", "Stalagmite Spike", "grottoreach_dripstonesmall_top.png", column_kind::spike},
    {"grottoreach:stalagtite", "Stalagtite", "grottoreach_dripstonesmall2.png",
     "grottoreach:stalagtiteend", "Stalagtite Spike", "grottoreach_dripstonesmall2_top.png", column_kind::spike},
    {"grottoreach:stalagtitelarge", "Large Stalagtite", "grottoreach_dripstone2.png",
     "grottoreach:stalagtitelargeend", "Large Stalagtite Spike", "grottoreach_dripstone2_top.png", column_kind::spike},
};

// Lichen rock patches and the first kind of pool share a noise, so they come and go over
// the same regions. The second pool is rare; the third needs all five octaves at their top
// at once and is practically never placed.
constexpr noise_params noise_a{.offset = -0.1, .scale = 0.1, .spread = {100, 100, 100}, .seed = 3602,
                               .octaves = 7, .persistence = 1};
constexpr noise_params noise_b{.offset = -0.1, .scale = 0.05, .spread = {100, 100, 100}, .seed = 4321,
                               .octaves = 3, .persistence = 1};
// The peak here is -0.1 + 0.02 * 5 = 0, so it only just reaches zero. Each noise has a seed of its
// own, so their regions are unrelated.
constexpr noise_params noise_c{.offset = -0.1, .scale = 0.02, .spread = {100, 100, 100}, .seed = 1368,
                               .octaves = 5, .persistence = 1};

// These four names have to match the rocks that zone_ground.cpp lays, because a decoration looks
// for its place_on node. The bottom2 names are the ceilings, despite their spelling. A rock
// renamed in one file only would leave its plants with nothing to grow on.
constexpr const char* mush_floor = "grottoreach:mushcave_bottom";
constexpr const char* mush_ceiling = "grottoreach:mushcave_bottom2";
constexpr const char* drip_floor = "grottoreach:dripstonecave_bottom";
constexpr const char* drip_ceiling = "grottoreach:dripstonecave_bottom2";
constexpr auto floors = cave_surface::floors;
constexpr auto ceilings = cave_surface::ceilings;
// The same bands as mushcave and dripstonecave in the zones table, so plants are sought only where
// their rock is laid. Both bands include y -90, and there place_on decides: stone already turned
// to mushroom rock is no longer free for the dripstone zone, which comes later in that table.
constexpr int mush_low = -90, mush_high = -30, drip_low = -200, drip_high = -90;

// A row spreads either by fill, an even density, or by noise, which gathers its placements in
// regions. A negative offset moves the start into the surface: pools go 2 or 3 nodes down, the
// ceiling rows that set it 1 node up. Variants of a shape are separate rows whose densities add
// up: hanging moss comes to 0.09 + 0.08 + 0.06 + 0.03 + 0.01 = 0.27. Dripstone floors and ceilings
// mirror each other, with 0.02 for groups, 0.06 for the larger single spikes and 0.12 for the
// small ones, so a change on one side alone breaks the match.
const std::vector<cave_decoration_row> decorations = {
    // Moss only where the node over the floor is air.
    {.place_on = mush_floor, .surfaces = floors, .y_min = mush_low, .y_max = mush_high, .fill = 0.085,
     .node = "grottoreach:moss", .name = "grottoreach:moss"},
    {.place_on = mush_floor, .surfaces = floors, .y_min = mush_low, .y_max = mush_high, .noise = &noise_a,
     .offset = -1, .schematic = "grottoreach_lichycaverock.mts"},
    {.place_on = mush_ceiling, .surfaces = ceilings, .y_min = mush_low, .y_max = mush_high, .fill = 0.09,
     .schematic = "grottoreach_hangingmoss.mts"},
    {.place_on = mush_ceiling, .surfaces = ceilings, .y_min = mush_low, .y_max = mush_high, .fill = 0.08,
     .schematic = "grottoreach_hangingmoss2.mts"},
    {.place_on = mush_ceiling, .surfaces = ceilings, .y_min = mush_low, .y_max = mush_high, .fill = 0.06,
     .offset = -1, .schematic = "grottoreach_hangingmoss3.mts"},
    {.place_on = mush_ceiling, .surfaces = ceilings, .y_min = mush_low, .y_max = mush_high, .fill = 0.03,
     .offset = -1, .schematic = "grottoreach_hangingmoss4.mts"},
    {.place_on = mush_ceiling, .surfaces = ceilings, .y_min = mush_low, .y_max = mush_high, .fill = 0.01,
     .offset = -1, .schematic = "grottoreach_hangingmoss5.mts"},
    {.place_on = mush_floor, .surfaces = floors, .y_min = mush_low, .y_max = mush_high, .fill = 0.06,
     .offset = -1, .schematic = "grottoreach_glowshroom.mts"},
    {.place_on = mush_floor, .surfaces = floors, .y_min = mush_low, .y_max = mush_high, .fill = 0.06,
     .offset = -1, .schematic = "grottoreach_glowshroom2.mts"},
    {.place_on = drip_floor, .surfaces = floors, .y_min = drip_low, .y_max = drip_high, .noise = &noise_a,
     .offset = -2, .schematic = "grottoreach_pool1.mts"},
    {.place_on = drip_floor, .surfaces = floors, .y_min = drip_low, .y_max = drip_high, .noise = &noise_b,
     .offset = -2, .schematic = "grottoreach_pool2.mts"},
    {.place_on = drip_floor, .surfaces = floors, .y_min = drip_low, .y_max = drip_high, .noise = &noise_c,
     .offset = -3, .schematic = "grottoreach_pool3.mts"},
    {.place_on = drip_floor, .surfaces = floors, .y_min = drip_low, .y_max = drip_high, .fill = 0.01,
     .schematic = "grottoreach_largestalagmitegroup.mts"},
    {.place_on = drip_floor, .surfaces = floors, .y_min = drip_low, .y_max = drip_high, .fill = 0.01,
     .schematic = "grottoreach_largestalagmitegroup2.mts"},
    {.place_on = drip_ceiling, .surfaces = ceilings, .y_min = drip_low, .y_max = drip_high, .fill = 0.01,
     .offset = -1, .schematic = "grottoreach_largestalagtitegroup.mts"},
    {.place_on = drip_ceiling, .surfaces = ceilings, .y_min = drip_low, .y_max = drip_high, .fill = 0.01,
     .offset = -1, .schematic = "grottoreach_largestalagtitegroup2.mts"},
    {.place_on = drip_floor, .surfaces = floors, .y_min = drip_low, .y_max = drip_high, .fill = 0.02,
     .schematic = "grottoreach_stalagmite.mts"},
    {.place_on = drip_floor, .surfaces = floors, .y_min = drip_low, .y_max = drip_high, .fill = 0.02,
     .schematic = "grottoreach_stalagmite2.mts"},
    {.place_on = drip_floor, .surfaces = floors, .y_min = drip_low, .y_max = drip_high, .fill = 0.02,
     .schematic = "grottoreach_stalagmite3.mts"},
    {.place_on = drip_floor, .surfaces = floors, .y_min = drip_low, .y_max = drip_high, .fill = 0.04,
     .schematic = "grottoreach_stalagmitesmall.mts"},
    {.place_on = drip_floor, .surfaces = floors, .y_min = drip_low, .y_max = drip_high, .fill = 0.04,
     .schematic = "grottoreach_stalagmitesmall2.mts"},
    {.place_on = drip_floor, .surfaces = floors, .y_min = drip_low, .y_max = drip_high, .fill = 0.04,
     .schematic = "grottoreach_stalagmitesmall3.mts"},
    {.place_on = drip_ceiling, .surfaces = ceilings, .y_min = drip_low, .y_max = drip_high, .fill = 0.02,
     .offset = -1, .schematic = "grottoreach_stalagtite.mts"},
    {.place_on = drip_ceiling, .surfaces = ceilings, .y_min = drip_low, .y_max = drip_high, .fill = 0.02,
     .offset = -1, .schematic = "grottoreach_stalagtite2.mts"},
    {.place_on = drip_ceiling, .surfaces = ceilings, .y_min = drip_low, .y_max = drip_high, .fill = 0.02,
     .offset = -1, .schematic = "grottoreach_stalagtite3.mts"},
    {.place_on = drip_ceiling, .surfaces = ceilings, .y_min = drip_low, .y_max = drip_high, .fill = 0.04,
     .offset = -1, .schematic = "grottoreach_stalagtitesmall.mts"},
    {.place_on = drip_ceiling, .surfaces = ceilings, .y_min = drip_low, .y_max = drip_high, .fill = 0.04,
     .offset = -1, .schematic = "grottoreach_stalagtitesmall2.mts"},
    {.place_on = drip_ceiling, .surfaces = ceilings, .y_min = drip_low, .y_max = drip_high, .fill = 0.04,
     .offset = -1, .schematic = "grottoreach_stalagtitesmall3.mts"},
};
// clang-format on

}  // namespace

// register_zone_ground has to run first: its decorations turn stone into the rock that these rows
// look for, and decorations take effect in the order they are registered. The nodes go in before
// the decorations, since the moss row names grottoreach:moss directly.
void register_upper_zone_plants(const cave_context& c) {
    for (const low_plant_row& row : low_plants) register_low_plant(c, row);
    // A column row names two nodes, the shaft and the end that closes it, so these six rows stand
    // for twelve node names.
    for (const column_row& row : columns) register_column(c, row);
    // Table order is kept, so pools come before the stalagmites that share their floor; moving
    // rows changes which of them meets the untouched rock.
    for (const cave_decoration_row& row : decorations) register_cave_decoration(c, row);
}

}  // namespace wh::mods
