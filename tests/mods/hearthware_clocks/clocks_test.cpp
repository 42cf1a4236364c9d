// The grandfather clock's two-cell placement, and the old halves of the two-node clock.
#include "engine/items/interaction.h"
#include "engine/map/world_map.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Places clocks from a small stack and tells from the returned count and the node in the cell
// whether the placement went through.
class clocks : public engine::test::world_fixture {
protected:
    const node_pos at{0, 1, 0};
    platform& p() { return world->api(); }
    item_stack place_clock(int count = 3) {
        const item_def& clock = *p().registry.find("hearthware:grandfather_clock");
        // The result is dereferenced unchecked, so on_place must return a stack even when it
        // refuses. From the default three, a count of 2 means a clock was used and 3 means none
        // was.
        return *clock.on_place(item_stack("hearthware:grandfather_clock", count), me(),
                               pointed_thing::at_node(at.below(), at));
    }
};

TEST_F(clocks, a_grandfather_clock_needs_free_room_above_and_reserves_none) {
    p().map.set_node(at.above(), "default:stone");
    EXPECT_EQ(place_clock().count, 3);
    EXPECT_EQ(p().map.node_name(at), "air");
    p().map.set_node(at.above(), "air");
    // Protects just the cell above, leaving the clock's own cell open, so a refusal can only come
    // from checking the upper one.
    world->map().add_protected_area(at.above(), at.above(), "someone");
    EXPECT_EQ(place_clock().count, 3);
    EXPECT_EQ(p().map.node_name(at), "air");
}

TEST_F(clocks, the_cell_above_a_placed_clock_is_anyones_and_stays_when_the_clock_goes) {
    EXPECT_EQ(place_clock().count, 2);
    EXPECT_EQ(p().map.node_name(at), "hearthware:grandfather_clock");
    p().map.set_node(at.above(), "default:dirt");
    EXPECT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    EXPECT_EQ(p().map.node_name(at.above()), "default:dirt");

    privilege_set privs = p().players.privileges("singleplayer");
    privs.insert("creative");
    p().players.set_privileges("singleplayer", privs);
    // The dirt from before has to go, or the clock would be refused for lack of room. A refusal
    // also returns three clocks, which is why the node's name is checked after the count.
    p().map.remove_node(at.above());
    EXPECT_EQ(place_clock().count, 3);  // creative takes nothing
    EXPECT_EQ(p().map.node_name(at), "hearthware:grandfather_clock");
}

TEST_F(clocks, the_old_halves_read_as_the_clock_and_air) {
    EXPECT_EQ(p().registry.resolve("hearthware:grandfather_clock_bottom"), "hearthware:grandfather_clock");
    EXPECT_EQ(p().registry.resolve("hearthware:grandfather_clock_top"), "air");
}

}  // namespace
}  // namespace wh::mods::test
