/*
 * Runs a world with its packages and a first player, acts on it through the API and chat, and
 * reads back the map, inventories, objects and chat lines. Several tests reopen the world or let
 * the player leave and return, to show what the save keeps; after that, players and objects are
 * looked up afresh instead of through older handles. events().take() hands over the collected
 * events and empties the store, so a test calls it once beforehand to drop earlier lines.
 */
#include <gtest/gtest.h>

#include "engine/core/chat_host.h"
#include "engine/core/clock_impl.h"
#include "engine/core/event_log.h"
#include "engine/core/screen_host.h"
#include "engine/players/player_world.h"
#include "mods/hearthware_climate_control/climate_control.h"
#include "support/world_fixture.h"

namespace wh::engine {
namespace {

using test::world_fixture;
using running_world = world_fixture;

TEST_F(running_world, starts_with_the_first_player_at_the_flat_spawn_at_noon) {
    auto p = me();
    ASSERT_TRUE(p.valid());
    auto pos = p.pos();
    ASSERT_TRUE(pos);
    EXPECT_NEAR(pos->x, 0, 1e-9);
    // Nodes are centred on whole coordinates, so the top of the grass at y = 0 lies at 0.5, where
    // the player's feet rest.
    EXPECT_NEAR(pos->y, 0.5, 1e-9);
    EXPECT_NEAR(pos->z, 0, 1e-9);
    EXPECT_DOUBLE_EQ(world->clock().time_of_day(), 0.5);
    EXPECT_TRUE(world->packages().has("default"));
    EXPECT_EQ(world->api().map.node_name({0, 0, 0}), "default:dirt_with_grass");
    EXPECT_EQ(world->api().map.node_name({0, -1, 0}), "default:dirt");
    EXPECT_EQ(world->api().map.node_name({0, 1, 0}), "air");
    // A second of game time gives gravity the chance to pull the player down if the ground did not
    // hold.
    world->run_for(1);
    ASSERT_TRUE(me().pos());
    EXPECT_NEAR(me().pos()->y, 0.5, 1e-9) << "stands on the grass";
}

TEST_F(running_world, a_node_edited_after_loading_is_met_as_it_now_is) {
    // A package may change a node once the world runs: the ground the player stands on
    // stops holding anyone up, and he drops onto the dirt below it.
    world->api().registry.override_item("default:dirt_with_grass", [](item_def& d) { d.walkable = false; });
    world->run_for(2);
    ASSERT_TRUE(me().pos());
    // The grass at y = 0 lets him through, and the dirt at y = -1 has its top at -1 + 0.5 = -0.5.
    EXPECT_NEAR(me().pos()->y, -0.5, 1e-9);
}

TEST_F(running_world, a_player_keeps_place_inventory_and_privileges_across_a_reopen) {
    me().set_pos({3, 0.5, -2});
    me().inventory().add_item("main", item_stack("default:dirt", 5));
    // The privilege is given by chat command, so this also relies on the first player being
    // allowed to grant.
    world->chat().receive("singleplayer", "/grant singleplayer fly");
    EXPECT_TRUE(world->api().players.has_privilege("singleplayer", "fly"));
    reopen();
    ASSERT_TRUE(me().pos());
    EXPECT_NEAR(me().pos()->x, 3, 1e-9);
    // The count follows the name in a stack's text form, so the number of items is checked along
    // with their kind.
    EXPECT_EQ(me().inventory().stack("main", 0).to_string(), "default:dirt 5");
    EXPECT_TRUE(world->api().players.has_privilege("singleplayer", "fly"));
}

TEST_F(running_world, stored_objects_come_back_facing_the_way_they_faced) {
    // The fan's blades are turned with the fan once, when it is set, and never again.
    const node_pos fan{0, 1, 0};
    const vec3 stack_at{4, 1, 4};
    world->api().map.set_node(fan, "hearthware:desk_fan", 1);
    auto& fans = *world->packages().find_as<mods::hearthware_climate_control>();
    ASSERT_TRUE(fans.blades_at(fan));
    const double blades_yaw = fans.blades_at(fan)->yaw();
    // A yaw of 0 is what an object that lost its facing might come back with, so the comparison
    // after the reopening would prove little.
    ASSERT_NE(blades_yaw, 0);
    auto dropped = world->api().objects.add_item(stack_at, item_stack("default:dirt"));
    ASSERT_TRUE(dropped);
    dropped->set_yaw(-2.5);
    reopen();
    // One step wakes the stored objects near the player, so that they can be found below.
    world->run_for(0.05);
    // Looked up again, because `fans` refers to the package of the world that was closed.
    const auto blades = world->packages().find_as<mods::hearthware_climate_control>()->blades_at(fan);
    ASSERT_TRUE(blades);
    EXPECT_DOUBLE_EQ(blades->yaw(), blades_yaw);
    const auto stacks = world->api().objects.objects_inside_radius(stack_at, 0.5);
    ASSERT_EQ(stacks.size(), 1u);
    // A dropped stack turns slowly by itself, a little in the step that woke it.
    EXPECT_NEAR(stacks[0].yaw(), -2.5, 0.1);
}

TEST_F(running_world, a_player_who_leaves_and_comes_back_is_as_they_left) {
    me().inventory().add_item("main", item_stack("default:stone", 2));
    world->leave("singleplayer");
    // Once the player has left, a lookup by name gives an invalid reference; join() returns a new
    // one to use.
    EXPECT_FALSE(world->api().player("singleplayer").valid());
    auto back = world->join("singleplayer");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->inventory().stack("main", 0).to_string(), "default:stone 2");
}

TEST_F(running_world, chat_lines_commands_and_privileges) {
    auto& chat = world->chat();
    // Drops the lines from the start of the world, so that the positions below count from this
    // test's first message.
    world->events().take();
    chat.receive("singleplayer", "hello there");
    chat.receive("singleplayer", "/nosuchcommand");
    // Needs a privilege the player lacks at first, so the same command is refused before the grant
    // and runs after it.
    chat.register_chatcommand("secret",
                              {.privs = {"protection_bypass"}, .func = [](std::string_view, std::string_view) {
                                   return command_result{true, "ran"};
                               }});
    chat.receive("singleplayer", "/secret");
    chat.receive("singleplayer", "/grant singleplayer protection_bypass");
    // The spaces at the end must not become part of the command's name.
    chat.receive("singleplayer", "/secret   ");
    chat.receive("singleplayer", "/grant singleplayer no_such_privilege");
    chat.receive("singleplayer", "/revoke singleplayer protection_bypass");
    chat.receive("singleplayer", "/help grant");
    auto lines = world->events().take().chat;
    // Eight messages give ten lines, as the grant and the revoke that succeed take two each.
    // Positions 4 and 8 are their second lines, which are counted but not compared.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "<singleplayer> hello there");
    EXPECT_EQ(lines[1], "Invalid command: /nosuchcommand. Use /help for a list of commands.");
    EXPECT_EQ(lines[2], "You don't have permission to run this command (missing privileges: protection_bypass).");
    // rfind() with position 0 can match only at the start, so this checks how the line begins and
    // leaves its end open.
    EXPECT_EQ(lines[3].rfind("singleplayer granted you privileges: protection_bypass", 0), 0u) << lines[3];
    EXPECT_EQ(lines[5], "ran");
    EXPECT_EQ(lines[6], "Unknown privilege: no_such_privilege");
    EXPECT_EQ(lines[7], "singleplayer revoked privileges from you: protection_bypass");
    EXPECT_FALSE(world->api().players.has_privilege("singleplayer", "protection_bypass"));
    EXPECT_EQ(lines.back(), "/grant <name> <privilege>|all: Give privileges to a player");
}

TEST_F(running_world, a_hook_that_handles_a_message_keeps_it_from_everyone) {
    std::string heard;
    // Returning true marks the message as handled. The hook still gets the name and text, but no
    // chat line goes out, not even to the sender.
    world->api().chat.on_chat_message([&](std::string_view who, std::string_view text) {
        heard = std::string(who) + ":" + std::string(text);
        return true;
    });
    world->events().take();
    world->chat().receive("singleplayer", "psst");
    EXPECT_EQ(heard, "singleplayer:psst");
    EXPECT_TRUE(world->events().take().chat.empty());
}

}  // namespace
}  // namespace wh::engine

namespace wh::engine {
namespace {

using acting = test::world_fixture;

// The collected chat is that of the player being acted as. Once it is bob, a line sent to
// "singleplayer" does not show up, and a line for everyone shows up once although two players are
// connected.
TEST_F(acting, acting_as_another_player_joins_them_and_follows_their_chat) {
    auto bob = world->act_as("bob");
    ASSERT_TRUE(bob);
    EXPECT_EQ(world->api().players.connected().size(), 2u);
    world->events().take();
    world->api().chat.send_player("singleplayer", "for the first player");
    world->api().chat.send_player("bob", "for bob");
    world->api().chat.send_all("for everyone");
    EXPECT_EQ(world->events().take().chat, (std::vector<std::string>{"for bob", "for everyone"}));
    // Client scripts must see the change as well, so the local player's name follows along.
    EXPECT_EQ(world->api().client.local_player_name(), "bob");
    EXPECT_FALSE(world->act_as(""));
}

}  // namespace
}  // namespace wh::engine
