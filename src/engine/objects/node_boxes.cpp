/*
 * Sorts node types by how they block a body and hands out their collision boxes in world
 * coordinates. build fills a detailed table from the registry, then the compact one the physics
 * reads. append goes by the compact kind first, so empty nodes and cubes never reach the detailed
 * table; boxes that turn are worked out anew on each call.
 */
#include "engine/objects/node_boxes.h"

#include <algorithm>
#include <cmath>

#include "engine/map/node_shape.h"

namespace wh::engine {

namespace {

constexpr aabb unit_cube = box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5);

const node_box* collision_shape(const item_def& def) { return def.collision_box ? &*def.collision_box : &def.node_box; }

// Any paramtype2 at all counts, so a node whose boxes might follow param2 never gets a fixed set
// made for param2 0.
bool turns(const item_def& def, const node_box& nb) {
    return nb.type == node_box::kind::connected || nb.type == node_box::kind::leveled ||
           nb.type == node_box::kind::wallmounted || def.paramtype2 != paramtype2::none;
}

}  // namespace

void node_boxes::build(const registry& items) {
    items_ = &items;
    shapes_.assign(size_t(content_ignore) + 1, entry{});
    connects_to_.assign(shapes_.size(), content_set{});
    reach_ = 0;
    for (const item_def* def : items.all_items()) {
        if (!def->is_node()) continue;
        content_id id = items.id(def->name);
        if (id == content_unknown || id == content_ignore) continue;
        // Grown before e is bound below, since a resize may move the entries.
        if (id >= shapes_.size()) {
            shapes_.resize(size_t(id) + 1);
            connects_to_.resize(size_t(id) + 1);
        }
        entry& e = shapes_[id];
        e = entry{};
        const node_box* nb = collision_shape(*def);
        if (!def->walkable) continue;
        if (!nb || nb->type == node_box::kind::regular) {
            e.kind = shape::cube;
            continue;
        }
        e.kind = shape::boxes;
        e.connected = nb->type == node_box::kind::connected;
        e.turns = turns(*def, *nb);
        if (e.connected) connects_to_[id] = items.ids(def->connects_to);
        if (!e.turns) e.fixed = collision_boxes(*def, node{id, 0, 0});
        e.reach = collision_reach(*def);
        reach_ = std::max(reach_, e.reach);
    }
    kinds_ = initial_kinds();
    // A reach above 65535 is cut to fit its 16 bits. Ignore is skipped so that it keeps the solid
    // cube from initial_kinds; its entry in shapes_ says none.
    for (size_t id = 0; id < shapes_.size(); ++id)
        if (id != content_ignore) kinds_[id] = {shapes_[id].kind, std::uint16_t(std::min(shapes_[id].reach, 0xFFFF))};
}

void node_boxes::append(const node_map& map, node_pos p, node n, std::vector<aabb>& out) const {
    shape k = shape_of(n.id);
    vec3 c = p.center();
    if (k == shape::none) return;
    if (k == shape::cube) {
        out.push_back(unit_cube.offset(c));
        return;
    }
    // Only ids with an entry in shapes_ were given the kind boxes, so this index is in range.
    const entry& e = shapes_[n.id];
    if (!e.turns) {
        for (const aabb& b : e.fixed) out.push_back(b.offset(c));
        return;
    }
    connects_fn connects;
    if (e.connected) {
        const content_set& to = connects_to_[n.id];
        connects = [&](node_pos dir) {
            const node m = map.get_node(p + dir);
            return to.contains(m.id) && joinable_from(items_->def(m.id), m, dir);
        };
    }
    for (const aabb& b : collision_boxes(items_->def(n.id), n, connects)) out.push_back(b.offset(c));
}

}  // namespace wh::engine
