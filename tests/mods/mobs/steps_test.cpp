// The click steps and hooks that creature packs share, each on a small creature of the test
// pack, and what a creature keeps across saving and a reload.
#include <algorithm>

#include "mobs_fixture.h"

namespace wh::mods {
namespace {

using test::mobs_fixture;

class Steps : public mobs_fixture {
protected:
    void click(mob& m, std::string_view held) {
        me().set_wielded_item(item_stack::parse(held).value_or(item_stack{}));
        m.on_rightclick(me());
    }
    // The dropped stacks near a position, by name, and whether each was laid or thrown.
    struct dropped {
        std::string name;
        vec3 velocity;
        vec3 pos;
    };
    std::vector<dropped> drops_near(vec3 at) {
        std::vector<dropped> out;
        for (const object_ref& o : api().objects.objects_inside_radius(at, 3))
            if (auto s = o.item()) out.push_back({s->name, o.velocity(), o.pos_or({})});
        return out;
    }
    void clear_drops(vec3 at) {
        for (const object_ref& o : api().objects.objects_inside_radius(at, 3))
            if (o.item()) o.remove();
    }
};

TEST_F(Steps, OrderToggleFollowsTheOwnerWhateverHeHolds) {
    types["test:dog"] = {
        .type = mob_kind::npc, .walk_chance = 0, .randomly_turn = false, .click = {order_step{.role = "Dog"}}};
    types["test:sled"] = {.type = mob_kind::npc,
                          .walk_chance = 0,
                          .randomly_turn = false,
                          .click = {order_step{.stands_message = "Halt.", .follows_message = "Onward."}}};
    start();
    mob& dog = add("test:dog");
    click(dog, "default:dirt");  // no owner: nothing happens
    EXPECT_EQ(dog.order, "");
    dog.owner = "singleplayer";
    click(dog, "default:dirt 5");
    EXPECT_EQ(dog.order, "follow");
    dog.state = mob_state::walk;
    click(dog, "");
    EXPECT_EQ(dog.order, "stand");
    EXPECT_EQ(dog.state, mob_state::stand);
    EXPECT_EQ(chat_lines(), (std::vector<std::string>{"Dog will follow you.", "Dog stands still."}));

    mob& sled = add("test:sled", -3);
    sled.owner = "singleplayer";
    click(sled, "");
    click(sled, "");
    const auto lines = chat_lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), (std::vector<std::string>{"Onward.", "Halt."}));
}

TEST_F(Steps, PaidDropTakesNamesAndGroupsAndPrefersTheCreaturesOwnList) {
    // The step after the trade shows whether the click went on.
    int went_on = 0;
    const custom_step next{.run = [&went_on](mob&, player_ref) { return ++went_on > 0; }};
    types["test:trader"] = {.type = mob_kind::npc,
                            .walk_chance = 0,
                            .randomly_turn = false,
                            .click = {paid_drop_step{.payment = {"default:gold_lump", "group:wood"},
                                                     .own_list = "npc_drops",
                                                     .table_list = "test_trader_drops",
                                                     .message = "Thanks!"},
                                      next}};
    types["test:pedlar"] = {
        .type = mob_kind::npc,
        .walk_chance = 0,
        .randomly_turn = false,
        .click = {
            paid_drop_step{.payment = {"default:gold_lump"}, .drops = {{"default:ladder"}}, .toss_to_player = true},
            next}};
    start();
    mob& trader = add("test:trader");
    const vec3 at = *trader.pos();

    // No list anywhere: nothing is taken and the click goes on.
    click(trader, "default:gold_lump 3");
    EXPECT_EQ(me().wielded_item().count, 3);
    EXPECT_EQ(went_on, 1);
    EXPECT_TRUE(drops_near(at).empty());

    // The table's list, paid with wood by its group: laid 0.5 above the trader, untossed.
    fw().fields["test_trader_drops"] = value_list{"default:dirt"};
    click(trader, "default:wood 2");
    EXPECT_EQ(me().wielded_item().count, 1);
    EXPECT_EQ(went_on, 1);
    auto got = drops_near(at);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "default:dirt");
    EXPECT_DOUBLE_EQ(got[0].pos.y, at.y + 0.5);
    EXPECT_DOUBLE_EQ(got[0].velocity.x, 0);
    EXPECT_DOUBLE_EQ(got[0].velocity.z, 0);
    EXPECT_EQ(chat_lines().back(), "Thanks!");
    clear_drops(at);

    // The creature's own list wins over the table's.
    trader.fields["npc_drops"] = value_list{"default:sand"};
    click(trader, "default:gold_lump");
    got = drops_near(at);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "default:sand");
    EXPECT_TRUE(me().wielded_item().empty());

    // Anything else held is no payment.
    click(trader, "default:stone");
    EXPECT_EQ(went_on, 2);

    // A tossed find flies up toward the buyer, and a find named by an alias drops as the item
    // that the alias stands for.
    mob& pedlar = add("test:pedlar", -4);
    click(pedlar, "default:gold_lump");
    got = drops_near(*pedlar.pos());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "default:ladder_wood");
    EXPECT_GT(got[0].velocity.y, 0);
}

// Every field a creature assigned is saved: a follower that stopped by its leader says so, in
// its saved text and after a reload, and the node underfoot comes back as it was.
TEST_F(Steps, AssignedRunTimeFieldsAndTheNodeUnderfootAreKept) {
    settings.set("mobs_spawn", "false");
    start();
    mob& cow = add("test:cow", 1.5);
    EXPECT_FALSE(cow.saved_fields().contains("follow_stop"));  // never followed anyone
    me().set_wielded_item(item_stack("default:grass_1"));
    cow.follow_flop();
    ASSERT_TRUE(cow.follow_stop);
    EXPECT_TRUE(cow.saved_fields()["follow_stop"].as_bool(false));
    EXPECT_NE(cow.peek_staticdata().find("[\"follow_stop\"] = true"), std::string::npos);

    cow.tame("singleplayer");
    steps(10);  // it has looked at the ground by now
    ASSERT_EQ(api().registry.name(cow.standing_on), "default:dirt_with_grass");
    reopen();
    mob* back = nullptr;
    for (const object_ref& o : api().objects.all_entities())
        if (mob* m = as_mob(o)) back = m;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(api().registry.name(back->standing_on), "default:dirt_with_grass");
    EXPECT_TRUE(back->follow_stop);
}

// A spawn rule hands its heights to its timed action: the floor node's, one under the creature's.
TEST_F(Steps, ASpawnRuleLimitsItsTimedActionToItsHeights) {
    extra = [](mobs& fw) {
        fw.spawn({.name = "test:cow", .nodes = {"default:dirt"}, .min_height = 5, .max_height = 20});
    };
    start();
    const auto& abms = api().node_actions.abms();
    auto rule = std::find_if(abms.begin(), abms.end(), [](const abm_def& a) { return a.label == "test:cow spawning"; });
    ASSERT_NE(rule, abms.end());
    EXPECT_EQ(rule->min_y, 4);
    EXPECT_EQ(rule->max_y, 19);
}

}  // namespace
}  // namespace wh::mods
