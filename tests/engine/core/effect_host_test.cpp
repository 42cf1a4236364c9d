/*
 * Plays sounds and adds particles and spawners on a host with no window, then steps time by hand
 * and looks at what is still held. The ids returned are the handles for stopping, fading and
 * deleting, and they must stay unique even across a reopened world. Where a test passes an event
 * log, it also checks what the watched player would notice; the others pass null, and the host
 * works without one.
 */
#include "engine/core/effect_host.h"

#include <gtest/gtest.h>

#include <cmath>

#include <set>

#include "engine/core/event_log.h"

namespace wh::engine {
namespace {

TEST(effect_host, ids_are_never_zero_and_never_repeat_across_a_reopened_world) {
    event_log events;
    std::set<std::uint64_t> seen;
    std::uint64_t saved_next = 0;
    {
        effect_host fx(&events);
        for (int i = 0; i < 50; ++i) {
            seen.insert(fx.sound_play({.name = "a"}, {}));
            seen.insert(fx.add_particlespawner({.texture = "t.png"}));
            seen.insert(fx.sound_play({}, {}));  // an empty sound still takes an id
        }
        // This number is all that passes from the first host, which is gone at the end of the
        // block, to the second.
        saved_next = fx.next_id();
    }
    effect_host reopened(&events);
    reopened.restore_next_id(saved_next);
    for (int i = 0; i < 50; ++i) seen.insert(reopened.sound_play({.name = "b"}, {}, true));
    // Three ids in each of 50 rounds, then 50 more from the reopened host, make 200. One repeat
    // would leave the set smaller.
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_FALSE(seen.contains(0));
    reopened.restore_next_id(1);  // going back is refused
    EXPECT_EQ(reopened.next_id(), saved_next + 50);
}

TEST(effect_host, looped_sounds_play_until_stopped_and_stale_ids_do_nothing) {
    effect_host fx(nullptr);
    auto loop = fx.sound_play({.name = "rain"}, {.loop = true});
    auto once = fx.sound_play({.name = "dig"}, {});
    fx.sound_stop(424242);
    fx.sound_fade(424242, 1, 0);
    // Five seconds pass: long enough for the one-shot sound to be dropped without a stop, while
    // the looped one stays.
    for (int i = 0; i < 100; ++i) fx.step(0.05);
    EXPECT_TRUE(fx.sounds().contains(loop));
    EXPECT_FALSE(fx.sounds().contains(once));
    fx.sound_stop(loop);
    fx.sound_stop(loop);
    EXPECT_TRUE(fx.sounds().empty());
}

TEST(effect_host, ephemeral_sounds_are_heard_for_their_time_and_have_no_handle) {
    effect_host fx(nullptr);
    auto step = fx.sound_play({.name = "default_dig_crumbly"}, {}, true);
    auto rain = fx.sound_play({.name = "rain"}, {.loop = true}, true);
    ASSERT_TRUE(fx.sounds().contains(step));  // there for the window to play
    fx.sound_stop(step);
    // At 10 gain units a second, the one step below would take off 0.5 if this fade were obeyed.
    // The gain is still 1.0, so stop and fade both pass over an ephemeral sound that is not
    // looped.
    fx.sound_fade(step, 10, 0);
    fx.step(0.05);
    EXPECT_TRUE(fx.sounds().contains(step));
    EXPECT_DOUBLE_EQ(fx.sounds().at(step).gain, 1.0);
    for (int i = 0; i < 40; ++i) fx.step(0.05);
    EXPECT_FALSE(fx.sounds().contains(step));
    fx.sound_stop(rain);  // looped: stoppable as ever
    EXPECT_TRUE(fx.sounds().empty());
}

TEST(effect_host, a_fade_to_silence_ends_the_sound) {
    effect_host fx(nullptr);
    auto id = fx.sound_play({.name = "wind", .gain = 1.0}, {.loop = true});
    fx.sound_fade(id, 2.0, 0);  // two gain units a second
    // A quarter second at 2 units a second takes the gain from 1.0 to 0.5. The second quarter
    // brings it to 0, which removes the sound although it is looped.
    fx.step(0.25);
    EXPECT_NEAR(fx.sounds().at(id).gain, 0.5, 1e-9);
    fx.step(0.25);
    EXPECT_FALSE(fx.sounds().contains(id));
}

TEST(effect_host, a_sound_with_a_negative_gain_is_silent_but_takes_an_id) {
    event_log events;
    effect_host fx(&events);
    const auto quiet = fx.sound_play({.name = "purr", .gain = -0.5}, {});
    const auto turned_down = fx.sound_play({.name = "purr"}, {.gain = -1, .loop = true});
    // The product of the two gains is +1, so testing only the product would make this sound
    // audible. Each gain has to be checked by itself.
    const auto both = fx.sound_play({.name = "purr", .gain = -0.5}, {.gain = -2});  // both below zero
    EXPECT_NE(quiet, 0u);
    EXPECT_NE(turned_down, quiet);
    EXPECT_FALSE(fx.sounds().contains(quiet));
    EXPECT_FALSE(fx.sounds().contains(turned_down));
    EXPECT_FALSE(fx.sounds().contains(both));
    // A silent sound must not be reported as heard either.
    EXPECT_TRUE(events.take().sounds.empty());
}

TEST(effect_host, spawners_last_their_time_or_until_deleted) {
    effect_host fx(nullptr);
    auto timed = fx.add_particlespawner({.time = 1.0, .texture = "a.png"});
    auto forever = fx.add_particlespawner({.time = 0, .texture = "b.png"});
    // 21 steps are 1.05 s, just past the timed spawner's 1 s. A time of 0 means no end, so the
    // other one is still there.
    for (int i = 0; i < 21; ++i) fx.step(0.05);
    EXPECT_FALSE(fx.spawners().contains(timed));
    EXPECT_TRUE(fx.spawners().contains(forever));
    fx.delete_particlespawner(forever);
    // This one has already run out, so deleting it again must do nothing.
    fx.delete_particlespawner(timed);
    EXPECT_TRUE(fx.spawners().empty());
    // NaN compares false with everything, so a plain check against it might never end the
    // particle; it has to be gone after 1.01 s.
    fx.add_particle({.expirationtime = std::nan(""), .texture = "c.png"});
    fx.step(1.01);
    EXPECT_TRUE(fx.particles().empty());
}

TEST(effect_host, the_events_name_what_the_watched_player_hears_and_sees) {
    event_log events;
    // No test line chooses whom to watch: the log starts out watching "singleplayer", so effects
    // meant for bob leave no event.
    effect_host fx(&events);
    fx.sound_play({.name = "for_all"}, {});
    fx.sound_play({.name = "for_bob"}, {.to_player = "bob"});
    fx.sound_play({.name = "for_me"}, {.to_player = "singleplayer"});
    fx.add_particle({.texture = "smoke.png"});
    fx.add_particlespawner({.texture = "bob.png", .playername = "bob"});
    auto b = events.take();
    EXPECT_EQ(b.sounds, (std::vector<std::string>{"for_all", "for_me"}));
    EXPECT_EQ(b.particles, std::vector<std::string>{"smoke.png"});
}

}  // namespace
}  // namespace wh::engine
