/*
 * Checks how players join, leave, come back from their saved bytes and hold privileges. A join
 * without bytes makes a new player with defaults at the spawn point, while one with bytes restores
 * the state that encode wrote. Privileges travel apart from those bytes: take_changed_privileges
 * hands them out for the save, and join takes them back as its own argument. Encoding has to come
 * before leave, which ends both the player's data and the references to it.
 */
#include "engine/players/player_world.h"

#include <gtest/gtest.h>

#include "engine/objects/probe_entity.h"
#include "engine/objects/world_fixture.h"

namespace wh::test {
namespace {

struct players_test : ::testing::Test, world_fixture {
    void SetUp() override { start(); }
};

TEST_F(players_test, a_new_player_starts_empty_wielding_the_first_slot_without_creative_or_bypass) {
    std::vector<std::string> seen;
    players.on_newplayer([&](player_ref p) { seen.push_back("new " + p.name()); });
    players.on_joinplayer([&](player_ref p, bool first) { seen.push_back((first ? "first " : "join ") + p.name()); });
    // Set before the join, because joining is what places a new player there.
    players.set_spawn_point({0, 0.5, 0});
    auto p = *players.join("singleplayer");
    // Both hooks run for a new player, the one for newcomers first.
    EXPECT_EQ(seen, (std::vector<std::string>{"new singleplayer", "first singleplayer"}));
    EXPECT_EQ(p.pos(), (vec3{0, 0.5, 0}));
    EXPECT_EQ(p.hp(), 20);
    EXPECT_EQ(p.wield_index(), 1);
    EXPECT_EQ(p.inventory().size("main"), 32);
    EXPECT_TRUE(p.inventory().is_empty("main"));
    EXPECT_TRUE(players.has_privilege("singleplayer", "server"));
    EXPECT_TRUE(players.has_privilege("singleplayer", "interact"));
    for (const char* name : {"singleplayer", "visitor"}) {
        // The first name is already connected; joining again must not add a second player, as the
        // count of 2 below shows.
        players.join(name);
        EXPECT_FALSE(players.has_privilege(name, "creative")) << name;
        EXPECT_FALSE(players.has_privilege(name, "protection_bypass")) << name;
    }
    EXPECT_FALSE(players.has_privilege("visitor", "server"));
    EXPECT_TRUE(players.has_privilege("visitor", "shout"));
    ASSERT_EQ(players.connected().size(), 2u);
    EXPECT_EQ(players.connected()[1].name(), "visitor");
    EXPECT_TRUE(players.connected()[1].is_player());
    // A player is an object at the feet, found by radius queries.
    EXPECT_EQ(objects.objects_inside_radius({0, 0.5, 0}, 0.1).size(), 2u);
    EXPECT_TRUE(objects.all_entities().empty());
    EXPECT_FALSE(players.join(""));
}

TEST_F(players_test, the_saved_bytes_bring_a_player_back_as_they_left) {
    auto p = *players.join("anna");
    p.set_pos({3, 4.5, -2});
    p.set_look_horizontal(1.25);
    p.set_look_vertical(-0.5);
    p.set_hp(13);
    p.set_breath(4);
    // Wield indexes count from 1 and inventory slots from 0, so 5 wields the apples put into slot
    // 4 of main below.
    p.set_wield_index(5);
    p.meta().set_string("skin", "forest");
    p.inventory().set_stack("main", 4, item_stack("test:apple", 7));
    p.inventory().set_stack("craft", 0, item_stack("test:stone", 2));
    auto bytes = players.encode("anna");
    ASSERT_TRUE(bytes);
    auto privs = players.take_changed_privileges();
    // The privileges granted at the join count as changed, so they are there to be saved although
    // nobody set any.
    ASSERT_TRUE(privs.contains("anna"));
    players.leave("anna");
    EXPECT_FALSE(p.valid());
    EXPECT_FALSE(players.encode("anna"));

    std::vector<bool> first;
    // Hooked up only now, so it records the return and not the first join.
    players.on_joinplayer([&](player_ref, bool f) { first.push_back(f); });
    auto back = *players.join("anna", *bytes, privs["anna"]);
    EXPECT_EQ(first, (std::vector<bool>{false}));
    EXPECT_EQ(back.pos(), (vec3{3, 4.5, -2}));
    EXPECT_DOUBLE_EQ(back.look_horizontal(), 1.25);
    EXPECT_DOUBLE_EQ(back.look_vertical(), -0.5);
    EXPECT_EQ(back.hp(), 13);
    EXPECT_EQ(back.breath(), 4);
    EXPECT_EQ(back.wield_index(), 5);
    EXPECT_EQ(back.wielded_item().to_string(), "test:apple 7");
    EXPECT_EQ(back.meta().get_string("skin"), "forest");
    EXPECT_EQ(back.inventory().stack("craft", 0).to_string(), "test:stone 2");
    // Encoding the restored player gives the very same bytes, which also covers fields not checked
    // one by one above.
    EXPECT_EQ(players.encode("anna"), bytes);
}

TEST_F(players_test, damaged_saved_bytes_give_the_defaults_and_never_crash) {
    // Among these are cut-off JSON, an array where an object belongs, a number too large for a
    // double, values of the wrong type, and a position that is finite but far outside the world.
    for (std::string_view bad : {"", "{", "[1,2]", "{\"pos\":[1e999,0,0],\"hp\":\"x\",\"inventory\":[{\"name\":5}]}",
                                 "{\"pos\":[99999999,0,0],\"wield_index\":-40,\"inventory\":[{\"name\":\"main\","
                                 "\"stacks\":[\"test:apple 3\",17,\"\"]}]}"}) {
        auto p = players.join("bob", bad);
        ASSERT_TRUE(p) << bad;
        EXPECT_TRUE(p->pos()->finite()) << bad;
        // Being finite is not enough: 99999999 passes the check above and only fails here.
        EXPECT_TRUE(round_node(*p->pos()).in_world()) << bad;
        EXPECT_GE(p->wield_index(), 1) << bad;
        EXPECT_GT(p->hp(), 0) << bad;
        // Frees the name, so the next bytes are really loaded by a fresh join.
        players.leave("bob");
    }
}

TEST_F(players_test, privileges_change_and_are_reported_for_the_save) {
    players.join("carl");
    // Empties the list of what the join itself changed, so the next take shows the new set alone.
    players.take_changed_privileges();
    players.set_privileges("carl", {"interact", "fly"});
    EXPECT_TRUE(players.has_privilege("carl", "fly"));
    auto changed = players.take_changed_privileges();
    // Reported in alphabetical order, whatever order they were given in.
    EXPECT_EQ(changed["carl"], (std::vector<std::string>{"fly", "interact"}));
    EXPECT_TRUE(players.take_changed_privileges().empty());
    players.register_privilege("peaceful_player", {.description = "Not attacked"});
    auto names = players.registered_privileges();
    EXPECT_NE(std::find(names.begin(), names.end(), "peaceful_player"), names.end());
}

}  // namespace
}  // namespace wh::test
