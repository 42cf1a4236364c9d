#include "mods/mobs/mob_pool.h"

#include <algorithm>
#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace wh::mods {

// A slab is aligned to its own size, so that any room in it finds the slab by its address.
// Its first line holds its header; the rooms follow.
struct mob_pool::slab {
    mob_pool* owner;   // nothing once the pool is gone
    std::size_t live;  // objects in it now
    std::size_t used;  // rooms handed out at least once, from the front
};

mob_pool::slab* mob_pool::slab_of(void* p) {
    return reinterpret_cast<slab*>(reinterpret_cast<std::uintptr_t>(p) & ~(slab_bytes - 1));
}

void mob_pool::free_slab(slab* s) { ::operator delete(static_cast<void*>(s), std::align_val_t(slab_bytes)); }

mob_pool::mob_pool(std::size_t slot_bytes)
    : slot_bytes_((std::max<std::size_t>(slot_bytes, 1) + line_bytes - 1) / line_bytes * line_bytes),
      slots_per_slab_((slab_bytes - line_bytes) / slot_bytes_) {}

mob_pool::~mob_pool() {
    for (slab* s : slabs_) {
        if (s->live == 0)
            free_slab(s);
        else
            s->owner = nullptr;  // the last object in it frees it
    }
}

mob_pool::slab* mob_pool::add_slab() {
    void* mem = ::operator new(slab_bytes, std::align_val_t(slab_bytes));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    (void)madvise(mem, slab_bytes, MADV_HUGEPAGE);  // a hint: refused is fine
#endif
    slab* s = ::new (mem) slab{.owner = this, .live = 0, .used = 0};
    slabs_.push_back(s);
    return s;
}

void* mob_pool::allocate() {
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

void mob_pool::release(void* p) {
    if (!p) return;
    slab* s = slab_of(p);
    --s->live;
    if (s->owner)
        s->owner->given_back_.push_back(p);
    else if (s->live == 0)
        free_slab(s);
}

std::size_t mob_pool::live() const {
    std::size_t n = 0;
    for (const slab* s : slabs_) n += s->live;
    return n;
}

}  // namespace wh::mods
