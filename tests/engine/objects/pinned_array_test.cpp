// The store of the objects' slots: an element stays where it was made while many more come
// (across runs of memory small and large), its index finds it, arranging moves the elements
// into the order asked for without losing one, and every element is destroyed exactly once
// with the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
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
    counted(counted&& o) noexcept : text(std::move(o.text)), value(std::move(o.value)) { ++alive; }
    counted& operator=(counted&&) noexcept = default;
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

TEST(pinned_array, arranged_elements_keep_their_indices_and_take_the_places_in_order) {
    {
        pinned_array<counted> store;
        constexpr std::uint32_t count = 300;
        for (std::uint32_t i = 0; i < count; ++i) store.emplace_back().value = std::make_unique<int>(int(i));
        // Every third element, in a shuffled order; the rest stay as they are.
        std::vector<std::uint32_t> order;
        for (std::uint32_t i = 0; i < count; i += 3) order.push_back(i);
        std::mt19937 shuffle(7);
        std::shuffle(order.begin(), order.end(), shuffle);
        std::vector<std::uintptr_t> places, others;
        for (std::uint32_t i : order) places.push_back(store.address(i));
        std::sort(places.begin(), places.end());
        for (std::uint32_t i = 0; i < count; ++i)
            if (i % 3 != 0) others.push_back(store.address(i));

        store.arrange(order);
        EXPECT_EQ(counted::alive, int(count));
        for (std::size_t j = 0; j < order.size(); ++j) {
            ASSERT_EQ(store.address(order[j]), places[j]) << j;
            ASSERT_NE(store[order[j]].value, nullptr) << j;
            ASSERT_EQ(*store[order[j]].value, int(order[j]));
            ASSERT_EQ(store[order[j]].text, std::string(40, 'x'));
        }
        for (std::uint32_t i = 0, k = 0; i < count; ++i) {
            if (i % 3 != 0) { ASSERT_EQ(store.address(i), others[k++]) << i; }
        }
        for (std::uint32_t i = 0; i < count; ++i) ASSERT_TRUE(store[i].value && *store[i].value == int(i)) << i;
    }
    EXPECT_EQ(counted::alive, 0);
}

}  // namespace
}  // namespace wh::engine
