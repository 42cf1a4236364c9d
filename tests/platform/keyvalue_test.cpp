/*
 * Parses small configuration texts and checks both results of a parse: the entries, found by
 * section and key, and the problems, reported by line.
 */
#include <gtest/gtest.h>

#include "platform/keyvalue.h"

namespace wh {

TEST(KeyValue, SectionsCommentsAndLastValueWins) {
    auto f = parse_keyvalue("# top\nspeed = 3\n\n[farming]\ncarrot = 0.002\ncarrot = false\n", "farming.conf");
    EXPECT_TRUE(f.problems.empty());
    ASSERT_NE(f.find("", "speed"), nullptr);
    EXPECT_EQ(f.find("", "speed")->value, "3");
    ASSERT_NE(f.find("farming", "carrot"), nullptr);
    EXPECT_EQ(f.find("farming", "carrot")->value, "false");
    EXPECT_EQ(f.find("farming", "carrot")->line, 6);
    EXPECT_EQ(f.find("", "carrot"), nullptr);
}

TEST(KeyValue, BadLinesAreReportedWithFileAndLineAndSkipped) {
    auto f = parse_keyvalue("good = 1\nno equals here\n[broken\n = empty key\nfine=2", "spawn");
    EXPECT_EQ(f.entries.size(), 2u);
    auto lines = f.problem_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "spawn:2: expected key = value");
    EXPECT_EQ(lines[1], "spawn:3: expected [section]");
    // rfind from position 0 tests only the start of the message.
    EXPECT_EQ(lines[2].rfind("spawn:4: bad key", 0), 0u);
}

}  // namespace wh
