#pragma once
// The lie of the land: ground height and climate by column, from 2-D noise alone, so that
// any column's surface, heat and humidity are known without generating it.
//
// Continents rise from the sea floor through wide, flat shores (y 0 to 5) to plains, and
// hills grow where the hilliness noise is high, often past y 30. Rivers wind through the
// land where the river noise is near zero, in valleys that fall to the sea's level, and run
// out into the sea. Heat and humidity wander from below 0 to past 100 over a few hundred
// nodes.

#include <cstdint>
#include <vector>

#include "engine/terrain/value_noise.h"

namespace wh::engine {

class landscape {
public:
    static constexpr int sea_floor_min = -90;
    static constexpr int shore_top = 5;  // shores run from the waterline up to here
    static constexpr int no_river = -1000000;

    explicit landscape(std::uint64_t seed);

    // The y of the column's top ground node.
    int surface(int x, int z) const;
    // The same for sx by sz columns from (x0, z0), x fastest. Where `river_land` is given,
    // it gets, for each column of a river's bed, the height of the land that the river cut
    // through (the river belongs to the biome there), and no_river elsewhere.
    void surface_map(int x0, int z0, int sx, int sz, std::vector<int>& out,
                     std::vector<int>* river_land = nullptr) const;
    double heat(int x, int z) const;
    double humidity(int x, int z) const;
    void climate_map(int x0, int z0, int sx, int sz, std::vector<double>& heat, std::vector<double>& humidity) const;

private:
    int land(double continent, double hills, double hilliness, double detail) const;
    // The land's height once a river near the column has cut its valley.
    static int cut_by_river(int land, double river);
    static bool in_river_bed(int land, double river);

    value_noise continent_, hills_, hilliness_, detail_, river_;
    value_noise heat_, heat_blend_, humidity_, humidity_blend_;
};

}  // namespace wh::engine
