// Item frames and pedestals: the owner's item shown by one display entity, swapped, taken out
// and dropped; strangers refused; the display put back once when its block loads without it.
#include "engine/core/event_log.h"
#include "engine/items/interaction.h"
#include "engine/map/world_map.h"
#include "platform/optional_packages.h"
#include "support/stand_in_fixture.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

class frames : public engine::test::world_fixture {
protected:
    // Goes through world on each call, so no reference is held across reopen().
    platform& p() { return world->api(); }
    // Setting the node does not go through a player's placing, so the placing callback is called
    // by hand. Passing me() as the placer is what makes singleplayer the owner.
    void put_up(std::string_view name, node_pos at, int param2 = 0) {
        p().map.set_node(at, name, param2);
        item_stack none;
        p().registry.find(name)->after_place_node(at, me(), none, pointed_thing::at_node(at, at.above()));
    }
    // Calls the node's own callback directly and returns what it leaves of the held stack. The
    // player's inventory is not updated, so a test has to look at the returned stack.
    std::optional<item_stack> click(node_pos at, player_ref who, item_stack held) {
        const node n = p().map.get_node(at);
        return p().registry.def(n.id).on_rightclick(at, n, who, held, pointed_thing::at_node(at, at.above()));
    }
    void punch(node_pos at, player_ref who) {
        const node n = p().map.get_node(at);
        p().registry.def(n.id).on_punch(at, n, who, pointed_thing::at_node(at, at.above()));
    }
    // The radius of 0.6 takes in objects at the centre of one node but not those at the centre of
    // a neighbour, which is 1 away. The name tells the display entity from a dropped item at the
    // same spot.
    std::vector<object_ref> around(vec3 pos, std::string_view name) {
        std::vector<object_ref> found;
        for (const object_ref& o : p().objects.objects_inside_radius(pos, 0.6))
            if (o.entity_name() == name) found.push_back(o);
        return found;
    }
};

TEST_F(frames, a_new_item_drops_the_old_one_and_shows_in_the_info_text) {
    const node_pos at{0, 1, 0};
    put_up("vuvaruvevi:frame", at);
    EXPECT_EQ(p().map.meta(at).get_string("infotext"), "Item frame (owned by singleplayer)");
    click(at, me(), item_stack("default:sword_steel"));
    // One apple of the ten goes into the frame, so nine come back, and the sword shown until now
    // is dropped as an item.
    const std::optional<item_stack> left = click(at, me(), item_stack("default:apple", 10));
    EXPECT_EQ(left->count, 9);
    EXPECT_EQ(p().map.meta(at).get_string("item"), "default:apple");
    EXPECT_EQ(p().map.meta(at).get_string("infotext"), "Item frame (owned by singleplayer)\nApple");
    // Exactly one display after the swap: a leftover sword display would make this two.
    ASSERT_EQ(around(at.center(), "vuvaruvevi:item").size(), 1u);
    EXPECT_EQ(around(at.center(), "__builtin:item").front().item()->name, "default:sword_steel");

    // A stranger changes nothing and cannot dig it; an administrator may, the owner staying.
    const player_ref stranger = *world->join("stranger");
    // Neither a click with an item nor a punch by someone who is not the owner may alter the
    // stored item, and digging is refused too.
    click(at, stranger, item_stack("default:dirt"));
    punch(at, stranger);
    EXPECT_EQ(p().map.meta(at).get_string("item"), "default:apple");
    EXPECT_FALSE(p().actions.node_dig(at, p().map.get_node(at), stranger));
    // The bypass privilege opens the frame to the stranger, yet the info text further down still
    // names singleplayer, so using a frame does not transfer it.
    p().players.set_privileges("stranger", {"interact", "protection_bypass"});
    item_stack named("default:dirt");
    // A description in the stack's metadata takes the place of the item's registered one in the
    // info text.
    named.meta.set_string("description", "Home soil");
    click(at, stranger, named);
    EXPECT_EQ(p().map.meta(at).get_string("infotext"), "Item frame (owned by singleplayer)\nHome soil");
    // The owner's punch has to clear both halves, the stored item and its display entity. If one
    // stayed, the frame would show something it does not hold, or the reverse.
    punch(at, me());
    EXPECT_EQ(p().map.meta(at).get_string("item"), "");
    EXPECT_TRUE(around(at.center(), "vuvaruvevi:item").empty());
}

TEST_F(frames, a_pedestal_is_cut_from_stone_and_drops_its_item_above_itself_when_dug) {
    const item_stack stone("default:stone");
    // The grid is read row by row at width 3: a full top row, a single stone in the middle and a
    // full bottom row, seven stones in all.
    EXPECT_EQ(p().registry.craft(craft_method::normal, 3, {stone, stone, stone, {}, stone, {}, stone, stone, stone})
                  .output.to_string(),
              "vuvaruvevi:pedestal");
    const node_pos at{3, 1, 0};
    put_up("vuvaruvevi:pedestal", at);
    click(at, me(), item_stack("default:diamond"));
    // A pedestal shows its item in the node above it, whereas a frame shows it in its own node, so
    // the search is centred one node higher.
    const std::vector<object_ref> shown = around(at.above().center(), "vuvaruvevi:item");
    ASSERT_EQ(shown.size(), 1u);
    // The display saves the node it belongs to and the item it shows, separated by a semicolon.
    EXPECT_EQ(shown.front().entity()->peek_staticdata(), "vuvaruvevi:pedestal;default:diamond");
    me().set_wielded_item(item_stack("default:pick_steel"));
    ASSERT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    // The display must turn into a real dropped item: one is found here, and the next line checks
    // that the display is gone, so the diamond is not doubled.
    EXPECT_EQ(around(at.above().center(), "__builtin:item").front().item()->name, "default:diamond");
    EXPECT_TRUE(around(at.above().center(), "vuvaruvevi:item").empty());
}

TEST_F(frames, a_lost_display_comes_back_once_when_the_block_loads_again) {
    const node_pos at{0, 1, 3};
    put_up("vuvaruvevi:frame", at, 2);
    click(at, me(), item_stack("default:apple"));
    // The first reopening leaves the display alone. Finding exactly one afterwards shows that the
    // stored entity returned and that the load check did not add a second.
    reopen();
    steps(3);
    EXPECT_EQ(around(at.center(), "vuvaruvevi:item").size(), 1u) << "kept with the world";
    // around() returns its own vector, so removing objects inside the loop does not disturb the
    // iteration. The node keeps its stored item, from which the display can be rebuilt.
    for (const object_ref& o : around(at.center(), "vuvaruvevi:item")) o.remove();
    reopen();
    steps(3);
    EXPECT_EQ(around(at.center(), "vuvaruvevi:item").size(), 1u);
    // The log line proves that this display was put back by the repair and had not simply survived
    // the removal.
    const std::vector<std::string> log = world->events().take().log;
    EXPECT_TRUE(std::ranges::any_of(log, [](const std::string& l) {
        return l.find("[vuvaruvevi] Replacing missing default:apple in vuvaruvevi:frame at (0,1,3)") !=
               std::string::npos;
    }));
}

// A piston package that only remembers what it may not move.
struct fake_pistons final : package, piston_api {
    std::vector<std::string> stoppers;
    // Copies the name into a string, because a string_view does not keep the caller's characters
    // alive until the test compares them.
    void register_stopper(std::string_view node_name) override { stoppers.emplace_back(node_name); }
};

using frames_with_pistons = wh::test::with_stand_in<frames, fake_pistons, "vuvaruvevi", "mesecons_mvps">;

TEST_F(frames_with_pistons, pistons_cannot_move_frames_or_pedestals) {
    ASSERT_TRUE(stand_in);
    // Comparing whole vectors fixes the order as well and rules out duplicates or further node
    // names.
    EXPECT_EQ(stand_in->stoppers, (std::vector<std::string>{"vuvaruvevi:frame", "vuvaruvevi:pedestal"}));
}

}  // namespace
}  // namespace wh::mods::test
