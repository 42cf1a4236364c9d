#pragma once
// The nodes that plants, saplings, stems and vessels are made from: drawn as crossed pictures
// (or another plant-like shape), letting light through, their picture also their inventory and
// wield image. A row says how one differs. And the hidden marker, which holds a place for a
// timer where nothing shows.

#include <string>

#include "base/default/node_sounds.h"
#include "platform/item.h"

namespace wh::base {

struct plantlike_row {
    std::string description;
    std::string picture;
    group_map groups;
    aabb selection;  // the box a player points at
    drawtype draw = drawtype::plantlike;
    double visual_scale = 1.0;
    int waving = 0;
    bool walkable = false;      // a bush's stem is walked on
    bool buildable_to = false;  // flowers and grass give way to what is built into them
    bool ground_content = true;
    node_sounds sounds = sounds::leaves();
};

item_def plantlike_node(plantlike_row row);

// A node nobody sees, points at, digs, walks into or gets anything from: a firefly by day, a
// picked apple growing back. Its timer does the work; its inventory image only names it in
// lists. Built into, it gives way.
item_def hidden_marker_node(std::string description, std::string inventory_image);

}  // namespace wh::base
