// Decorative fire: the chimney's smoke toggled and restored at a reload, the fancy fire's three
// flames kept at three, the ice fire lit from ice and put out whole, and the campfire's burn.
#include "engine/core/effect_host.h"
#include "engine/map/world_map.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// The helpers go through the node definitions and the effect host, so a test sees the same
// callbacks a player's click would reach and can count what is left running.
class fire : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    // The node is read afresh at each click, since an earlier one may have swapped it, and the
    // handler gets an empty stack, as from a bare hand.
    void click(node_pos at) {
        const node n = p().map.get_node(at);
        p().registry.def(n.id).on_rightclick(at, n, me(), item_stack{}, pointed_thing::at_node(at, at.above()));
    }
    std::size_t spawners() { return world->effects().spawners().size(); }
    long long meta_int(node_pos at, std::string_view key) { return p().map.meta(at).get_int(key); }
};

TEST_F(fire, a_chimney_smokes_only_under_air_and_smokes_again_after_a_reload) {
    const node_pos top{0, 1, 0};
    p().map.set_node(top, "ziri_duvo:chimney_top_stone");
    p().map.set_node(top.above(), "default:stone");
    click(top);
    EXPECT_EQ(meta_int(top, "smoky"), 0);
    p().map.remove_node(top.above());
    click(top);
    // The stored value is only held against zero, here and after the reload, so the number itself
    // may change when the smoke is started anew.
    const long long first = meta_int(top, "smoky");
    EXPECT_NE(first, 0);
    EXPECT_EQ(spawners(), 1u);
    reopen();
    steps(2);
    EXPECT_NE(meta_int(top, "smoky"), 0);
    EXPECT_EQ(spawners(), 1u);
    click(top);
    EXPECT_EQ(meta_int(top, "smoky"), 0);
    EXPECT_EQ(spawners(), 0u);
    // The second reload shows that the zero was kept too: smoke put out by a click must not come
    // back.
    reopen();
    steps(2);
    EXPECT_EQ(spawners(), 0u) << "put out before the reload";
}

TEST_F(fire, a_fancy_fire_keeps_three_flames_and_burns_whoever_stands_in_it) {
    const node_pos at{0, 1, 0};
    p().map.set_node(at, "ziri_duvo:fancy_fire");
    // One click adds at most one flame here, so three clicks are needed to reach the full count of
    // three.
    for (int i = 0; i < 3; ++i) click(at);
    EXPECT_EQ(spawners(), 3u);
    me().set_pos({0, 0.5, 0});
    const int hp = me().hp();
    steps(25);
    EXPECT_LE(me().hp(), hp - 3);
    p().map.remove_node(at);
    EXPECT_EQ(spawners(), 0u);
}

TEST_F(fire, ice_lights_under_air_and_a_burning_ice_fire_goes_out_whole) {
    const node_pos ice{0, 1, 0}, roofed{3, 1, 0};
    p().map.set_node(ice, "default:ice");
    p().map.set_node(roofed, "default:ice");
    p().map.set_node(roofed.above(), "default:stone");
    // Both blocks are lit through the same callback; the roofed one must leave the stone above it
    // in place.
    for (const node_pos at : {ice, roofed}) p().registry.find("default:ice")->on_ignite(at, me());
    EXPECT_EQ(p().map.node_name(ice.above()), "ziri_duvo:ice_fire");
    EXPECT_EQ(p().map.node_name(roofed.above()), "default:stone");

    const node_pos flame = ice.above();
    click(flame);
    EXPECT_EQ(spawners(), 4u);
    EXPECT_NE(meta_int(flame, "sound"), 0);
    // The second click must take away all four spawners that the first one started, checked a step
    // later.
    click(flame);
    steps(1);
    EXPECT_EQ(spawners(), 0u);
    // Lit a third time, so that the dig meets a burning fire: it must end the spawners and the
    // sound and leave nothing in the player's main list.
    click(flame);
    ASSERT_TRUE(p().actions.node_dig(flame, p().map.get_node(flame), me()));
    steps(1);
    EXPECT_EQ(spawners(), 0u);
    EXPECT_TRUE(me().inventory().is_empty("main"));
    EXPECT_TRUE(std::ranges::none_of(world->effects().sounds(),
                                     [](const auto& s) { return s.second.sound.name == "fire_small"; }));
}

}  // namespace
}  // namespace wh::mods::test
