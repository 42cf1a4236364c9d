/*
 * Tests world_db, the SQLite file behind a world: what a save stores, what a failed one leaves,
 * which files are refused, and what readers see during a write. A save_batch goes in as one
 * transaction, so several tests put good and bad entries into one batch and check that all or
 * nothing arrived. Opening also claims the world, and tests that reopen it must destroy the first
 * world_db before that. Some tests go round the class and work on the file through SQLite or plain
 * file calls.
 */
#include "engine/storage/world_db.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "engine/storage/atomic_file.h"
#include "support/test_support.h"

namespace wh::engine {
namespace {

// The same seed gives the same bytes, so a test can rebuild the expected content later instead of
// keeping it.
std::string random_bytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = char(gen());
    return s;
}

class WorldDb : public ::testing::Test {
protected:
    std::unique_ptr<world_db> open() {
        // A function that returns a value cannot use ASSERT, so a failed open is reported here and
        // the caller still gets null.
        std::string error;
        auto db = world_db::open(dir_, error);
        EXPECT_TRUE(db) << error;
        return db;
    }
    std::string open_error() {
        std::string error;
        EXPECT_FALSE(world_db::open(dir_, error));
        return error;
    }
    std::filesystem::path file() const { return dir_ / world_db::file_name; }
    // Changes the file behind the game's back, as another program would.
    void run_sql(const char* sql) {
        sqlite3* db = nullptr;
        // SQLite creates a missing file but not a missing folder. A test that starts without a
        // world must therefore create dir_ first.
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    test::temp_dir home_;
    std::filesystem::path dir_ = home_.path() / "worlds" / "survival";
};

TEST_F(WorldDb, EverythingOfASaveComesBack) {
    save_batch batch;
    // The length is needed: built from the literal alone, the string would end at its leading zero
    // byte and be empty.
    batch.blocks[{0, 0, 0}] = std::string("\0zstd\xff", 6);
    // -32768 is the lowest coordinate a block key can hold.
    batch.blocks[{-1938, 1938, -32768}] = "edge";
    batch.players["singleplayer"] = "player bytes";
    // The repeated "server" is deliberate: the list comes back sorted and without duplicates.
    batch.privileges["singleplayer"] = {"server", "interact", "server"};
    batch.package_storage = {{"nether", "portal_1", "data"}, {"guisebook", "ann", "skin_3"}};
    batch.world_values["game_time"] = "123.5";
    {
        // The inner scope closes this world before it is opened again below; two at once are
        // refused.
        auto db = open();
        ASSERT_TRUE(db && db->created());
        ASSERT_TRUE(db->save(batch)) << db->last_error();
    }
    auto db = open();
    ASSERT_TRUE(db);
    EXPECT_FALSE(db->created());
    EXPECT_EQ(db->load_block({0, 0, 0}), std::string("\0zstd\xff", 6));
    EXPECT_EQ(db->load_block({-1938, 1938, -32768}), "edge");
    EXPECT_FALSE(db->load_block({0, 1, 0}));
    EXPECT_TRUE(db->has_block({0, 0, 0}));
    EXPECT_FALSE(db->has_block({1, 0, 0}));
    EXPECT_EQ(db->block_count(), 2u);
    EXPECT_EQ(db->load_player("singleplayer"), "player bytes");
    EXPECT_EQ(db->player_names(), std::vector<std::string>{"singleplayer"});
    EXPECT_EQ(db->load_privileges("singleplayer"), (std::vector<std::string>{"interact", "server"}));
    EXPECT_FALSE(db->load_privileges("nobody"));
    EXPECT_EQ(db->load_package_storage("nether"), (std::map<std::string, std::string>{{"portal_1", "data"}}));
    EXPECT_EQ(db->load_value("game_time"), "123.5");
    db.reset();
    EXPECT_FALSE(std::filesystem::exists(dir_ / "world.sqlite-wal")) << "closing folds the log into the file";
}

TEST_F(WorldDb, LaterSavesReplaceAndRemove) {
    auto db = open();
    ASSERT_TRUE(db->save({.blocks = {{{1, 2, 3}, "old"}}, .package_storage = {{"p", "k", "v"}, {"p", "j", "w"}}}));
    // A batch holds changes, not the full state: "k" has no value and is removed, while "j" is not
    // mentioned and stays.
    ASSERT_TRUE(db->save({.blocks = {{{1, 2, 3}, "new"}}, .package_storage = {{"p", "k", std::nullopt}}}));
    EXPECT_EQ(db->load_block({1, 2, 3}), "new");
    EXPECT_EQ(db->load_package_storage("p"), (std::map<std::string, std::string>{{"j", "w"}}));
}

TEST_F(WorldDb, AFailedSaveWritesNothingOfItself) {
    auto db = open();
    ASSERT_TRUE(db->save({.blocks = {{{0, 0, 0}, "before"}}, .players = {{"ann", "before"}}}));
    // The first block and the player are valid by themselves. They are there to show that good
    // entries are undone along with the bad one.
    save_batch bad{.blocks = {{{0, 0, 0}, "after"}, {{40000, 0, 0}, "outside every key"}},
                   .players = {{"ann", "after"}},
                   .world_values = {{"game_time", "9"}}};
    EXPECT_FALSE(db->last_save_failed());
    EXPECT_FALSE(db->save(bad));
    EXPECT_TRUE(db->last_save_failed());
    EXPECT_NE(db->last_error().find("World 'survival'"), std::string::npos) << db->last_error();
    EXPECT_EQ(db->load_block({0, 0, 0}), "before");
    EXPECT_EQ(db->load_player("ann"), "before");
    EXPECT_FALSE(db->load_value("game_time"));
    EXPECT_TRUE(db->save({.players = {{"ann", "again"}}})) << "a failed save leaves the world usable";
    EXPECT_FALSE(db->last_save_failed());
}

TEST_F(WorldDb, AFullDiskFailsTheSaveAndKeepsTheLastOne) {
    auto db = open();
    ASSERT_TRUE(db->save({.blocks = {{{0, 0, 0}, "kept"}}}));
    save_batch big;
    // 64 blocks of 64 KiB make 4 MiB, sixteen times the limit set below, so the save cannot fit.
    for (int i = 0; i < 64; ++i) big.blocks[{i, 1, 0}] = random_bytes(64 * 1024, unsigned(i));
    big.blocks[{0, 0, 0}] = "lost";

    // No file may grow past 256 KiB: the log runs into it as into a full disk.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that
    // SQLite can report.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 256 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit and the handler are restored, so the
    // checks and the later save run without the limit.
    bool saved = db->save(big);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(db->load_block({0, 0, 0}), "kept");
    EXPECT_FALSE(db->has_block({5, 1, 0}));
    // The same batch goes through once there is room, so the failure left nothing behind that
    // blocks later saves.
    ASSERT_TRUE(db->save(big)) << db->last_error();
    db.reset();
    EXPECT_EQ(open()->load_block({0, 0, 0}), "lost");
}

TEST_F(WorldDb, AWorldOpensOnceAtATime) {
    auto db = open();
    EXPECT_EQ(open_error(), "World 'survival': it is already open in another process");
    db.reset();
    EXPECT_TRUE(open());
}

TEST_F(WorldDb, AnOpenWorldIsNeverDeleted) {
    auto db = open();
    std::string error;
    EXPECT_FALSE(world_db::remove(dir_, error));
    // remove() refuses while this very process holds the world, and works as soon as the world_db
    // is destroyed.
    EXPECT_EQ(error, "World 'survival': it is open, so it cannot be deleted");
    EXPECT_TRUE(std::filesystem::exists(file()));
    db.reset();
    EXPECT_TRUE(world_db::remove(dir_, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(dir_));
    EXPECT_TRUE(world_db::remove(dir_, error)) << "a world that is gone is deleted already";
}

TEST_F(WorldDb, DamagedFilesAreRefusedAndLeftAsTheyWere) {
    {
        auto db = open();
        save_batch batch;
        // About 600 KB of data, so that the cut at half and the garbage after 8192 bytes both land
        // in real content.
        for (int i = 0; i < 200; ++i) batch.blocks[{i, 0, 0}] = random_bytes(3000, unsigned(i));
        ASSERT_TRUE(db->save(batch));
    }
    // Read after the world was closed, when the log has been folded in and the file is complete by
    // itself.
    std::string good = *read_whole_file(file());
    // The cases get past different checks. The truncated and the garbage file keep an intact start
    // and still look like a database, and SQLite itself accepts an empty file as a new, empty one.
    struct damage {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not a database", "hello, I am a text file\n" + std::string(200, 'x')},
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage inside", good.substr(0, 8192) + random_bytes(good.size() - 8192, 7)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        std::string error;
        ASSERT_TRUE(write_file_atomically(file(), c.bytes, error));
        error = open_error();
        // rfind with position 0 matches only at the start, so this tests for the prefix.
        EXPECT_EQ(error.rfind("World 'survival': ", 0), 0u) << c.what << ": " << error;
        EXPECT_EQ(*read_whole_file(file()), c.bytes) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "world.sqlite-wal")) << c.what;
    }
}

TEST_F(WorldDb, UnknownFormatVersionIsRefused) {
    // Creates a proper world and closes it at once, so that only the version differs from a good
    // file.
    open().reset();
    run_sql("UPDATE meta SET value = '99' WHERE key = 'format_version'");
    std::string before = *read_whole_file(file());
    std::string error = open_error();
    EXPECT_NE(error.find("format version 99"), std::string::npos) << error;
    EXPECT_EQ(*read_whole_file(file()), before);
}

TEST_F(WorldDb, ADatabaseThatIsNoWorldIsRefused) {
    std::filesystem::create_directories(dir_);
    run_sql("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
    std::string error = open_error();
    EXPECT_NE(error.find("not a world"), std::string::npos) << error;
}

TEST_F(WorldDb, ALostFileWithItsLogLeftIsNotReplaced) {
    std::filesystem::create_directories(dir_);
    // A log without its database means that a world was here. Opening must report that rather than
    // create a new world in its place.
    std::ofstream(dir_ / "world.sqlite-wal") << "log";
    EXPECT_NE(open_error().find("missing"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(WorldDb, TheLogIsFoldedIntoTheFileWhileTheWorldRuns) {
    auto db = open();
    save_batch batch;
    for (int i = 0; i < 1500; ++i) batch.blocks[{i, 0, 0}] = random_bytes(4000, unsigned(i));
    ASSERT_TRUE(db->save(batch));
    // The checkpoint runs on its own thread; give it time, since the disk may be slow.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // 1500 blocks of 4000 bytes are 6,000,000 bytes, a size the main file reaches only once the
    // log has been copied into it. The world stays open, so closing cannot be what did it.
    while (std::filesystem::file_size(file()) < 1500u * 4000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop also ends at the deadline, so the size is checked again here.
    EXPECT_GE(std::filesystem::file_size(file()), 1500u * 4000);
    EXPECT_EQ(db->load_block({1499, 0, 0}), random_bytes(4000, 1499));
}

// The game thread reads through a connection of its own. It must see each save as soon as it
// committed, never an older one it kept hold of, and never a transaction still being written.
TEST_F(WorldDb, ReadsSeeTheLastCommittedSaveOnly) {
    auto db = open();
    // Puts one value through all five kinds of data, so a read left on an older state shows up
    // whichever table it uses.
    auto expect_save = [&](const std::string& v) {
        EXPECT_EQ(db->load_block({0, 0, 0}), v);
        EXPECT_EQ(db->load_player("ann"), v);
        EXPECT_EQ(db->load_privileges("ann"), std::vector<std::string>{v});
        EXPECT_EQ(db->load_package_storage("p"), (std::map<std::string, std::string>{{"k", v}}));
        EXPECT_EQ(db->load_value("game_time"), v);
    };
    for (const std::string v : {"first", "second", "third"}) {
        ASSERT_TRUE(db->save({.blocks = {{{0, 0, 0}, v}},
                              .players = {{"ann", v}},
                              .privileges = {{"ann", {v}}},
                              .package_storage = {{"p", "k", v}},
                              .world_values = {{"game_time", v}}}));
        expect_save(v);
    }

    // Another writer holds a transaction open: the reads go on, and see the last commit.
    sqlite3* other = nullptr;
    // A bare SQLite connection does not go through world_db::open, so the rule of one open world
    // does not stop it.
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // Each coordinate is shifted by 32768 and takes 16 bits, with x lowest: x = 1 gives 32769. An
    // x of 40000 would give 72768, more than 16 bits hold, which is why such blocks fail a save.
    const std::int64_t key_of_1_0_0 = (std::int64_t(32768) << 32) | (std::int64_t(32768) << 16) | 32769;
    // BEGIN IMMEDIATE takes the write lock at once, and the transaction stays open until the
    // COMMIT below. It changes every table that expect_save reads and adds a block for has_block
    // and block_count.
    const std::string write = "BEGIN IMMEDIATE; INSERT INTO blocks (pos, data) VALUES (" +
                              std::to_string(key_of_1_0_0) +
                              ", 'open'); UPDATE blocks SET data = 'open'; UPDATE players SET data = 'open';"
                              " UPDATE auth SET privileges = 'open'; UPDATE package_storage SET value = 'open';"
                              " UPDATE world_values SET value = 'open';";
    ASSERT_EQ(sqlite3_exec(other, write.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    expect_save("third");
    EXPECT_FALSE(db->has_block({1, 0, 0}));
    EXPECT_EQ(db->block_count(), 1u);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    sqlite3_close(other);
    // The reads follow a commit made by another connection too, so they cannot come from values
    // remembered from db's own saves.
    expect_save("open");
    EXPECT_TRUE(db->has_block({1, 0, 0}));
    EXPECT_EQ(db->block_count(), 2u);
}

// The same while the game's own save is being written on the save worker: a read never sees
// the part of it written so far. The transaction writes its blocks in order, so if the first
// read shows the first block new, the save had committed, and the last block must be new too.
TEST_F(WorldDb, ReadsNeverSeeASaveThatIsBeingWritten) {
    auto db = open();
    save_batch old_batch, new_batch;
    for (int i = 0; i < 2000; ++i) {
        old_batch.blocks[{i, 0, 0}] = "old";
        // 2000 blocks of 8000 bytes are 16 MB, enough to keep the save busy while the loop below
        // reads.
        new_batch.blocks[{i, 0, 0}] = random_bytes(8000, unsigned(i));
    }
    ASSERT_TRUE(db->save(old_batch));
    // The map is sorted, so these are the blocks the transaction writes first and last.
    const node_pos first = new_batch.blocks.begin()->first, last = new_batch.blocks.rbegin()->first;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        EXPECT_TRUE(db->save(new_batch));
        done = true;
    });
    int reads = 0, torn = 0;
    while (!done) {
        // The first block must be read before the last. The other way round, a commit between the
        // two reads would give an old last block and a new first one, and look torn.
        const auto a = db->load_block(first);
        const auto z = db->load_block(last);
        ASSERT_TRUE(a && z);
        // An old first block with a new last one is fine: the commit fell between the two reads.
        if (*a != "old" && *z == "old") ++torn;
        ++reads;
    }
    worker.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads while the save was written";
    EXPECT_EQ(db->load_block(last), new_batch.blocks.rbegin()->second);
}

}  // namespace
}  // namespace wh::engine
