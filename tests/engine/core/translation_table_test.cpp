/*
 * Checks the path of a translation from file text to finished sentence. parse_translation_file()
 * splits the lines into entries and notes the bad ones, translation_table loads the files of the
 * listed packages for one language, and a translator looks texts up for one package and fills in
 * the arguments.
 */
#include "engine/core/translation_table.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/event_log.h"
#include "engine/core/log_sink.h"
#include "support/test_support.h"

namespace wh::engine {
namespace {

TEST(translation_file, reads_entries_escapes_and_reports_bad_lines) {
    auto f = parse_translation_file(
        "# textdomain: mobs\n"
        "Tamed!=Gezähmt!\n"
        "\n"
        "@1 at full health (@2)=@1 ist gesund (@2)\r\n"
        "a@=b=c@nd\n"
        "not a line\n"
        "Untranslated=\n"
        "=no source\n"
        "@@ stays=@@ bleibt");
    ASSERT_EQ(f.entries.size(), 4u);
    EXPECT_EQ(f.entries[0], (std::pair<std::string, std::string>{"Tamed!", "Gezähmt!"}));
    EXPECT_EQ(f.entries[1].first, "@1 at full health (@2)");
    EXPECT_EQ(f.entries[1].second, "@1 ist gesund (@2)");
    // "@=" is a literal equals sign, so the line splits at the second '='; "@n" becomes a line
    // break.
    EXPECT_EQ(f.entries[2], (std::pair<std::string, std::string>{"a=b", "c\nd"}));
    EXPECT_EQ(f.entries[3], (std::pair<std::string, std::string>{"@@ stays", "@@ bleibt"}));
    EXPECT_EQ(f.bad_lines, (std::vector<int>{6, 8}));
}

TEST(translation_table, loads_each_packages_file_for_the_language) {
    test::temp_dir dir;
    auto write = [&](const std::string& package, const std::string& lang, const std::string& text) {
        auto folder = dir.path() / package / "locale";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (package + "." + lang + ".tr")) << text;
    };
    write("mobs", "de", "Tamed!=Gezähmt!\n@1 fed=@1 gefüttert\n");
    write("farming", "fr", "Wheat=Blé\n");
    event_log events;
    log_sink log(&events, log_level::none);

    translation_table table;
    // "absent" has no folder and farming has no German file; neither keeps mobs from loading.
    table.load(dir.path(), {"mobs", "farming", "absent"}, "de", log);
    ASSERT_NE(table.find("mobs", "Tamed!"), nullptr);
    EXPECT_EQ(*table.find("mobs", "Tamed!"), "Gezähmt!");
    EXPECT_EQ(table.find("farming", "Wheat"), nullptr);
    // Entries belong to their package, so a text from mobs is not found under farming.
    EXPECT_EQ(table.find("farming", "Tamed!"), nullptr);

    translator tr(&table, "mobs");
    EXPECT_EQ(tr("@1 fed", {"Cow"}), "Cow gefüttert");
    // A text without a translation is used as it stands, with its arguments still filled in.
    EXPECT_EQ(tr("Not translated @1", {"here"}), "Not translated here");

    translation_table none;
    none.load(dir.path(), {"mobs"}, "", log);
    EXPECT_EQ(none.size(), 0u);
}

}  // namespace
}  // namespace wh::engine
