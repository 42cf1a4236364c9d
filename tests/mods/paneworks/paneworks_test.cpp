// Glazed windows: a right-click opens and closes them whatever the player holds, a locked one
// only for the player who placed it; digging an open one gives its closed item; the saw and
// the lock are used up.
#include "mods/paneworks/paneworks.h"
#include "mods/hearthware_seating/room_fixture.h"

namespace wh::mods::test {
namespace {

using paneworks_windows = room;

TEST_F(paneworks_windows, a_window_opens_and_closes_for_anyone_keeping_its_facing_and_metadata) {
    const node_pos at{0, 1, 0};
    const player_ref bob = *world->join("bob");
    for (const char* w : {"paneworks:window_white", "paneworks:window_black", "paneworks:medwindow_white",
                          "paneworks:medwindow_black"}) {
        const std::string closed = w, open = closed + "_open";
        p().map.set_node(at, closed, 2);
        p().map.meta(at).set_string("note", "kept");
        // The lock in hand does nothing of its own: the window opens and the lock stays.
        EXPECT_EQ(click(bob, at, item_stack("paneworks:lock")), item_stack("paneworks:lock")) << w;
        EXPECT_EQ(name_at(at), open);
        EXPECT_EQ(param2_at(at), 2) << w;
        click(me(), at);
        EXPECT_EQ(name_at(at), closed);
        EXPECT_EQ(param2_at(at), 2) << w;
        EXPECT_EQ(p().map.meta(at).get_string("note"), "kept") << w;
    }
    // Open, the small sash lies flat under the top of the cell: the rest is free to walk through.
    EXPECT_EQ(p().registry.find("paneworks:window_white_open")->node_box.fixed,
              std::vector<aabb>{box6(-0.5, 0.3, -0.5, 0.5, 0.5, 0.5)});
    EXPECT_FALSE(p().registry.find("paneworks:bigwindow_white")->on_rightclick);
}

TEST_F(paneworks_windows, a_locked_window_opens_and_closes_only_for_whoever_placed_it) {
    const node_pos at{0, 1, 0};
    const player_ref bob = *world->join("bob");
    look(0, me());
    EXPECT_TRUE(place(me(), item_stack("paneworks:medwindow_black_locked"), at).empty());
    const std::string infotext = "Medium Black Window (Locked by singleplayer)";
    const struct {
        player_ref who;
        std::string after;
    } clicks[] = {
        {bob, "paneworks:medwindow_black_locked"},
        {me(), "paneworks:medwindow_black_locked_open"},
        {bob, "paneworks:medwindow_black_locked_open"},
        {me(), "paneworks:medwindow_black_locked"},
    };
    for (const auto& c : clicks) {
        click(c.who, at);
        EXPECT_EQ(name_at(at), c.after) << c.who.name();
        EXPECT_EQ(p().map.meta(at).get_string("owner"), "singleplayer");
        EXPECT_EQ(p().map.meta(at).get_string("infotext"), infotext);
    }
    // Set into the world by no player, it has no owner and opens for nobody.
    p().map.set_node(at, "paneworks:window_white_locked");
    click(me(), at);
    EXPECT_EQ(name_at(at), "paneworks:window_white_locked");
}

TEST_F(paneworks_windows, digging_an_open_window_gives_its_closed_twin) {
    const struct {
        const char* node;
        const char* item;
    } rows[] = {
        {"paneworks:window_white_open", "paneworks:window_white"},
        {"paneworks:window_white_locked_open", "paneworks:window_white_locked"},
        {"paneworks:medwindow_black_open", "paneworks:medwindow_black"},
        {"paneworks:medwindow_black_locked", "paneworks:medwindow_black_locked"},
    };
    const node_pos at{0, 1, 0};
    const inventory_ref inv = me().inventory();
    for (const auto& r : rows) {
        inv.set_list("main", std::vector<item_stack>(32));
        p().map.set_node(at, r.node);
        p().map.meta(at).set_string("owner", "someone");  // anyone may dig a locked window
        EXPECT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me())) << r.node;
        EXPECT_EQ(inv.stack("main", 0), item_stack(r.item)) << r.node;
        EXPECT_EQ(name_at(at), "air");
    }
}

TEST_F(paneworks_windows, the_saw_and_the_lock_are_used_up) {
    auto craft = [this](int width, std::vector<std::string> names) {
        std::vector<item_stack> grid;
        for (const std::string& n : names) grid.emplace_back(n);
        return p().registry.craft(craft_method::normal, width, grid);
    };
    const craft_result cut = craft(2, {"default:glass", "paneworks:saw"});
    EXPECT_EQ(cut.output, item_stack("paneworks:window_white", 6));
    const craft_result locked = craft(2, {"paneworks:window_black", "paneworks:lock"});
    EXPECT_EQ(locked.output, item_stack("paneworks:window_black_locked"));
    for (const craft_result& r : {cut, locked}) {
        EXPECT_TRUE(r.replacements.empty());
        for (const item_stack& left : r.decremented_input) EXPECT_TRUE(left.empty()) << left.to_string();
    }
}

}  // namespace
}  // namespace wh::mods::test
