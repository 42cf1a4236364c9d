// Large runs of memory: a run of a huge page or more starts on one, a smaller run keeps the
// alignment asked for, a size that can't be had is refused rather than wrapped round, and a
// container on them keeps its elements as it grows across the threshold.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

#include "engine/core/huge_pages.h"

namespace wh::engine {
namespace {

std::uintptr_t at(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(huge_pages, runs_are_aligned_and_impossible_sizes_are_refused) {
    struct case_ {
        std::size_t bytes, align, expected_align;
    };
    for (const case_& c :
         {case_{1, 64, 64}, case_{100, 64, 64}, case_{0, 16, 16}, case_{huge_page_bytes, 64, huge_page_bytes},
          case_{huge_page_bytes + 1, 64, huge_page_bytes}}) {
        void* p = allocate_run(c.bytes, c.align);
        EXPECT_EQ(at(p) % c.expected_align, 0u) << c.bytes;
        std::free(p);
    }
    EXPECT_THROW(allocate_run(std::numeric_limits<std::size_t>::max() - 10), std::bad_alloc);
    huge_page_allocator<double> alloc;
    EXPECT_THROW((void)alloc.allocate(std::numeric_limits<std::size_t>::max() / 4), std::bad_alloc);
}

TEST(huge_pages, a_vector_keeps_its_elements_as_it_grows_onto_huge_pages) {
    std::vector<std::uint64_t, huge_page_allocator<std::uint64_t>> values;
    const std::size_t count = 3 * huge_page_bytes / sizeof(std::uint64_t);
    for (std::size_t i = 0; i < count; ++i) values.push_back(i * 7);
    EXPECT_EQ(at(values.data()) % huge_page_bytes, 0u);
    for (std::size_t i = 0; i < count; i += 4099) ASSERT_EQ(values[i], i * 7);
    EXPECT_EQ(values.back(), (count - 1) * 7);
}

}  // namespace
}  // namespace wh::engine
