#pragma once
// Room for creatures, handed out slab by slab in the order they are made: the creatures of a
// herd then lie side by side, in the order the objects' step reaches them (they are made in
// that order), rather than strewn over the heap among their own texts and lists. A step of
// ten thousand creatures reads a few lines of each; side by side, those lines share far fewer
// pages, and the memory behind them streams in turn. A slab is as large as a huge page and asks
// the system for one, so that the creatures of a whole herd cost one address translation where
// they took hundreds.
//
// A slab outlives the pool while a creature lives in it: the engine may destroy its objects
// after the packages, and each creature gives its room back to the slab it came from.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wh::mods {

class mob_pool {
public:
    // Room for objects of `slot_bytes`, aligned to a cache line.
    explicit mob_pool(std::size_t slot_bytes);
    ~mob_pool();
    mob_pool(const mob_pool&) = delete;
    mob_pool& operator=(const mob_pool&) = delete;

    // Room for one object: the room given back last, else the next in the newest slab.
    void* allocate();
    // Gives back room from any pool's slab, whether or not that pool still stands.
    static void release(void* p);

    // How many objects live in the pool's slabs (for tests).
    std::size_t live() const;

    static constexpr std::size_t slab_bytes = std::size_t(2) << 20;  // a huge page
    static constexpr std::size_t line_bytes = 64;

private:
    struct slab;
    slab* add_slab();
    static slab* slab_of(void* p);
    static void free_slab(slab* s);

    std::size_t slot_bytes_;
    std::size_t slots_per_slab_;
    std::vector<slab*> slabs_;
    std::vector<void*> given_back_;  // the room given back, the last at the end
};

}  // namespace wh::mods
