#pragma once
// The properties of every content id that the map reads on its hot paths, as one flat
// array indexed by id. Built from the registry once loading has ended (names are resolved
// here, once), and rebuilt when a definition is edited afterwards.

#include <cstdint>
#include <vector>

#include "platform/item.h"
#include "platform/node.h"
#include "platform/registry.h"

namespace wh::engine {

enum class box_turn : std::uint8_t { none, facedir, four_dir, wallmounted };

struct content_props {
    bool known = false;  // a registered node (not unknown, not ignore)
    bool walkable = false;
    bool pointable = false;
    bool buildable_to = false;
    bool floodable = false;
    bool climbable = false;
    bool light_propagates = false;     // paramtype light: light passes, dimming by one
    bool sunlight_propagates = false;  // sunlight passes undimmed
    std::uint8_t light_source = 0;     // 0 to 14
    liquid_kind liquid = liquid_kind::none;
    content_id liquid_source = content_ignore;  // this liquid's pair
    content_id liquid_flowing = content_ignore;
    std::uint8_t liquid_range = 8;
    std::uint8_t liquid_viscosity = 0;
    bool liquid_renewable = true;
    bool falling = false;       // group falling_node
    bool floats = false;        // group float: does not fall into liquids
    std::uint8_t attached = 0;  // group attached_node rating
    bool has_timer_handler = false;
    box_turn turn = box_turn::none;
    // How far this node's selection boxes reach beyond its own cell (0, 1 or 2).
    std::uint8_t box_reach = 0;
    // The same for its collision boxes, which a moving body bumps into.
    std::uint8_t collision_reach = 0;
};

class content_table {
public:
    // Reads every registered node; call after the registry is frozen.
    void build(const registry& items);
    bool built() const { return !props_.empty(); }

    const content_props& operator[](content_id id) const { return id < props_.size() ? props_[id] : fallback_; }
    // The farthest any node's boxes reach out of its cell.
    int max_box_reach() const { return max_box_reach_; }
    // What a node's connected boxes connect to, resolved once from its names and groups.
    const content_set& connects_to(content_id id) const {
        return id < connects_to_.size() ? connects_to_[id] : no_connections_;
    }

private:
    std::vector<content_props> props_;
    std::vector<content_set> connects_to_;
    content_set no_connections_;
    content_props fallback_;
    int max_box_reach_ = 0;
};

}  // namespace wh::engine
