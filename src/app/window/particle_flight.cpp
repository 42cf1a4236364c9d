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
