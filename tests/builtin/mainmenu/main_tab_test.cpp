// The main menu's page and buttons against the real menu environment: worlds are folders
// in a fresh home.

#include "builtin/mainmenu/main_tab.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/common/menu_host.h"
#include "engine/core/event_log.h"
#include "engine/storage/settings_file.h"
#include "support/test_support.h"

namespace wh::builtin {
namespace {

// Members are built in the order declared and destroyed in reverse, so home must stay first:
// settings and menu take their paths from it, and the folder outlives both. Every test gets a new
// fixture, so it begins with no worlds and no mode settings.
struct menu_fixture : ::testing::Test {
    test::temp_dir home;
    engine::settings_file settings{home.path() / "wildhearth.conf"};
    engine::event_log events;
    app::menu_host menu{home.path() / "worlds", settings, events};

    // Taking empties the log, so each call gives the sounds since the last one, and a call whose
    // result is dropped clears what came before.
    std::vector<std::string> sounds() { return events.take().sounds; }
    void press(std::string_view field) { handle_main_buttons(menu, {{std::string(field), ""}}); }
    std::vector<std::string> world_names() const {
        std::vector<std::string> names;
        for (const auto& w : menu.worlds()) names.push_back(w.name);
        return names;
    }
    // The order is fixed as free_move, creative_mode, enable_damage, so "true true false" is
    // creative without damage. A setting never written reads as an empty string.
    std::string modes() const {
        return menu.get_setting("free_move") + " " + menu.get_setting("creative_mode") + " " +
               menu.get_setting("enable_damage");
    }
};

TEST_F(menu_fixture, a_world_button_creates_its_world_once_and_starts_it_in_its_mode) {
    struct row {
        std::string_view button, world, modes, mg_name;
    };
    // An empty mg_name means the world file names no generator: nothing has chosen one in this
    // fixture, and only the flat world button brings its own.
    const row rows[] = {
        {"btn_survival", "survival", "false false true", ""},
        {"btn_creative", "creative", "true true false", ""},
        {"flatworld", "flatworld", "true true false", "flat"},
    };
    for (const auto& r : rows) {
        press(r.button);
        EXPECT_EQ(menu.take_start_request(), std::string(r.world)) << r.button;
        EXPECT_EQ(modes(), r.modes) << r.button;
        auto conf = app::read_world_conf(home.path() / "worlds" / std::string(r.world));
        // Stops the test here, since the two checks below read through the optional.
        ASSERT_TRUE(conf) << r.world;
        EXPECT_EQ(conf->mg_name, r.mg_name);
        EXPECT_EQ(conf->gameid, first_game);
    }
    // Later presses start the same worlds; every start rewrites all three settings.
    press("btn_survival");
    EXPECT_EQ(menu.take_start_request(), "survival");
    EXPECT_EQ(modes(), "false false true");
    // The names come out sorted, not in order of creation, and there are still three after the
    // second survival press.
    EXPECT_EQ(world_names(), (std::vector<std::string>{"creative", "flatworld", "survival"}));
    // Nothing has emptied the log since the start, so this is one sound for each of the four
    // presses.
    EXPECT_EQ(sounds().size(), 4u);
}

TEST_F(menu_fixture, the_mode_settings_outlive_the_run_and_a_new_world_keeps_the_chosen_generator) {
    settings.override_for_run("mg_name", "flat");
    press("btn_survival");
    // A second settings object on the same path sees only what is on disk, so the press itself
    // must have written the mode settings out.
    engine::settings_file reread{home.path() / "wildhearth.conf"};
    EXPECT_EQ(reread.get("enable_damage"), "true");
    EXPECT_EQ(reread.get("creative_mode"), "false");
    EXPECT_EQ(app::read_world_conf(home.path() / "worlds" / "survival")->mg_name, "flat");
}

TEST_F(menu_fixture, the_flat_world_button_wins_over_the_others_in_one_event) {
    // All three fields arrive together. The one world left shows that neither the survival button
    // nor the reset was acted on as well.
    handle_main_buttons(menu, {{"btn_survival", ""}, {"flatworld", ""}, {"btn_reset_save", ""}});
    EXPECT_EQ(menu.take_start_request(), "flatworld");
    EXPECT_EQ(world_names(), std::vector<std::string>{"flatworld"});
}

TEST_F(menu_fixture, a_world_made_by_other_means_is_started_unchanged) {
    // The world has the name the creative button uses but another game. The button must find it by
    // name and leave its file alone, or the gameid below would change.
    ASSERT_TRUE(menu.create_world("creative", "othergame", "v6"));
    press("btn_creative");
    EXPECT_EQ(menu.take_start_request(), "creative");
    EXPECT_EQ(app::read_world_conf(home.path() / "worlds" / "creative")->gameid, "othergame");
}

TEST_F(menu_fixture, reset_deletes_the_three_worlds_and_nothing_else) {
    press("btn_survival");
    press("flatworld");
    ASSERT_TRUE(menu.create_world("my_own", "wildhearth", ""));
    // Drops the request left by the two presses, so the check after the reset sees only what the
    // reset does.
    menu.take_start_request();
    press("btn_reset_save");
    EXPECT_FALSE(menu.take_start_request());
    EXPECT_EQ(world_names(), std::vector<std::string>{"my_own"});
    // With none of them present it only clicks.
    sounds();
    press("btn_reset_save");
    EXPECT_EQ(sounds(), std::vector<std::string>{"touchclick"});
    EXPECT_EQ(world_names(), std::vector<std::string>{"my_own"});
    // The next press starts a newly created world.
    press("btn_survival");
    EXPECT_EQ(menu.take_start_request(), "survival");
}

TEST_F(menu_fixture, events_without_a_known_field_only_click) {
    handle_main_buttons(menu, {{"quit", ""}});
    // An event with no fields at all takes the same path as one with an unknown field: a click and
    // nothing more.
    handle_main_buttons(menu, {});
    EXPECT_EQ(sounds(), (std::vector<std::string>{"touchclick", "touchclick"}));
    EXPECT_FALSE(menu.take_start_request());
    EXPECT_TRUE(world_names().empty());
    EXPECT_EQ(menu.get_setting("enable_damage"), "");
}

TEST_F(menu_fixture, a_world_that_cannot_be_created_starts_nothing) {
    // A file where the worlds folder should be: creation fails, the menu stays as it was.
    test::temp_dir other;
    std::filesystem::path blocked = other.path() / "worlds";
    { std::ofstream(blocked) << "not a folder"; }
    // The stream above is a temporary and closes at the end of its statement, so the file is in
    // place before this menu is built on its path.
    app::menu_host stuck{blocked, settings, events};
    handle_main_buttons(stuck, {{"btn_survival", ""}});
    EXPECT_FALSE(stuck.take_start_request());
    // Still unset, so a failed creation must leave before the mode settings are written.
    EXPECT_EQ(stuck.get_setting("free_move"), "");
}

TEST(main_page, shows_five_image_buttons_and_the_version) {
    screen s = build_main_page();
    std::vector<std::string> buttons;
    bool version = false;
    for (const auto& e : s.elements) {
        if (auto* b = std::get_if<ui::button>(&e)) {
            buttons.push_back(b->name);
            EXPECT_EQ(b->type, ui::button::kind::image);
            EXPECT_FALSE(b->border);
            // The suffix is 12 characters long. For a shorter name the subtraction wraps round and
            // substr throws, which fails the test too.
            EXPECT_EQ(b->image.substr(b->image.size() - 12), "_button1.png");
            EXPECT_EQ(b->pressed_image.substr(b->pressed_image.size() - 12), "_button2.png");
        }
        if (auto* l = std::get_if<ui::label>(&e)) version = version || l->text == "VER. 3.0.0";
    }
    // The order counts as well as the names: buttons are gathered as they stand in the page's
    // element list.
    EXPECT_EQ(buttons, (std::vector<std::string>{"btn_survival", "btn_creative", "flatworld", "btn_reset_save",
                                                 "btn_privacy_policy"}));
    EXPECT_TRUE(version);
}

}  // namespace
}  // namespace wh::builtin
