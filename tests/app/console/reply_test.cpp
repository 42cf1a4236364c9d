/*
 * Checks how a reply becomes one line of JSON, how colour marks are stripped from text, and how
 * item stacks are written.
 */
#include "app/console/reply.h"

#include <gtest/gtest.h>

namespace wh::app {
namespace {

TEST(reply, one_line_with_ok_first) {
    EXPECT_EQ(reply_line(reply{}), R"({"ok":true})");
    EXPECT_EQ(reply_line(reply{}.with("id", 3).with("pos", json_vec({0, 0.5, -1}))),
              R"({"ok":true,"id":3,"pos":[0.0,0.5,-1.0]})");
    EXPECT_EQ(reply_line(reply::fail("no such \"node\"\n")), R"({"ok":false,"error":"no such \"node\"\n"})");
}

TEST(reply, never_throws_on_bad_text_or_numbers) {
    // The byte 0xff is not valid UTF-8 and JSON has no NaN. Both must still give a single line,
    // with the number written as null.
    std::string line = reply_line(reply{}.with("text", "caf\xff").with("n", std::nan("")));
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find(R"("n":null)"), std::string::npos);
}

TEST(reply, texts_lose_their_colour_marks) {
    // The literals are split before each E because E is a hex digit and would otherwise be read as
    // part of the \x1b escape.
    EXPECT_EQ(plain_text("\x1b(c@#ff0000)Red\x1b"
                         "E and \x1b(T@farming)wheat\x1b"
                         "E"),
              "Red and wheat");
    // A mark cut off before its closing bracket is dropped up to the end of the text.
    EXPECT_EQ(plain_text("cut \x1b(c@#f"), "cut ");
    EXPECT_EQ(plain_text("end\x1b"), "end");
}

TEST(reply, stacks_and_empty_slots) {
    EXPECT_EQ(json_stack({}), nullptr);
    EXPECT_EQ(json_stack(item_stack("default:pick_steel", 1, 300)).dump(),
              R"({"name":"default:pick_steel","count":1,"wear":300,"meta":{}})");
}

}  // namespace
}  // namespace wh::app
