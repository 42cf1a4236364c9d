// The store of the objects' slots: an element stays where it was made while many more come
// (across runs of memory small and large), its index finds it, and every element is
// destroyed exactly once with the store.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/pinned_array.h"

namespace wh::engine {
namespace {

struct counted {
    static inline int alive = 0;
    std::string text = std::string(40, 'x');  // owns memory of its own
    std::unique_ptr<int> value;
    alignas(16) double padding[100] = {};  // large enough that the runs reach huge pages
    counted() { ++alive; }
    ~counted() { --alive; }
};

TEST(pinned_array, elements_stay_where_they_were_made_and_are_destroyed_once) {
    {
        pinned_array<counted> store;
        std::vector<counted*> made;
        constexpr int count = 20000;  // some runs of a huge page and more
        for (int i = 0; i < count; ++i) {
            counted& c = store.emplace_back();
            c.value = std::make_unique<int>(i);
            made.push_back(&c);
        }
        ASSERT_EQ(store.size(), size_t(count));
        EXPECT_EQ(counted::alive, count);
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(&store[size_t(i)], made[size_t(i)]);
            ASSERT_EQ(*store[size_t(i)].value, i);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(made[size_t(i)]) % alignof(counted), 0u);
        }
    }
    EXPECT_EQ(counted::alive, 0);
}

}  // namespace
}  // namespace wh::engine
