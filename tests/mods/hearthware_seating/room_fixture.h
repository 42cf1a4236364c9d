#pragma once
// A flat world with the game's packages, for the furniture of a house: placing as a player
// does, right-clicks, chat, and old worlds whose blocks hold nodes of older names.

#include <gtest/gtest.h>

#include "engine/core/event_log.h"
#include "engine/core/server.h"
#include "engine/items/interaction.h"
#include "engine/map/world_map.h"
#include "engine/players/player_world.h"
#include "support/world_fixture.h"

namespace wh::mods::test {

class room : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    std::string name_at(node_pos pos) { return p().map.node_name(pos); }
    int param2_at(node_pos pos) { return p().map.get_node(pos).param2; }
    // Looks along a facedir (0 +z, 1 +x, 2 -z, 3 -x), level.
    void look(int facedir, player_ref who) {
        who.set_look_vertical(0);
        who.set_look_horizontal(-facedir * pi / 2);
    }
    // Right-clicks the top face of the cell below `at` holding the stack: what stays in hand.
    item_stack place(player_ref who, item_stack stack, node_pos at) {
        const pointed_thing on_top = pointed_thing::at_node(at.below(), at);
        const item_def& d = *p().registry.find(stack.name);
        std::optional<item_stack> left =
            d.on_place ? d.on_place(stack, who, on_top) : p().actions.item_place(stack, who, on_top);
        return left.value_or(stack);
    }
    item_stack click(player_ref who, node_pos pos, item_stack held = {}) {
        const node n = p().map.get_node(pos);
        return p()
            .registry.def(n.id)
            .on_rightclick(pos, n, who, held, pointed_thing::at_node(pos, pos.above()))
            .value_or(held);
    }
    std::vector<std::string> chat() { return world->events().take().chat; }
    // Old nodes set into stored blocks at y = 1 from x = 300 on, then the game brought back:
    // each is read as its block loads again.
    void load_old(std::string_view package, const std::vector<std::pair<std::string, int>>& olds) {
        std::vector<std::string> names;
        for (const auto& [name, param2] : olds) names.push_back(name);
        start_older(package, names);
        const int x = 300, count = int(olds.size());
        world->map().emerge_area({x, 1, 0}, {x + count, 2, 0});
        world->run_for(1);
        for (int i = 0; i < count; ++i)
            p().map.set_node({x + i, 1, 0}, olds[std::size_t(i)].first, olds[std::size_t(i)].second);
        world->run_for(6);
        reopen();
        for (int i = 0; i < count; ++i) world->map().get_node_load({x + i, 1, 0});
        world->step();
    }
    static node_pos old_at(int i) { return {300 + i, 1, 0}; }
};

}  // namespace wh::mods::test
