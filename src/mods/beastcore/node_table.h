#pragma once
// What the library asks of a node, by content id: walkable, liquid, igniter, height. Built once
// loading ends and again whenever the definitions change, so that probes, rays and clearance
// compare ids and never names.

#include <cstdint>
#include <vector>

#include "platform/node.h"
#include "platform/registry.h"

namespace wh::beastcore {

struct node_info {
    // As the library sees it: a thin walkable node (a carpet, a snow layer, under 0.26 high)
    // counts as not walkable here, while its definition stays as registered for everyone else.
    bool walkable = true;
    bool liquid = false;           // group liquid above 0
    bool igniter = false;          // group igniter above 0
    bool drawtype_liquid = false;  // a liquid source, not flowing
    bool air = false;
    double height = 1;  // top of the collision shape above the bottom face
    int damage_per_second = 0;
};

class node_table {
public:
    // Unregistered names (and ids beyond the table) count as a full walkable node.
    const node_info& operator[](content_id id) const { return id < rows_.size() ? rows_[id] : fallback_; }
    std::uint64_t version() const { return version_; }
    void rebuild(const registry& r);
    static node_info info_of(const item_def& d);

private:
    std::vector<node_info> rows_;
    node_info fallback_;
    std::uint64_t version_ = ~std::uint64_t(0);
};

}  // namespace wh::beastcore
