#pragma once
// A node as the map holds it: a content id and two bytes of parameters.

#include <cstdint>

namespace wh {

// Content ids are valid while running; names are the truth while loading and on disk.
using content_id = std::uint16_t;
inline constexpr content_id content_unknown = 125;  // a stored name nobody registered
inline constexpr content_id content_air = 126;
inline constexpr content_id content_ignore = 127;  // not loaded, or outside the world

struct node {
    content_id id = content_air;
    std::uint8_t param1 = 0;  // light, for nodes with paramtype light
    std::uint8_t param2 = 0;  // facing, colour, liquid level, plant shape ...
    constexpr bool operator==(const node&) const = default;
};

// The light of a node with paramtype light by day: param1 holds its sunlight in the high four
// bits and the light of lamps in the low four; the brighter counts.
constexpr int day_light_of(node n) {
    const int sun = n.param1 >> 4, lamp = n.param1 & 0x0F;
    return sun > lamp ? sun : lamp;
}

// param2 facings.
// Wallmounted: 0 ceiling, 1 floor, 2 +x, 3 -x, 4 +z, 5 -z.
// Facedir: 0 +z, 1 +x, 2 -z, 3 -x in the low two bits; the axis in the next three; 24 in all.
namespace wallmounted {
inline constexpr int ceiling = 0, floor = 1, plus_x = 2, minus_x = 3, plus_z = 4, minus_z = 5;
}

}  // namespace wh
