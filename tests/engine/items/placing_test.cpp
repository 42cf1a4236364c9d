/*
 * Items are placed against pointed nodes, and the tests check the node that appears, its param2,
 * what remains in the hand and the order of the callbacks. item_place covers the full click, where
 * the pointed node may react first with its handler or a screen; its result is empty when the hand
 * is to stay as it was. item_place_node does the placing alone and returns the remaining stack
 * with the position, if one was filled. place_wielded starts from the held item and writes the
 * result back to the hand.
 */
#include "engine/items/palette.h"
#include "items_world.h"

namespace wh::engine::test {

namespace {
// Points at the upper face of a node: for {3, -1, 0} in the floor the new node belongs at {3, 0,
// 0}.
pointed_thing top_of(node_pos under) { return pointed_thing::at_node(under, under.above()); }
}  // namespace

TEST_F(items_world, PlacingPicksParam2FromTheDefinition) {
    items.register_node("test:chest", {.paramtype2 = paramtype2::facedir});
    items.register_node("test:torch", {.paramtype2 = paramtype2::wallmounted, .walkable = false});
    // A fixed place_param2 wins over the direction that facedir would otherwise work out from the
    // player.
    items.register_node("test:fixed", {.paramtype2 = paramtype2::facedir, .place_param2 = 7});
    items.register_node("test:lamp", {.palette = "lamp_palette.png", .paramtype2 = paramtype2::colorwallmounted});
    start();
    struct row {
        const char* item;
        pointed_thing pointed;
        node_pos at;
        int param2;
    };
    // Facedir rows depend on where the player stands, wallmounted rows on the face pointed at:
    // from {1, 0, 2} towards {2, 0, 2} the torch hangs on the +x side. The lamp combines both
    // sources, its palette index 40 from the item's metadata and the mounting; 40 is a multiple of
    // 8, so its low three bits are free for the mounting.
    for (auto r : {
             // The player stands at the origin: a node placed at +x faces away from them (+x).
             row{"test:chest", top_of({3, -1, 0}), {3, 0, 0}, 1},
             row{"test:chest", top_of({0, -1, -3}), {0, 0, -3}, 2},
             row{"test:torch", pointed_thing::at_node({2, 0, 2}, {1, 0, 2}), {1, 0, 2}, wallmounted::plus_x},
             row{"test:torch", top_of({-2, -1, -2}), {-2, 0, -2}, wallmounted::floor},
             row{"test:fixed", top_of({4, -1, 4}), {4, 0, 4}, 7},
             row{"test:lamp 1 0 \"{\\\"palette_index\\\":\\\"40\\\"}\"",
                 top_of({-4, -1, 4}),
                 {-4, 0, 4},
                 40 | wallmounted::floor},
         }) {
        // The wall torch needs a solid node at +x to hang on; for the floor torch the extra stone
        // makes no difference.
        if (std::string_view(r.item) == "test:torch") map->swap_node({2, 0, 2}, "test:stone");
        auto left = actions->item_place(*item_stack::parse(r.item), sam, r.pointed);
        ASSERT_TRUE(left) << r.item;
        EXPECT_TRUE(left->empty()) << r.item;
        // The name is taken from the parsed stack because the lamp's text also carries a count,
        // wear and metadata.
        EXPECT_EQ(map->get_node(r.at).id, items.id(item_stack::parse(r.item)->name)) << r.item;
        EXPECT_EQ(map->get_node(r.at).param2, r.param2) << r.item;
    }
}

TEST_F(items_world, RightClickGoesToTheNodeUnlessSneaking) {
    int clicks = 0;
    items.register_node("test:button",
                        {.on_rightclick = [&](node_pos, node, player_ref, item_stack s, const pointed_thing&) {
                            ++clicks;
                            // Returns the one item taken, not the 4 left in its own copy, so the
                            // test can tell that the handler's answer becomes the result.
                            return std::optional<item_stack>(s.take(1));
                        }});
    start();
    map->set_node({1, 0, 0}, "test:button");
    auto left = actions->item_place(item_stack("test:dirt", 5), sam, top_of({1, 0, 0}));
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->count, 1);  // what the handler gave back
    EXPECT_EQ(name_at({1, 1, 0}), "air");
    // Sneaking skips the node's handler: clicks stays at 1, the dirt lands on top of the button
    // and 4 of 5 remain.
    sneak(true);
    left = actions->item_place(item_stack("test:dirt", 5), sam, top_of({1, 0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(name_at({1, 1, 0}), "test:dirt");
    EXPECT_EQ(left->count, 4);
}

TEST_F(items_world, AScreenInTheMetadataOpensInsteadOfPlacing) {
    start();
    map->set_node({2, 0, 0}, "test:stone");
    // This metadata string is enough to make plain stone open a screen; the node needs no click
    // handler for it.
    map->meta({2, 0, 0}).set_string("formspec", "chest_screen");
    std::string opened;
    actions->set_node_screen_opener(
        [&](player_ref p, node_pos, std::string_view s) { opened = p.name() + ":" + std::string(s); });
    auto left = actions->item_place(item_stack("test:dirt", 2), sam, top_of({2, 0, 0}));
    EXPECT_FALSE(left);  // the hand stays as it was
    EXPECT_EQ(opened, "sam:chest_screen");
    EXPECT_EQ(name_at({2, 1, 0}), "air");
}

TEST_F(items_world, AfterPlaceSeesTheLiveStackAndMayKeepTheItem) {
    std::vector<std::string> heard;
    items.register_node("test:keeper",
                        {.after_place_node = [&](node_pos p, player_ref, item_stack& s, const pointed_thing&) {
                            // The stack comes by reference, so this mark is seen by the
                            // on_placenode hook, which runs afterwards, and is still on the stack
                            // returned to the caller.
                            s.meta.set_string("placed", "yes");
                            heard.push_back("after " + std::to_string(p.x));
                            // True means the item is not used up, so all 3 remain although a node
                            // was placed.
                            return true;
                        }});
    start();
    actions->on_placenode([&](node_pos, node, player_ref, node old, const item_stack& s, const pointed_thing&) {
        heard.push_back("hook " + s.meta.get_string("placed") + " " + items.name(old.id));
    });
    auto [left, where] = actions->item_place_node(item_stack("test:keeper", 3), sam, top_of({3, -1, 3}));
    ASSERT_TRUE(where);
    EXPECT_EQ(*where, (node_pos{3, 0, 3}));
    EXPECT_EQ(left.count, 3);
    EXPECT_EQ(left.meta.get_string("placed"), "yes");
    EXPECT_EQ(heard, (std::vector<std::string>{"after 3", "hook yes air"}));
}

TEST_F(items_world, BuildableNodesAreReplacedOthersRefuse) {
    items.register_node("test:grass", {.walkable = false, .buildable_to = true});
    start();
    map->set_node({0, 0, 3}, "test:grass");
    // Grass gives way to what is built there, so the dirt goes into the pointed cell itself and
    // not into the one above it.
    auto [left, where] = actions->item_place_node(item_stack("test:dirt", 2), sam, top_of({0, 0, 3}));
    EXPECT_EQ(where, (node_pos{0, 0, 3}));
    EXPECT_EQ(name_at({0, 0, 3}), "test:dirt");
    EXPECT_EQ(left.count, 1);
    // Pointing at the side of stone with stone in front: nothing happens.
    map->set_node({1, 0, 3}, "test:stone");
    auto refused =
        actions->item_place_node(item_stack("test:dirt", 2), sam, pointed_thing::at_node({0, 0, 3}, {1, 0, 3}));
    EXPECT_FALSE(refused.second);
    EXPECT_EQ(refused.first.count, 2);
    // Nor in a box protected against the placer.
    map->add_protected_area({-5, 0, -5}, {-3, 3, -3}, "alex");
    // The pointed floor node at y -1 lies below the protected box; the target cell at y 0 lies
    // inside it, and that is enough to refuse.
    EXPECT_FALSE(actions->item_place_node(item_stack("test:dirt"), sam, top_of({-4, -1, -4})).second);
    EXPECT_EQ(name_at({-4, 0, -4}), "air");
}

TEST_F(items_world, CreativePlayersKeepWhatTheyPlace) {
    start();
    players->set_privileges("sam", {"creative"});
    EXPECT_TRUE(actions->is_creative_enabled("sam"));
    auto [left, where] = actions->item_place_node(item_stack("test:dirt", 2), sam, top_of({2, -1, 2}));
    EXPECT_TRUE(where);
    // Without the privilege one of the 2 dirt would have been used up.
    EXPECT_EQ(left.count, 2);
    EXPECT_FALSE(actions->is_creative_enabled("alex"));
}

TEST_F(items_world, PlaceWieldedRunsTheItemsOwnOnPlace) {
    // The item's own handler does all the work here: it sets the node in the cell in front of the
    // pointed face and takes the seed itself. place_wielded then puts the returned stack in the
    // hand, turning 3 seeds into 2.
    items.register_craftitem("test:seed", {.on_place = [&](item_stack s, player_ref p, const pointed_thing& pt) {
                                 map->set_node(pt.above, "test:dirt");
                                 s.take(1);
                                 return std::optional<item_stack>(s);
                             }});
    start();
    wield("test:seed 3");
    actions->place_wielded(sam, top_of({-1, -1, 1}));
    EXPECT_EQ(name_at({-1, 0, 1}), "test:dirt");
    EXPECT_EQ(wielded(), "test:seed 2");
}

}  // namespace wh::engine::test
