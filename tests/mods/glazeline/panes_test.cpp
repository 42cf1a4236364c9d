// Glass panes: sixteen from six glass and a dye, the flat pane joined into its connected form by
// the base game's panes, the connected form digging as the flat one, and the old numbered names.
#include "engine/map/world_map.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Checks the coloured panes through the running world's registry, map and player actions; the
// tests share no more than the `p()` shortcut. The first test crafts and reads definitions and
// leaves the map alone. The second writes a pane into the map, places neighbours as the player
// would and then digs the middle one, so its steps build on one another in that order.
class panes : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
};

TEST_F(panes, six_glass_and_a_dye_make_sixteen_glowing_panes) {
    // The nine cells run row by row: glass fills the two upper rows, and the dye lies in the
    // middle of the bottom one, at index 7.
    const item_stack glass("default:glass");
    const item_stack out = p().registry
                               .craft(craft_method::normal, 3,
                                      {glass, glass, glass, glass, glass, glass, {}, item_stack("dye:violet"), {}})
                               .output;
    EXPECT_EQ(out.to_string(), "xpanes:glazecraft_pane_violet_flat 16");
    const item_def& flat = *p().registry.find("xpanes:glazecraft_pane_violet_flat");
    EXPECT_EQ(flat.description, "Purple Glass Pane");
    EXPECT_EQ(flat.inventory_image, "glazecraft_plainglass.png^[colorize:#800080:122");
    for (const char* form : {"xpanes:glazecraft_pane_violet_flat", "xpanes:glazecraft_pane_violet"}) {
        const item_def& d = *p().registry.find(form);
        EXPECT_EQ(d.light_source, 4) << form;
        EXPECT_TRUE(d.sunlight_propagates) << form;
    }
    EXPECT_EQ(p().registry.find("xpanes:glazecraft_pane_violet")->groups.at("not_in_creative_inventory"), 1);
}

TEST_F(panes, a_pane_between_two_others_joins_them_and_digs_flat) {
    const node_pos at{0, 1, 0};
    p().map.set_node(at, "xpanes:glazecraft_pane_red_7");
    EXPECT_EQ(p().map.node_name(at), "xpanes:glazecraft_pane_red_flat");
    // One neighbour lies along x and the other along z, so the middle pane has to join round a
    // corner.
    for (const node_pos side : {node_pos{1, 1, 0}, node_pos{0, 1, 1}})
        p().actions.item_place(item_stack("xpanes:glazecraft_pane_red_flat"), me(),
                               pointed_thing::at_node(side.below(), side));
    EXPECT_EQ(p().map.node_name(at), "xpanes:glazecraft_pane_red");
    me().set_wielded_item(item_stack("default:pick_steel"));
    ASSERT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("xpanes:glazecraft_pane_red_flat")));
}

}  // namespace
}  // namespace wh::mods::test
