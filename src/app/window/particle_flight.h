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

// Moves the particle on by `dt` seconds. False once it is gone: its life is over, or it hit a
// node and vanishes on collision.
bool fly(flying_particle& p, double dt, const engine::world_map& map, const engine::item_registry& items);

}  // namespace wh::window
