// The mailbox: a visitor posts a whole stack or nothing, only the owner (or an administrator
// holding aux1) takes the mail, and only an owner with no mail left digs it.
#include "engine/core/screen_host.h"
#include "engine/items/interaction.h"
#include "engine/map/world_map.h"
#include "engine/players/player_world.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Tests the mailbox as a node with two inventory lists: visitors post into "drop", and the mail
// itself lies in "main". SetUp joins a second player and places the box in the first player's
// name, which gives it an owner. The helpers then post, take and dig on behalf of a chosen player
// through the world's actions, so the permission checks run as they do in play. Filling slots
// through mail() goes around those checks and serves only to prepare a state.
class inbox : public engine::test::world_fixture {
protected:
    const node_pos at{0, 1, 2};
    void SetUp() override {
        // The base fixture goes first, since the player can only join a world that is already
        // running.
        world_fixture::SetUp();
        visitor = *world->join("visitor");
        // Placing through the item action names a placer, whom the infotext later shows as the
        // owner; setting the node directly would name nobody.
        p().actions.item_place(item_stack("hearthware:inbox"), me(), pointed_thing::at_node(at.below(), at));
        ASSERT_EQ(p().map.node_name(at), "hearthware:inbox");
    }
    platform& p() { return world->api(); }
    inventory_ref mail() { return p().map.meta(at).inventory(); }
    // Overwrites the player's first slot with the stack, then tries to move it. The result is the
    // number of items moved, so 0 means refused.
    int post(player_ref who, item_stack stack) {
        who.inventory().set_stack("main", 0, stack);
        return world->actions().move_items(who, {.from = {.type = inventory_location::kind::player, .name = who.name()},
                                                 .from_list = "main",
                                                 .to = {.type = inventory_location::kind::node, .pos = at},
                                                 .to_list = "drop"});
    }
    // The mail is aimed at slot 7, away from slot 0, which post() overwrites.
    int take(player_ref who) {
        return world->actions().move_items(who, {.from = {.type = inventory_location::kind::node, .pos = at},
                                                 .from_list = "main",
                                                 .to = {.type = inventory_location::kind::player, .name = who.name()},
                                                 .to_list = "main",
                                                 .to_index = 7});
    }
    bool dig(player_ref who) { return p().actions.node_dig(at, p().map.get_node(at), who); }
    // The list the form shows at the top: "main" for the owner's view, "drop" for a visitor's.
    std::string form_list(player_ref who) {
        const node n = p().map.get_node(at);
        p().registry.def(n.id).on_rightclick(at, n, who, item_stack{}, pointed_thing::at_node(at, at.above()));
        const auto* open = world->screens().current(who.name());
        // No open screen, or a screen of another name, gives an empty string, which matches
        // neither expected list.
        if (!open || open->name != "inbox:mailbox") return "";
        return std::get<ui::list>(open->layout.elements.front()).list_name;
    }
    player_ref visitor;
};

TEST_F(inbox, a_posted_stack_goes_whole_into_the_mail_and_only_the_owner_takes_it) {
    EXPECT_EQ(p().map.meta(at).get_string("infotext"), "singleplayer's Mailbox");
    EXPECT_EQ(post(visitor, item_stack("default:apple", 5)), 5);
    // "drop" is only a passage: all five apples have gone on into "main" and the slot is free for
    // the next post.
    EXPECT_TRUE(mail().stack("drop", 0).empty());
    EXPECT_EQ(mail().stack("main", 0).to_string(), "default:apple 5");
    EXPECT_TRUE(visitor.inventory().stack("main", 0).empty());

    EXPECT_EQ(take(visitor), 0);
    EXPECT_FALSE(dig(visitor));
    EXPECT_FALSE(dig(me())) << "mail is stored";
    // Nobody puts into the mail directly, the owner neither.
    me().inventory().set_stack("main", 0, item_stack("default:dirt"));
    EXPECT_EQ(
        world->actions().move_items(me(), {.from = {.type = inventory_location::kind::player, .name = "singleplayer"},
                                           .from_list = "main",
                                           .to = {.type = inventory_location::kind::node, .pos = at},
                                           .to_list = "main"}),
        0);
    // Taking the five apples empties the box, which is what lets the owner's dig on the next line
    // succeed where it failed above.
    EXPECT_EQ(take(me()), 5);
    EXPECT_TRUE(dig(me()));
}

TEST_F(inbox, a_stack_that_fits_only_in_part_stays_with_the_visitor) {
    // Leaves room for exactly two apples: 31 slots are full of dirt and the last holds 97 of 99.
    // Five apples would fit only in part, so none move; two fill the slot to 99.
    for (int i = 0; i < 31; ++i) mail().set_stack("main", i, item_stack("default:dirt", 99));
    mail().set_stack("main", 31, item_stack("default:apple", 97));
    EXPECT_EQ(post(visitor, item_stack("default:apple", 5)), 0);
    EXPECT_EQ(visitor.inventory().stack("main", 0).count, 5);
    EXPECT_EQ(post(visitor, item_stack("default:apple", 2)), 2);
    EXPECT_EQ(mail().stack("main", 31).count, 99);
}

TEST_F(inbox, an_administrator_sees_the_mail_with_aux1_but_cannot_dig) {
    EXPECT_EQ(form_list(me()), "main");
    EXPECT_EQ(form_list(visitor), "drop");
    // The privilege alone changes nothing; the mail shows only once aux1 is held as well.
    p().players.set_privileges("visitor", {"interact", "protection_bypass"});
    EXPECT_EQ(form_list(visitor), "drop");
    world->players().set_controls("visitor", {.aux1 = true});
    EXPECT_EQ(form_list(visitor), "main");
    mail().set_stack("main", 0, item_stack("default:apple"));
    EXPECT_EQ(take(visitor), 1);
    // The only apple has just been taken, so stored mail cannot be the reason for this refusal:
    // the visitor is not the owner.
    EXPECT_FALSE(dig(visitor));
    // A world that kept the old name loads it as the mailbox.
    p().map.set_node({4, 1, 4}, "inbox:empty");
    EXPECT_EQ(p().map.node_name({4, 1, 4}), "hearthware:inbox");
}

}  // namespace
}  // namespace wh::mods::test
