/*
 * Runs package_store against a real world_db in a temporary folder, both for key-value storage and
 * for package files. Storage changes travel in a cycle: add_changes puts them into a save_batch,
 * world_db::save writes it, and mark_saved takes back the entries that were written. The storage
 * tests break that cycle or change values in the middle of it, then look at what the next batch
 * holds. The file tests go through files() and work with two folders, the shipped one and the
 * packages folder that receives the writes.
 */
#include "engine/storage/package_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/storage/atomic_file.h"
#include "engine/storage/world_db.h"
#include "support/test_support.h"

namespace wh::engine {
namespace {

class PackageStore : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        db_ = world_db::open(home_.path() / "worlds" / "w", error);
        // A fatal failure here ends SetUp before *db_ is used below, and gtest then skips the test
        // body.
        ASSERT_TRUE(db_) << error;
        std::filesystem::create_directories(shipped_ / "guisebook" / "textures");
        std::ofstream(shipped_ / "guisebook" / "textures" / "skin_1.png") << "shipped one";
        std::ofstream(shipped_ / "guisebook" / "textures" / "skin_2.png") << "shipped two";
        store_ = std::make_unique<package_store>(*db_, shipped_, home_.path() / "packages");
    }
    // Saves what changed, as the autosave does.
    bool save(save_batch batch = {}) {
        store_->add_changes(batch);
        // Returning before mark_saved is what keeps the changes pending after a failed save. The
        // caller can pass a batch that already holds other things, such as a block that makes the
        // save fail.
        if (!db_->save(batch)) return false;
        store_->mark_saved(batch.package_storage);
        return true;
    }

    // The order of the members matters: shipped_ is built from home_, and store_ is built on *db_.
    // Destruction runs backwards, so the store goes before the database and the database before
    // its folder.
    test::temp_dir home_;
    std::filesystem::path shipped_ = home_.path() / "assets";
    std::unique_ptr<world_db> db_;
    std::unique_ptr<package_store> store_;
};

TEST_F(PackageStore, StorageReadsAndWrites) {
    auto& s = store_->storage("wildmoot");
    s.set_string("spawn_points", "return {}");
    s.set_int("tomelet_font_size", 18);
    s.set_float("ratio", 0.1);
    s.set_string("gone", "x");
    s.set_string("gone", "");  // the empty text is no value
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"ratio", "spawn_points", "tomelet_font_size"}));
    EXPECT_FALSE(s.contains("gone"));
    EXPECT_EQ(s.get_string("gone"), "");
    EXPECT_EQ(s.get_int("tomelet_font_size"), 18);
    // The comparison is exact, so 0.1 has to come back as the very same double.
    EXPECT_EQ(s.get_float("ratio"), 0.1);
    EXPECT_EQ(&store_->storage("wildmoot"), &s);

    // Text is converted as a whole or not at all: "12abc" gives 0, not 12, while spaces around "
    // -2 " do no harm. As an int, "3.7" loses its fraction and 1e12 is held at INT_MAX instead of
    // wrapping.
    struct {
        const char* text;
        int as_int;
        double as_float;
    } numbers[] = {{"12abc", 0, 0}, {"3.7", 3, 3.7}, {" -2 ", -2, -2}, {"1e12", INT_MAX, 1e12}, {"nan", 0, 0}};
    for (auto& c : numbers) {
        s.set_string("n", c.text);
        EXPECT_EQ(s.get_int("n"), c.as_int) << c.text;
        EXPECT_EQ(s.get_float("n"), c.as_float) << c.text;
    }
}

TEST_F(PackageStore, StorageSurvivesInTheWorldWithRemovals) {
    store_->storage("nether").set_string("portal_a", "1");
    store_->storage("nether").set_string("portal_b", "2");
    ASSERT_TRUE(save());
    store_->storage("nether").set_string("portal_a", "");
    ASSERT_TRUE(save());
    // A second store on the same database has none of the first one's values in memory, so what it
    // returns was read from the world.
    package_store reopened(*db_, shipped_, home_.path() / "packages");
    EXPECT_EQ(reopened.storage("nether").keys(), std::vector<std::string>{"portal_b"});
    EXPECT_EQ(reopened.storage("nether").get_string("portal_b"), "2");
}

TEST_F(PackageStore, ChangesOfAFailedSaveGoIntoTheNextOne) {
    store_->storage("p").set_string("k", "v");
    // The block lies outside the world, which fails the whole batch, the storage change for "k"
    // included.
    EXPECT_FALSE(save({.blocks = {{{99999, 0, 0}, "outside"}}}));
    save_batch next;
    // Taking the changes does not clear them: this batch is dropped unsaved, and the save below
    // picks up the same change again.
    store_->add_changes(next);
    ASSERT_EQ(next.package_storage.size(), 1u);
    ASSERT_TRUE(save());
    save_batch after;
    store_->add_changes(after);
    EXPECT_TRUE(after.package_storage.empty()) << "nothing is saved twice";
    EXPECT_EQ(db_->load_package_storage("p").at("k"), "v");
}

// A save is written a while after it was taken: what changed meanwhile, removals too, goes
// into the next one, and what did not is not written twice.
TEST_F(PackageStore, ChangesMadeWhileASaveIsWrittenGoIntoTheNextOne) {
    auto& s = store_->storage("p");
    s.set_string("kept", "1");
    s.set_string("changed", "old");
    s.set_string("removed", "x");
    save_batch taken;
    store_->add_changes(taken);
    s.set_string("changed", "new");
    s.set_string("removed", "");
    ASSERT_TRUE(db_->save(taken));
    // mark_saved is given the values as taken, not as they are now. "kept" still matches and is
    // done; "changed" was taken as "old" but is "new" by now, and "removed" was taken as "x" but
    // is gone, so both stay pending.
    store_->mark_saved(taken.package_storage);

    save_batch next;
    store_->add_changes(next);
    std::map<std::string, std::optional<std::string>> pending;
    // An entry without a value stands for a removal.
    for (const auto& c : next.package_storage) pending[c.key] = c.value;
    EXPECT_EQ(pending,
              (std::map<std::string, std::optional<std::string>>{{"changed", "new"}, {"removed", std::nullopt}}));
    ASSERT_TRUE(db_->save(next));
    store_->mark_saved(next.package_storage);
    EXPECT_EQ(db_->load_package_storage("p"), (std::map<std::string, std::string>{{"changed", "new"}, {"kept", "1"}}));
}

TEST_F(PackageStore, FilesListBothFoldersAndReadTheWrittenFirst) {
    auto& f = store_->files("guisebook");
    EXPECT_TRUE(f.write("textures", "skin_2.png", "downloaded two"));
    EXPECT_TRUE(f.write("textures", "skin_3.png", "downloaded three"));
    EXPECT_TRUE(f.write("", "meta.txt", "top"));
    // skin_2.png is in both folders but is listed once, and the merged list is sorted.
    EXPECT_EQ(f.list("textures"), (std::vector<std::string>{"skin_1.png", "skin_2.png", "skin_3.png"}));
    // Without a subfolder only the files at the top are listed; the textures folder itself does
    // not appear.
    EXPECT_EQ(f.list(), std::vector<std::string>{"meta.txt"});
    EXPECT_EQ(f.read("textures", "skin_1.png"), "shipped one");
    EXPECT_EQ(f.read("textures", "skin_2.png"), "downloaded two");
    EXPECT_TRUE(f.exists("textures", "skin_3.png"));
    EXPECT_FALSE(f.exists("textures", "skin_4.png"));
    EXPECT_FALSE(f.read("textures", "skin_4.png"));
    EXPECT_EQ(*read_whole_file(shipped_ / "guisebook" / "textures" / "skin_2.png"), "shipped two")
        << "the shipped folder is never written";
}

TEST_F(PackageStore, NamesThatLeaveTheFolderAreRefused) {
    auto& f = store_->files("guisebook");
    // Two dots are refused anywhere in a name, so "x..y" fails too although it has no separator.
    for (std::string_view bad : {"", "..", "../escape", "a/b", "a\\b", "x..y", "."}) {
        EXPECT_FALSE(f.write("", bad, "x")) << bad;
        EXPECT_FALSE(f.read("textures", bad)) << bad;
        EXPECT_FALSE(f.read_world_file(bad)) << bad;
    }
    // A subfolder may nest, but every part of it is a plain name.
    for (std::string_view bad : {"..", "../escape", "a\\b", ".", "/abs", "a/", "a//b", "a/../.."})
        EXPECT_FALSE(f.write(bad, "ok.txt", "x")) << bad;
    EXPECT_TRUE(f.write("a/b", "ok.txt", "x"));
    EXPECT_TRUE(f.list("..").empty());
    // The package name is checked as well. files() still hands out an object for a bad name, and
    // the refusal shows up when it is used.
    EXPECT_FALSE(store_->files("../guisebook").write("", "ok.txt", "x"));
    EXPECT_FALSE(std::filesystem::exists(home_.path() / "escape"));
    EXPECT_FALSE(std::filesystem::exists(home_.path() / "ok.txt"));
}

TEST_F(PackageStore, WorldFilesAreReadFromTheWorldsFolder) {
    std::ofstream(db_->world_dir() / "farming.conf") << "carrot = false\n";
    // No folder was set up for "farming" among the shipped packages, and reading from the world's
    // folder does not need one.
    EXPECT_EQ(store_->files("farming").read_world_file("farming.conf"), "carrot = false\n");
    EXPECT_FALSE(store_->files("farming").read_world_file("missing.conf"));
}

TEST_F(PackageStore, WritesReplaceWholeFilesAndLeaveNoTemporaries) {
    auto& f = store_->files("guisebook");
    ASSERT_TRUE(f.write("meta", "a.txt", std::string(100000, 'a')));
    // Five bytes over 100000: a write that did not replace the file would leave the old tail
    // behind.
    ASSERT_TRUE(f.write("meta", "a.txt", "short"));
    EXPECT_EQ(f.read("meta", "a.txt"), "short");
    int entries = 0;
    for ([[maybe_unused]] auto& e :
         std::filesystem::directory_iterator(home_.path() / "packages" / "guisebook" / "meta"))
        ++entries;
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace wh::engine
