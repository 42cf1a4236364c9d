#pragma once
// Elements that stay where they were made (a reference stays good while more are added) until
// the owner lays them out again, laid out side by side in a few large runs of memory rather
// than in one allocation each. A step that visits thousands of them then touches few pages,
// and the runs as large as a huge page ask the system for huge pages, so that walking them
// costs few address translations. Laid out in the order a step visits them, they stream in.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/huge_pages.h"

namespace wh::engine {

template <class T>
class pinned_array {
public:
    pinned_array() = default;
    pinned_array(const pinned_array&) = delete;
    pinned_array& operator=(const pinned_array&) = delete;
    ~pinned_array() {
        for (size_t i = at_.size(); i-- > 0;) at_[i]->~T();
        for (const run& r : runs_) std::free(r.memory);
    }

    T& operator[](size_t i) { return *at_[i]; }
    const T& operator[](size_t i) const { return *at_[i]; }
    size_t size() const { return at_.size(); }

    // A new element made by its default constructor, after all the others.
    T& emplace_back() {
        if (at_.size() == at_.capacity()) at_.reserve(std::max<size_t>(64, at_.capacity() * 2));
        if (runs_.empty() || runs_.back().used == runs_.back().capacity) add_run();
        run& r = runs_.back();
        T* made = new (static_cast<T*>(r.memory) + r.used) T();
        ++r.used;
        at_.push_back(made);  // room was made above: this does not throw
        return *made;
    }

    // Lays the given elements (each index once) out in the order given, in the places they take
    // up between them: the first in the lowest place, and so on. The elements move by move
    // assignment and keep their indices; references to them are no longer good.
    void arrange(const std::vector<std::uint32_t>& order) {
        const size_t n = order.size();
        if (n < 2) return;
        std::vector<T*> places(n);
        for (size_t j = 0; j < n; ++j) places[j] = at_[order[j]];
        std::sort(places.begin(), places.end(), std::less<>());
        // from[j]: the place that the element which belongs in place j sits in now.
        std::vector<std::uint32_t> from(n);
        {
            std::vector<std::pair<T*, std::uint32_t>> held(n);
            for (size_t j = 0; j < n; ++j) held[j] = {at_[order[j]], std::uint32_t(j)};
            std::sort(held.begin(), held.end(),
                      [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
            for (size_t q = 0; q < n; ++q) from[held[q].second] = std::uint32_t(q);
        }
        // Cycle by cycle: the first place's element set aside, each place filled from where its
        // element sits, and the one set aside put into the place left last.
        std::vector<bool> done(n, false);
        for (size_t start = 0; start < n; ++start) {
            if (done[start] || from[start] == start) continue;
            T aside = std::move(*places[start]);
            for (size_t hole = start;;) {
                done[hole] = true;
                const size_t source = from[hole];
                if (source == start) {
                    *places[hole] = std::move(aside);
                    break;
                }
                // The element after this one in the cycle is asked for while this one moves:
                // the elements of a cycle lie all over the runs.
                if (from[source] != start) prefetch_element(places[from[source]]);
                *places[hole] = std::move(*places[source]);
                hole = source;
            }
        }
        for (size_t j = 0; j < n; ++j) at_[order[j]] = places[j];
    }
    // Where element i lies, to compare with another's: in the order of the memory.
    std::uintptr_t address(size_t i) const { return reinterpret_cast<std::uintptr_t>(at_[i]); }

    // Asks the memory for where element i lies.
    void prefetch_entry(size_t i) const {
        if (i < at_.size()) __builtin_prefetch(&at_[i]);
    }

private:
    struct run {
        void* memory;
        size_t capacity, used;
    };
    static constexpr size_t line = 64;
    static constexpr size_t first_run = 64;                  // elements
    static constexpr size_t largest_run = size_t(32) << 20;  // bytes
    static_assert(alignof(T) <= line);

    // Asks the memory for every line of an element, to be written.
    static void prefetch_element(const T* element) {
        const char* at = reinterpret_cast<const char*>(element);
        for (size_t offset = 0; offset < sizeof(T); offset += line) __builtin_prefetch(at + offset, 1);
    }

    void add_run() {
        size_t capacity = runs_.empty() ? first_run : runs_.back().capacity * 2;
        capacity = std::max<size_t>(1, std::min(capacity, largest_run / sizeof(T)));
        size_t bytes = capacity * sizeof(T);
        runs_.reserve(runs_.size() + 1);  // so that keeping the run below does not throw
        if (bytes >= huge_page_bytes) bytes = (bytes + huge_page_bytes - 1) / huge_page_bytes * huge_page_bytes;
        runs_.push_back({allocate_run(bytes, line), bytes / sizeof(T), 0});
    }

    std::vector<run> runs_;
    std::vector<T*> at_;  // where each element lies, by index
};

}  // namespace wh::engine
