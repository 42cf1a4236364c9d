#pragma once
// Elements that never move once made (a reference stays good while more are added), laid out
// side by side in a few large runs of memory rather than in one allocation each. A step that
// visits thousands of them then touches few pages, and the runs as large as a huge page ask
// the system for huge pages, so that walking them costs few address translations.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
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
