// The song bird's nest: a node the birds build where they spawn, which falls, burns and drops
// its eggs when dug, and which a slow timed action clears away again.

#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {
constexpr double nest_cleanup_interval = 900;
}

void wildmoot::register_nest() {
    p.registry.register_node(
        "wildmoot:nest_song_bird",
        {.description = "Song Bird Nest",
         .groups = {{"snappy", 3}, {"flammable", 3}, {"falling_node", 1}},
         .stack_max = 1,
         .drawtype = drawtype::mesh,
         .tiles = {"wildmoot_nest.png"},
         .mesh = "wildmoot_nest.obj",
         .paramtype_light = true,
         .sunlight_propagates = true,
         .walkable = false,
         .selection_box = node_box::boxes({box6(-5.0 / 16, -0.5, -5.0 / 16, 5.0 / 16, -0.31, 5.0 / 16)}),
         .drop = drop_table{.items = {{.items = {"wildmoot:song_bird_egg"}, .rarity = 2},
                                      {.items = {"wildmoot:song_bird_egg 2"}, .rarity = 4},
                                      {.items = {"default:stick"}}}}});
    // The engine's default chance: no chance given.
    p.node_actions.register_abm({.label = "wildmoot:nest_cleanup",
                                 .nodenames = {"wildmoot:nest_song_bird"},
                                 .interval = nest_cleanup_interval,
                                 .action = [this](node_pos pos, node, int, int) { p.map.remove_node(pos); }});
}

}  // namespace wh::wildmoot
