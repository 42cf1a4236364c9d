// The green trash can: a punch opens it with nine empty slots, "Empty Trash" clears them for
// the presser alone to hear, and closing it throws away what it held.
#include "engine/core/effect_host.h"
#include "engine/core/screen_host.h"
#include "engine/map/world_map.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Follows one trash can through opening, emptying, closing and opening again. The open and the
// closed can are different nodes, so the punch helper reads the node afresh each time and calls
// the handler of whichever stands there.
class trash_cans : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    void punch(node_pos at) {
        const node n = p().map.get_node(at);
        p().registry.def(n.id).on_punch(at, n, me(), pointed_thing::at_node(at, at.above()));
    }
};

TEST_F(trash_cans, a_punch_opens_the_can_and_the_next_throws_its_contents_away) {
    const node_pos at{0, 1, 0};
    p().map.set_node(at, "hearthware:trash_can_green", 2);
    punch(at);
    EXPECT_EQ(p().map.node_name(at), "hearthware:trash_can_green_open");
    // The facing set at the start has to survive the change of node.
    EXPECT_EQ(p().map.get_node(at).param2, 2);
    const inventory_ref inv = p().map.meta(at).inventory();
    EXPECT_EQ(inv.size("main"), 9);
    EXPECT_EQ(p().map.meta(at).get_string("infotext"), "Trash Can");

    inv.set_stack("main", 4, item_stack("default:dirt", 20));
    const node n = p().map.get_node(at);
    // The pressed button is told by its key in the fields.
    p().registry.def(n.id).on_receive_fields(at, "", {{"empty", ""}}, me());
    EXPECT_TRUE(inv.is_empty("main"));
    // Emptying clears the slots but keeps all nine of them.
    EXPECT_EQ(inv.size("main"), 9);
    EXPECT_TRUE(std::ranges::any_of(world->effects().sounds(), [](const auto& s) {
        return s.second.sound.name == "hearthware_trash_all" && s.second.params.to_player == "singleplayer";
    }));

    // The can is filled again so that closing it has something to throw away.
    inv.set_stack("main", 0, item_stack("default:apple", 3));
    punch(at);
    EXPECT_EQ(p().map.node_name(at), "hearthware:trash_can_green");
    // The contents can only be judged with the can open again, hence a third punch before the
    // inventory is read.
    punch(at);
    EXPECT_TRUE(p().map.meta(at).inventory().is_empty("main"));
    EXPECT_EQ(p().registry.find("hearthware:trash_can_green_open")->drop.index(), 1u);
}

}  // namespace
}  // namespace wh::mods::test
