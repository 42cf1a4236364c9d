/*
 * Checks how native_stub turns advert, shop and respawn requests into callbacks. Each test
 * registers its callbacks, then starts an advert or presses a button, and compares what was
 * collected. The constructor's flag decides how an advert ends: with true it runs until
 * end_advert() is called, with false step() ends it once enough time has passed.
 */
#include "engine/core/native_stub.h"

#include <gtest/gtest.h>

#include <vector>

namespace wh::engine {
namespace {

TEST(native_stub, on_the_console_an_advert_waits_for_the_player) {
    native_stub native(true);
    std::vector<bool> reports;
    native.on_rewarded_video_done([&](bool ok) { reports.push_back(ok); });
    EXPECT_TRUE(native.has_rewarded_ads());
    EXPECT_FALSE(native.end_advert(true));  // nothing runs yet
    native.show_rewarded_ads();
    // Ten seconds in all, well past the three that end an advert in the other mode.
    for (int i = 0; i < 200; ++i) native.step(0.05);
    EXPECT_TRUE(native.advert_running());
    EXPECT_TRUE(native.end_advert(false));
    // The first call ended the advert, so this one finds none running and must not add a second
    // report.
    EXPECT_FALSE(native.end_advert(true));
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST(native_stub, in_the_window_the_card_ends_watched_after_three_seconds) {
    native_stub native(false);
    std::vector<bool> reports;
    native.on_rewarded_video_done([&](bool ok) { reports.push_back(ok); });
    native.show_rewarded_ads();
    // 59 steps of 0.05 come to 2.95 seconds; the sixtieth reaches three and sends the report.
    for (int i = 0; i < 59; ++i) native.step(0.05);
    EXPECT_TRUE(reports.empty());
    native.step(0.05);
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_FALSE(native.advert_running());
}

TEST(native_stub, every_start_ends_in_exactly_one_report) {
    native_stub native(true);
    std::vector<bool> reports;
    native.on_rewarded_video_done([&](bool ok) { reports.push_back(ok); });
    native.show_rewarded_ads();
    native.show_rewarded_ads();  // the first ends unwatched
    native.end_advert(true);
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
}

TEST(native_stub, the_shop_button_and_shop_actions_reach_their_callbacks) {
    native_stub native(true);
    // This name is what the shop action and the respawn pass on to their callbacks.
    native.set_local_player("alice");
    int requested = 0;
    std::vector<std::pair<std::string, int>> actions;
    std::string respawned;
    native.on_shop_requested([&] { ++requested; });
    native.register_on_shopaction([&](std::string_view p, int pack) { actions.emplace_back(p, pack); });
    native.set_respawn_here([&](std::string_view p) { respawned = p; });
    native.press_shop();
    native.send_shop_action(2);
    native.send_respawn_here();
    EXPECT_EQ(requested, 1);
    EXPECT_EQ(actions, (std::vector<std::pair<std::string, int>>{{"alice", 2}}));
    EXPECT_EQ(respawned, "alice");
    native.open_privacy_policy();
    EXPECT_TRUE(native.privacy_policy_shown());
}

}  // namespace
}  // namespace wh::engine
