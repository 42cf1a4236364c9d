// Chat lines and labels carry colour and translation marks, which show as colours or not at all.

#include "app/window/marked_text.h"

#include <gtest/gtest.h>

namespace wh::window {
namespace {

TEST(MarkedText, ColourMarksMakeRunsAndOtherMarksShowNothing) {
    const auto runs = marked_runs("skins: \x1b(c@#FFAA00)Wanderer\x1b(c@#FFFFFF), Miner", 0xFFFFFF);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "skins: ");
    EXPECT_EQ(runs[1].rgb, 0xFFAA00u);
    EXPECT_EQ(runs[1].text, "Wanderer");
    EXPECT_EQ(runs[2].rgb, 0xFFFFFFu);
    EXPECT_EQ(runs[2].text, ", Miner");
    const struct {
        const char* marked;
        const char* shown;
    } cases[] = {
        {"\x1b(T@default)Torch\x1b"
         "E",
         "Torch"},  // a translation domain and its end
        {"plain", "plain"},
        {"cut \x1b(c@#FF", "cut "},  // a mark never closed ends the text
        {"\x1b(c@#nonsense)still shown", "still shown"},
        {"ends with \x1b", "ends with "},
    };
    for (const auto& c : cases) EXPECT_EQ(unmarked(c.marked), c.shown) << c.marked;
}

}  // namespace
}  // namespace wh::window
