#pragma once
// What a path search keeps while it runs: the cost and parent of each position it reached, in
// an open-addressed table, and its open list as a heap. One search after another reuses them,
// so that a search allocates nothing once the room it needs was taken; a new search empties
// the table by a new mark rather than by clearing it.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace wh::engine {

class path_scratch {
public:
    struct reached {
        node_pos pos;
        int cost = INT_MAX;  // INT_MAX until a way here is found
        node_pos parent;
        std::uint32_t mark = 0;  // the search it belongs to
    };
    struct open_entry {
        int f;
        std::uint64_t order;
        node_pos pos;
        // The heap's top is the least f, and among equals the first pushed.
        bool operator<(const open_entry& o) const { return f != o.f ? f > o.f : order > o.order; }
    };

    // Empties the table and the open list for a new search.
    void start() {
        if (slots_.empty()) slots_.resize(initial_slots);
        if (++mark_ == 0) {
            for (reached& r : slots_) r.mark = 0;
            mark_ = 1;
        }
        size_ = 0;
        open.clear();
    }
    // The entry of `p`, added with no cost when the search has not reached it. A reference
    // holds until the next call.
    reached& at(node_pos p) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        reached& r = slot_of(p);
        if (r.mark != mark_) {
            r = {.pos = p, .mark = mark_};
            ++size_;
        }
        return r;
    }

    std::vector<open_entry> open;  // a heap by open_entry's order

private:
    static constexpr std::size_t initial_slots = 1024;  // a power of two

    reached& slot_of(node_pos p) {
        const std::size_t mask = slots_.size() - 1;
        const std::uint64_t key = (std::uint64_t(std::uint32_t(p.x)) << 42) ^
                                  (std::uint64_t(std::uint32_t(p.y)) << 21) ^ std::uint64_t(std::uint32_t(p.z));
        for (std::size_t i = std::size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;; i = (i + 1) & mask) {
            reached& r = slots_[i];
            if (r.mark != mark_ || r.pos == p) return r;
        }
    }
    void grow() {
        std::vector<reached> old(slots_.size() * 2);
        old.swap(slots_);
        for (const reached& r : old)
            if (r.mark == mark_) slot_of(r.pos) = r;
    }

    std::vector<reached> slots_;
    std::size_t size_ = 0;
    std::uint32_t mark_ = 0;
};

}  // namespace wh::engine
