#pragma once

#include <array>

namespace wh::window {

// How bright a light level draws, from 0 (black) to 1 (full), for levels 0 to 15. Each level
// down is a good step dimmer, so that a lamp lights a pool that fades over a few nodes into the
// dark rather than a cave that is one even grey.
inline constexpr int light_levels = 16;
using light_table = std::array<float, light_levels>;

// Sunlight, before the time of day dims it.
const light_table& sun_curve();
// Lamps: a lamp's own level draws nearly full, and its light sinks faster than the sun's.
const light_table& lamp_curve();

// A table between whole levels, for `level` of 0 to 15 (smooth shading averages them).
float brightness(const light_table& curve, float level);

// Lamp light is warm: its colour, by which its brightness is multiplied.
inline constexpr float lamp_tint[3] = {1.0f, 0.82f, 0.58f};

}  // namespace wh::window
