// The bacteria zone (y -400 to -200), the root zone and the ice zone (y -30 to 0): molds,
// traps, pools and nests deep down; roots under forests and ice spikes under cold biomes,
// near the surface. None of these decorations names a biome: they follow the zone ground,
// which the zone decorations lay earlier in the same pass.
#include <vector>

#include "base/default/default_package.h"
#include "base/default/node_sounds.h"
#include "mods/grottoreach/cave_plant_kinds.h"

namespace wh::mods {

namespace {

// Given to both pieces, so a hanging mold glows evenly along its length; the other columns of the
// table leave both lights at 0.
constexpr int hanging_mold_light = 3;
constexpr int smelly_mushroom_heals = 5;  // health points

// clang-format off
const std::vector<column_row> columns = {
    {"grottoreach:hangingmold", "Hanging Mold", "grottoreach_hangingmold.png",
     "grottoreach:hangingmoldend", "Hanging Mold", "grottoreach_hangingmold_top.png", column_kind::soft,
     hanging_mold_light, hanging_mold_light},
    {"grottoreach:rootcave_hangingroot", "Hanging Roots", "grottoreach_rootcave_hangingroot.png",
     "grottoreach:rootcave_hangingroot2", "Hanging Roots", "grottoreach_rootcave_hangingroot_top.png",
     column_kind::soft},
    // The small floor spike wears the "icespike2" images and the small ceiling spike the
    // "icespike" ones.
    {"grottoreach:icestalagmitelarge", "Large Ice Stalagmite", "grottoreach_icecave_icespikelarge.png",
     "grottoreach:icestalagmitelargeend", "Large Ice Stalagmite Spike", "grottoreach_icecave_icespikelarge_top.png",
     column_kind::ice_spike},
    {"grottoreach:icestalagmite", "Ice Stalagmite", "grottoreach_icecave_icespike2.png",
     "grottoreach:icestalagmiteend", "Ice Stalagmite Spike", "grottoreach_icecave_icespike2_top.png",
     column_kind::ice_spike},
    {"grottoreach:icestalagtite", "Ice Stalagtite", "grottoreach_icecave_icespike.png",
     "grottoreach:icestalagtiteend", "Stalagtite Ice Spike", "grottoreach_icecave_icespike_top.png",
     column_kind::ice_spike},
    {"grottoreach:icestalagtitelarge", "Large Ice Stalagtite", "grottoreach_icecave_icespike2large.png",
     "grottoreach:icestalagtitelargeend", "Large Ice Stalagtite Spike",
     "grottoreach_icecave_icespike2large_top.png", column_kind::ice_spike},
};

// The molds stand on the bacteria floor; the roots hang under the root zone's ceiling,
// where nothing holds them up but the platform's next look at their support.
const std::vector<low_plant_row> low_plants = {
    {"grottoreach:bacteriacave_mold", "Bacteria with Mold", "grottoreach_bacteriacave_mold.png", false},
    {"grottoreach:bacteriacave_mold2", "Bacteria Colony", "grottoreach_bacteriacave_mold2.png", false},
    {"grottoreach:bacteriacave_mold3", "Bacteria Colony", "grottoreach_bacteriacave_mold3.png", false},
    {"grottoreach:rootcave_smallroot", "Small Cave Roots", "grottoreach_rootcave_smallroot.png"},
    {"grottoreach:rootcave_smallroot2", "Small Cave Roots", "grottoreach_rootcave_smallroot2.png"},
    {"grottoreach:rootcave_bigroot", "Big Cave Roots", "grottoreach_rootcave_bigroot.png"},
    {"grottoreach:rootcave_bigroot2", "Big Cave Roots", "grottoreach_rootcave_bigroot2.png"},
};

// Both nest schematics share one noise, and so does the second group of ice spikes.
constexpr noise_params n1{.offset = 0, .scale = 0.01, .spread = {40, 40, 40}, .seed = 3789, .octaves = 6,
                          .persistence = 1};
// Differs from n1 in its seed alone, as do n3 and n4: pools are as frequent as traps but gather in
// other places. The density is the offset plus the scale times the summed octaves, so a sum of 1
// gives 0.01 a column, about 2.6 in a 256-column square, and a sum of 0 or less gives none.
constexpr noise_params n2{.offset = 0, .scale = 0.01, .spread = {40, 40, 40}, .seed = 8734, .octaves = 6,
                          .persistence = 1};
// With one noise between them, both nest kinds crowd into the same squares. The ice spikes that
// read it too follow the same map pattern but never meet the nests, as their height bands lie
// apart. Changing the seed moves all three.
constexpr noise_params n3{.offset = 0, .scale = 0.01, .spread = {40, 40, 40}, .seed = 1053, .octaves = 6,
                          .persistence = 1};
// Only the first group of ice spikes reads this one, so its clusters do not line up with those of
// the second group.
constexpr noise_params n4{.offset = 0, .scale = 0.01, .spread = {40, 40, 40}, .seed = 405, .octaves = 6,
                          .persistence = 1};
// Far denser than the noises above: the scale is 50 times theirs. The negative offset keeps bare
// patches, as nothing grows until the octave sum passes 0.06 (0.5 x 0.06 = 0.03). A sum of 1
// already gives 0.47 a column, about 120 small roots in a square.
constexpr noise_params n5{.offset = -0.03, .scale = 0.5, .spread = {100, 100, 100}, .seed = 7123, .octaves = 7,
                          .persistence = 1};
// The same shape as n5 under another seed, so the two small roots form separate patches that may
// overlap.
constexpr noise_params n6{.offset = -0.03, .scale = 0.5, .spread = {100, 100, 100}, .seed = 5123, .octaves = 7,
                          .persistence = 1};

constexpr const char* bact_floor = "grottoreach:bacteriacave_bottom";
// Floor and ceiling rock are different nodes, so a row's rock must suit its surface: a floor row
// on this rock would look for floors made of the ceiling's node.
constexpr const char* bact_ceiling = "grottoreach:bacteriacave_bottom2";
// Carries the long hanging roots, which come as schematics.
constexpr const char* root_dirt = "grottoreach:rootdirt";
// Carries the single-node roots. Both root dirts are ceiling rock here; no row of the root zone
// grows on a floor.
constexpr const char* root_dirt2 = "grottoreach:rootdirt2";
constexpr const char* ice_floor = "grottoreach:icecave_ice";
constexpr const char* ice_ceiling = "grottoreach:icecave_ice2";
constexpr auto floors = cave_surface::floors;
constexpr auto ceilings = cave_surface::ceilings;
// Each row takes its band from one of these pairs, so a zone's plants move together when a bound
// changes. The two bands leave the heights between -200 and -30 without any decoration of this
// table.
constexpr int bact_low = -400, bact_high = -200, near_low = -30, near_high = 0;

// Rows are registered from top to bottom, and the schematics are forced, so a nest can take the
// place of molds laid by the rows before it; keep that in mind when moving rows. Fills on one rock
// add up: the three molds and the mushroom make 3 x 0.065 + 0.02 = 0.215 a column, about 55 tries
// in a square. The ice floor gets 3 x 0.02 + 3 x 0.04 = 0.18 from its single spikes, before the
// groups. Only the four single-root rows are forced by their own flag and carry a name.
const std::vector<cave_decoration_row> decorations = {
    // The bacteria zone.
    {.place_on = bact_floor, .surfaces = floors, .y_min = bact_low, .y_max = bact_high, .noise = &n1, .offset = -3,
     .schematic = "bacteriacave_trap.mts"},
    {.place_on = bact_floor, .surfaces = floors, .y_min = bact_low, .y_max = bact_high, .noise = &n2, .offset = -2,
     .schematic = "bacteriacave_pool.mts"},
    {.place_on = bact_ceiling, .surfaces = ceilings, .y_min = bact_low, .y_max = bact_high, .fill = 0.07,
     .schematic = "grottoreach_hangingmold.mts"},
    {.place_on = bact_ceiling, .surfaces = ceilings, .y_min = bact_low, .y_max = bact_high, .fill = 0.05,
     .schematic = "grottoreach_hangingmold2.mts"},
    {.place_on = bact_ceiling, .surfaces = ceilings, .y_min = bact_low, .y_max = bact_high, .fill = 0.03,
     .offset = -1, .schematic = "grottoreach_hangingmold3.mts"},
    {.place_on = bact_floor, .surfaces = floors, .y_min = bact_low, .y_max = bact_high, .fill = 0.065,
     .node = "grottoreach:bacteriacave_mold"},
    {.place_on = bact_floor, .surfaces = floors, .y_min = bact_low, .y_max = bact_high, .fill = 0.065,
     .node = "grottoreach:bacteriacave_mold2"},
    {.place_on = bact_floor, .surfaces = floors, .y_min = bact_low, .y_max = bact_high, .fill = 0.065,
     .node = "grottoreach:bacteriacave_mold3"},
    {.place_on = bact_floor, .surfaces = floors, .y_min = bact_low, .y_max = bact_high, .fill = 0.02,
     .node = "grottoreach:mushroom_edible"},
    {.place_on = bact_floor, .surfaces = floors, .y_min = bact_low, .y_max = bact_high, .noise = &n3, .offset = -2,
     .schematic = "bacteriacave_nest.mts"},
    {.place_on = bact_floor, .surfaces = floors, .y_min = bact_low, .y_max = bact_high, .noise = &n3, .offset = -1,
     .schematic = "bacteriacave_nest2.mts"},
    // The root zone.
    {.place_on = root_dirt, .surfaces = ceilings, .y_min = near_low, .y_max = near_high, .fill = 0.1,
     .schematic = "grottoreach_hangingroot.mts"},
    {.place_on = root_dirt, .surfaces = ceilings, .y_min = near_low, .y_max = near_high, .fill = 0.09,
     .schematic = "grottoreach_hangingroot2.mts"},
    {.place_on = root_dirt, .surfaces = ceilings, .y_min = near_low, .y_max = near_high, .fill = 0.07,
     .offset = -1, .schematic = "grottoreach_hangingroot3.mts"},
    {.place_on = root_dirt2, .surfaces = ceilings, .y_min = near_low, .y_max = near_high, .noise = &n5,
     .node = "grottoreach:rootcave_smallroot", .forced = true, .name = "grottoreach:rootcave_smallroot"},
    {.place_on = root_dirt2, .surfaces = ceilings, .y_min = near_low, .y_max = near_high, .noise = &n6,
     .node = "grottoreach:rootcave_smallroot2", .forced = true, .name = "grottoreach:rootcave_smallroot2"},
    {.place_on = root_dirt2, .surfaces = ceilings, .y_min = near_low, .y_max = near_high, .fill = 0.07,
     .node = "grottoreach:rootcave_bigroot", .forced = true, .name = "grottoreach:rootcave_bigroot"},
    {.place_on = root_dirt2, .surfaces = ceilings, .y_min = near_low, .y_max = near_high, .fill = 0.05,
     .node = "grottoreach:rootcave_bigroot2", .forced = true, .name = "grottoreach:rootcave_bigroot2"},
    // The ice zone.
    {.place_on = ice_floor, .surfaces = floors, .y_min = near_low, .y_max = near_high, .fill = 0.02,
     .schematic = "grottoreach_icestalagmite.mts"},
    {.place_on = ice_floor, .surfaces = floors, .y_min = near_low, .y_max = near_high, .fill = 0.02,
     .schematic = "grottoreach_icestalagmite2.mts"},
    {.place_on = ice_floor, .surfaces = floors, .y_min = near_low, .y_max = near_high, .fill = 0.02,
     .schematic = "grottoreach_icestalagmite3.mts"},
    {.place_on = ice_floor, .surfaces = floors, .y_min = near_low, .y_max = near_high, .fill = 0.04,
     .schematic = "grottoreach_icestalagmitesmall.mts"},
    {.place_on = ice_floor, .surfaces = floors, .y_min = near_low, .y_max = near_high, .fill = 0.04,
     .schematic = "grottoreach_icestalagmitesmall2.mts"},
    {.place_on = ice_floor, .surfaces = floors, .y_min = near_low, .y_max = near_high, .fill = 0.04,
     .schematic = "grottoreach_icestalagmitesmall3.mts"},
    {.place_on = ice_ceiling, .surfaces = ceilings, .y_min = near_low, .y_max = near_high, .fill = 0.02,
     .offset = -1, .schematic = "grottoreach_icestalagtite.mts"},
    {.place_on = ice_ceiling, .surfaces = ceilings, .y_min = near_low, .y_max = near_high, .fill = 0.02,
     .offset = -1, .schematic = "grottoreach_icestalagtite2.mts"},
    {.place_on = ice_ceiling, .surfaces = ceilings, .y_min = near_low, .y_max = near_high, .fill = 0.02,
     .offset = -1, .schematic = "grottoreach_icestalagtite3.mts"},
    {.place_on = ice_ceiling, .surfaces = ceilings, .y_min = near_low, .y_max = near_high, .fill = 0.04,
     .offset = -1, .schematic = "grottoreach_icestalagtitesmall.mts"},
    {.place_on = ice_ceiling, .surfaces = ceilings, .y_min = near_low, .y_max = near_high, .fill = 0.04,
     .offset = -1, .schematic = "grottoreach_icestalagtitesmall2.mts"},
    {.place_on = ice_ceiling, .surfaces = ceilings, .y_min = near_low, .y_max = near_high, .fill = 0.04,
     .offset = -1, .schematic = "grottoreach_icestalagtitesmall3.mts"},
    {.place_on = ice_floor, .surfaces = floors, .y_min = near_low, .y_max = near_high, .noise = &n4, .offset = -5,
     .schematic = "grottoreach_icestalagmitegroup.mts"},
    {.place_on = ice_floor, .surfaces = floors, .y_min = near_low, .y_max = near_high, .noise = &n3, .offset = -5,
     .schematic = "grottoreach_icestalagmitegroup2.mts"},
};
// clang-format on

// A leaf-like block that is eaten whole; it carries `leafdecay` yet no decay is registered
// for it, so it never decays.
void register_smelly_mushroom(const cave_context& c) {
    // One image serves both tile lists, so the block looks the same whichever leaf style the
    // player's settings choose.
    tile image("grottoreach_mushroom2.png");
    // Generated by a decoration row on the bacteria floor, which refers to it by this name. It
    // names itself as its drop, so digging gives the block back, and caves do not cut through it.
    c.p.registry.register_node("grottoreach:mushroom_edible",
                               {
                                   .description = "Smelly Mushroom",
                                   .groups = {{"food", 1}, {"snappy", 3}, {"leafdecay", 3}, {"flammable", 2}},
                                   .drawtype = drawtype::allfaces_optional,
                                   .tiles = {image},
                                   .special_tiles = {image},
                                   .paramtype_light = true,
                                   .is_ground_content = false,
                                   .drop = "grottoreach:mushroom_edible",
                                   .sounds = base::sounds::leaves(),
                                   .on_use = c.p.actions.eats(smelly_mushroom_heals),
                                   .after_place_node = c.base.after_place_leaves(),
                               });
}

}  // namespace

// Registers every node before the decorations that refer to them by name. The zone ground has to
// be registered earlier still, since these rows look for its rock in the chunk.
void register_deep_zone_plants(const cave_context& c) {
    // No decoration row names a column piece, so in generated caves these can come only from
    // schematics. Such files store nodes by name, so renaming a piece here means checking them
    // too.
    for (const column_row& row : columns) register_column(c, row);
    // The three molds switch off the extra flower group, while the four roots keep the default and
    // get it.
    for (const low_plant_row& row : low_plants) register_low_plant(c, row);
    register_smelly_mushroom(c);
    // The trap row, for example, becomes a schematic decoration with the file
    // "schematics/bacteriacave_trap.mts", a fill of 0 and a copy of n1, set three nodes deeper
    // than it would be without an offset. A mold row becomes a simple decoration with a fill of
    // 0.065 and its one node.
    for (const cave_decoration_row& row : decorations) register_cave_decoration(c, row);
}

}  // namespace wh::mods
