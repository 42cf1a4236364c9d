// The cave zones' schematics: lichen rock, hanging moss and glowing mushrooms in the moss
// zone; pools, stalagmites and stalactites in the dripstone zone; traps, pools, mold and
// nests in the bacteria zone; roots and ice spikes near the surface. Each sinks `sunk`
// layers into the rock, one less its decoration's offset.
#include "assets/schematics/cave_schematic_row.h"

namespace wh::assets {

namespace {

using enum cave_shape;

// Rock of the glowshroom rows. With their sunk = 2, column_at lays it at y = 1 only, and y = 0
// keeps the world's node.
constexpr const char* mush_floor = "grottoreach:mushcave_bottom";
// In this table the ceiling rocks appear only in rows with hanging = true and the floor rocks only
// in standing ones. The drawing code does not check this, so a mixed-up pair would be drawn
// without complaint.
constexpr const char* mush_ceiling = "grottoreach:mushcave_bottom2";
// Serves twice: as the rock under the stalagmites, and as the body of the dripstone pools, where
// it makes both the bottom layer and the rim that holds the water.
constexpr const char* drip_floor = "grottoreach:dripstonecave_bottom";
// The rows with this rock all have sunk = 2, so after the turn it is the second layer from the
// top, and the top layer leaves the world as it is.
constexpr const char* drip_ceiling = "grottoreach:dripstonecave_bottom2";
// Goes in as the trap's accent, not as its rock: pit_trap lays it round the cover in the top
// layer. With radius 2 and sunk 4 that is y = 3, where the cover takes the inner 9 cells and this
// rock the 12 around them.
constexpr const char* bact_floor = "grottoreach:bacteriacave_bottom";
constexpr const char* bact_ceiling = "grottoreach:bacteriacave_bottom2";
// Has no floor partner, as the root rows all hang.
constexpr const char* root_ceiling = "grottoreach:rootdirt";
// Both ice groups have sunk = 6, yet this rock goes into y = 5 alone, under each column. The
// layers y = 0 to 4 are there for the offset and place nothing.
constexpr const char* ice_floor = "grottoreach:icecave_ice";
constexpr const char* ice_ceiling = "grottoreach:icecave_ice2";
// The end of a pool is its liquid. With radius 2 and sunk 3 the disc has 21 cells; the inner 9
// hold water at y = 1 and y = 2, 18 nodes in all, over a bottom at y = 0. A larger sunk deepens
// the water, a larger radius widens it.
constexpr const char* cave_water = "grottoreach:water_source";

// In a group each neighbour is shortened by its own amount and by radius - 1 more. hangingmoss4,
// height 5 and radius 1, has a middle strand of 5 and three neighbours of 3, 2 and 4; the other
// four satellites lie outside the radius and are skipped.
constexpr const char* moss = "grottoreach:hangingmoss";
// Drawn as the topmost piece, it becomes the lowest tip when done swaps the layers. hangingmoss
// has rock, moss and end at y = 0, 1 and 2 before the turn, and end, moss and rock after it.
constexpr const char* moss_end = "grottoreach:hangingmossend";
constexpr const char* shroom = "grottoreach:glowshroom";
// glowshroom2, height 4 and radius 1, gets neighbours of 2, 1 and 3 pieces. The one of height 1 is
// a hat right on the rock, with no stem.
constexpr const char* shroom_hat = "grottoreach:glowshroom_top";
// largestalagmitegroup, height 6 and radius 2, uses all seven satellites, with heights 3, 2, 4, 2,
// 3, 1 and 1 around the middle column of 6.
constexpr const char* big_mite = "grottoreach:stalagmitelarge";
constexpr const char* big_mite_end = "grottoreach:stalagmitelargeend";
constexpr const char* mite = "grottoreach:stalagmite";
// The end piece counts in the height. At height = 1, as in stalagmitesmall, the first piece is
// already the last, so this node stands alone on the rock and the row's body is not drawn.
constexpr const char* mite_end = "grottoreach:stalagmiteend";
// put stores a name as it is given and skips only an empty one, so a change of spelling here would
// pass into the schematic unnoticed.
constexpr const char* big_tite = "grottoreach:stalagtitelarge";
constexpr const char* big_tite_end = "grottoreach:stalagtitelargeend";
// stalagtitesmall has 2 + 1 = 3 layers: after the turn the end is at y = 0, the rock at y = 1, and
// y = 2 is left alone.
constexpr const char* tite = "grottoreach:stalagtite";
constexpr const char* tite_end = "grottoreach:stalagtiteend";
// hangingmold3 has the same sunk, height and radius as hangingmoss4, so the two groups have the
// same outline and differ only in their nodes.
constexpr const char* mold = "grottoreach:hangingmold";
constexpr const char* mold_end = "grottoreach:hangingmoldend";
// hangingroot3, height 4 and radius 1, has neighbours of 2, 1 and 3 pieces, so its shortest root
// is an end piece alone.
constexpr const char* root = "grottoreach:rootcave_hangingroot";
constexpr const char* root_end = "grottoreach:rootcave_hangingroot2";
constexpr const char* big_ice_mite = "grottoreach:icestalagmitelarge";
constexpr const char* big_ice_mite_end = "grottoreach:icestalagmitelargeend";
// icestalagmitegroup2 shows why column_group has a lower limit: with height 4 and radius 2, a
// satellite shortened by 4 comes to 4 - 4 - 1 = -1, and max lifts it to 1. Six of the seven
// neighbours end up as single end pieces; only the one at (0, -1) has 2.
constexpr const char* ice_mite = "grottoreach:icestalagmite";
constexpr const char* ice_mite_end = "grottoreach:icestalagmiteend";
constexpr const char* big_ice_tite = "grottoreach:icestalagtitelarge";
constexpr const char* big_ice_tite_end = "grottoreach:icestalagtitelargeend";
constexpr const char* ice_tite = "grottoreach:icestalagtite";
// icestalagtitesmall3 has five layers, an odd number, so its middle one, y = 2, stays in place in
// the turn while the end goes from y = 4 to 0 and the rock from y = 1 to 3.
constexpr const char* ice_tite_end = "grottoreach:icestalagtiteend";

// clang-format off
constexpr cave_schematic_row rows[] = {
    // The moss and mushroom zone.
    {.pattern = "grottoreach_lichycaverock.mts", .shape = patch, .body = "grottoreach:lichycaverock",
     .end = "grottoreach:lichen", .rock = "grottoreach:mossycaverock", .accent = "grottoreach:mossycaverock",
     .sunk = 2, .radius = 2},
    {.pattern = "grottoreach_hangingmoss.mts", .shape = column, .body = moss, .end = moss_end, .rock = mush_ceiling,
     .sunk = 1, .height = 2, .hanging = true},
    {.pattern = "grottoreach_hangingmoss2.mts", .shape = column, .body = moss, .end = moss_end, .rock = mush_ceiling,
     .sunk = 1, .height = 4, .hanging = true},
    {.pattern = "grottoreach_hangingmoss3.mts", .shape = column, .body = moss, .end = moss_end, .rock = mush_ceiling,
     .sunk = 2, .height = 3, .hanging = true},
    {.pattern = "grottoreach_hangingmoss4.mts", .shape = column_group, .body = moss, .end = moss_end,
     .rock = mush_ceiling, .sunk = 2, .height = 5, .radius = 1, .hanging = true},
    {.pattern = "grottoreach_hangingmoss5.mts", .shape = column_group, .body = moss, .end = moss_end,
     .rock = mush_ceiling, .sunk = 2, .height = 7, .radius = 2, .hanging = true},
    {.pattern = "grottoreach_glowshroom.mts", .shape = column, .body = shroom, .end = shroom_hat, .rock = mush_floor,
     .sunk = 2, .height = 2},
    {.pattern = "grottoreach_glowshroom2.mts", .shape = column_group, .body = shroom, .end = shroom_hat,
     .rock = mush_floor, .sunk = 2, .height = 4, .radius = 1},
    // The dripstone zone: pools level with the floor, single spikes and groups of them.
    {.pattern = "grottoreach_pool1.mts", .shape = pool, .body = drip_floor, .end = cave_water, .sunk = 3, .radius = 2},
    {.pattern = "grottoreach_pool2.mts", .shape = pool, .body = drip_floor, .end = cave_water, .sunk = 3, .radius = 3},
    {.pattern = "grottoreach_pool3.mts", .shape = pool, .body = drip_floor, .end = cave_water, .sunk = 4, .radius = 3},
    {.pattern = "grottoreach_largestalagmitegroup.mts", .shape = column_group, .body = big_mite, .end = big_mite_end,
     .rock = drip_floor, .sunk = 1, .height = 6, .radius = 2},
    {.pattern = "grottoreach_largestalagmitegroup2.mts", .shape = column_group, .body = big_mite,
     .end = big_mite_end, .rock = drip_floor, .sunk = 1, .height = 5, .radius = 1},
    {.pattern = "grottoreach_largestalagtitegroup.mts", .shape = column_group, .body = big_tite, .end = big_tite_end,
     .rock = drip_ceiling, .sunk = 2, .height = 6, .radius = 2, .hanging = true},
    {.pattern = "grottoreach_largestalagtitegroup2.mts", .shape = column_group, .body = big_tite,
     .end = big_tite_end, .rock = drip_ceiling, .sunk = 2, .height = 4, .radius = 1, .hanging = true},
    {.pattern = "grottoreach_stalagmite.mts", .shape = column, .body = big_mite, .end = big_mite_end,
     .rock = drip_floor, .sunk = 1, .height = 3},
    {.pattern = "grottoreach_stalagmite2.mts", .shape = column, .body = big_mite, .end = big_mite_end,
     .rock = drip_floor, .sunk = 1, .height = 4},
    {.pattern = "grottoreach_stalagmite3.mts", .shape = column, .body = big_mite, .end = big_mite_end,
     .rock = drip_floor, .sunk = 1, .height = 5},
    {.pattern = "grottoreach_stalagmitesmall.mts", .shape = column, .body = mite, .end = mite_end,
     .rock = drip_floor, .sunk = 1, .height = 1},
    {.pattern = "grottoreach_stalagmitesmall2.mts", .shape = column, .body = mite, .end = mite_end,
     .rock = drip_floor, .sunk = 1, .height = 2},
    {.pattern = "grottoreach_stalagmitesmall3.mts", .shape = column, .body = mite, .end = mite_end,
     .rock = drip_floor, .sunk = 1, .height = 3},
    {.pattern = "grottoreach_stalagtite.mts", .shape = column, .body = big_tite, .end = big_tite_end,
     .rock = drip_ceiling, .sunk = 2, .height = 3, .hanging = true},
    {.pattern = "grottoreach_stalagtite2.mts", .shape = column, .body = big_tite, .end = big_tite_end,
     .rock = drip_ceiling, .sunk = 2, .height = 4, .hanging = true},
    {.pattern = "grottoreach_stalagtite3.mts", .shape = column, .body = big_tite, .end = big_tite_end,
     .rock = drip_ceiling, .sunk = 2, .height = 5, .hanging = true},
    {.pattern = "grottoreach_stalagtitesmall.mts", .shape = column, .body = tite, .end = tite_end,
     .rock = drip_ceiling, .sunk = 2, .height = 1, .hanging = true},
    {.pattern = "grottoreach_stalagtitesmall2.mts", .shape = column, .body = tite, .end = tite_end,
     .rock = drip_ceiling, .sunk = 2, .height = 2, .hanging = true},
    {.pattern = "grottoreach_stalagtitesmall3.mts", .shape = column, .body = tite, .end = tite_end,
     .rock = drip_ceiling, .sunk = 2, .height = 3, .hanging = true},
    // The bacteria zone: a trap that gives way, a pool, mold and nests.
    {.pattern = "bacteriacave_trap.mts", .shape = pit_trap, .body = "grottoreach:bacteriacave_trapstone",
     .end = "grottoreach:bacteriacave_trapnode", .accent = bact_floor, .sunk = 4, .radius = 2},
    {.pattern = "bacteriacave_pool.mts", .shape = pool, .body = "grottoreach:bacteriacave_poolstone",
     .end = cave_water, .sunk = 3, .radius = 2},
    {.pattern = "grottoreach_hangingmold.mts", .shape = column, .body = mold, .end = mold_end, .rock = bact_ceiling,
     .sunk = 1, .height = 2, .hanging = true},
    {.pattern = "grottoreach_hangingmold2.mts", .shape = column, .body = mold, .end = mold_end, .rock = bact_ceiling,
     .sunk = 1, .height = 4, .hanging = true},
    {.pattern = "grottoreach_hangingmold3.mts", .shape = column_group, .body = mold, .end = mold_end,
     .rock = bact_ceiling, .sunk = 2, .height = 5, .radius = 1, .hanging = true},
    {.pattern = "bacteriacave_nest.mts", .shape = nest, .body = "grottoreach:bacteriacave_nestfoot",
     .end = "grottoreach:bacteriacave_nest", .sunk = 3, .height = 2, .radius = 1},
    {.pattern = "bacteriacave_nest2.mts", .shape = nest, .body = "grottoreach:bacteriacave_nestfoot",
     .end = "grottoreach:bacteriacave_nest", .sunk = 2, .height = 1, .radius = 1},
    // The root zone.
    {.pattern = "grottoreach_hangingroot.mts", .shape = column, .body = root, .end = root_end, .rock = root_ceiling,
     .sunk = 1, .height = 2, .hanging = true},
    {.pattern = "grottoreach_hangingroot2.mts", .shape = column, .body = root, .end = root_end, .rock = root_ceiling,
     .sunk = 1, .height = 3, .hanging = true},
    {.pattern = "grottoreach_hangingroot3.mts", .shape = column_group, .body = root, .end = root_end,
     .rock = root_ceiling, .sunk = 2, .height = 4, .radius = 1, .hanging = true},
    // The ice zone.
    {.pattern = "grottoreach_icestalagmite.mts", .shape = column, .body = big_ice_mite, .end = big_ice_mite_end,
     .rock = ice_floor, .sunk = 1, .height = 3},
    {.pattern = "grottoreach_icestalagmite2.mts", .shape = column, .body = big_ice_mite, .end = big_ice_mite_end,
     .rock = ice_floor, .sunk = 1, .height = 4},
    {.pattern = "grottoreach_icestalagmite3.mts", .shape = column, .body = big_ice_mite, .end = big_ice_mite_end,
     .rock = ice_floor, .sunk = 1, .height = 5},
    {.pattern = "grottoreach_icestalagmitesmall.mts", .shape = column, .body = ice_mite, .end = ice_mite_end,
     .rock = ice_floor, .sunk = 1, .height = 1},
    {.pattern = "grottoreach_icestalagmitesmall2.mts", .shape = column, .body = ice_mite, .end = ice_mite_end,
     .rock = ice_floor, .sunk = 1, .height = 2},
    {.pattern = "grottoreach_icestalagmitesmall3.mts", .shape = column, .body = ice_mite, .end = ice_mite_end,
     .rock = ice_floor, .sunk = 1, .height = 3},
    {.pattern = "grottoreach_icestalagtite.mts", .shape = column, .body = big_ice_tite, .end = big_ice_tite_end,
     .rock = ice_ceiling, .sunk = 2, .height = 3, .hanging = true},
    {.pattern = "grottoreach_icestalagtite2.mts", .shape = column, .body = big_ice_tite, .end = big_ice_tite_end,
     .rock = ice_ceiling, .sunk = 2, .height = 4, .hanging = true},
    {.pattern = "grottoreach_icestalagtite3.mts", .shape = column, .body = big_ice_tite, .end = big_ice_tite_end,
     .rock = ice_ceiling, .sunk = 2, .height = 5, .hanging = true},
    {.pattern = "grottoreach_icestalagtitesmall.mts", .shape = column, .body = ice_tite, .end = ice_tite_end,
     .rock = ice_ceiling, .sunk = 2, .height = 1, .hanging = true},
    {.pattern = "grottoreach_icestalagtitesmall2.mts", .shape = column, .body = ice_tite, .end = ice_tite_end,
     .rock = ice_ceiling, .sunk = 2, .height = 2, .hanging = true},
    {.pattern = "grottoreach_icestalagtitesmall3.mts", .shape = column, .body = ice_tite, .end = ice_tite_end,
     .rock = ice_ceiling, .sunk = 2, .height = 3, .hanging = true},
    {.pattern = "grottoreach_icestalagmitegroup.mts", .shape = column_group, .body = big_ice_mite,
     .end = big_ice_mite_end, .rock = ice_floor, .sunk = 6, .height = 6, .radius = 2},
    {.pattern = "grottoreach_icestalagmitegroup2.mts", .shape = column_group, .body = ice_mite, .end = ice_mite_end,
     .rock = ice_floor, .sunk = 6, .height = 4, .radius = 2},
};
// clang-format on

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run. Unlike the
// columns, the pools, the trap and the nests set no rock, since their shapes build with body. A
// row may leave out what its shape does not read, such as height for a pool or radius for a single
// column. As an example of a nest, sunk 3, height 2 and radius 1 give five layers: roots at y = 0
// and 1, a foot of up to nine cells at y = 2, and the core at y = 3 and 4.
std::span<const cave_schematic_row> grottoreach_schematic_rows() { return rows; }

}  // namespace wh::assets
