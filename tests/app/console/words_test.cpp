/*
 * Checks how a console line is split into words by quotes and backslashes, and which lines are
 * skipped as blank or comments.
 */
#include "app/console/words.h"

#include <gtest/gtest.h>

namespace wh::app {
namespace {

using words = std::vector<std::string>;

TEST(split_words, splits_as_a_shell_does) {
    struct row {
        std::string_view line;
        words expected;
    };
    // Inside double quotes a backslash escapes a quote but stays in place before c, while inside
    // single quotes it is always plain text. Quoted and bare pieces that touch form one word, and
    // an empty pair of quotes still counts as a word.
    const row rows[] = {
        {"dig 1,2,3", {"dig", "1,2,3"}},
        {"  give\t 'default:dirt 5'  ", {"give", "default:dirt 5"}},
        {R"(wield "")", {"wield", ""}},
        {R"(chat "a \"b\" \c")", {"chat", R"(a "b" \c)"}},
        {R"(chat it\'s a\ b)", {"chat", "it's", "a b"}},
        {R"(x 'a'"b"c)", {"x", "abc"}},
        {R"(x '\n')", {"x", R"(\n)"}},
        {"", {}},
    };
    for (const auto& r : rows) {
        auto s = split_words(r.line);
        EXPECT_TRUE(s.ok()) << r.line;
        EXPECT_EQ(s.words, r.expected) << r.line;
    }
}

TEST(split_words, unbalanced_quotes_and_trailing_backslash_are_errors) {
    // In the last line the backslash escapes the closing quote, so the string never ends.
    for (std::string_view line : {"give 'default:dirt", R"(chat "hello)", R"(chat end\)", R"(chat "a\")"})
        EXPECT_FALSE(split_words(line).ok()) << line;
}

TEST(split_words, skips_blank_lines_and_comments) {
    EXPECT_TRUE(is_skipped_line(""));
    EXPECT_TRUE(is_skipped_line("   \t"));
    EXPECT_TRUE(is_skipped_line("// a note"));
    EXPECT_TRUE(is_skipped_line("  //indented note"));
    EXPECT_FALSE(is_skipped_line("chat //not a comment"));
    EXPECT_FALSE(is_skipped_line("/ x"));
}

}  // namespace
}  // namespace wh::app
