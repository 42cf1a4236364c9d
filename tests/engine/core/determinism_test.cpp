/*
 * Plays one fixed script on a new world and writes everything observable into a single text, so
 * comparing two runs is comparing two strings. The script drops items at random places, moves the
 * player, sends a chat command and schedules a delayed call. Equal seeds must give equal texts and
 * a different seed a different one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/chat_host.h"
#include "engine/core/event_log.h"
#include "engine/core/server.h"
#include "engine/objects/object_world.h"
#include "engine/players/player_world.h"
#include "engine/storage/settings_file.h"
#include "support/test_support.h"
#include "support/world_options.h"

namespace wh::engine {
namespace {

// 17 significant digits are enough to tell any two doubles apart, so even a difference in the last
// bit shows in the text.
std::string exact(vec3 v) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.17g,%.17g,%.17g", v.x, v.y, v.z);
    return buf;
}

// One run of a fixed script on a new world: what it would have answered, as one text.
std::string play(std::uint64_t seed) {
    // Each run has its own empty home, so nothing saved by one can reach the next.
    test::temp_dir home;
    settings_file settings{home.path() / "wildhearth.conf"};
    settings.set("mg_name", "flat");  // terrain has its own pinned-seed tests; this is about the rest
    server world(test::world_options(home, "survival", seed), settings);
    EXPECT_TRUE(world.ok()) << world.error();
    platform& api = world.api();
    std::string out;
    for (int i = 0; i < 12; ++i) {
        double x = api.random.range(-6, 6), z = api.random.range(-6, 6);
        // The stack sizes run from 1 to 12, which helps tell the items apart in the text.
        api.objects.add_item({x, 4 + api.random.uniform() * 3, z}, item_stack("default:dirt", 1 + i));
    }
    world.players().set_controls("singleplayer", {.up = true, .jump = true});
    world.run_for(3);
    world.players().set_controls("singleplayer", {});
    world.chat().receive("singleplayer", "/privs");
    // The call writes to a local by reference, so it must run before this function returns; 1.5 s
    // falls within the 3 s run that follows.
    api.clock.after(1.5, [&] { out += "late call at " + std::to_string(api.clock.game_time()) + "\n"; });
    world.run_for(3);

    out += "player " + exact(api.player("singleplayer").pos_or({})) + "\n";
    for (const auto& o : api.objects.all_entities())
        out += o.entity_name() + " " + exact(o.pos_or({})) + " " + o.item().value_or(item_stack{}).to_string() + "\n";
    // Shows whether both runs used up the same number of draws, even where a draw had no visible
    // effect.
    out += "next draw " + std::to_string(api.random.next_u64()) + "\n";
    auto events = world.events().take();
    for (const auto& line : events.chat) out += "chat " + line + "\n";
    for (const auto& line : events.sounds) out += "sound " + line + "\n";
    out += "time " + std::to_string(api.clock.time_of_day()) + "\n";
    return out;
}

TEST(determinism, the_same_seed_and_script_give_the_same_answers) {
    std::string first = play(1234);
    EXPECT_EQ(first, play(1234));
    EXPECT_NE(first, play(4321)) << "the seed matters";
    // Without an item in the text, the comparisons above could hold for worlds where the items had
    // vanished.
    EXPECT_NE(first.find("__builtin:item"), std::string::npos) << first;
}

}  // namespace
}  // namespace wh::engine
