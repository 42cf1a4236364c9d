/*
 * Checks settings_file by writing a small text, loading it, changing it and comparing the file
 * byte for byte. Loading collects bad lines as problems instead of failing, set and remove act in
 * memory, and nothing reaches the disk before write(). The last two tests cover writes that must
 * fail and leave the existing file alone.
 */
#include "engine/storage/settings_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/atomic_file.h"
#include "support/test_support.h"

namespace wh::engine {
namespace {

class SettingsFile : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a settings_file opens the path. It also truncates, so each call replaces the
        // whole text.
        std::ofstream(file_) << text;
        return file_;
    }
    std::string read() { return read_whole_file(file_).value_or("<missing>"); }

    test::temp_dir dir_;
    std::filesystem::path file_ = dir_.path() / "wildhearth.conf";
};

TEST_F(SettingsFile, ReadsKeysSectionsAndReportsBadLines) {
    settings_file s(write("# comment\nmobs_spawn = false\n\nnot a setting\n[farming]\nstage_length = 160\n"));
    EXPECT_EQ(s.get("mobs_spawn"), "false");
    EXPECT_EQ(s.get("farming.stage_length"), "160");
    EXPECT_FALSE(s.get("stage_length"));
    ASSERT_EQ(s.problems().size(), 1u);
    // Comments and blank lines count towards the line number: "not a setting" is the fourth line.
    EXPECT_EQ(s.problems()[0], file_.string() + ":4: expected key = value");
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"farming.stage_length", "mobs_spawn"}));
}

TEST_F(SettingsFile, MissingFileIsEmptyAndSilent) {
    settings_file s(file_);
    EXPECT_TRUE(s.keys().empty());
    EXPECT_TRUE(s.problems().empty());
    EXPECT_EQ(s.get_or("x", "dflt"), "dflt");
}

TEST_F(SettingsFile, TypedReadsGiveTheDefaultWhenMalformed) {
    settings_file s(
        write("a = true\nb = OFF\nc = maybe\nn = 2.5\nm = -3e2\nbad = 12abc\nnan = nan\ninf = inf\n"
              "empty =\n"));
    struct {
        const char* key;
        // "c" is tried with both defaults, since one alone could not tell a fallback from a fixed
        // answer.
        bool fallback, expected;
    } bools[] = {{"a", false, true}, {"b", true, false}, {"c", true, true}, {"c", false, false}, {"none", true, true}};
    for (auto& c : bools) EXPECT_EQ(s.get_bool(c.key, c.fallback), c.expected) << c.key;
    struct {
        const char* key;
        double expected;
    } numbers[] = {{"n", 2.5}, {"m", -300}, {"bad", 7}, {"nan", 7}, {"inf", 7}, {"empty", 7}, {"none", 7}};
    for (auto& c : numbers) EXPECT_EQ(s.get_number(c.key, 7), c.expected) << c.key;
}

TEST_F(SettingsFile, WriteKeepsCommentsOrderAndBadLines) {
    write("# my settings\nfree_move = false  \nbroken line\n\n[farming]\n# growth\nstage_length = 160\nold = 1\n");
    settings_file s(file_);
    s.set("free_move", "true");
    // A new key without a section has to go in above the first section header. At the end of the
    // file it would be read back as farming.creative_mode.
    s.set("creative_mode", "true");
    s.set("farming.stage_length", "160");  // unchanged: the line stays as the user wrote it
    s.set("farming.new_key", "x");
    s.remove("farming.old");
    // The section does not exist yet, so it is added at the end with a blank line before its
    // header.
    s.set("nether.depth", "-5000");
    ASSERT_TRUE(s.write()) << s.write_error();
    EXPECT_EQ(read(),
              "# my settings\nfree_move = true\nbroken line\n\ncreative_mode = true\n[farming]\n# growth\n"
              "stage_length = 160\nnew_key = x\n\n[nether]\ndepth = -5000\n");
    settings_file again(file_);
    EXPECT_EQ(again.get("free_move"), "true");
    EXPECT_EQ(again.get("creative_mode"), "true");
    EXPECT_EQ(again.get("farming.new_key"), "x");
    EXPECT_FALSE(again.get("farming.old"));
    EXPECT_EQ(again.get("nether.depth"), "-5000");
}

TEST_F(SettingsFile, DuplicateKeysCollapseToTheLastLine) {
    settings_file s(write("k = 1\nk = 2\n"));
    EXPECT_EQ(s.get("k"), "2");
    s.set("k", "3");
    ASSERT_TRUE(s.write());
    EXPECT_EQ(read(), "k = 3\n");
}

TEST_F(SettingsFile, ValuesStayOnOneLine) {
    settings_file s(file_);
    // The line break becomes a space. Written as it is, the second half would load as a key of its
    // own.
    s.set("motd", "line one\nsecond = injected");
    ASSERT_TRUE(s.write());
    settings_file again(file_);
    EXPECT_EQ(again.keys(), std::vector<std::string>{"motd"});
    EXPECT_EQ(again.get("motd"), "line one second = injected");
}

TEST_F(SettingsFile, RunOverridesWinAndAreNeverWritten) {
    settings_file s(write("mg_name = v6\n"));
    s.override_for_run("mg_name", "flat");
    // This key is not in the file at all, and write() must not add it either.
    s.override_for_run("seed_only", "1");
    EXPECT_EQ(s.get("mg_name"), "flat");
    ASSERT_TRUE(s.write());
    EXPECT_EQ(read(), "mg_name = v6\n");
    s.set("mg_name", "valleys");  // an explicit change replaces the override
    EXPECT_EQ(s.get("mg_name"), "valleys");
}

TEST_F(SettingsFile, FailedWriteLeavesTheOldFile) {
    write("a = 1\n");
    settings_file s(dir_.path() / "blocked" / "wildhearth.conf");
    // A plain file now stands where the parent folder is needed, so that folder cannot be created.
    // It appears only after the load, which simply found no file.
    std::ofstream(dir_.path() / "blocked") << "a file where the folder should be";
    s.set("a", "2");
    EXPECT_FALSE(s.write());
    EXPECT_FALSE(s.write_error().empty());
    EXPECT_EQ(read(), "a = 1\n");
}

TEST_F(SettingsFile, AFileThatCannotBeReadIsNeverOverwritten) {
    // Too large to read in one go (and sparse, so it costs no disk).
    const auto huge = max_whole_file_bytes + 1;
    write("a = 0\n");
    std::filesystem::resize_file(file_, huge);
    settings_file s(file_);
    ASSERT_EQ(s.problems().size(), 1u);
    s.set("a", "1");
    // The change still works in memory for this run. Only write() refuses, because it would
    // replace content that was never loaded.
    EXPECT_EQ(s.get("a"), "1");
    EXPECT_FALSE(s.write());
    EXPECT_EQ(std::filesystem::file_size(file_), huge);
}

}  // namespace
}  // namespace wh::engine
