#pragma once
// The two kinds of cave plant that every zone's plants follow, and the decorations that
// place them.
//
// A low plant is a small plant on a floor (or under a ceiling, for roots): walked through,
// built over, and falling off as an item when the node under it goes.
//
// A two-piece column is a plant or spike of body pieces closed at its free end by an end
// piece, each a node of its own. Soft columns (moss, mushrooms, mold, roots) are walked
// through; spike columns are solid, and their end piece alone hurts. Digging a piece digs
// the pieces of the same name stacked right above it, on the same digger's behalf.

#include <optional>
#include <string>
#include <vector>

#include "mods/grottoreach/cave_families.h"
#include "platform/terrain.h"

namespace wh::mods {

struct low_plant_row {
    const char* name;
    const char* label;
    const char* image;
    bool beautiflowers = true;  // the bacteria molds lack that group
};

enum class column_kind {
    soft,       // moss, mushrooms, mold, roots
    spike,      // stalagmites and stalactites of rock
    ice_spike,  // of ice: slippery, cooling lava
};

struct column_row {
    const char* body;
    const char* body_label;
    const char* body_image;
    const char* end;
    const char* end_label;
    const char* end_image;
    column_kind kind;
    int body_light = 0;
    int end_light = 0;
};

void register_low_plant(const cave_context& c, const low_plant_row& row);
void register_column(const cave_context& c, const column_row& row);

// One cave decoration: a node or a schematic of the package on the floors or ceilings of
// one zone rock, within a band of heights. Schematic decorations are always centred,
// forced and randomly turned.
enum class cave_surface { floors, ceilings };

struct cave_decoration_row {
    const char* place_on;
    cave_surface surfaces;
    int y_min, y_max;
    double fill = 0;                      // decorations a column, where no noise is given
    const noise_params* noise = nullptr;  // the density, read at each square's centre
    int offset = 0;                       // sinks into the rock where negative
    const char* node = nullptr;           // a simple decoration's node ...
    const char* schematic = nullptr;      // ... or a schematic file of the package
    bool forced = false;                  // simple decorations only
    const char* name = nullptr;
    const std::vector<std::string>* biomes = nullptr;  // none: under every biome
};

void register_cave_decoration(const cave_context& c, const cave_decoration_row& row);

}  // namespace wh::mods
