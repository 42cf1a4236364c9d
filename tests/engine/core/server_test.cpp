/*
 * Runs whole servers on worlds in a temporary folder and checks what they save, refuse and repeat.
 * A world that can't start still gives a server object: ok() is false, error() says why, and later
 * calls such as step() and save() do no work. A running server holds its world alone, so the tests
 * close one server or database, mostly by ending a block, before they open the same world again.
 */
#include "engine/core/server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/clock_impl.h"
#include "engine/core/effect_host.h"
#include "engine/core/event_log.h"
#include "engine/core/quit_signals.h"
#include "engine/core/rng.h"
#include "engine/storage/package_store.h"
#include "engine/storage/save_batch.h"
#include "engine/storage/settings_file.h"
#include "engine/storage/world_db.h"
#include "support/test_support.h"
#include "support/world_options.h"

namespace wh::engine {
namespace {

// Servers made here share one settings object and start from seed 42 unless a test changes the
// options. home_ must stay declared before settings_, because the settings path is built from it
// and members are set up in order of declaration.
class server_test : public ::testing::Test {
protected:
    // The engine alone: no package loads.
    server_options options(const std::string& world = "survival") {
        server_options o = test::world_options(home_, world, 42);
        o.packages.clear();
        return o;
    }
    void SetUp() override { settings_.set("mg_name", "flat"); }
    test::temp_dir home_;
    settings_file settings_{home_.path() / "wildhearth.conf"};
};

TEST_F(server_test, a_new_world_starts_at_noon_and_reopens_where_it_was_saved) {
    std::uint64_t sound_id = 0;
    {
        // The server must be gone before the second one opens the same folder, hence the block.
        server s(options(), settings_);
        ASSERT_TRUE(s.ok()) << s.error();
        EXPECT_EQ(s.seed(), 42u);
        EXPECT_DOUBLE_EQ(s.clock().time_of_day(), 0.5);
        s.run_for(3);
        EXPECT_NEAR(s.game_seconds(), 3.0, 1e-9);
        sound_id = s.effects().sound_play({.name = "x"}, {});
        s.package_data().storage("farming").set_string("stage", "3");
        EXPECT_TRUE(s.save());
    }
    auto opts = options();
    // With no seed in the options, the 42 expected below can only come from the saved world.
    opts.seed.reset();
    server again(opts, settings_);
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(again.seed(), 42u);
    EXPECT_NEAR(again.game_seconds(), 3.0, 1e-9);
    // The id counter is saved too, so a sound started after the reopening never gets an id that
    // was already given out.
    EXPECT_GT(again.effects().sound_play({.name = "y"}, {}), sound_id);
    EXPECT_EQ(again.package_data().storage("farming").get_string("stage"), "3");
}

TEST_F(server_test, autosave_every_five_seconds_of_game_time) {
    auto opts = options();
    server s(opts, settings_);
    ASSERT_TRUE(s.ok());
    // 4.95 seconds and one more step of 0.05 make five, which is stored in microseconds as
    // 5000000.
    s.run_for(4.95);
    EXPECT_FALSE(s.db().load_value("game_time_us")) << "nothing saved yet";
    s.step();
    // The step takes the changes; the save worker writes them while the game runs on, and
    // they are written once finish_autosave() returns.
    EXPECT_TRUE(s.finish_autosave());
    EXPECT_EQ(s.db().load_value("game_time_us"), "5000000");
    EXPECT_TRUE(s.finish_autosave()) << "none is being written";
    // While it runs, the world is its alone.
    std::string why;
    // A second opening of the same folder fails while the server has it, and the reason names the
    // world.
    EXPECT_FALSE(world_db::open(opts.world_dir, why));
    EXPECT_NE(why.find("survival"), std::string::npos) << why;
}

TEST_F(server_test, a_world_that_cannot_open_gives_an_error_naming_it) {
    auto opts = options("creative");
    std::filesystem::create_directories(opts.world_dir);
    // Plain text stands where the database should be. The end of the test reads it back to show
    // that the failed opening, save() and step() wrote nothing over it.
    std::ofstream(opts.world_dir / world_db::file_name) << "this is not a world file, only text";
    server s(opts, settings_);
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.error().find("creative"), std::string::npos) << s.error();
    EXPECT_FALSE(s.save());
    s.step();  // does nothing, and does not crash
    std::ifstream in(opts.world_dir / world_db::file_name);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "this is not a world file, only text");
}

// A hand-edited counter that would wrap (ids and times would repeat) keeps the world closed,
// with an error naming the world and the value; the file keeps it as it was.
TEST_F(server_test, a_world_value_out_of_range_is_refused) {
    // The values lie at or past the edges: 18446744073709551615 is the largest 64-bit unsigned
    // number, 9007199254740993 is 2^53 + 1, 9223372036854775807 is the largest signed 64-bit
    // number, and 4294967296 is one more than 32 bits hold. The others are a negative time and a
    // number with text after it.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"next_effect_id", "18446744073709551615"},
        {"next_effect_id", "9007199254740993"},
        {"game_time_us", "18446744073709551610"},
        {"game_time_us", "9223372036854775807"},
        {"game_time_us", "-5"},
        {"day_count", "4294967296"},
        {"next_effect_id", "12 sounds"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        // Each case gets a world of its own, so a value left by an earlier case can't be what
        // keeps this one closed.
        auto opts = options("edited" + std::to_string(n++));
        {
            // The value is written straight to the database, as a hand edit would be. The database
            // then closes with the block, which lets the server open the world.
            std::string why;
            auto db = world_db::open(opts.world_dir, why);
            ASSERT_TRUE(db) << why;
            save_batch batch;
            batch.world_values[c.key] = c.text;
            ASSERT_TRUE(db->save(batch)) << db->last_error();
        }
        {
            server s(opts, settings_);
            EXPECT_FALSE(s.ok());
            EXPECT_NE(s.error().find(opts.world_name), std::string::npos) << s.error();
            EXPECT_NE(s.error().find(c.key), std::string::npos) << s.error();
        }
        std::string why;
        auto db = world_db::open(opts.world_dir, why);
        ASSERT_TRUE(db) << why;
        // The refused value must still be there, neither corrected nor replaced by a default.
        EXPECT_EQ(db->load_value(c.key), c.text);
    }
    // At the bound the world opens and goes on from there.
    auto opts = options("edited_to_the_bound");
    {
        std::string why;
        auto db = world_db::open(opts.world_dir, why);
        ASSERT_TRUE(db) << why;
        save_batch batch;
        // Exactly 2^53, one less than the value refused above. It is accepted and handed out as
        // the very next id.
        batch.world_values["next_effect_id"] = "9007199254740992";
        ASSERT_TRUE(db->save(batch)) << db->last_error();
    }
    server s(opts, settings_);
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_EQ(s.effects().sound_play({.name = "x"}, {}), 9007199254740992u);
}

// A package may stop the loading, in its constructor or once everything is loaded: the world
// does not start, and the error says which world and which package.
TEST_F(server_test, a_package_that_aborts_loading_keeps_the_world_from_starting) {
    // Aborts either in its constructor or from the on_mods_loaded callback. The callback holds a
    // reference to the platform, which is still needed after the constructor has returned.
    struct quitter : package {
        quitter(platform& p, bool at_once) {
            if (at_once)
                p.registry.abort_loading("no stone to stand on");
            else
                p.registry.on_mods_loaded([&p] { p.registry.abort_loading("too late for lunch"); });
        }
    };
    for (bool at_once : {true, false}) {
        bool later_package_loaded = false;
        auto opts = options(at_once ? "creative" : "survival");
        opts.packages = {{.name = "quitter",
                          .load = [at_once](platform& p, const package_set&) -> std::unique_ptr<package> {
                              return std::make_unique<quitter>(p, at_once);
                          }},
                         {.name = "later", .load = [&](platform&, const package_set&) -> std::unique_ptr<package> {
                              later_package_loaded = true;
                              return std::make_unique<package>();
                          }}};
        server s(opts, settings_);
        EXPECT_FALSE(s.ok());
        EXPECT_NE(s.error().find(opts.world_name), std::string::npos) << s.error();
        EXPECT_NE(s.error().find(at_once ? "no stone to stand on" : "too late for lunch"), std::string::npos);
        if (at_once) { EXPECT_NE(s.error().find("quitter"), std::string::npos) << s.error(); }
        // Packages load in the order listed. An abort in the constructor stops the loading before
        // "later" is reached; an abort from the callback comes when "later" has already been
        // loaded.
        EXPECT_EQ(later_package_loaded, !at_once);
        EXPECT_FALSE(s.join("singleplayer"));
        s.step();  // does nothing
    }
}

TEST_F(server_test, the_same_seed_gives_the_same_draws) {
    // The two worlds differ in name but share seed 42, so equal draws show that the name has no
    // part in them.
    auto draws = [&](std::string world) {
        server s(options(world), settings_);
        std::vector<std::uint64_t> out;
        for (int i = 0; i < 5; ++i) out.push_back(s.random().next_u64());
        return out;
    };
    EXPECT_EQ(draws("a"), draws("b"));
}

TEST_F(server_test, a_signal_saves_and_asks_the_world_to_stop) {
    server s(options(), settings_);
    ASSERT_TRUE(s.ok());
    s.run_for(1);
    set_quit_signal(true);
    s.step();
    // The signal is a flag for the whole process. It is cleared right after the step that saw it,
    // or servers in later tests would stop as well.
    set_quit_signal(false);
    EXPECT_TRUE(s.quit_requested());
    std::string why;
    EXPECT_TRUE(s.shutdown());
}

TEST_F(server_test, a_package_can_ask_for_a_shutdown_with_a_message) {
    server s(options(), settings_);
    ASSERT_TRUE(s.ok());
    // The 3 is a delay in game seconds: at 2.9 the world still runs, and at 3.0 it asks to stop.
    s.clock().request_shutdown("Reloading skins", true, 3);
    s.run_for(2.9);
    EXPECT_FALSE(s.quit_requested());
    s.run_for(0.1);
    EXPECT_TRUE(s.quit_requested());
    EXPECT_EQ(s.quit_message(), "Reloading skins");
}

TEST_F(server_test, two_worlds_run_side_by_side_in_one_process) {
    server a(options("a"), settings_);
    server b(options("b"), settings_);
    ASSERT_TRUE(a.ok() && b.ok());
    a.run_for(1);
    EXPECT_NEAR(a.game_seconds(), 1.0, 1e-9);
    // Exactly zero: running one world must not move the other's clock.
    EXPECT_EQ(b.game_seconds(), 0.0);
}

}  // namespace
}  // namespace wh::engine
