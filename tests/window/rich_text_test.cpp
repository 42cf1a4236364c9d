/*
 * Feeds short markup strings to the rich text parser and checks the paragraphs, runs and styles
 * that come back, with no window or font involved. A line break in the markup starts a new
 * paragraph, and a change of style starts a new run inside it. Tests about wording join the runs
 * back into lines, while tests about looks read the style of a run by its index. Colours are also
 * checked directly through their own parser.
 */
#include "app/window/rich_text.h"

#include <gtest/gtest.h>

namespace wh::window {
namespace {

// The size text has when no tag sets one. Half as much again is 19.5, which a float holds exactly,
// so the test of the big tag can compare for equality.
constexpr float usual = 13;

// The paragraphs as plain text, one a line.
std::vector<std::string> lines_of(const rich_document& d) {
    std::vector<std::string> out;
    for (const auto& p : d.paragraphs) {
        std::string line;
        // Joining the runs hides where styles split the text, so a caller compares words alone.
        for (const auto& r : p.runs) line += r.text;
        out.push_back(line);
    }
    return out;
}

TEST(RichText, TheGlobalStyleHoldsForTheWholeTextWhereverItStands) {
    // The tag comes last, yet the first paragraph must be centred too, so its values have to reach
    // text already read. It adds no text or run of its own, hence one run in each paragraph.
    const rich_document d = parse_rich_text("Cow\nlives on grass<global color=#000000 size=24 halign=center>", usual);
    ASSERT_EQ(d.paragraphs.size(), 2u);
    EXPECT_EQ(lines_of(d), (std::vector<std::string>{"Cow", "lives on grass"}));
    for (const auto& p : d.paragraphs) {
        EXPECT_EQ(p.align, text_align::center);
        ASSERT_EQ(p.runs.size(), 1u);
        EXPECT_EQ(p.runs[0].style.color, 0xFF000000u);
        EXPECT_EQ(p.runs[0].style.size, 24);
    }
}

TEST(RichText, TagsMarkAStretchAndCloseWhatWasOpenedInside) {
    const rich_document d =
        parse_rich_text("a<style color=#f00 size=20>b<b>c</style>d<i><u>e</u></i><big>f</big><mono>g", usual);
    ASSERT_EQ(d.paragraphs.size(), 1u);
    const auto& runs = d.paragraphs[0].runs;
    // One run for each letter from a to g; the indexes below rely on that, so the count is
    // asserted first.
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs[0].style, (text_style{.size = usual}));
    EXPECT_EQ(runs[1].style, (text_style{.color = 0xFFFF0000, .size = 20}));
    EXPECT_EQ(runs[2].style, (text_style{.color = 0xFFFF0000, .size = 20, .bold = true}));
    EXPECT_EQ(runs[3].style, (text_style{.size = usual}));  // closing the style closed the bold in it
    EXPECT_EQ(runs[4].style, (text_style{.size = usual, .italic = true, .underline = true}));
    EXPECT_EQ(runs[5].style.size, usual * 1.5f);
    EXPECT_TRUE(runs[6].style.mono);  // left open: holds to the end
}

TEST(RichText, AlignmentTagsAlignTheParagraphsTheyStart) {
    const rich_document d = parse_rich_text("<center>one\ntwo</center>\nthree <right>four</right>", usual);
    ASSERT_EQ(d.paragraphs.size(), 3u);
    // The tag stays open across the line break, so "two" starts inside it and remains centred
    // although the closing tag ends its line.
    EXPECT_EQ(d.paragraphs[0].align, text_align::center);
    EXPECT_EQ(d.paragraphs[1].align, text_align::center);
    EXPECT_EQ(d.paragraphs[2].align, text_align::left);  // its text began before the tag
}

TEST(RichText, WhatIsMalformedIsDroppedOrShownAsTextAndNeverBreaksTheRest) {
    struct row {
        const char* markup;
        const char* shown;
    };
    const row rows[] = {
        {"a < b", "a < b"},                        // no end: plain text
        {"x <unknown>y</unknown>", "x y"},         // unknown tags vanish
        {"p </b>q", "p q"},                        // a closing tag that closes nothing
        {"\\<b>", "<b>"},                          // a backslash makes the next character plain
        {"one <b\ntwo", "one <b"},                 // a tag never runs over a line break
        {"<style color=#zz size=-3 font>t", "t"},  // bad values change nothing
        {"<b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b>"
         "<b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b><b>deep",
         "deep"},
    };
    for (const row& r : rows) {
        const rich_document d = parse_rich_text(r.markup, usual);
        // Stops before the index below would read an empty list. Just the first paragraph is
        // compared, which is why the row with a line break expects "one <b" and not "two".
        ASSERT_FALSE(d.paragraphs.empty()) << r.markup;
        EXPECT_EQ(lines_of(d)[0], r.shown) << r.markup;
    }
    const rich_document bad = parse_rich_text("<style color=#zz size=-3>t", usual);
    EXPECT_EQ(bad.paragraphs[0].runs[0].style, (text_style{.size = usual}));
    // 100000 is far above the limit of 160, and the nested tags test that repeated growth is held
    // to it as well.
    const rich_document huge = parse_rich_text("<style size=100000>t</style><bigger><bigger><bigger>u", usual);
    for (const auto& r : huge.paragraphs[0].runs) EXPECT_LE(r.style.size, 160) << r.text;
}

TEST(RichText, ColoursAreHexOrPlainWords) {
    struct row {
        const char* text;
        bool ok;
        std::uint32_t argb;
    };
    const row rows[] = {
        {"#000000", true, 0xFF000000}, {"#f80", true, 0xFFFF8800},   {"#11223344", true, 0x44112233},
        {"#1234", true, 0x44112233},   {"white", true, 0xFFFFFFFF},  {"#12345", false, 0},
        {"#gg0000", false, 0},         {"chartreuse-ish", false, 0}, {"", false, 0},
    };
    for (const row& r : rows) {
        // Starting from zero keeps a colour from an earlier row from passing for this one. The
        // short forms double their digits, so #f80 becomes ff8800, and a fourth pair is the alpha,
        // which moves to the front: #1234 gives 0x44112233. The value is compared just for
        // accepted text.
        std::uint32_t got = 0;
        EXPECT_EQ(parse_text_colour(r.text, got), r.ok) << r.text;
        if (r.ok) { EXPECT_EQ(got, r.argb) << r.text; }
    }
}

}  // namespace
}  // namespace wh::window
