#pragma once
// The particles that spawners emit, flown by the window between the world's steps: the world
// keeps only the spawners' definitions, and each window flies what it shows.

#include <string>

#include "engine/items/item_registry.h"
#include "engine/map/world_map.h"

namespace wh::window {

struct flying_particle {
    vec3 pos, vel, acc;
    double left_s = 1, size = 1;
    std::string texture;
    bool collide = false;              // stops where a node's collision box takes it in
    bool remove_on_collision = false;  // and is gone there rather than resting on it
    int glow = 0;
};

// A particle is drawn at least this many pixels across at the usual window height, however far
// off it is, so that the thin strokes of its picture (a raindrop's streak) always cover a pixel
// rather than flickering away between them; but never more than this many times its own size,
// so that a distant spark stays a speck.
inline constexpr double least_particle_px = 16;
inline constexpr double most_particle_growth = 3;

// The side at which a particle `size` nodes across is drawn, `distance` nodes from the eye of a
// view that shows `px_per_node_at_one` pixels a node one node away, in a window `screen_h` high.
double drawn_particle_side(double size, double distance, double px_per_node_at_one, double screen_h);

// How lit a particle looks, 0 .. 1, from the light where it is (`lit`), how open the sky above it
// is (0 under cover .. 1 in the open) and how bright the sky is (0 .. 1). Drops and flakes catch
// the sky's light: in the open a particle is a little brighter than the sky it is seen against,
// or rain at night would be dark lines on a grey sky; under cover only the light there counts.
float particle_light(float lit, float open_sky, float sky_brightness);

// Moves the particle on by `dt` seconds. False once it is gone: its life is over, or it hit a
// node and vanishes on collision.
bool fly(flying_particle& p, double dt, const engine::world_map& map, const engine::item_registry& items);

}  // namespace wh::window
