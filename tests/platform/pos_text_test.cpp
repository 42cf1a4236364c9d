/*
 * Checks positions written as text and read back, and which hand-written forms the reader takes or
 * refuses.
 */
#include <gtest/gtest.h>

#include "platform/pos_text.h"

namespace wh {

TEST(PosText, WritesWholeNumbersAndReadsThemBack) {
    EXPECT_EQ(pos_text(node_pos{12, -5000, -7}), "(12,-5000,-7)");
    for (node_pos p : {node_pos{0, 0, 0}, node_pos{-30912, 31000, 1}}) {
        const auto back = pos_from_text(pos_text(p));
        ASSERT_TRUE(back);
        EXPECT_EQ(round_node(*back), p);
    }
}

TEST(PosText, ReadsTheLooserFormsAndNothingElse) {
    struct row {
        const char* text;
        std::optional<vec3> pos;
    };
    // Spaces, a plus sign and leaving out both brackets are allowed; a lone bracket, an empty
    // number, trailing text, NaN and a number beyond double's range, such as 1e400, are refused.
    const row rows[] = {
        {"( 1.5 , -2 ,3 )", vec3{1.5, -2, 3}},
        {"1,2,3", vec3{1, 2, 3}},
        {"(+4,5,6)", vec3{4, 5, 6}},
        {"", std::nullopt},
        {"nether_portal", std::nullopt},
        {"(1,2)", std::nullopt},
        {"(1,2,3", std::nullopt},
        {"(1,2,3)x", std::nullopt},
        {"(1,,3)", std::nullopt},
        {"(nan,2,3)", std::nullopt},
        {"(1e400,2,3)", std::nullopt},
    };
    for (const row& r : rows) EXPECT_EQ(pos_from_text(r.text), r.pos) << r.text;
}

}  // namespace wh
