#pragma once
// A row that draws the schematics of cave decorations: columns on floors and under
// ceilings, groups of them, patches of rock with plants on top, pools, pits and nests. In a
// schematics.rows file it names its shape with `cave`:
//
//   [grottoreach_hangingmoss.mts]
//   cave = column
//   body = grottoreach:hangingmoss
//   end = grottoreach:hangingmossend
//   rock = grottoreach:mushcave_bottom2
//   height = 2
//   hanging = true
//
// A cave shape begins with the layers that its decoration's offset puts inside the rock
// (`sunk` of them: one less the offset). A column puts the zone's rock at the floor's level
// under what stands on it, so that it always stands on (or hangs from) rock, and leaves the
// deeper layers as they are. A hanging shape is the standing one turned upside down: its
// rock layers are its top ones.

#include <memory>
#include <string>

#include "platform/terrain.h"

namespace wh::assets {

enum class cave_shape {
    column,        // body pieces under an end piece
    column_group,  // a tall column among shorter ones
    patch,         // a round patch of rock laid into the floor, plants on top
    pool,          // a basin whose rim holds liquid level with the floor
    pit_trap,      // a cover that does not hold, over a hollow walled in stone
    nest,          // a core on its foot, rooted in the rock
};

struct cave_schematic_row {
    std::string pattern;  // the asset name it draws
    cave_shape shape = cave_shape::column;
    std::string body = {};    // column body; patch rock; pool and pit wall; nest foot
    std::string end = {};     // column end; patch plants; pool liquid; pit cover; nest core
    std::string rock = {};    // the layers inside the rock
    std::string accent = {};  // a second rock in a patch; the rim at the floor of a pit
    int sunk = 1;             // layers inside the rock
    int height = 3;           // of a column, its end piece included
    int radius = 1;           // of a group, patch, pool, pit or nest
    bool hanging = false;
};

std::shared_ptr<const schematic> draw_cave_schematic(const cave_schematic_row& row);

}  // namespace wh::assets
