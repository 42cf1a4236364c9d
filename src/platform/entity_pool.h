#pragma once
// Room for entities, handed out slab by slab in the order they are made: the creatures of a
// herd then lie side by side, in the order the objects' step reaches them (they are made in
// that order), rather than strewn over the heap among their own texts and lists. A step of
// ten thousand entities reads a line or a few of each; side by side, those lines share far
// fewer pages, and the memory behind them streams in turn. A slab is as large as a huge page
// and asks the system for one, so that the entities of a whole herd cost one address
// translation where they took hundreds.
//
// Every entity lives in the pool of its size rounded up to whole lines (entity's own operator
// new), shared by all the entities of that size. A slab outlives its pool while an entity lives
// in it, and each entity gives its room back to the slab it came from.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wh {

class entity_pool {
public:
    // Room for objects of `slot_bytes`, aligned to a cache line.
    explicit entity_pool(std::size_t slot_bytes);
    ~entity_pool();
    entity_pool(const entity_pool&) = delete;
    entity_pool& operator=(const entity_pool&) = delete;

    // Room for one object: the room given back last, else the next in the newest slab.
    void* allocate();
    // Gives back room from any pool's slab, whether or not that pool still stands.
    static void release(void* p);

    // How many objects live in the pool's slabs (for tests).
    std::size_t live() const;

    static constexpr std::size_t slab_bytes = std::size_t(2) << 20;  // a huge page
    static constexpr std::size_t line_bytes = 64;
    // Entities larger than this come from the heap as other objects do.
    static constexpr std::size_t largest_pooled = 4096;
    // The pool shared by the entities of `bytes` (up to largest_pooled), made when first asked
    // for; it lasts as long as the program.
    static entity_pool& for_size(std::size_t bytes);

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

}  // namespace wh
