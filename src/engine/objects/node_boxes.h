#pragma once
// Collision boxes of nodes for the physics: a flat table by content id of which nodes are
// empty, full cubes or boxes, built after the registry froze (and again after an edit), with
// the boxes of the nodes that never turn kept ready.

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

    // Unloaded nodes (ignore) are solid cubes. One flat table over every content id, so the
    // physics' read of each node around a box is a single load.
    shape shape_of(content_id id) const { return kinds_[id].kind; }
    // The boxes of a node at p, in world coordinates, appended to out. Connected boxes read
    // the neighbours from the map.
    void append(const node_map& map, node_pos p, node n, std::vector<aabb>& out) const;
    // How far any collision box reaches out of its own cell, in whole nodes.
    int reach() const { return reach_; }
    // How far this node's boxes reach out of its cell, in whole nodes (0: they stay inside).
    int reach_of(content_id id) const { return kinds_[id].reach; }
    // Whether this node's boxes depend on its neighbours.
    bool connected(content_id id) const { return id < shapes_.size() && shapes_[id].turns && shapes_[id].connected; }

private:
    struct entry {
        shape kind = shape::none;
        bool connected = false;
        bool turns = false;       // depends on param2
        int reach = 0;            // whole nodes its boxes reach out of the cell
        std::vector<aabb> fixed;  // the boxes when they do not depend on param2 or neighbours
    };
    std::vector<entry> shapes_;
    // What the physics reads of each node around a box, by content id.
    struct kind_entry {
        shape kind = shape::none;
        std::uint16_t reach = 0;
    };
    // Every content id has a row, so a read needs no bounds check.
    std::vector<kind_entry> kinds_ = initial_kinds();
    static std::vector<kind_entry> initial_kinds() {
        std::vector<kind_entry> k(std::size_t(1) << (8 * sizeof(content_id)));
        k[content_ignore].kind = shape::cube;
        return k;
    }
    const registry* items_ = nullptr;
    std::vector<content_set> connects_to_;
    int reach_ = 0;
};

}  // namespace wh::engine
