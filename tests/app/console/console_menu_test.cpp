// The console in the main menu, through the same loop that reads standard input.

#include <gtest/gtest.h>

#include "console_runner.h"

namespace wh::app {
namespace {

using test_console::run;

// Of the seven input lines, the comment, the empty line and the line of spaces get no reply. The
// three replies therefore belong to the first screen, events and quit.
TEST(console_menu, answers_one_line_a_command_and_skips_comments) {
    test::temp_dir home;
    auto r = run(home.path(), "// a comment\n\n   \nscreen\nevents\nquit\nscreen\n");
    ASSERT_EQ(r.lines.size(), 3u);  // nothing is read after quit
    EXPECT_NE(r.lines[0].find(R"("name":"main")"), std::string::npos);
    EXPECT_NE(r.lines[0].find(R"("field":"btn_survival")"), std::string::npos);
    EXPECT_EQ(r.lines[2], R"({"ok":true})");
    EXPECT_EQ(r.status, 0);
}

TEST(console_menu, a_bad_line_fails_the_script_but_not_the_run) {
    test::temp_dir home;
    // The four lines are an unknown word, an unclosed quote, a world command given in the menu,
    // and a good command. The ok on the last one shows that the loop reads on after failures.
    auto r = run(home.path(), "frobnicate\nsubmit 'unclosed\ndig 1,2,3\nscreen\n");
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[0], R"({"ok":false,"error":"unknown command 'frobnicate'"})");
    EXPECT_NE(r.lines[1].find(R"("ok":false)"), std::string::npos);
    EXPECT_NE(r.lines[2].find("no world is running"), std::string::npos);
    EXPECT_NE(r.lines[3].find(R"("ok":true)"), std::string::npos);
    EXPECT_EQ(r.status, 1);
    // Without a script the same failures leave the status alone.
    EXPECT_EQ(run(home.path(), "frobnicate\n", {.script = false}).status, 0);
}

TEST(console_menu, wrong_argument_counts_are_errors) {
    test::temp_dir home;
    // The second reply matters most: a quit with an extra word is answered with an error instead
    // of ending the run quietly.
    auto r = run(home.path(), "events now\nquit please\n");
    ASSERT_EQ(r.lines.size(), 2u);
    for (const auto& line : r.lines) EXPECT_NE(line.find("takes no arguments"), std::string::npos) << line;
}

TEST(console_menu, an_overlong_line_is_refused_and_the_next_one_read) {
    test::temp_dir home;
    // This is 3,145,728 characters without a newline. Exactly two replies must follow, so the
    // whole line counts as one error and its tail is not taken for further commands.
    std::string input(3 << 20, 'x');
    input += "\nevents\n";
    auto r = run(home.path(), input);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_NE(r.lines[0].find("longer than"), std::string::npos);
    EXPECT_NE(r.lines[1].find(R"("ok":true)"), std::string::npos);
}

TEST(console_menu, privacy_policy_opens_over_the_page_and_goes_back) {
    test::temp_dir home;
    // Replies 0 and 2 answer the submits, so the screens to compare are replies 1 and 3.
    auto r = run(home.path(), "submit btn_privacy_policy\nscreen\nsubmit btn_back\nscreen\nevents\n");
    ASSERT_EQ(r.lines.size(), 5u);
    EXPECT_NE(r.lines[1].find(R"("name":"privacy_policy")"), std::string::npos);
    EXPECT_NE(r.lines[3].find(R"("name":"main")"), std::string::npos);
    // The closing bracket is part of the match: two buttons were submitted, yet the list holds a
    // single sound.
    EXPECT_NE(r.lines[4].find(R"("sounds":["touchclick"])"), std::string::npos);
}

TEST(console_menu, a_field_the_page_lacks_is_an_error_that_starts_nothing) {
    test::temp_dir home;
    // The second line names a real field first, and btn_survival would start a world. The missing
    // btn_nope must refuse the whole submit before any of it takes effect.
    auto r = run(home.path(), "submit btn_survivl\nsubmit btn_survival=x btn_nope\nscreen\n");
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0], R"({"ok":false,"error":"the screen \"main\" has no field \"btn_survivl\""})");
    EXPECT_EQ(r.lines[1], R"({"ok":false,"error":"the screen \"main\" has no field \"btn_nope\""})");
    EXPECT_NE(r.lines[2].find(R"("name":"main")"), std::string::npos);  // still the menu, no world
}

TEST(console_menu, a_script_that_cannot_be_read_ends_the_run_with_status_2) {
    test::temp_dir home;
    for (const auto& script : {home.path() / "missing.txt", home.path()}) {
        // Unlike the other tests, this one passes no streams, so the script path itself is opened.
        // Status 2 keeps an unreadable script apart from status 1, a script with failed commands.
        launch_options opts{.home = home.path(), .script = script, .source_dir = test::source_dir()};
        EXPECT_EQ(run_console(opts), 2) << script;  // a folder too, which opens but cannot be read
    }
}

}  // namespace
}  // namespace wh::app
