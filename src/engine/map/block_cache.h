#pragma once
// The blocks found last, kept at hand for node reads: a small table indexed by a hash of the
// block's position. Reads come in runs over a few neighbouring blocks (an object's
// surroundings straddle a block border as often as not), so one remembered block is not enough.
// A place where no block is loaded is remembered too, as null, since the blocks around an
// object on the ground reach above and below the loaded ones; loading a block there
// remembers it in that place.

#include <array>
#include <cstdint>

#include "platform/math.h"

namespace wh::engine {

struct map_block;

class block_cache {
public:
    // The block, or null where it is not at hand or no block is loaded there.
    map_block* find(node_pos block) const {
        const entry& e = entries_[slot_of(block)];
        return e.pos == block ? e.block : nullptr;
    }
    // Whether the place is at hand: `b` is then its block, or null where none is loaded.
    bool known(node_pos block, map_block*& b) const {
        const entry& e = entries_[slot_of(block)];
        b = e.block;
        return e.pos == block;
    }
    // b null: no block is loaded there.
    void remember(node_pos block, map_block* b) { entries_[slot_of(block)] = {block, b}; }
    void forget(node_pos block) {
        entry& e = entries_[slot_of(block)];
        if (e.pos == block) e = {};
    }

private:
    static constexpr int bits = 7;
    struct entry {
        node_pos pos{1 << 30, 0, 0};  // no block lies there
        map_block* block = nullptr;
    };
    static std::size_t slot_of(node_pos b) {
        auto h = std::uint32_t(b.x) * 0x9E3779B1u ^ std::uint32_t(b.y) * 0x85EBCA77u ^ std::uint32_t(b.z) * 0xC2B2AE3Du;
        return h >> (32 - bits);
    }
    std::array<entry, std::size_t(1) << bits> entries_{};
};

}  // namespace wh::engine
