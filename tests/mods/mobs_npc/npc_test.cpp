/*
 * Plays a user who clicks characters, submits their screens and punches the trader block, then
 * checks chat, orders, stock and inventory. Screens are answered in two ways: the controls screen
 * carries no creature in its fields and relies on the one it was last opened for, while the trade
 * screen's button names end in the creature's id. A trader gets its name and stock when it is
 * first opened and keeps them in its fields, even through a restart. Punching the block puts a
 * trader in front of it, and the node under that spot decides which kind.
 */
#include <gtest/gtest.h>

#include "engine/core/screen_host.h"
#include "mods/mobs_animal/pack_fixture.h"
#include "mods/mobs_npc/npc_pack.h"

namespace wh::mods {
namespace {

class Npcs : public test::pack_fixture {
protected:
    void SetUp() override {
        pack_fixture::SetUp();
        start();
    }
    npc_pack& pack() { return *world->packages().find_as<npc_pack>(); }
    std::string last_chat() {
        auto lines = chat_lines();
        return lines.empty() ? std::string() : lines.back();
    }
    // Sends fields as the player would from a screen of that name: buttons for names without
    // a value, a dropdown showing the value otherwise.
    void submit(std::string_view screen_name, const screen_fields& fields) {
        // Builds a screen that holds exactly the fields to be sent and shows it under the given
        // name, so a test can send values that the real screen would not offer.
        screen s;
        std::vector<engine::screen_host::sent_field> sent;
        for (const auto& [name, value] : fields) {
            if (value.empty()) {
                s.add(ui::button{.name = name, .text = name});
                sent.push_back({.name = name});
            } else {
                // The value is the dropdown's one item, so even a made-up order is a choice this
                // screen contains.
                s.add(ui::dropdown{.name = name, .items = {value}});
                sent.push_back({.name = name, .value = value});
            }
        }
        world->screens().show("singleplayer", screen_name, s);
        const auto error = world->screens().submit("singleplayer", sent);
        // An error from the host fails the test, so where a submission has no effect it was the
        // pack that ignored it. The message is evaluated only on failure, when error does hold a
        // value.
        EXPECT_FALSE(error.has_value()) << *error;
    }
    // The pointers are good only while the creatures live: after a removal or a restart the list
    // must be fetched again.
    std::vector<mob*> traders() {
        std::vector<mob*> out;
        for (const object_ref& o : api().objects.all_entities())
            if (mob* m = as_mob(o); m && o.valid() && m->name() == "mobs_npc:trader") out.push_back(m);
        return out;
    }
    // A trader block facing minus z at (0, 1, -3); the spot in front of it is (0, 1, -4).
    void place_block(int facing = 0, std::string_view under_spot = "default:dirt") {
        api().map.set_node({0, 1, -3}, "mobs:trader_block", facing);
        api().map.set_node({0, 0, -4}, under_spot);
    }
    void punch_block() {
        // Calls the node's handler directly, with the node read from the map at that moment, so it
        // sees the facing last set there.
        const node_pos at{0, 1, -3};
        api()
            .registry.find("mobs:trader_block")
            ->on_punch(at, api().map.get_node(at), me(), pointed_thing::at_node(at, at.above(1)));
    }
};

TEST_F(Npcs, ChatterNamesTheSpeakerAndFitsItsMood) {
    mob& npc = add("mobs_npc:npc");
    click(npc, "default:dirt");
    const std::string calm = last_chat();
    // The name in the angle brackets is the nametag, which is still empty here.
    EXPECT_TRUE(calm == "<> Hello" || calm == "<> Hi there" || calm == "<> What a lovely day") << calm;
    npc.nametag = "Bob";
    // Setting the state is enough to switch to the other set of lines, with no fight needed.
    npc.state = mob_state::attack;
    click(npc, "default:dirt");
    const std::string busy = last_chat();
    EXPECT_TRUE(busy == "<Bob> Grr!" || busy == "<Bob> I'm kinda busy!") << busy;
}

TEST_F(Npcs, TheBareHandCatchesNoCharacterAndTheyTalkToTheirOwner) {
    // The lines a click adds to the player's chat.
    auto said = [this](mob& m) {
        const size_t before = chat_lines().size();
        click(m, "");
        const auto lines = chat_lines();
        // Should the chat history have become shorter than before, the start is held at its end
        // and the result is empty instead of reading past it.
        return std::vector<std::string>(lines.begin() + std::ptrdiff_t(std::min(before, lines.size())), lines.end());
    };
    for (std::string_view kind : {"mobs_npc:npc", "mobs_npc:igor"}) {
        // A wild one says it is not tamed, and then talks.
        mob& m = add(kind);
        auto lines = said(m);
        ASSERT_EQ(lines.size(), 2u) << kind;
        EXPECT_EQ(lines[0], "Not tamed!") << kind;
        EXPECT_TRUE(lines[1].starts_with("<> ")) << kind << ": " << lines[1];
        // Its owner's bare hand tries no catch and only talks.
        m.tamed = true;
        m.owner = "singleplayer";
        lines = said(m);
        EXPECT_TRUE(m.self.valid()) << kind;
        ASSERT_EQ(lines.size(), 1u) << kind;
        EXPECT_TRUE(lines[0].starts_with("<> ")) << kind << ": " << lines[0];
    }
}

TEST_F(Npcs, AGoldLumpPaysOutOneFindThrownTowardThePlayer) {
    mob& npc = add("mobs_npc:npc");
    // click() hands over three lumps each time, so two left means one was paid.
    click(npc, "default:gold_lump 3");
    EXPECT_EQ(me().wielded_item().count, 2);
    int dropped = 0;
    for (const object_ref& o : api().objects.objects_inside_radius(*npc.pos(), 2))
        if (auto s = o.item()) {
            ++dropped;
            EXPECT_EQ(s->count, 1);
            // An upward speed shows the find was thrown and not just laid down.
            EXPECT_GT(o.velocity().y, 0);
        }
    EXPECT_EQ(dropped, 1);
    // Its own list, where it has one, replaces its type's.
    for (const object_ref& o : api().objects.objects_inside_radius(*npc.pos(), 2))
        if (o.item()) o.remove();
    // With a single entry the draw can give nothing but dirt.
    npc.fields["npc_drops"] = value_list{value_list{"default:dirt", 1}};
    click(npc, "default:gold_lump 3");
    EXPECT_EQ(items_near(*npc.pos(), "default:dirt", 2), 1);
    // A creative player pays nothing.
    api().players.set_privileges("singleplayer", {"creative", "server"});
    click(npc, "default:gold_lump 3");
    // Again three were handed over, and this time all three are still there.
    EXPECT_EQ(me().wielded_item().count, 3);
}

TEST_F(Npcs, IgorIsTamedByEightFeedsButNeverReadiedToBreed) {
    mob& igor = add("mobs_npc:igor");
    // The npc is fed just as often and does become ready to breed, which shows that eight feeds
    // would be enough and that igor is the exception.
    mob& npc = add("mobs_npc:npc", -3, 0);
    for (int i = 0; i < 8; ++i) {
        click(igor, "mobs:meat_raw");
        click(npc, "default:diamond");
    }
    EXPECT_TRUE(igor.tamed);
    EXPECT_FALSE(igor.horny);
    EXPECT_TRUE(npc.tamed);
    EXPECT_TRUE(npc.horny);
}

TEST_F(Npcs, TheStickOpensOrdersForTheOwnerAndTheNpcsForBypassToo) {
    mob& npc = add("mobs_npc:npc");
    mob& igor = add("mobs_npc:igor", -3, 0);
    // Neither creature has an owner yet, so the privilege alone has to open the first screen.
    api().players.set_privileges("singleplayer", {"protection_bypass", "server"});
    click(npc, "default:stick");
    EXPECT_EQ(api().screens.open_screen("singleplayer"), "mobs_npc:controls");
    // Without closing it, the check on igor would still find the npc's screen open.
    api().screens.close("singleplayer");
    click(igor, "default:stick");
    EXPECT_NE(api().screens.open_screen("singleplayer"), "mobs_npc:controls");
    igor.owner = "singleplayer";
    click(igor, "default:stick");
    EXPECT_EQ(api().screens.open_screen("singleplayer"), "mobs_npc:controls");
}

TEST_F(Npcs, OrdersAreTheThreeWordsAndStandHaltsAtOnce) {
    mob& npc = add("mobs_npc:npc");
    npc.order = "";
    // Only builds the screen to look at its elements; nothing is opened for the player by this.
    const screen s = pack().get_controls_formspec("singleplayer", npc);
    bool found = false;
    for (const auto& e : s.elements)
        if (auto* d = std::get_if<ui::dropdown>(&e)) {
            found = true;
            EXPECT_EQ(d->selected, 1);  // "wander" for the empty order
        }
    EXPECT_TRUE(found);
    // The submissions below name no creature, so this call is what ties them to the npc.
    pack().show_controls(me(), npc);

    // A word outside the three orders is dropped and the old order stays.
    submit("mobs_npc:controls", {{"ordermode", "dance"}});
    EXPECT_EQ(npc.order, "");
    // Gives the npc some speed, so the zero below proves that the order stopped it.
    npc.set_velocity(2);
    submit("mobs_npc:controls", {{"ordermode", "stand"}});
    EXPECT_EQ(npc.order, "stand");
    EXPECT_EQ(npc.state, mob_state::stand);
    EXPECT_DOUBLE_EQ(npc.get_velocity(), 0);
    submit("mobs_npc:controls", {{"ordermode", "follow"}});
    EXPECT_EQ(npc.order, "follow");
    EXPECT_EQ(npc.state, mob_state::stand);

    // After any other screen, a late submission of the old one does nothing.
    submit("other:screen", {{"ok", ""}});
    // submit() shows the controls screen again by name, but without show_controls() the pack no
    // longer has an npc for it, and the order stays at follow.
    submit("mobs_npc:controls", {{"ordermode", "wander"}});
    EXPECT_EQ(npc.order, "follow");
}

TEST_F(Npcs, NpcIdsJoinAProductTheTypeAndASquare) {
    mob& trader = add("mobs_npc:trader");
    const std::string id = pack().set_npc_id(trader);
    const size_t at = id.find("mobs_npc:trader");
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, 0u);
    // The first character that is not a digit is where the type begins, so all before it is a
    // number.
    EXPECT_EQ(id.find_first_not_of("0123456789"), at);
    EXPECT_EQ(pack().set_npc_id(trader), id);  // made once
    EXPECT_EQ(pack().get_npcself_from_id(id), &trader);
    // An empty id matches nobody, not even a creature that has not been given an id.
    EXPECT_EQ(pack().get_npcself_from_id(""), nullptr);
}

// ---- The trader block ---------------------------------------------------------------------

TEST_F(Npcs, TheBlockPutsOneTraderOnAFreeSpotInFront) {
    place_block();
    // The player blocks the spot like any other occupant, so the punch puts no trader there.
    me().set_pos({0, 0.5, -4});  // standing on the spot
    punch_block();
    EXPECT_TRUE(traders().empty());
    me().set_pos({5, 0.5, 5});
    punch_block();
    punch_block();  // the first one still stands there
    ASSERT_EQ(traders().size(), 1u);
    EXPECT_DOUBLE_EQ(traders()[0]->pos()->x, 0);
    EXPECT_DOUBLE_EQ(traders()[0]->pos()->z, -4);
    EXPECT_EQ(traders()[0]->nametag, "Trader");

    api().map.set_node({0, 1, -3}, "mobs:trader_block", 4);  // no spot for a facing above 3
    // The old trader goes first, or its standing on the spot would be reason enough for the punch
    // to do nothing.
    traders()[0]->self.remove();
    steps(1);
    punch_block();
    EXPECT_TRUE(traders().empty());
}

TEST_F(Npcs, OnATinBlockTheTraderIsCastroWithHisOreTrades) {
    place_block(0, "default:tinblock");
    punch_block();
    ASSERT_EQ(traders().size(), 1u);
    mob& castro = *traders()[0];
    EXPECT_EQ(castro.nametag, "Castro");
    EXPECT_EQ(castro.base_texture, std::vector<std::string>{"mobs_trader2.png"});
    const value& trades = castro.fields["trades"];
    ASSERT_TRUE(trades.is_list());
    ASSERT_EQ(trades.list().size(), 4u);
    // A trade is a list with the goods first and the price second: two lumps for three ingots.
    EXPECT_EQ(trades.list()[0].list()[0].as_string(), "default:gold_lump 2");
    EXPECT_EQ(trades.list()[0].list()[1].as_string(), "default:gold_ingot 3");

    click(castro, "");
    EXPECT_EQ(last_chat(), "[NPC] <Trader Castro> Hello, singleplayer, have a look at my wares.");
    EXPECT_EQ(api().screens.open_screen("singleplayer"), "mobs_npc:trade");
}

TEST_F(Npcs, ExplosionsLeaveTheBlock) {
    place_block();
    // The handler is called directly, and the node must still be there afterwards.
    api().registry.find("mobs:trader_block")->on_blast({0, 1, -3}, 1);
    EXPECT_EQ(api().registry.name(api().map.get_node({0, 1, -3}).id), "mobs:trader_block");
}

// ---- The shop -----------------------------------------------------------------------------

TEST_F(Npcs, ARaceTraderIsNamedAndStockedOnceAtMostTen) {
    mob& trader = add("mobs_npc:trader");
    click(trader, "");
    const std::string name = trader.fields["game_name"].as_string();
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(trader.nametag, "Trader " + name);
    // Held by value and not by reference, so the stock after the second click is compared with the
    // one first drawn.
    const value trades = trader.fields["trades"];
    ASSERT_TRUE(trades.is_list());
    EXPECT_LE(trades.list().size(), 10u);
    click(trader, "");
    EXPECT_EQ(trader.fields["trades"], trades);
    EXPECT_EQ(trader.fields["game_name"].as_string(), name);
}

TEST_F(Npcs, ARaceOfTenOrFewerIsConsideredInOrder) {
    mob& trader = add("mobs_npc:trader");
    // A rarity of -1 never loses its draw, so all three items are taken. Their counts of 1, 2 and
    // 3 make the order visible in the trades.
    value_list items;
    for (int i = 1; i <= 3; ++i)
        items.push_back(
            value_map{{"goods", "default:dirt " + std::to_string(i)}, {"price", "default:stone 1"}, {"rarity", -1}});
    const value race = value_map{{"names", value_list{"Zed"}}, {"items", items}};
    pack().shop_trade(trader, me(), race);
    const value& trades = trader.fields["trades"];
    ASSERT_EQ(trades.list().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(trades.list()[size_t(i)].list()[0].as_string(), "default:dirt " + std::to_string(i + 1));

    // Every candidate that loses its draw is gone for good: an empty stock.
    mob& unlucky = add("mobs_npc:trader", -3, 0);
    // A rarity of 100 loses each time, so no candidate is left for the stock.
    for (auto& it : items) it.map_mut()["rarity"] = 100;
    pack().shop_trade(unlucky, me(), value_map{{"names", value_list{"Zed"}}, {"items", items}});
    // The field is a list with nothing in it, which is different from no field at all: it marks
    // the trader as already stocked.
    ASSERT_TRUE(unlucky.fields["trades"].is_list());
    EXPECT_TRUE(unlucky.fields["trades"].list().empty());

    // The empty stock is kept through a restart, and no later opening draws another.
    reopen();
    // The restart destroyed the old world, so trader and unlucky must not be used any more and the
    // creatures are looked up anew.
    std::vector<mob*> all = traders();
    auto stock_size = [](mob* m) { return m->fields["trades"].list().size(); };
    // Found by its empty stock, so the test does not depend on the order in which creatures come
    // back.
    auto empty_stock = std::find_if(all.begin(), all.end(), [&](mob* m) { return stock_size(m) == 0; });
    ASSERT_NE(empty_stock, all.end());
    click(**empty_stock, "");
    EXPECT_EQ(stock_size(*empty_stock), 0u);
}

TEST_F(Npcs, BuyingTakesThePriceFromAnyStacksAndDropsWhatDoesNotFit) {
    place_block(0, "default:tinblock");
    punch_block();
    mob& castro = *traders()[0];
    click(castro, "");
    const std::string id = castro.fields["id"].as_string();
    // A button name joins the side pressed, the trade's number counted from 1, and the creature's
    // id. Number 1 is the first entry in the list, three ingots for two lumps.
    const std::string press = "prices#1#" + id;

    // Short of the price: nothing happens.
    me().inventory().set_list("main", {item_stack("default:gold_ingot", 2)});
    submit("mobs_npc:trade", {{press, ""}});
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("default:gold_ingot", 2)));
    EXPECT_FALSE(me().inventory().contains_item("main", item_stack("default:gold_lump")));

    // Three ingots over two stacks pay.
    me().inventory().set_list("main", {item_stack("default:gold_ingot", 2), item_stack("default:gold_ingot", 1)});
    // Pressing the goods buys just as pressing the price does.
    submit("mobs_npc:trade", {{"goods#1#" + id, ""}});
    EXPECT_FALSE(me().inventory().contains_item("main", item_stack("default:gold_ingot")));
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("default:gold_lump", 2)));

    // With no room, the goods land in front of the player.
    std::vector<item_stack> full(size_t(me().inventory().size("main")), item_stack("default:dirt", 99));
    full[0] = item_stack("default:gold_ingot", 4);  // one stays: no slot comes free
    me().inventory().set_list("main", full);
    submit("mobs_npc:trade", {{press, ""}});
    EXPECT_EQ(items_near(me().pos_or({}), "default:gold_lump", 2), 2);

    // A trade number it lacks, or a creature gone, does nothing.
    submit("mobs_npc:trade", {{"prices#9#" + id, ""}});
    submit("mobs_npc:trade", {{"prices#1#nobody", ""}});
}

TEST_F(Npcs, FeedingATraderHealsButNeverTames) {
    mob& trader = add("mobs_npc:trader");
    // Starts low so that healing has room to show.
    trader.health = 5;
    for (int i = 0; i < 8; ++i) click(trader, "farming:bread");
    EXPECT_GT(trader.health, 5);
    EXPECT_FALSE(trader.tamed);
    // Food may never have been set at all, which counts as zero here.
    EXPECT_EQ(trader.food.value_or(0), 0);
}

}  // namespace
}  // namespace wh::mods
