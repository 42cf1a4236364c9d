#include "platform/entity_pool.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <new>

#include "platform/objects.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace wh {

namespace {

// Entities are mostly made and destroyed on the game thread, but nothing stops a worker: one
// lock over every pool, taken for a few instructions a room.
std::mutex& pools_lock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

// A slab is aligned to its own size, so that any room in it finds the slab by its address.
// Its first line holds its header; the rooms follow.
struct entity_pool::slab {
    entity_pool* owner;  // nothing once the pool is gone
    std::size_t live;    // objects in it now
    std::size_t used;    // rooms handed out at least once, from the front
};

static_assert(entity_pool::largest_pooled + entity_pool::line_bytes <= entity_pool::slab_bytes,
              "the largest pooled entity fits in a slab");

entity_pool::slab* entity_pool::slab_of(void* p) {
    return reinterpret_cast<slab*>(reinterpret_cast<std::uintptr_t>(p) & ~(slab_bytes - 1));
}

void entity_pool::free_slab(slab* s) { ::operator delete(static_cast<void*>(s), std::align_val_t(slab_bytes)); }

entity_pool::entity_pool(std::size_t slot_bytes)
    : slot_bytes_((std::max<std::size_t>(slot_bytes, 1) + line_bytes - 1) / line_bytes * line_bytes),
      slots_per_slab_((slab_bytes - line_bytes) / slot_bytes_) {}

entity_pool::~entity_pool() {
    const std::lock_guard hold(pools_lock());
    for (slab* s : slabs_) {
        if (s->live == 0)
            free_slab(s);
        else
            s->owner = nullptr;  // the last object in it frees it
    }
}

entity_pool::slab* entity_pool::add_slab() {
    void* mem = ::operator new(slab_bytes, std::align_val_t(slab_bytes));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    (void)madvise(mem, slab_bytes, MADV_HUGEPAGE);  // a hint: refused is fine
#endif
    slab* s = ::new (mem) slab{.owner = this, .live = 0, .used = 0};
    slabs_.push_back(s);
    return s;
}

void* entity_pool::allocate() {
    const std::lock_guard hold(pools_lock());
    void* room = nullptr;
    if (!given_back_.empty()) {
        room = given_back_.back();
        given_back_.pop_back();
    } else {
        slab* s = slabs_.empty() || slabs_.back()->used == slots_per_slab_ ? add_slab() : slabs_.back();
        room = reinterpret_cast<unsigned char*>(s) + line_bytes + s->used * slot_bytes_;
        ++s->used;
    }
    ++slab_of(room)->live;
    return room;
}

void entity_pool::release(void* p) {
    if (!p) return;
    const std::lock_guard hold(pools_lock());
    slab* s = slab_of(p);
    --s->live;
    if (s->owner)
        s->owner->given_back_.push_back(p);
    else if (s->live == 0)
        free_slab(s);
}

std::size_t entity_pool::live() const {
    const std::lock_guard hold(pools_lock());
    std::size_t n = 0;
    for (const slab* s : slabs_) n += s->live;
    return n;
}

entity_pool& entity_pool::for_size(std::size_t bytes) {
    constexpr std::size_t classes = largest_pooled / line_bytes;
    // Made once and never destroyed: an entity may be destroyed as late as the program's end.
    static const std::array<entity_pool*, classes> pools = [] {
        std::array<entity_pool*, classes> made{};
        for (std::size_t c = 0; c < classes; ++c) made[c] = new entity_pool((c + 1) * line_bytes);
        return made;
    }();
    const std::size_t lines = (std::max<std::size_t>(bytes, 1) + line_bytes - 1) / line_bytes;
    return *pools[std::min(lines, classes) - 1];
}

void* entity::operator new(std::size_t bytes) {
    if (bytes > entity_pool::largest_pooled) return ::operator new(bytes);
    return entity_pool::for_size(bytes).allocate();
}

void entity::operator delete(void* p, std::size_t bytes) {
    if (bytes > entity_pool::largest_pooled)
        ::operator delete(p);
    else
        entity_pool::release(p);
}

}  // namespace wh
