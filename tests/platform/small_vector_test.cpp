#include "platform/small_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wh {
namespace {

// Strings long enough to live on the heap themselves, so that a lost or doubled element shows
// under the sanitizers.
std::string nth(int i) { return "element number " + std::to_string(i) + " of the vector under test"; }

using strings = small_vector<std::string, 3>;

strings filled(int count) {
    strings v;
    for (int i = 0; i < count; ++i) v.push_back(nth(i));
    return v;
}

void expect_holds(const strings& v, int count) {
    ASSERT_EQ(v.size(), size_t(count));
    EXPECT_EQ(v.empty(), count == 0);
    int i = 0;
    for (const std::string& s : v) EXPECT_EQ(s, nth(i++));
    for (int k = 0; k < count; ++k) EXPECT_EQ(v[size_t(k)], nth(k));
}

// Inside, just full, spilled to the heap, and grown there again.
class small_vector_sizes : public testing::TestWithParam<int> {};

TEST_P(small_vector_sizes, KeepsItsElementsInOrderThroughCopiesAndMoves) {
    const int n = GetParam();
    strings v = filled(n);
    expect_holds(v, n);
    EXPECT_EQ(v.capacity() > strings::inline_capacity(), n > 3);
    EXPECT_EQ(v.data() == v.inline_begin(), n <= 3);

    strings copy = v;
    expect_holds(copy, n);
    if (n > 0) {
        copy[0] = "changed";
        EXPECT_EQ(v[0], nth(0));  // a copy shares nothing
    }

    strings moved = std::move(v);
    expect_holds(moved, n);
    EXPECT_TRUE(v.empty());  // NOLINT(bugprone-use-after-move): a moved-from vector is empty and usable
    v.push_back(nth(0));
    expect_holds(v, 1);

    // Assignment over a vector that holds more, fewer, or lives elsewhere.
    for (int other : {0, 2, 7}) {
        strings target = filled(other);
        target = moved;
        expect_holds(target, n);
        strings taken = filled(other);
        taken = strings(moved);
        expect_holds(taken, n);
    }
}

INSTANTIATE_TEST_SUITE_P(counts, small_vector_sizes, testing::Values(0, 1, 3, 4, 13));

TEST(small_vector, ClearKeepsTheRoomItGrewAndWritesOverIt) {
    strings v = filled(5);
    const size_t room = v.capacity();
    const std::string* at = v.data();
    v.clear();
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(v.capacity(), room);
    for (int i = 0; i < 5; ++i) v.emplace_back(nth(i));
    EXPECT_EQ(v.data(), at);  // no new allocation for the same count again
    expect_holds(v, 5);
    EXPECT_EQ(v.front(), nth(0));
    EXPECT_EQ(v.back(), nth(4));
    v.pop_back();
    expect_holds(v, 4);
}

TEST(small_vector, GrowingTakesAnElementOfItsOwnAsTheNewOne) {
    strings v = filled(3);  // full: the next one moves everything to the heap
    v.push_back(v[1]);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[3], nth(1));
    v.emplace_back(v[0]);
    EXPECT_EQ(v[4], nth(0));
}

TEST(small_vector, ComparesByElements) {
    EXPECT_EQ(filled(4), filled(4));
    EXPECT_NE(filled(4), filled(3));
    EXPECT_EQ((small_vector<int, 2>{1, 2, 3}), (small_vector<int, 2>{1, 2, 3}));
    EXPECT_NE((small_vector<int, 2>{1, 2, 3}), (small_vector<int, 2>{1, 2, 4}));
}

}  // namespace
}  // namespace wh
