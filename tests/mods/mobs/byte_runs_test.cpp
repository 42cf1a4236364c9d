// Members copied as the runs of bytes they lie in: each reads back from where the runs put
// it, members near each other share a run, and what lies far from every member is not copied.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "mods/mobs/byte_runs.h"

namespace wh::mods::test {
namespace {

struct sample {
    double health = 12.5;
    char note[10] = "unsaved";
    int jumps = 3;
    char far_away[200] = {};
    bool tamed = true;
    std::string name = "Daisy";  // not plain: never copied as bytes
    double timer = 0.25;
};

template <class T>
T read(const unsigned char* copy, std::size_t at) {
    T v;
    std::memcpy(&v, copy + at, sizeof v);
    return v;
}

TEST(ByteRuns, EachMemberReadsBackFromItsPlaceInTheCopy) {
    // Listed out of their order in the object.
    const byte_runs runs({{offsetof(sample, timer), sizeof(double)},
                          {offsetof(sample, health), sizeof(double)},
                          {offsetof(sample, tamed), sizeof(bool)},
                          {offsetof(sample, jumps), sizeof(int)}});
    const sample s;
    std::vector<unsigned char> copy(sizeof(sample), 0xee);
    runs.copy(&s, copy.data());
    EXPECT_EQ(read<double>(copy.data(), runs.at(0)), 0.25);
    EXPECT_EQ(read<double>(copy.data(), runs.at(1)), 12.5);
    EXPECT_EQ(read<bool>(copy.data(), runs.at(2)), true);
    EXPECT_EQ(read<int>(copy.data(), runs.at(3)), 3);
    // health..jumps in one run, the note between them carried along; tamed..timer in another,
    // across the text; the 200 bytes between the two left behind.
    EXPECT_EQ(runs.runs(), 2u);
    EXPECT_EQ(runs.bytes(), (offsetof(sample, jumps) + sizeof(int)) +
                                (offsetof(sample, timer) + sizeof(double) - offsetof(sample, tamed)));
    for (std::size_t i = runs.bytes(); i < copy.size(); ++i) ASSERT_EQ(copy[i], 0xee) << i;
}

// Where a run ends: a gap of joined_gap bytes still joins, one more starts a run of its own; a
// member inside another, or listed twice, adds nothing.
TEST(ByteRuns, NearMembersShareARunAndFarOnesDoNot) {
    struct row {
        std::vector<byte_runs::place> places;
        std::size_t runs, bytes;
    };
    constexpr std::size_t gap = byte_runs::joined_gap;
    const row rows[] = {
        {{{0, 8}, {8 + gap, 8}}, 1, 16 + gap},
        {{{0, 8}, {9 + gap, 8}}, 2, 16},
        {{{16, 8}, {0, 32}}, 1, 32},
        {{{4, 4}, {4, 4}}, 1, 4},
        {{}, 0, 0},
    };
    for (const row& r : rows) {
        const byte_runs runs(r.places);
        EXPECT_EQ(runs.runs(), r.runs) << r.places.size();
        EXPECT_EQ(runs.bytes(), r.bytes) << r.places.size();
    }
    const byte_runs far({{0, 8}, {9 + gap, 8}});
    EXPECT_EQ(far.at(1), 8u);  // straight after the first run
    const byte_runs inner({{16, 8}, {0, 32}});
    EXPECT_EQ(inner.at(0), 16u);
}

}  // namespace
}  // namespace wh::mods::test
