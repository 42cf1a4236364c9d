/*
 * Checks that a stream follows from its seed, can be carried over as text, and keeps its draws
 * within bounds. Two generators are run side by side, so equal draws show equal states.
 */
#include "engine/core/rng.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace wh::engine {
namespace {

TEST(rng, same_seed_same_stream_other_seed_other_stream) {
    rng a(42), b(42), c(43);
    bool all_same_as_c = true;
    for (int i = 0; i < 1000; ++i) {
        auto x = a.next_u64();
        EXPECT_EQ(x, b.next_u64());
        if (x != c.next_u64()) all_same_as_c = false;
    }
    EXPECT_FALSE(all_same_as_c);
}

TEST(rng, a_restored_stream_carries_on_where_it_stopped) {
    rng a(7);
    for (int i = 0; i < 100; ++i) a.next_u64();
    // Another seed than a's, so equal draws below can come only from the restored state.
    rng b(0);
    ASSERT_TRUE(b.restore(a.state_text()));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next_u64(), b.next_u64());
}

TEST(rng, rubbish_state_texts_change_nothing) {
    rng a(1), b(1);
    for (const char* bad :
         {"", "1 2 3", "1 2 3 4 5", "x y z w", "0 0 0 0", "1 2 3 4 ", "-1 2 3 4", "11111111111111111 2 3 4"})
        EXPECT_FALSE(a.restore(bad)) << bad;
    // b was never touched, so an equal draw shows that the refused texts left a's state alone.
    EXPECT_EQ(a.next_u64(), b.next_u64());
}

TEST(rng, ranges_hold_their_bounds) {
    rng r(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int n = r.range(-2, 2);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 2);
        seen.insert(n);
        double u = r.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    // Both ends are included: -2, -1, 0, 1 and 2 must all turn up.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.range(5, 5), 5);
    // With the upper bound below the lower one, the lower one is returned.
    EXPECT_EQ(r.range(5, 1), 5);
    int big = r.range(INT_MIN, INT_MAX);  // a span wider than int must not overflow
    (void)big;
}

TEST(rng, seeds_from_texts) {
    EXPECT_EQ(seed_from_text("12345"), 12345u);
    EXPECT_EQ(seed_from_text("hello"), seed_from_text("hello"));
    EXPECT_NE(seed_from_text("hello"), seed_from_text("hellp"));
    EXPECT_NE(seed_from_text(""), 0u);
}

}  // namespace
}  // namespace wh::engine
