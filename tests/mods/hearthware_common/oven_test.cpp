// Decor ovens: fuel, cooking at the oven's own speed, the lit form and its hover texts, and
// the lock carried through a burning oven's drop.
#include "decor_fixture.h"
#include "engine/map/node_action_runner.h"

namespace wh::mods::test {
namespace {

class ovens : public decor_world {
protected:
    const node_pos at{0, 1, 0};

    void SetUp() override {
        decor_world::SetUp();
        for (const abm_def& a : world->node_actions().abms())
            if (a.label == "furnaces" && a.nodenames.front() == "hearthware:test_oven") tick_ = a.action;
        ASSERT_TRUE(tick_);
    }
    // One second of the oven's timed action.
    void tick() { tick_(at, p().map.get_node(at), 0, 0); }
    inventory_ref lists() { return p().map.meta(at).inventory(); }
    std::string shown() { return p().map.meta(at).get_string("infotext"); }
    int put(std::string_view list, item_stack stack) {
        me().inventory().set_stack("main", 0, stack);
        return world->actions().move_items(me(),
                                           {.from = {.type = inventory_location::kind::player, .name = "singleplayer"},
                                            .from_list = "main",
                                            .to = {.type = inventory_location::kind::node, .pos = at},
                                            .to_list = std::string(list)});
    }

    std::function<void(node_pos, node, int, int)> tick_;
};

TEST_F(ovens, an_oven_cooks_at_its_own_speed_and_shows_the_share_of_fuel_burnt) {
    p().map.set_node(at, "hearthware:test_oven");
    EXPECT_EQ(lists().size("dst"), 4);
    lists().set_stack("fuel", 0, item_stack("default:wood", 2));   // 7 s each
    lists().set_stack("src", 0, item_stack("default:cobble", 2));  // 3 s to cook
    tick();                                                        // lights the first piece of wood
    EXPECT_EQ(lists().stack("fuel", 0).count, 1);
    // Progress 1.25, 2.5, 3.75: the cobble is done in the third second of burning.
    tick();
    EXPECT_EQ(name_at(at), "hearthware:test_oven_active");
    EXPECT_EQ(shown(), "Furnace (active: 14%)");
    EXPECT_EQ(p().map.get_node(at).param2, 0);
    tick();
    EXPECT_TRUE(lists().is_empty("dst"));
    tick();
    EXPECT_EQ(lists().stack("dst", 0).to_string(), "default:stone");
    EXPECT_EQ(lists().stack("src", 0).count, 1);
    EXPECT_EQ(shown(), "Furnace (active: 42%)");
    EXPECT_EQ(def("hearthware:test_oven_active").light_source, 8);
}

TEST_F(ovens, an_idle_oven_says_why_it_is_cold) {
    p().map.set_node(at, "hearthware:test_oven_locked");
    tick();
    EXPECT_EQ(shown(), "Furnace (Locked) (out of fuel)");
    // Fuel with nothing to cook: the hover text changes at once, and the oven never lights.
    EXPECT_EQ(put("fuel", item_stack("default:wood")), 1);
    EXPECT_EQ(shown(), "Furnace (empty)");
    tick();
    EXPECT_EQ(lists().stack("fuel", 0).count, 1);
    EXPECT_EQ(name_at(at), "hearthware:test_oven_locked");
    // What does not burn stays out of the fuel slot, and nothing goes into the output.
    EXPECT_EQ(put("fuel", item_stack("default:dirt")), 0);
    EXPECT_EQ(put("dst", item_stack("default:dirt")), 0);
    EXPECT_EQ(put("src", item_stack("default:dirt")), 1);

    // The timed action runs in the world on its own.
    p().map.set_node({3, 1, 0}, "hearthware:test_oven");
    world->run_for(3);
    EXPECT_EQ(p().map.meta({3, 1, 0}).get_string("infotext"), "Furnace (out of fuel)");
}

TEST_F(ovens, a_burning_locked_oven_digs_into_the_locked_idle_oven) {
    p().map.set_node(at, "hearthware:test_oven_active_locked");
    me().set_wielded_item(item_stack("default:pick_steel"));
    EXPECT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    EXPECT_EQ(name_at(at), "air");
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("hearthware:test_oven_locked")));
    EXPECT_EQ(std::get<std::string>(def("hearthware:test_oven_active").drop), "hearthware:test_oven");
}

TEST_F(ovens, a_full_output_leaves_the_source_in_place) {
    p().map.set_node(at, "hearthware:test_oven");
    for (int i = 0; i < 4; ++i) lists().set_stack("dst", i, item_stack("default:dirt", 99));
    lists().set_stack("fuel", 0, item_stack("default:wood", 2));
    lists().set_stack("src", 0, item_stack("default:cobble"));
    tick();
    EXPECT_EQ(shown(), "Furnace (output bins are full)");
    EXPECT_EQ(lists().stack("fuel", 0).count, 2);
    EXPECT_EQ(lists().stack("src", 0).count, 1);
}

}  // namespace
}  // namespace wh::mods::test
