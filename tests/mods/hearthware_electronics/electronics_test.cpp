// Electronics: the large speaker's front, the projection screen on its wall, the glowing
// television and the screen material as fuel.
#include "engine/items/interaction.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

class electronics : public engine::test::world_fixture {
protected:
    const node_pos at{0, 1, 0};
    platform& p() { return world->api(); }
    void click() {
        // The handler is looked up by the node that stands there now, so repeated clicks alternate
        // between the closed and the open form.
        const item_def& d = p().registry.def(p().map.get_node(at).id);
        d.on_rightclick(at, p().map.get_node(at), me(), item_stack{}, pointed_thing::at_node(at, at.above()));
    }
};

// The facing is read after both flips, so losing it in either direction fails the test.
TEST_F(electronics, the_speaker_front_opens_and_closes_with_its_facing) {
    p().map.set_node(at, "hearthware:speaker", 2);
    click();
    EXPECT_EQ(p().map.node_name(at), "hearthware:speaker_open");
    click();
    EXPECT_EQ(p().map.node_name(at), "hearthware:speaker");
    EXPECT_EQ(p().map.get_node(at).param2, 2);

    // Dug open, it stays an open speaker, and places as one.
    p().map.set_node(at, "hearthware:speaker_open");
    EXPECT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("hearthware:speaker_open")));
}

TEST_F(electronics, the_projection_screen_lies_flat_on_the_face_it_was_placed_against) {
    p().map.set_node({1, 2, 0}, "default:stone");
    // The pointed pair is the stone and the free cell to its west, so the screen lands at x = 0
    // and its wall lies towards +x, which is wallmounted value 2.
    const auto placed = p().actions.item_place_node(item_stack("hearthware:projection_screen"), me(),
                                                    pointed_thing::at_node({1, 2, 0}, {0, 2, 0}));
    // The second half of the result tells whether a node was placed; without one the facing below
    // would mean nothing.
    ASSERT_TRUE(placed.second);
    EXPECT_EQ(p().map.get_node({0, 2, 0}).param2, 2);  // against +x
}

TEST_F(electronics, the_television_glows_and_the_screen_material_burns) {
    p().map.set_node(at, "hearthware:television");
    // Light spreads during a step, so it is read only after one has passed.
    world->step();
    EXPECT_EQ(p().map.artificial_light(at), 13);
    const craft_result burnt = p().registry.craft(craft_method::fuel, 1, {item_stack("hearthware:projection_screen")});
    EXPECT_EQ(burnt.time, 30);
    const std::optional<shaped_recipe> screens = p().registry.recipe_for("hearthware:projection_screen");
    // This guards the dereference that follows; the recipe's output carries its count, three
    // screens a craft.
    ASSERT_TRUE(screens);
    EXPECT_EQ(screens->output, "hearthware:projection_screen 3");
}

}  // namespace
}  // namespace wh::mods::test
