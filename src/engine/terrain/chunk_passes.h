#pragma once
// The passes that generate a chunk, in the order terrain_gen runs them.

#include <cstdint>
#include <vector>

#include "engine/terrain/chunk_buffer.h"
#include "engine/terrain/terrain_content.h"

namespace wh::engine {

class terrain_gen;

// The flat world keeps only biomes that lie wholly below this height, for their stone.
inline constexpr int flat_biome_floor = -1000;

// What the shape pass learnt of each column of the chunk and the ring of columns around
// it, x fastest.
struct column_data {
    node_pos min;  // the least corner of the ring
    int side_x = 0, side_z = 0;
    std::vector<int> surface;     // y of the top ground node
    std::vector<int> river_land;  // under a river: the height of the land it cut; landscape::no_river elsewhere
    std::vector<double> heat, humidity;
    int index(int x, int z) const { return (z - min.z) * side_x + (x - min.x); }
};

// The nearest biome by heat and humidity among those whose y range holds y.
biome_id pick_biome(const terrain_content& c, double heat, double humidity, int y);

// Level ground: grass at 0, dirt to -3, stone below (a deep biome's stone where one lies).
void flat_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b);
// Land and sea over the chunk and its shell, with each biome's top, filler, stone and water.
column_data shape_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b);
void cave_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b, const column_data& cols);
void dungeon_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b, const column_data& cols);
void ore_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b);
void ruin_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b, const column_data& cols);
void decoration_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b);
void dust_pass(const terrain_content& c, chunk_buffer& b, const column_data& cols);

// Schematic placement. The corner of a schematic of this (turned) size placed at p with
// the centring flags; `from_top` centres downward from a ceiling.
node_pos schematic_corner(node_pos p, node_pos size, unsigned flags, bool from_top);
// Places a schematic with its least corner at `at`, turned by quarter turns about y.
void place_schematic_into(const terrain_content& c, chunk_buffer& b, const resolved_schematic& s, node_pos at,
                          int turns, bool force_all, std::uint64_t seed);

}  // namespace wh::engine
