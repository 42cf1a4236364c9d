// The traders: feeding and taming, trades for anyone, orders for the owner, and capture.
#include <gtest/gtest.h>

#include "mods/people/people_fixture.h"

namespace wh::mods {
namespace {

// Clicks traders with chosen items in hand and reads the outcome from the wielded stack, the last
// chat line, the drops nearby and the creature's own fields. Pay is tried on wild traders; feeding
// then turns a wild one into an owned one, on which orders and capture depend. SetUp runs anew for
// each test, so no trader, drop or inventory carries over from one test to the next.
class Traders : public test::people_fixture {
protected:
    void SetUp() override {
        people_fixture::SetUp();
        // Must be set before start(), so that the world already comes up with the setting.
        settings.set("mobs_spawn", "false");
        start();
    }
};

TEST_F(Traders, EachProfessionSellsFromItsListForItsPayAlone) {
    struct trade_case {
        std::string_view trader, pay, message;
        // The good may be any one of these, so the test checks membership and not a fixed name.
        std::vector<std::string> could_give;
    };
    const std::vector<std::string> lumps = {"default:copper_lump", "default:tin_lump", "default:iron_lump",
                                            "default:gold_lump", "default:diamond"};
    const trade_case cases[] = {
        {"people:nordoctor",
         "default:gold_lump",
         "Doctor dropped you an item for gold!",
         {"farming:hemp_leaf", "farming:hemp_oil", "farming:carrot_gold", "people:firsaidkit"}},
        {"people:norfarmer",
         "default:gold_ingot",
         "Farmer dropped you an item for gold!",
         {"people:dog", "people:goat", "people:dogfoodsack", "people:ridepig", "people:ridehorse"}},
        {"people:chininstructor",
         "people:emblemoftriumph",
         "NPC dropped you an item for honor!",
         {"people:ewewarrior"}},
        {"people:abominer", "farming:bibimbap", "NPC dropped you an item for food!", lumps},
        {"people:samsmith",
         "default:gold_ingot",
         "Blackmith dropped you an item for gold!",
         {"default:axe_steel", "default:axe_mese", "default:axe_diamond", "default:pick_bronze", "default:pick_steel",
          "default:pick_mese", "default:pick_diamond", "default:shovel_bronze", "default:shovel_steel",
          "default:shovel_mese", "default:shovel_diamond", "default:sword_bronze", "default:sword_steel",
          "default:sword_mese", "default:sword_diamond"}},
    };
    for (const trade_case& c : cases) {
        SCOPED_TRACE(c.trader);
        // A wild one trades with anyone; the pay goes, one good lies above it.
        mob& npc = add(c.trader);
        click(npc, std::string(c.pay) + " 3");
        // One trade takes one piece of pay: the stack of 3 is down to 2.
        EXPECT_EQ(me().wielded_item().count, 2);
        EXPECT_EQ(last_chat(), c.message);
        // The tight radius pins the drop to half a node above the trader; no world step has run
        // since the click, so it has not moved yet.
        const auto got = dropped_near(*npc.pos() + vec3{0, 0.5, 0}, 0.1);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_NE(std::ranges::find(c.could_give, got.front()), c.could_give.end()) << got.front();
        EXPECT_EQ(npc.order, "follow") << "a trade is no order";
        npc.self.remove();
        // Also steps the world, so the next case finds only its own good.
        clear_drops();
    }
    // The wrong pay buys nothing: a doctor takes no gold ingot.
    mob& doctor = add("people:meddoctor");
    click(doctor, "default:gold_ingot 3");
    EXPECT_EQ(me().wielded_item().count, 3);
    // Searches wider than the paid cases do, to catch a drop that landed elsewhere.
    EXPECT_TRUE(dropped_near(*doctor.pos(), 2).empty());
}

TEST_F(Traders, EightFeedsTameAndTheOwnerAloneOrdersAndCatches) {
    mob& farmer = add("people:norfarmer");
    // The farmer starts wild, so tameness and owner can come only from these clicks.
    for (int i = 0; i < 8; ++i) click(farmer, "default:coal_lump 9");
    EXPECT_TRUE(farmer.tamed);
    EXPECT_EQ(farmer.owner, "singleplayer");
    EXPECT_EQ(last_chat(), "norfarmer has been tamed!");
    EXPECT_FALSE(farmer.horny) << "traders never breed";
    // The owner's hand toggles between standing and following.
    click(farmer, "");
    EXPECT_EQ(farmer.order, "stand");
    EXPECT_EQ(last_chat(), "Farmer stands still.");
    click(farmer, "");
    EXPECT_EQ(farmer.order, "follow");
    EXPECT_EQ(last_chat(), "Farmer will follow you.");
    // A stranger is told whose it is, and orders nothing.
    player_ref other = stranger();
    click_as(other, farmer, "");
    EXPECT_EQ(farmer.order, "follow");
    // The owner's lasso catches it at last into its tamed egg, which keeps it.
    const std::string id = farmer.name();
    // A throw can miss, hence up to 30 tries. The creature is looked up afresh each time and by a
    // copied name, because a catch removes it and the farmer reference must not be used
    // afterwards.
    for (int i = 0; i < 30 && !creatures(id).empty(); ++i) click(*creatures(id).front(), "mobs:lasso");
    EXPECT_TRUE(creatures(id).empty());
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("people:norfarmer_set")));
}

TEST_F(Traders, AFullInventoryStopsTheOwnersClickAtTheCapture) {
    mob& miner = add_tamed("people:medminer");
    inventory_ref inv = me().inventory();
    // Fill first and wield second: the other way round, the dirt would overwrite the lasso and
    // leave nothing to throw.
    for (int i = 0; i < inv.size("main"); ++i) inv.set_stack("main", i, item_stack("default:dirt 99"));
    me().set_wielded_item(item_stack("mobs:lasso"));
    miner.self.right_click(me());
    // Had the click run on to the order toggle, follow would have become stand.
    EXPECT_EQ(miner.order, "follow");
    EXPECT_TRUE(miner.self.valid());
}

}  // namespace
}  // namespace wh::mods
