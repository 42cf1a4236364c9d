// Office furniture: the desk that needs the cell on its right, the locked twins' owner text,
// and the calendar that shows the day it was last right-clicked.
#include "engine/map/world_map.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Places office furniture as a player would and reads the result back from the map: which node
// stands there, what its infotext says and how many items are left. The helper prefers the item's
// own placement handler and falls back on the general one, so pieces with and without a handler go
// through the same call. The calendar is set into the map directly and its right-click handler is
// called by hand.
class office : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    std::optional<item_stack> place(std::string_view item, node_pos at) {
        const item_def& d = *p().registry.find(item);
        const pointed_thing on_top = pointed_thing::at_node(at.below(), at);
        if (d.on_place) return d.on_place(item_stack(item), me(), on_top);
        return p().actions.item_place(item_stack(item), me(), on_top);
    }
};

TEST_F(office, a_desk_needs_the_cell_on_its_right_and_locked_pieces_name_their_owner) {
    me().set_look_horizontal(0);  // facing +z: the right is +x... by the decor core's steps
    const node_pos free_desk{0, 1, 3}, blocked{4, 1, 3};
    // Stone goes on both sides of the blocked cell, x 3 and x 5, so the desk lacks room whichever
    // of them counts as its right.
    p().map.set_node(blocked + node_pos{1, 0, 0}, "default:stone");
    p().map.set_node(blocked + node_pos{-1, 0, 0}, "default:stone");
    EXPECT_EQ(place("hearthware:desk", free_desk)->count, 0);
    EXPECT_EQ(p().map.node_name(free_desk), "hearthware:desk");
    EXPECT_EQ(place("hearthware:desk", blocked)->count, 1);
    EXPECT_EQ(p().map.node_name(blocked), "air");

    const node_pos locked_desk{0, 1, 6}, cabinet{4, 1, 6};
    place("hearthware:desk_locked", locked_desk);
    place("hearthware:filing_cabinet_locked", cabinet);
    EXPECT_EQ(p().map.meta(locked_desk).get_string("infotext"), "Desk (Locked) (owned by singleplayer)");
    EXPECT_EQ(p().map.meta(cabinet).get_string("infotext"), "Filing cabinet (owned by singleplayer)");
}

TEST_F(office, a_calendar_shows_the_load_date_until_right_clicked) {
    const node_pos at{0, 1, 0};
    p().map.set_node(at, "hearthware:calendar", 1);
    const std::string shown = p().map.meta(at).get_string("infotext");
    // rfind with position 0 finds the text only at the very start, so this checks the heading and
    // leaves the date after it open.
    EXPECT_EQ(shown.rfind("Date (right-click to update):\n", 0), 0u);
    const calendar_date today = p().clock.date();
    char expected[16];
    // Year, month and day are padded with zeros: 7 March 2024 reads 2024-03-07, ten characters and
    // the closing null in a buffer of 16.
    std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", today.year, today.month, today.day);
    const node n = p().map.get_node(at);
    // With the text overwritten first, the date found below can only have been written by the
    // right-click.
    p().map.meta(at).set_string("infotext", "stale");
    p().registry.def(n.id).on_rightclick(at, n, me(), item_stack{}, pointed_thing::at_node(at, at.above()));
    EXPECT_EQ(p().map.meta(at).get_string("infotext"), std::string("Date (right-click to update):\n") + expected);
}

}  // namespace
}  // namespace wh::mods::test
