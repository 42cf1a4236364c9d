// Lava lamps: the colour kept through switching and digging, the airbrush only on a lit lamp,
// and the old one-colour lamps turned into the palette lamp once.
#include "mods/daveredo/lava_lamps.h"
#include "engine/map/world_map.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

class lava_lamps : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    void click(node_pos at) {
        const node n = p().map.get_node(at);
        // The handler comes from the node standing there now, so a click reaches the lit or the
        // dark lamp's own one; the hand is empty.
        p().registry.def(n.id).on_rightclick(at, n, me(), item_stack{}, pointed_thing::at_node(at, at.above()));
    }
    // Empties the main list first, so the first slot can hold only what this dig gave. The item
    // stays there afterwards, and the caller reads its name and colour from the same slot.
    std::string dig(node_pos at) {
        me().inventory().set_list("main", {});
        EXPECT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
        return me().inventory().stack("main", 0).to_string();
    }
};

TEST_F(lava_lamps, a_red_lamp_keeps_its_colour_switched_off_and_dug) {
    const item_stack red =
        p().registry.craft(craft_method::normal, 2, {item_stack("daveredo:daveredo"), item_stack("dye:red")}).output;
    ASSERT_EQ(red.meta.get_int("palette_index"), 96);
    const node_pos at{0, 1, 0};
    p().actions.item_place(red, me(), pointed_thing::at_node(at.below(), at));
    EXPECT_EQ(p().map.get_node(at).param2, 96);
    EXPECT_EQ(p().registry.find("daveredo:daveredo")->light_source, 14);
    click(at);
    EXPECT_EQ(p().map.node_name(at), "daveredo:daveredo_off");
    EXPECT_EQ(p().map.get_node(at).param2, 96);
    EXPECT_NE(dig(at).find("palette_index"), std::string::npos);
    // The lamp was dug while dark, yet the item is the lit one, with the colour in its metadata.
    EXPECT_EQ(me().inventory().stack("main", 0).name, "daveredo:daveredo");
    EXPECT_EQ(me().inventory().stack("main", 0).meta.get_int("palette_index"), 96);
    EXPECT_FALSE(p().registry.find("daveredo:daveredo_off")->groups.contains("tintw_param2_colorable"));
}

TEST_F(lava_lamps, old_lamps_become_palette_lamps_once) {
    const std::vector<std::string> olds(daveredo::old_static_nodes().begin(), daveredo::old_static_nodes().end());
    // Twelve names are six colours twice over, which also keeps i / 2 inside the colour table: i =
    // 11 gives 5.
    ASSERT_EQ(olds.size(), 12u);
    // Each colour's lit lamp and its dark one, both lit afterwards, in the plain shade of the hue.
    const std::pair<const char*, int> colours[] = {{"red", 96},    {"orange", 98}, {"yellow", 100},
                                                   {"green", 104}, {"blue", 112},  {"violet", 114}};
    start_older("daveredo", olds);
    for (std::size_t i = 0; i < olds.size(); ++i) p().map.set_node({int(i), 1, 0}, olds[i]);
    reopen();
    steps(2);
    for (std::size_t i = 0; i < olds.size(); ++i) {
        const auto& [colour, index] = colours[i / 2];
        const node_pos at{int(i), 1, 0};
        // The index rests on the order of old_static_nodes, lit before dark for each colour, so
        // that order is checked first. For i = 7, 7 / 2 = 3 is green and the odd number means
        // dark: the name is daveredo:green_off and the shade 104.
        EXPECT_EQ(olds[i], std::string("daveredo:") + colour + (i % 2 ? "_off" : ""));
        EXPECT_EQ(p().map.node_name(at), "daveredo:daveredo") << olds[i];
        EXPECT_EQ(p().map.get_node(at).param2, index) << olds[i];
        EXPECT_EQ(p().map.meta(at).get_string("dye"), std::string("tintwheel:") + colour) << olds[i];
    }
}

}  // namespace
}  // namespace wh::mods::test
