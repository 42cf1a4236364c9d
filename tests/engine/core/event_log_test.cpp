/*
 * Fills the event log directly and through the log sink, then reads it back with take, which hands
 * over all lists and leaves them empty. Lists are bounded, and chat is filtered by the watched
 * player.
 */
#include "engine/core/event_log.h"

#include <gtest/gtest.h>

#include "engine/core/log_sink.h"

namespace wh::engine {
namespace {

TEST(event_log, keeps_the_newest_ten_thousand_of_each_list_and_empties_on_take) {
    event_log events;
    // Five more than the list holds, so "0" to "4" are dropped and "5" becomes the oldest.
    for (int i = 0; i < 10005; ++i) events.sound(std::to_string(i));
    events.particle("p.png");
    auto b = events.take();
    ASSERT_EQ(b.sounds.size(), event_log::kept_per_list);
    EXPECT_EQ(b.sounds.front(), "5");
    EXPECT_EQ(b.sounds.back(), "10004");
    EXPECT_EQ(b.particles, std::vector<std::string>{"p.png"});
    auto again = events.take();
    EXPECT_TRUE(again.sounds.empty() && again.particles.empty() && again.chat.empty() && again.log.empty());
}

TEST(event_log, keeps_only_the_watched_players_chat) {
    event_log events;
    events.chat("singleplayer", "hello");
    events.chat("bob", "not for you");
    // The filter works as a line arrives: bob's earlier line is not brought back, and the one
    // already kept for the first player stays.
    events.watch("bob");
    events.chat("bob", "now for bob");
    EXPECT_EQ(events.take().chat, (std::vector<std::string>{"hello", "now for bob"}));
}

TEST(log_sink, every_line_reaches_the_events_as_written_whatever_is_shown) {
    event_log events;
    // The level limits only what is shown. A verbose line lies below it and still reaches the
    // events.
    log_sink log(&events, log_level::error);
    log.action("[mobs] spawned");
    log.print("[MOD] Mobs Lumo loaded");
    log.log(log_level::verbose, "detail");
    EXPECT_EQ(events.take().log, (std::vector<std::string>{"[mobs] spawned", "[MOD] Mobs Lumo loaded", "detail"}));
}

TEST(log_sink, parses_the_level_setting) {
    EXPECT_EQ(log_sink::parse_level("none"), log_level::none);
    EXPECT_EQ(log_sink::parse_level("warning"), log_level::warning);
    EXPECT_EQ(log_sink::parse_level("verbose"), log_level::verbose);
    EXPECT_FALSE(log_sink::parse_level("loud"));
    EXPECT_FALSE(log_sink::parse_level(""));
}

}  // namespace
}  // namespace wh::engine
