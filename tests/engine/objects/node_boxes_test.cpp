#include "engine/objects/node_boxes.h"

#include <gtest/gtest.h>

#include "engine/items/item_registry.h"

namespace wh::engine {
namespace {

// How far a node's boxes reach out of its cell counts every turn and height its param2 can
// give, though only those few are looked at.
TEST(NodeBoxes, TheReachCountsEveryTurnAndHeightOfABox) {
    item_registry items;
    struct row {
        const char* name;
        item_def def;
        int reach;
    };
    const row rows[] = {
        // Reaches a cell along +z unturned; turned, along every side: one cell whatever the turn.
        {"t:long",
         {.drawtype = drawtype::nodebox,
          .paramtype2 = paramtype2::facedir,
          .node_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 0.5, 1.5)})},
         1},
        // Only facedir 4 to 23 tip the tall box over; it reaches two cells up at every turn.
        {"t:tall",
         {.drawtype = drawtype::nodebox,
          .paramtype2 = paramtype2::colorfacedir,
          .node_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 2.5, 0.5)})},
         2},
        // A leveled box as tall as this one reaches into the cell above only at the highest levels.
        {"t:level",
         {.drawtype = drawtype::nodebox,
          .node_box = {.type = node_box::kind::leveled, .fixed = {box6(-0.5, -0.5, -0.5, 0.5, 1.5, 0.5)}}},
         1},
        // A wallmounted box reaches out only in its wall form, which turns to all four walls.
        {"t:sconce",
         {.drawtype = drawtype::nodebox,
          .paramtype2 = paramtype2::wallmounted,
          .node_box = {.type = node_box::kind::wallmounted,
                       .wall_top = {box6(-0.25, 0.25, -0.25, 0.25, 0.5, 0.25)},
                       .wall_bottom = {box6(-0.25, -0.5, -0.25, 0.25, -0.25, 0.25)},
                       .wall_side = {box6(-0.5, -0.25, -0.25, 1.25, 0.25, 0.25)}}},
         1},
        // A box that does not turn stays where it is drawn.
        {"t:still",
         {.drawtype = drawtype::nodebox,
          .paramtype2 = paramtype2::color,
          .node_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 0.25, 0.5)})},
         0},
    };
    for (const row& r : rows) items.register_node(r.name, r.def);
    items.freeze();
    node_boxes boxes;
    boxes.build(items);
    for (const row& r : rows) EXPECT_EQ(boxes.reach_of(items.id(r.name)), r.reach) << r.name;
    EXPECT_EQ(boxes.reach(), 2);
}

}  // namespace
}  // namespace wh::engine
