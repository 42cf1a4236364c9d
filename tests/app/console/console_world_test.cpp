// The console in a world: started from the menu, driven, left and quit.

#include <gtest/gtest.h>

#include "app/common/menu_host.h"
#include "console_runner.h"

namespace wh::app {
namespace {

using test_console::run;

TEST(console_world, the_menu_starts_each_world_and_leaving_comes_back_to_it) {
    test::temp_dir home;
    // Both worlds start within one run, so the second submit also shows that the menu still works
    // after a leave.
    auto r = run(home.path(),
                 "submit btn_survival\nstep 0.5\nleave\nscreen\n"
                 "submit flatworld\nsave\nquit\n");
    ASSERT_EQ(r.replies.size(), 7u);
    EXPECT_EQ(r.status, 0) << r.first_failure();
    EXPECT_EQ(r.replies[0]["world"], "survival");
    EXPECT_EQ(r.replies[3]["name"], "main");
    EXPECT_EQ(r.replies[4]["world"], "flatworld");
    EXPECT_EQ(read_world_conf(home.path() / "worlds" / "flatworld")->mg_name, "flat");
}

TEST(console_world, a_player_who_left_dead_comes_back_to_the_death_screen) {
    test::temp_dir home;
    // Both runs share one home, so the second submit opens the world that the first run left with
    // the player at 0 health.
    auto first = run(home.path(), "submit btn_survival\nhealth 0\nquit\n");
    ASSERT_EQ(first.status, 0) << first.first_failure();
    auto again = run(home.path(), "submit btn_survival\nscreen\nsubmit btn_respawn\nplayer\nquit\n");
    ASSERT_EQ(again.replies.size(), 5u);
    EXPECT_EQ(again.status, 0) << again.first_failure();
    EXPECT_EQ(again.replies[1]["name"], "bultin:death");
    EXPECT_EQ(again.replies[3]["hp"], 20);
}

// A dead player's hand digs, places and drops nothing, and the inventory does not open over
// the death screen, which stays until they respawn.
TEST(console_world, a_dead_player_acts_on_nothing_and_sees_the_death_screen_until_respawning) {
    test::temp_dir home;
    auto r = run(home.path(),
                 "submit btn_survival\nset 1,5,0 default:dirt\nwield default:stone\nhealth 0\n"
                 "dig 1,5,0\nplace 1,5,0\ndrop\nnode 1,5,0\nnode 1,6,0\nplayer\n"
                 "inventory\nscreen\nclose\nscreen\nsubmit btn_respawn\ndig 1,5,0\nnode 1,5,0\nplayer\n",
                 {.set = {{"mg_name", "flat"}}});
    // Replies are numbered from 0 in input order: the dig, place and drop of the dead player are 4
    // to 6, the lookups that check them 7 to 9, and the respawn 14.
    ASSERT_EQ(r.replies.size(), 18u);
    // Status 0 means that even the dead player's commands reply ok, so only the lookups after them
    // can show that nothing happened.
    EXPECT_EQ(r.status, 0) << r.first_failure();
    EXPECT_EQ(r.replies[7]["name"], "default:dirt");
    EXPECT_EQ(r.replies[8]["name"], "air");
    // The stone still in hand shows that neither place nor drop used it up.
    EXPECT_EQ(r.replies[9]["wielded"]["name"], "default:stone");
    EXPECT_EQ(r.replies[9]["inventory"]["main"][1], nullptr) << "no dirt came from the dig";
    EXPECT_EQ(r.replies[11]["name"], "bultin:death");
    EXPECT_EQ(r.replies[13]["name"], "bultin:death");
    // The same dig at the same place now works, so it was death that stopped the earlier one, not
    // reach or the node.
    EXPECT_EQ(r.replies[16]["name"], "air");
    EXPECT_EQ(r.replies[17]["hp"], 20);
}

TEST(console_world, world_commands_wait_for_a_world_and_menu_buttons_for_the_menu) {
    test::temp_dir home;
    auto r = run(home.path(), "step 1\nsubmit btn_creative\nsubmit btn_reset_save\nleave\nleave\n");
    ASSERT_EQ(r.replies.size(), 5u);
    EXPECT_FALSE(r.replies[0]["ok"]);
    EXPECT_TRUE(r.replies[1]["ok"]);
    EXPECT_FALSE(r.replies[2]["ok"]);  // no screen is open in the world
    EXPECT_TRUE(r.replies[3]["ok"]);
    EXPECT_FALSE(r.replies[4]["ok"]);  // back in the menu already
    // The world outlives both the refused btn_reset_save and the leave.
    EXPECT_TRUE(std::filesystem::exists(home.path() / "worlds" / "creative"));
}

TEST(console_world, bad_numbers_are_errors_that_change_nothing) {
    test::temp_dir home;
    auto r = run(home.path(),
                 "submit btn_survival\ntime nan\ntime 2\nstep -1\nstep 1e9\nstep inf\nadvert watched\nadvert maybe\n");
    ASSERT_EQ(r.replies.size(), 8u);
    // Starts at 1 because reply 0 is the submit that opens the world and must succeed. Finite
    // numbers out of range, such as time 2, step -1 and step 1e9, are refused just as nan and inf
    // are.
    for (size_t i = 1; i < r.replies.size(); ++i) EXPECT_FALSE(r.replies[i]["ok"]) << r.lines[i];
    EXPECT_EQ(r.status, 1);
}

TEST(console_world, game_time_moves_in_whole_steps_and_reads_exactly) {
    test::temp_dir home;
    auto r = run(home.path(), "submit btn_survival\nstep 0.05\nstats\nstep 0.15\nstats\nstep 3\nstats\n",
                 {.set = {{"mg_name", "flat"}}});
    ASSERT_EQ(r.replies.size(), 7u);
    // These comparisons have no tolerance. By the last one 3.2 seconds have passed, which is 64
    // steps of 0.05, so a clock that gathered rounding errors on the way would fail.
    EXPECT_EQ(r.replies[2]["game_seconds"].get<double>(), 0.05);
    EXPECT_EQ(r.replies[4]["game_seconds"].get<double>(), 0.2);
    EXPECT_EQ(r.replies[6]["game_seconds"].get<double>(), 3.2);
}

TEST(console_world, what_a_step_leaves_short_of_a_whole_step_is_run_with_the_next) {
    test::temp_dir home;
    // With steps of 0.05, the 0.07 runs one step and leaves 0.02. Two calls of 0.01 raise the rest
    // to 0.04, still too little, and the third reaches 0.05 and runs the second step.
    auto r = run(home.path(), "submit btn_survival\nstep 0.07\nstats\nstep 0.01\nstep 0.01\nstats\nstep 0.01\nstats\n",
                 {.set = {{"mg_name", "flat"}}});
    ASSERT_EQ(r.replies.size(), 8u);
    EXPECT_EQ(r.replies[2]["game_seconds"].get<double>(), 0.05);
    EXPECT_EQ(r.replies[5]["game_seconds"].get<double>(), 0.05);
    EXPECT_EQ(r.replies[7]["game_seconds"].get<double>(), 0.1);  // 0.07 and three 0.01
}

TEST(console_world, a_protected_box_holds_for_the_run_and_is_never_saved) {
    test::temp_dir home;
    const test_console::console_options flat{.set = {{"mg_name", "flat"}}};
    auto r = run(home.path(),
                 "submit btn_survival\nprotect -5,-5,-5 5,5,5 bob\nleave\n"
                 "submit btn_survival\ndig 1,0,1\nnode 1,0,1\nleave\n"
                 "submit btn_creative\ndig 1,0,1\nnode 1,0,1\nleave\n"
                 "submit btn_reset_save\nsubmit btn_survival\ndig 1,0,1\nnode 1,0,1\n",
                 flat);
    // The three node lookups are replies 5, 9 and 14. A dig stopped by the protection still
    // replies ok, as the status shows, so the node's name has to tell whether it worked.
    ASSERT_EQ(r.replies.size(), 15u);
    EXPECT_EQ(r.status, 0) << r.first_failure();
    EXPECT_EQ(r.replies[5]["name"], "default:dirt_with_grass");  // still protected in that world
    EXPECT_EQ(r.replies[9]["name"], "air");                      // and in no other
    EXPECT_EQ(r.replies[14]["name"], "air");                     // a new world of that name is free
    // Digs 2,0,2, which is inside the old box but untouched so far. At 1,0,1 the first run has
    // already left air, which would prove nothing.
    auto again = run(home.path(), "submit btn_survival\ndig 2,0,2\nnode 2,0,2\n", flat);
    ASSERT_EQ(again.replies.size(), 3u);
    EXPECT_EQ(again.replies[2]["name"], "air");  // nor is the box saved with the world
}

TEST(console_world, events_hold_the_menu_and_the_load) {
    test::temp_dir home;
    auto r = run(home.path(), "submit btn_survival\nevents\nevents\n");
    ASSERT_EQ(r.replies.size(), 3u);
    // The click was made in the menu before the world existed, yet the first events call inside
    // the world still reports it.
    EXPECT_EQ(r.replies[1]["sounds"][0], "touchclick");
    EXPECT_EQ(r.replies[1]["log"][0], "Created the world 'survival'");
    EXPECT_EQ(r.replies[2]["sounds"].size(), 0u);  // since the last call
}

}  // namespace
}  // namespace wh::app
