/*
 * Checks what happens to the input of a player's open screen: the host holds it against the
 * screen's elements, keeps the new values, and passes the fields to the registered handlers or to
 * the node the screen belongs to. submit() and escape() return something that tests true when they
 * refuse, so a success is an EXPECT_FALSE. The last three tests go on through the client scripts
 * and the native stub, where a button may start an advert and the advert's end brings the respawn
 * or the shop action.
 */
#include <gtest/gtest.h>

#include "builtin/client/reward_screens.h"
#include "engine/core/client_stub.h"
#include "engine/core/native_stub.h"
#include "engine/core/screen_host.h"
#include "engine/core/translation_table.h"
#include "engine/players/player_world.h"
#include "support/world_fixture.h"

namespace wh::engine {
namespace {

using screens = test::world_fixture;
using sent = std::vector<screen_host::sent_field>;

// The form most tests here show. The first name holds a space, '=' and ':' to prove that names
// pass through unchanged. The dropdown's selection counts from one, so 2 is "green". Only "done"
// closes the screen, and "notes" is sent with the rest although the player can't change it.
screen form() {
    screen s;
    s.add(ui::field{.name = "odd name=with:chars", .text = "typed"})
        .add(ui::dropdown{.name = "colour", .items = {"red", "green", "blue"}, .selected = 2})
        .add(ui::checkbox{.name = "loud"})
        .add(ui::button{.name = "apply", .text = "Apply"})
        .add(ui::button{.name = "done", .text = "Done", .exit = true})
        .add(ui::text_area{.name = "notes", .text = "read me", .readonly = true});
    return s;
}

// Everything the handlers heard, by screen.
struct heard_fields {
    std::vector<std::pair<std::string, screen_fields>> events;
};

// The handler keeps a reference to `heard`, which must therefore outlive any event the world
// sends. The name arrives as a view and is copied, because the tests read it after the call has
// returned.
void listen(server& w, heard_fields& heard) {
    w.api().screens.on_receive_fields([&heard](player_ref, std::string_view name, const screen_fields& f) {
        heard.events.emplace_back(std::string(name), f);
        return false;
    });
}

TEST_F(screens, a_button_sends_itself_with_every_field_and_only_an_exit_button_closes) {
    heard_fields heard;
    listen(*world, heard);
    auto& host = world->screens();
    host.show("singleplayer", "test:form", form());

    // A button is sent by name alone; the event then carries the button's text as its value.
    ASSERT_FALSE(host.submit("singleplayer", sent{{"apply", {}}}));
    EXPECT_EQ(host.open_screen("singleplayer"), "test:form");
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(heard.events[0].first, "test:form");
    // The dropdown arrives as the text of its item, not as its number, and the untouched checkbox
    // as "false". The "done" button is absent, since only the pressed button is sent.
    EXPECT_EQ(heard.events[0].second, (screen_fields{{"apply", "Apply"},
                                                     {"odd name=with:chars", "typed"},
                                                     {"colour", "green"},
                                                     {"loud", "false"},
                                                     {"notes", "read me"}}));

    // A dropdown that changes sends at once; typed text stays for the next event.
    ASSERT_FALSE(host.submit("singleplayer", sent{{"odd name=with:chars", "new"}, {"colour", "blue"}}));
    EXPECT_EQ(heard.events[1].second.at("colour"), "blue");
    // No button was pressed this time, and the one from the event before must not linger.
    EXPECT_FALSE(heard.events[1].second.contains("apply"));

    ASSERT_FALSE(host.submit("singleplayer", sent{{"done", {}}}));
    EXPECT_FALSE(host.open_screen("singleplayer"));
    // An exit button adds "quit" to the full set of fields, where escape sends "quit" and nothing
    // else.
    EXPECT_EQ(heard.events[2].second.at("quit"), "true");
    // This text came with the submission before; the host kept it and sends it again here.
    EXPECT_EQ(heard.events[2].second.at("odd name=with:chars"), "new");
    EXPECT_EQ(heard.events[2].second.at("done"), "Done");
}

TEST_F(screens, escape_sends_quit_alone) {
    heard_fields heard;
    listen(*world, heard);
    world->screens().show("singleplayer", "test:form", form());
    ASSERT_FALSE(world->screens().escape("singleplayer"));
    EXPECT_FALSE(world->screens().open_screen("singleplayer"));
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(heard.events[0].second, (screen_fields{{"quit", "true"}}));
    EXPECT_TRUE(world->screens().escape("singleplayer")) << "nothing is open any more";
}

TEST_F(screens, input_that_does_not_fit_the_screen_is_refused_and_sends_nothing) {
    heard_fields heard;
    listen(*world, heard);
    auto& host = world->screens();
    EXPECT_TRUE(host.submit("singleplayer", sent{{"apply", {}}})) << "no screen open";
    host.show("singleplayer", "test:form", form());
    // Each entry breaks one rule: an unknown name, an item the list lacks, a checkbox value that
    // is neither true nor false, a change to a read-only text, and a valid button followed by an
    // unknown name. The last one shows that the whole submission is checked before a handler hears
    // of it.
    const sent bad[] = {{{"no_such_field", {}}},
                        {{"colour", "purple"}},
                        {{"loud", "maybe"}},
                        {{"notes", "overwritten"}},
                        {{"apply", {}}, {"nope", {}}}};
    for (const auto& s : bad) EXPECT_TRUE(host.submit("singleplayer", s)) << s.back().name;
    EXPECT_TRUE(heard.events.empty());
    // The host stores the dropdown's choice as its number in text form, so "2" is still "green"
    // and the refused "purple" left no trace.
    EXPECT_EQ(host.current("singleplayer")->values.at("colour"), "2");
}

TEST_F(screens, a_handler_that_shows_a_screen_replaces_the_one_being_closed) {
    auto& host = world->screens();
    // The new screen is shown while the exit from the old one is still being handled, so the
    // closing must not take "test:next" away with it.
    world->api().screens.on_receive_fields([&](player_ref p, std::string_view name, const screen_fields& f) {
        if (name == "test:form" && f.contains("done")) world->api().screens.show(p.name(), "test:next", screen{});
        return true;
    });
    host.show("singleplayer", "test:form", form());
    ASSERT_FALSE(host.submit("singleplayer", sent{{"done", {}}}));
    EXPECT_EQ(host.open_screen("singleplayer"), "test:next");
}

TEST_F(screens, a_node_screen_sends_its_fields_to_the_node) {
    const node_pos sign{2, 1, 0};
    world->api().map.set_node(sign, "default:sign_wall_wood", 1);
    ASSERT_TRUE(world->screens().show_node_screen("singleplayer", sign));
    ASSERT_TRUE(world->screens().current("singleplayer"));
    // The typed text and the button go in one submission: the text ends up in the node's metadata,
    // and the button closes the screen.
    EXPECT_FALSE(world->screens().submit("singleplayer", sent{{"text", "Hello"}, {"write", {}}}));
    EXPECT_EQ(world->api().map.meta(sign).get_string("text"), "Hello");
    EXPECT_FALSE(world->screens().open_screen("singleplayer"));
    EXPECT_FALSE(world->screens().show_node_screen("singleplayer", {5, 1, 5})) << "air names no screen";
}

TEST_F(screens, the_death_screen_respawns_in_place_after_a_watched_advert) {
    // A named local, so that the scripts live until the end of the test; a temporary would be gone
    // before the first button is used.
    builtin::reward_screens client_scripts(world->client(), world->native(), world->translations());
    me().set_pos({4, 0.5, 4});
    me().set_hp(0);
    ASSERT_TRUE(world->players().is_dead("singleplayer"));
    EXPECT_EQ(world->screens().open_screen("singleplayer"), std::string(builtin::death_screen_name));

    ASSERT_FALSE(world->screens().submit("singleplayer", sent{{"btn_rewarded", {}}}));
    EXPECT_TRUE(world->native().advert_running());
    EXPECT_TRUE(world->players().is_dead("singleplayer")) << "the advert runs first";
    // The advert's end, reported as watched, is what brings the player back and closes the screen.
    world->native().end_advert(true);
    EXPECT_FALSE(world->players().is_dead("singleplayer"));
    EXPECT_FALSE(world->screens().open_screen("singleplayer"));
    ASSERT_TRUE(me().pos());
    // The place where the player died, not the spawn point at 0, 0.
    EXPECT_NEAR(me().pos()->x, 4, 1e-9);
    EXPECT_NEAR(me().pos()->z, 4, 1e-9);
}

TEST_F(screens, the_plain_respawn_button_respawns_at_once_and_closes_the_death_screen) {
    builtin::reward_screens client_scripts(world->client(), world->native(), world->translations());
    me().set_hp(0);
    // This button needs no advert: the player is alive again as soon as submit() returns.
    ASSERT_FALSE(world->screens().submit("singleplayer", sent{{"btn_respawn", {}}}));
    EXPECT_FALSE(world->players().is_dead("singleplayer"));
    EXPECT_FALSE(world->screens().open_screen("singleplayer"));
}

TEST_F(screens, the_shop_button_opens_the_shop_and_a_watched_advert_sends_the_pack) {
    builtin::reward_screens client_scripts(world->client(), world->native(), world->translations());
    std::vector<std::pair<std::string, int>> actions;
    world->api().native.register_on_shopaction([&](std::string_view p, int pack) { actions.emplace_back(p, pack); });
    world->native().press_shop();
    EXPECT_EQ(world->screens().open_screen("singleplayer"), std::string(builtin::shop_screen_name));
    ASSERT_FALSE(world->screens().submit("singleplayer", sent{{"collect_2", {}}}));
    world->native().end_advert(true);
    // The button's number and the pack's number differ: "collect_2" sends pack 1, and only after
    // the advert has ended.
    EXPECT_EQ(actions, (std::vector<std::pair<std::string, int>>{{"singleplayer", 1}}));
}

}  // namespace
}  // namespace wh::engine
