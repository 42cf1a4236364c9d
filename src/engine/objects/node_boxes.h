#pragma once
// Collision boxes of nodes, from their definitions: the collision box, else the node box,
// else a full cube for a walkable node; turned by param2. Built once per content id after
// the registry froze, so the physics reads a flat table.

#include <cstdint>
#include <vector>

#include "platform/item.h"
#include "platform/map.h"
#include "platform/registry.h"

namespace wh::engine {

class node_boxes {
public:
    enum class shape : std::uint8_t { none, cube, boxes };

    void build(const registry& items);

    shape shape_of(content_id id) const {
        if (id == content_ignore) return shape::cube;  // unloaded nodes are solid
        return id < shapes_.size() ? shapes_[id].kind : shape::none;
    }
    // The boxes of a node at p, in world coordinates, appended to out. Connected boxes read
    // the neighbours from the map.
    void append(const node_map& map, node_pos p, node n, std::vector<aabb>& out) const;
    // How far any collision box reaches out of its own cell, in whole nodes.
    int reach() const { return reach_; }

    // The boxes of one definition for one param2, around the node's centre. Connections are
    // given as a mask: 1 top, 2 bottom, 4 front (-z), 8 left (-x), 16 back (+z), 32 right (+x).
    static std::vector<aabb> boxes_of(const item_def& def, std::uint8_t param2, int connections);

private:
    struct entry {
        shape kind = shape::none;
        bool connected = false;
        bool turns = false;       // depends on param2
        std::vector<aabb> fixed;  // the boxes when they do not depend on param2 or neighbours
    };
    std::vector<entry> shapes_;
    const registry* items_ = nullptr;
    std::vector<content_set> connects_to_;
    int reach_ = 0;
};

}  // namespace wh::engine
