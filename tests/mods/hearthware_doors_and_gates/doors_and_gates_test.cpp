// Doors and gates: gates of a kind move with their neighbours above and below and no further,
// and the decor doors of older worlds become the registrar's doors without building over what
// stands above them.
#include "mods/hearthware_doors_and_gates/doors_and_gates.h"
#include "engine/core/event_log.h"
#include "mods/hearthware_seating/room_fixture.h"

namespace wh::mods::test {
namespace {

using doors_and_gates = room;

// Each row builds a column, clicks one gate and compares the whole column. The first row shows
// that a neighbour takes the clicked gate's new state and is not flipped: the upper gate is
// already open and stays open. The second shows that the effect reaches one cell, as clicking the
// top of three leaves the lowest closed. The last two show that another colour or another kind is
// left alone.
TEST_F(doors_and_gates, a_gate_takes_its_kind_right_above_and_below_along) {
    struct row {
        std::vector<std::string> column;  // from y = 1 up
        int flipped;                      // the one clicked, counted from 0
        std::vector<std::string> after;
    };
    const std::string closed = "hearthware:gate_picket_closed", open = "hearthware:gate_picket_open";
    const row rows[] = {
        {{closed, open}, 0, {open, open}},
        {{closed, closed, closed}, 2, {closed, open, open}},
        {{closed, closed, closed}, 1, {open, open, open}},
        {{closed, "hearthware:gate_picket_white_closed"}, 0, {open, "hearthware:gate_picket_white_closed"}},
        {{"hearthware:gate_barbed_wire_closed", "hearthware:gate_chainlink_closed"},
         0,
         {"hearthware:gate_barbed_wire_open", "hearthware:gate_chainlink_closed"}},
    };
    int x = 0;
    for (const row& r : rows) {
        // Each gate gets its index as facing, so the facings in a column differ and a copied one
        // can be recognised.
        for (int i = 0; i < int(r.column.size()); ++i) p().map.set_node({x, 1 + i, 0}, r.column[std::size_t(i)], i);
        click(me(), {x, 1 + r.flipped, 0});
        for (int i = 0; i < int(r.after.size()); ++i) {
            EXPECT_EQ(name_at({x, 1 + i, 0}), r.after[std::size_t(i)]) << "column at " << x << ", cell " << i;
            // The facing is checked where the name changed. In the first row that leaves out the
            // upper gate, which was open from the start.
            if (r.after[std::size_t(i)] != r.column[std::size_t(i)]) {
                EXPECT_EQ(param2_at({x, 1 + i, 0}), r.flipped) << "turned to the clicked gate's facing";
            }
        }
        // Steps of two leave an empty cell between columns, so neighbouring rows cannot touch.
        x += 2;
    }
    // The lowest gate of the first column stands open by now, yet digging it must yield the closed
    // form.
    p().actions.node_dig({0, 1, 0}, p().map.get_node({0, 1, 0}), me());
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack(closed)));
}

TEST_F(doors_and_gates, old_doors_become_the_registrars_doors_and_spare_a_chest_above) {
    // These two get facings of their own so that the turn can be checked on values other than 0;
    // the loop below adds the remaining doors with facing 0.
    std::vector<std::pair<std::string, int>> olds{{"hearthware:door_wood_plain_right", 1},
                                                  {"hearthware:door_bedroom_left", 2}};
    for (const char* door : {"wood_plain", "exterior_fancy", "french_oak", "french_mahogany", "french_white",
                             "basic_panel", "wrought_iron", "carolina", "woodglass", "closet_mahogany", "closet_oak",
                             "wood_glass_oak", "wood_glass_white", "wood_glass_mahogany", "woodglass2", "bedroom"})
        for (const char* hinge : {"_left", "_right"}) {
            const std::string old = "hearthware:door_" + std::string(door) + hinge;
            // The two doors listed above are skipped, so the 16 designs with two hinges give 32
            // entries without a repeat.
            if (std::ranges::find(olds, old, &std::pair<std::string, int>::first) == olds.end())
                olds.emplace_back(old, 0);
        }
    load_old("hearthware_doors_and_gates", olds);
    EXPECT_EQ(name_at(old_at(0)), "doors:hearthware_wood_plain_a");
    // The facing turns by half: 1 + 2 = 3 here, and for the second door 2 + 2 = 4, which wraps to
    // 0.
    EXPECT_EQ(param2_at(old_at(0)), 3);
    EXPECT_EQ(name_at(old_at(0).above()), "doors:hidden");
    // The bedroom design has no door of its own and becomes a basic panel. A left hinge ends in
    // _b, a right one in _a.
    EXPECT_EQ(name_at(old_at(1)), "doors:hearthware_basic_panel_b");
    EXPECT_EQ(param2_at(old_at(1)), 0);
    // Every old door becomes a registered door, half turned.
    for (int i = 2; i < int(olds.size()); ++i) {
        const std::string now = name_at(old_at(i));
        EXPECT_TRUE(now.starts_with("doors:hearthware_") && p().registry.find(now)) << olds[std::size_t(i)].first;
        EXPECT_EQ(param2_at(old_at(i)), 2) << olds[std::size_t(i)].first;
    }
    const std::vector<std::string> log = world->events().take().log;
    // The replacement must be logged exactly once, so both a missing and a repeated line fail.
    EXPECT_TRUE(std::ranges::count(log,
                                   "Want to replace hearthware:door_wood_plain_right with "
                                   "doors:hearthware_wood_plain_a") == 1);
}

TEST_F(doors_and_gates, an_old_door_under_a_chest_leaves_the_chest_and_its_contents) {
    start_older("hearthware_doors_and_gates", {"hearthware:door_carolina_left"});
    const node_pos at{300, 1, 0};
    // The door's cell and the one above are brought into being before anything is set there.
    world->map().emerge_area(at, at.above());
    world->run_for(1);
    p().map.set_node(at, "hearthware:door_carolina_left", 0);
    p().map.set_node(at.above(), "default:chest");
    p().map.meta(at.above()).inventory().add_item("main", item_stack("default:apple 3"));
    // The run is long enough for the map to be saved, so the reopened world reads the old door and
    // the chest from storage.
    world->run_for(6);
    reopen();
    // Loading the block brings the old door back into memory, and the step after it lets the
    // conversion run.
    world->map().get_node_load(at);
    world->step();
    EXPECT_EQ(name_at(at), "doors:hearthware_carolina_b");
    EXPECT_EQ(name_at(at.above()), "default:chest");
    // The contents are checked as well as the name, since a chest set anew would have the right
    // name and be empty.
    EXPECT_EQ(p().map.meta(at.above()).inventory().stack("main", 0).count, 3);
}

}  // namespace
}  // namespace wh::mods::test
