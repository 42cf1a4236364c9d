// Trading with the village dwellers, their owners' orders, and a fight between a companion and
// a raider.
#include <gtest/gtest.h>

#include "mods/settlerkin/settlerkin_fixture.h"

namespace wh::mods {
namespace {

// Plays a customer and an owner: creatures are placed by hand, right-clicked with an item or an
// empty hand, and judged by what drops near them, what stays in the hand, their order and the last
// chat line. A click can mean a trade or an order, and the tests settle which comes first and who
// may do which. The last test leaves the clicks aside and lets two creatures fight. Natural
// spawning is switched off before the world starts, so that no stranger joins in.
class VillageTrades : public test::settlerkin_fixture {
protected:
    void SetUp() override {
        settlerkin_fixture::SetUp();
        settings.set("mobs_spawn", "false");
        start();
    }
};

TEST_F(VillageTrades, EachPaymentBuysOneEntryOfItsTradersListAndOthersBuyNothing) {
    struct trade {
        std::string_view trader, payment;
        std::vector<std::string> goods;  // empty: the payment stays and nothing drops
        std::string_view message;
    };
    const trade trades[] = {
        {"settlerkin:icesledgetrader",
         "default:steel_ingot",
         {"settlerkin:sledgewithdog", "settlerkin:icedog"},
         "Trader dropped you an item for steel!"},
        {"settlerkin:icesledgetrader", "default:iron_lump", {}, ""},
        {"settlerkin:desertvillagermale",
         "default:stick",
         {"farming:salt"},
         "Desert Villager dropped you an item for a stick!"},
        {"settlerkin:lakevillagerfemale",
         "farming:cocoa_beans",
         {"settlerkin:catfish_cooked", "farming:string", "bucket:bucket_water", "farming:salt", "settlerkin:pearl"},
         "Lake Villager dropped you an item for fruit!"},
        {"settlerkin:lakevillagermale", "farming:wheat", {}, ""},
        {"settlerkin:savannadoctor",
         "people:smithgrave",
         {"settlerkin:zombietame"},
         "Witch Doctor created a tame Zombie!"},
        {"settlerkin:savannaking", "default:diamond", {"default:goldblock"}, "Royalty dropped you an item for gold!"},
        {"settlerkin:grasslandwitch",
         "default:diamond",
         {"settlerkin:grasslandcat", "settlerkin:toadbag"},
         "Witch dropped you an item for diamond!"},
        {"settlerkin:slavecowherder", "farming:wheat", {"settlerkin:domesticcow"}, "Cow has been raised!"},
        // No package fills the dancers' list: the gold stays in the hand.
        {"settlerkin:slavefemaledancer", "default:gold_lump", {}, ""},
    };
    for (const trade& t : trades) {
        SCOPED_TRACE(std::string(t.trader) + " " + std::string(t.payment));
        // Goods from an earlier trade would otherwise be counted again, as the drop search takes
        // in whatever lies within two nodes of the trader.
        clear_drops();
        mob& m = add(t.trader);
        // A standing trader stays close to what it drops, and the search below is centred on its
        // position after the step.
        m.order = "stand";
        // Five are held so that the price shows: a sale leaves 4, a refusal leaves 5.
        click(m, std::string(t.payment) + " 5");
        world->step();
        const auto dropped = dropped_near(*m.pos());
        if (t.goods.empty()) {
            EXPECT_TRUE(dropped.empty());
            EXPECT_EQ(me().wielded_item().count, 5);
        } else {
            ASSERT_EQ(dropped.size(), 1u);
            // The test does not say which entry must come, just that the one item dropped is on
            // the list. The lake woman may give any of five goods for her cocoa beans.
            EXPECT_NE(std::ranges::find(t.goods, dropped.front()), t.goods.end()) << dropped.front();
            EXPECT_EQ(me().wielded_item().count, 4);
            EXPECT_EQ(last_chat(), t.message);
        }
        // The next trader is added without a position of its own, so this one has to make way.
        m.self.remove();
    }
}

TEST_F(VillageTrades, TheSlaveTradersGoldBuysAWorkerWhoFollowsItsOwnerAndStandsAtAClick) {
    mob& trader = add("settlerkin:desertslavetrader");
    click(trader, "default:gold_ingot");
    world->step();
    const auto dropped = dropped_near(*trader.pos());
    ASSERT_EQ(dropped.size(), 1u);
    // The trader's list may hold several workers, so the shared beginning of their names is
    // enough.
    EXPECT_TRUE(dropped.front().starts_with("settlerkin:slave")) << dropped.front();
    EXPECT_EQ(last_chat(), "Slave delivered!");

    // The loyal cannibal takes no gold: for his owner that click toggles his order.
    mob& cannibal = add_tamed("settlerkin:slaveloyalcannibal", -3, 0);
    // The clicks toggle the order, so the expectations below hold only from this starting point:
    // follow, then stand, then follow again.
    ASSERT_EQ(cannibal.order, "follow");
    click(cannibal, "default:gold_lump");
    EXPECT_EQ(cannibal.order, "stand");
    EXPECT_EQ(last_chat(), "Cannibal stands still.");
    // The single lump is still in the hand, which shows that the click was taken as an order and
    // not as a payment.
    EXPECT_EQ(me().wielded_item().count, 1);
    click(cannibal, "");
    EXPECT_EQ(cannibal.order, "follow");
    EXPECT_EQ(last_chat(), "Cannibal will follow you.");
    // A dancer's stand order keeps it dancing.
    mob& dancer = add_tamed("settlerkin:slavemaledancer", 0, 3);
    click(dancer, "");
    EXPECT_EQ(last_chat(), "Dancer will dance!.");
}

// Trading is open to anyone, while orders need the owner. The stranger's first click pays one lump
// of two, his second with an empty hand changes nothing, and the owner's same empty-handed click
// makes her stand.
TEST_F(VillageTrades, AStrangerTradesWithAnOwnedTraderButCannotOrderIt) {
    mob& icelander = add_tamed("settlerkin:icevillagerfemale");
    player_ref other = *world->join("stranger");
    other.set_wielded_item(item_stack("default:iron_lump 2"));
    icelander.self.right_click(other);
    EXPECT_EQ(other.wielded_item().count, 1);
    // The remaining lump has to go first, or the next click could be another purchase and would
    // say nothing about orders.
    other.set_wielded_item(item_stack{});
    icelander.self.right_click(other);
    EXPECT_EQ(icelander.order, "follow");
    click(icelander, "");
    EXPECT_EQ(icelander.order, "stand");
    EXPECT_EQ(last_chat(), "Icelander stands still.");
}

TEST_F(VillageTrades, ATameLionAndADesertRaiderFightWhenTheyMeet) {
    mob& lion = add_tamed("settlerkin:maleliontame", 2, 0);
    mob& raider = add("settlerkin:desertraider", 4, 0);
    // Taken before the first step, so that the earliest blow already shows as a loss.
    const double lion_health = lion.health, raider_health = raider.health;
    bool hurt = false;
    // At 20 steps a second this allows 600 steps, and it ends at the first wound.
    for (int i = 0; i < 20 * 30 && !hurt; ++i) {
        world->step();
        // A creature that is gone counts as hurt, since one may die and be removed within a single
        // step. Validity is tested ahead of health, so the health of a removed creature does not
        // decide the result.
        hurt = !lion.self.valid() || !raider.self.valid() || lion.health < lion_health || raider.health < raider_health;
    }
    EXPECT_TRUE(hurt) << "neither struck the other in half a minute";
}

}  // namespace
}  // namespace wh::mods
