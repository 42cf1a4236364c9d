/*
 * Tests the conversion of gettext PO text to "source=translation" lines from the inside out: first
 * the escaping of one string, then the naming of the target, then a whole PO text in memory, and
 * last the complete command on real files. The first three call plain functions and need no setup.
 * The command tests share a fixture that writes sources into a temporary folder, collects the
 * command's messages in a stream and reads the targets back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/test_support.h"
#include "tools/po2tr/po_to_tr.h"

namespace wh::tools {
namespace {

// An "@" is doubled unless a digit or another "@" follows it, and each "=" gets an "@" of its own.
// So in "a@=b" the "@" becomes "@@" and the "=" becomes "@=", which gives "a@@@=b". PO escapes
// such as \n and \" pass through as written.
TEST(Po2trEscape, AtSignsPlaceholdersAndEquals) {
    struct row {
        const char* in;
        const char* out;
    };
    for (auto [in, out] : {
             row{"Cow", "Cow"},
             row{"1 = @1", "1 @= @1"},
             row{"@1 Sheep", "@1 Sheep"},
             row{"mail@home", "mail@@home"},
             row{"two@@at", "two@@@at"},  // the second "@" is the kept character, not a new match
             row{"ends@", "ends@@"},
             row{"ends@@", "ends@@@"},  // three after the first rule, nothing more from the second
             row{"@", "@@"},
             row{"a@=b", "a@@@=b"},
             row{"line\\nbreak \\\"q\\\"", "line\\nbreak \\\"q\\\""},
             row{"", ""},
         }) {
        EXPECT_EQ(escape_string(in), out) << in;
    }
}

TEST(Po2trTarget, FinalPoBecomesTr) {
    EXPECT_EQ(target_path("locale/de.po"), "locale/de.tr");
    EXPECT_EQ(target_path("LOCALE/DE.PO"), "LOCALE/DE.TR");
    // Only the last two letters are replaced and no dot is needed, so the folder "po" keeps its
    // name.
    EXPECT_EQ(target_path("po/depo"), "po/detr");
    // A name that ends in neither would be its own target.
    EXPECT_EQ(target_path("locale/de.txt"), std::nullopt);
    EXPECT_EQ(target_path("de.Po"), std::nullopt);
}

TEST(Po2trConvert, KeepsTranslatedEntriesOnly) {
    // The header has an empty msgid and gives no line although its msgstr holds text. The last two
    // entries have no blank line between them, and the final one ends its lines in CR LF.
    const char* po =
        "# German translation\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\n"
        "#: cow\n"
        "msgid \"Cow\"\n"
        "msgstr \"Kuh\"\n"
        "\n"
        "msgid \"Untranslated\"\n"
        "msgstr \"\"\n"
        "\n"
        "msgid \"1 = @1\"\n"
        "msgstr \"1 = @1!\"\n"
        "msgid \"@1 Sheep\"\r\n"
        "msgstr \"@1 Schaf\"\r\n";
    auto r = convert_po(po);
    // Both sides are escaped, and the entries keep their order in the source.
    EXPECT_EQ(r.lines, (std::vector<std::string>{"Cow=Kuh", "1 @= @1=1 @= @1!", "@1 Sheep=@1 Schaf"}));
    EXPECT_TRUE(r.warnings.empty());
}

TEST(Po2trConvert, JoinsContinuedStringsAndLeavesOutPluralsAndBrokenLines) {
    // An empty first string alone doesn't make a header: continued strings follow it here. The
    // plural entry drops out without a warning, and the msgctxt leaves no trace in the line for
    // "Bee".
    const char* po =
        "msgid \"\"\n"
        "\"Long \"\n"
        "\"text\"\n"
        "msgstr \"\"\n"
        "\"Langer \"\n"
        "\"Text\"\n"
        "msgid \"@1 egg\"\n"
        "msgid_plural \"@1 eggs\"\n"
        "msgstr[0] \"@1 Ei\"\n"
        "msgstr[1] \"@1 Eier\"\n"
        "msgctxt \"animal\"\n"
        "msgid \"Bee\"\n"
        "msgstr \"Biene\"\n"
        "msgid \"Broken\n"
        "msgstr \"Kaputt\"\n"
        "msgid \"Last\"\n"
        "msgstr \"Letzte\"";  // no final line feed
    auto r = convert_po(po);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"Long text=Langer Text", "Bee=Biene", "Last=Letzte"}));
    // Stops the test here on a wrong count, since the next line indexes the first warning.
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_EQ(r.warnings[0].rfind("line 14:", 0), 0u) << r.warnings[0];
}

class Po2trRun : public ::testing::Test {
protected:
    // Puts the program's name first, as in argv, and empties the stream so that a check sees the
    // messages of the latest run only.
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), "po2tr");
        out.str("");
        return run_po2tr(args, out);
    }
    std::string write(const std::string& name, const std::string& text) {
        auto path = (dir.path() / name).string();
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    wh::test::temp_dir dir;
    std::ostringstream out;
};

TEST_F(Po2trRun, WritesTheTargetBesideTheSourceAndReplacesAnOldOne) {
    auto source = write("de.po", "msgid \"Cow\"\nmsgstr \"Kuh\"\n");
    // Longer than the new contents, so a target that wasn't truncated would show a leftover tail.
    write("de.tr", "old contents that are much longer than the new file\n");
    EXPECT_EQ(run({"mobs_animal", source}), 0) << out.str();
    EXPECT_EQ(read((dir.path() / "de.tr").string()), "# textdomain: mobs_animal\nCow=Kuh\n");

    auto empty = write("empty.PO", "msgid \"\"\nmsgstr \"\"\n");
    EXPECT_EQ(run({"x", empty}), 0);
    EXPECT_EQ(read((dir.path() / "empty.TR").string()), "# textdomain: x\n");
}

TEST_F(Po2trRun, FailuresSayWhyAndEndWithStatusOne) {
    EXPECT_EQ(run({}), 1);
    EXPECT_EQ(out.str(),
              "Provide the namesspace as first parameter\n"
              "Provide the path to the source PO file as second parameter\n"
              "Example: po2tr mymod path/to/my/source.po\n");
    EXPECT_EQ(run({"mymod"}), 1);

    EXPECT_EQ(run({"mymod", (dir.path() / "missing.po").string()}), 1);
    EXPECT_EQ(out.str(), "No base file found\n");

    // The target's place is taken by a folder.
    auto source = write("fr.po", "msgid \"Cow\"\nmsgstr \"Vache\"\n");
    std::filesystem::create_directory(dir.path() / "fr.tr");
    EXPECT_EQ(run({"mymod", source}), 1);
    EXPECT_EQ(out.str(), "Could not open target file\n");

    // A source whose name would be its own target is refused and left as it was.
    auto text = write("notes.txt", "msgid \"Cow\"\nmsgstr \"Kuh\"\n");
    EXPECT_EQ(run({"mymod", text}), 1);
    EXPECT_EQ(read(text), "msgid \"Cow\"\nmsgstr \"Kuh\"\n");
}

}  // namespace
}  // namespace wh::tools
