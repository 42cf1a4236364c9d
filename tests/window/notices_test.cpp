// What the window tells the player when a world does not start, or is not saved.

#include "app/window/notices.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/storage/atomic_file.h"
#include "engine/storage/world_db.h"
#include "support/test_support.h"

namespace wh::window {
namespace {

// The quoted name matches the directory the first test opens, so the two change together. The same
// line is also expected for a database that lacks its blocks table.
constexpr const char* damaged = "World 'survival': world.sqlite is damaged or not a world file";

// However a world file is damaged, the menu says so in one line, whatever the database found.
TEST(Notices, ADamagedWorldIsOneLineOnTheMenu) {
    test::temp_dir home;
    const auto dir = home.path() / "survival";
    std::string error;
    {
        // The inner scope destroys the database before the file is read and overwritten below. The
        // fixed seed gives the same bytes on each run, and 200 blocks of 3000 bytes make the file
        // far longer than the 4096 bytes left intact later.
        auto db = engine::world_db::open(dir, error);
        ASSERT_TRUE(db) << error;
        engine::save_batch batch;
        std::mt19937 gen(3);
        for (int i = 0; i < 200; ++i) {
            std::string bytes(3000, '\0');
            for (char& c : bytes) c = char(gen());
            batch.blocks[{i, 0, 0}] = bytes;
        }
        ASSERT_TRUE(db->save(batch));
    }
    const auto file = dir / engine::world_db::file_name;
    const std::string good = *engine::read_whole_file(file);
    std::string scrambled = good;
    // The start of the file is kept, so it still opens with SQLite's header and the damage lies
    // further in. XOR with a nonzero value changes each byte it touches.
    for (std::size_t i = 4096; i < scrambled.size(); i += 7) scrambled[i] = char(scrambled[i] ^ 0x5a);
    const std::string damages[] = {
        "hello, I am a text file\n" + std::string(200, 'x'),
        good.substr(0, good.size() / 2),
        scrambled,
    };
    for (const std::string& bytes : damages) {
        // The damaged bytes replace the whole file, so no round builds on the one before. Clearing
        // the error then ensures that the text checked comes from the open.
        ASSERT_TRUE(engine::write_file_atomically(file, bytes, error)) << error;
        error.clear();
        ASSERT_FALSE(engine::world_db::open(dir, error));
        EXPECT_EQ(start_failure_line(error), damaged) << error;
    }
}

TEST(Notices, OtherReasonsKeepTheConsolesWords) {
    // The fourth row has a world named a': b, so cutting at the first quote and colon would lose
    // part of the name. The last row shows that a reason passed through still ends at its first
    // line break.
    const struct {
        const char* error;
        const char* shown;
    } cases[] = {
        {"World 'survival': it is already open in another process",
         "World 'survival': it is already open in another process"},
        {"World 'survival': it has no table 'blocks', so it is not a world", damaged},
        {"World 'survival': it was saved in format version 9, newer than this game reads (1)",
         "World 'survival': it was saved in format version 9, newer than this game reads (1)"},
        {"World 'a': b': the file is damaged (x\ny)", "World 'a': b': world.sqlite is damaged or not a world file"},
        {"the world 'x' is not in the worlds folder", "the world 'x' is not in the worlds folder"},
        {"first\nsecond", "first"},
    };
    for (const auto& c : cases) EXPECT_EQ(start_failure_line(c.error), c.shown) << c.error;
}

TEST(Notices, LeavingUnsavedSaysHowLong) {
    // One minute drops the number and takes "is"; four keeps it and takes "are".
    EXPECT_EQ(unsaved_leave_notice("survival", 1), "World 'survival' was not saved: the last minute of play is lost.");
    EXPECT_EQ(unsaved_leave_notice("survival", 4),
              "World 'survival' was not saved: the last 4 minutes of play are lost.");
}

}  // namespace
}  // namespace wh::window
