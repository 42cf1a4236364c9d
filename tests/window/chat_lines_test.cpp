// The HUD's chat: lines fade some time after they came, come back while the chat is open, and
// wrap to the room they have.

#include "app/window/chat_lines.h"

#include <gtest/gtest.h>

namespace wh::window {
namespace {

TEST(ChatLines, LinesFadeByTheirOwnAgeAndShowWhileTheChatIsOpen) {
    chat_arrivals seen;
    std::deque<std::string> lines{"a", "b"};
    seen.update(lines, 0);
    lines.push_back("c");
    seen.update(lines, 11);
    EXPECT_EQ(seen.opacity(0, 11, false), 1.0f);    // "c", just come
    EXPECT_EQ(seen.opacity(1, 11, false), 0.5f);    // "b", half way through its fade
    EXPECT_EQ(seen.opacity(2, 12.5, false), 0.0f);  // "a", gone
    EXPECT_EQ(seen.opacity(2, 100, true), 1.0f) << "the open chat shows every line";
    EXPECT_EQ(seen.opacity(3, 0, true), 0.0f) << "no such line";
    EXPECT_EQ(seen.opacity(0, 22.5, false), 0.25f);
}

TEST(ChatLines, AFullChatDroppingItsOldestLineKeepsTheOthersAges) {
    chat_arrivals seen;
    std::deque<std::string> lines{"a", "b", "a"};
    seen.update(lines, 0);
    // The chat is full: the oldest line goes as a new one, with the same text, comes.
    lines.pop_front();
    lines.push_back("b");
    seen.update(lines, 11);
    EXPECT_EQ(seen.opacity(0, 11, false), 1.0f);
    EXPECT_EQ(seen.opacity(1, 11, false), 0.5f);
    seen.update(lines, 50);  // nothing new
    EXPECT_EQ(seen.opacity(0, 11, false), 1.0f);
}

// Every character is 1 wide.
float count(std::string_view s) { return float(s.size()); }

std::vector<std::string> texts(const std::vector<chat_row>& rows) {
    std::vector<std::string> out;
    for (const chat_row& row : rows) {
        std::string text;
        for (const chat_piece& p : row) {
            EXPECT_EQ(p.x, float(text.size())) << "pieces follow each other";
            text += p.text;
        }
        out.push_back(text);
    }
    return out;
}

TEST(ChatLines, LongLinesWrapBetweenWordsAndWithinTooLongOnes) {
    const struct {
        const char* line;
        float width;
        std::vector<std::string> rows;
    } cases[] = {
        {"short line", 20, {"short line"}},
        {"<ann> the quick brown fox", 12, {"<ann> the", "quick brown", "fox"}},
        {"abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
        {"hi abcdefghij", 5, {"hi", "abcde", "fghij"}},
        {"", 5, {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(texts(wrap_marked(c.line, c.width, count)), c.rows) << c.line;
}

TEST(ChatLines, ColoursCarryOverARowBreak) {
    const auto rows = wrap_marked("to \x1b(c@#ff0000)red words here", 9, count);
    ASSERT_EQ(texts(rows), (std::vector<std::string>{"to red", "words", "here"}));
    EXPECT_EQ(rows[0][0].rgb, 0xFFFFFFu);
    EXPECT_EQ(rows[0][1].rgb, 0xFF0000u);
    EXPECT_EQ(rows[1][0].rgb, 0xFF0000u);
    EXPECT_EQ(rows[2][0].rgb, 0xFF0000u);
}

}  // namespace
}  // namespace wh::window
