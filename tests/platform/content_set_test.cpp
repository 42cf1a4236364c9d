/*
 * Checks a set of content ids through its two ways of filling, single adds and joins with another
 * set, by reading back membership and the listed ids. Listing is ascending whatever the order of
 * adding.
 */
#include "platform/content_set.h"

#include <gtest/gtest.h>

namespace wh {
namespace {

// Ids on both sides of the word boundaries, the built-ins and the last id there is.
TEST(ContentSet, HoldsExactlyTheIdsAddedInOrder) {
    content_set s;
    EXPECT_TRUE(s.empty());
    EXPECT_FALSE(s.contains(0));
    EXPECT_FALSE(s.contains(65535));
    const std::vector<content_id> added{0, 63, 64, 127, 128, 3000, 65535};
    // Added from 65535 down to 0, so the equality below holds only if ids() sorts.
    for (auto it = added.rbegin(); it != added.rend(); ++it) s.add(*it);
    s.add(64);  // twice is once
    EXPECT_FALSE(s.empty());
    EXPECT_EQ(s.ids(), added);
    for (content_id id : {1, 62, 65, 126, 129, 2999, 3001, 65534}) EXPECT_FALSE(s.contains(content_id(id))) << id;
    for (content_id id : added) EXPECT_TRUE(s.contains(id)) << id;
}

TEST(ContentSet, AddAllJoinsSetsOfAnySize) {
    content_set small, large, none;
    small.add(3);
    large.add(3);
    large.add(700);
    small.add_all(none);
    EXPECT_EQ(small.ids(), std::vector<content_id>{3});
    none.add_all(content_set{});
    EXPECT_TRUE(none.empty());
    small.add_all(large);
    EXPECT_EQ(small.ids(), (std::vector<content_id>{3, 700}));
    large.add(5);
    // The other direction: a set that reaches 700 takes in {3, 700}, and the shared ids stay
    // single.
    large.add_all(small);
    EXPECT_EQ(large.ids(), (std::vector<content_id>{3, 5, 700}));
}

}  // namespace
}  // namespace wh
