#include "app/window/particle_flight.h"

#include <algorithm>

#include "engine/map/node_shape.h"

namespace wh::window {
namespace {

// Whether the point lies inside what a body would stand on: the collision boxes of the node
// there, so that a drop falls into a basin down to its floor, not to its cell.
bool inside_solid(vec3 p, const engine::world_map& map, const engine::item_registry& items) {
    const node_pos at = round_node(p);
    const node n = map.get_node(at);
    const item_def& def = items.def(n.id);
    if (!def.walkable) return false;
    const vec3 local = p - at.center();
    return std::ranges::any_of(engine::collision_boxes(def, n), [&](const aabb& b) { return b.contains(local); });
}

}  // namespace

double drawn_particle_side(double size, double distance, double px_per_node_at_one, double screen_h) {
    if (!(distance > 0) || !(px_per_node_at_one > 0)) return size;
    constexpr double usual_screen_h = 540;
    const double least = least_particle_px * screen_h / usual_screen_h * distance / px_per_node_at_one;
    return std::clamp(least, size, size * most_particle_growth);
}

float particle_light(float lit, float open_sky, float sky_brightness) {
    // How much brighter than its sky a particle in the open looks.
    constexpr float above_the_sky = 0.2f;
    return std::clamp(std::max(lit, open_sky * (sky_brightness + above_the_sky)), 0.0f, 1.0f);
}

bool fly(flying_particle& p, double dt, const engine::world_map& map, const engine::item_registry& items) {
    p.left_s -= dt;
    if (p.left_s <= 0) return false;
    p.vel = p.vel + p.acc * dt;
    const vec3 next = p.pos + p.vel * dt;
    if (p.collide && inside_solid(next, map, items)) {
        if (p.remove_on_collision) return false;
        p.vel = {};
        p.acc = {};
        return true;
    }
    p.pos = next;
    return true;
}

}  // namespace wh::window
