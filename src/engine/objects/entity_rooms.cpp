#include "engine/objects/entity_rooms.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "platform/objects.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace wh::engine {

static_assert(entity_rooms::largest_pooled == entity::largest_side_by_side,
              "every entity that the platform promises a place side by side gets one");

namespace {

// The rooms that entities made now on this thread take their room from. It stands only while
// an objects room calls a factory.
thread_local entity_rooms* making_rooms = nullptr;

std::size_t lines_for(std::size_t bytes) {
    return (std::max<std::size_t>(bytes, 1) + entity_rooms::line_bytes - 1) / entity_rooms::line_bytes;
}

}  // namespace

// A slab is aligned to its own size, so that any room in it finds the slab by its address.
// Its first line holds its header; the rooms follow.
struct entity_rooms::slab {
    pool* owner;       // nothing once the rooms are gone, or for a slab of its own
    std::size_t live;  // objects in it now
    std::size_t used;  // rooms handed out at least once, from the front
};

static_assert(entity_rooms::largest_pooled + entity_rooms::line_bytes <= entity_rooms::slab_bytes,
              "the largest pooled entity fits in a slab");

// The slabs of one size of room.
class entity_rooms::pool {
public:
    explicit pool(std::size_t lines)
        : slot_bytes_(lines * line_bytes), slots_per_slab_((slab_bytes - line_bytes) / slot_bytes_) {}
    ~pool() {
        for (slab* s : slabs_) {
            if (s->live == 0)
                free_slab(s);
            else
                s->owner = nullptr;  // the last object in it frees it
        }
    }
    pool(const pool&) = delete;
    pool& operator=(const pool&) = delete;

    void* allocate() {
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
    void given_back(void* p) { given_back_.push_back(p); }
    std::size_t live() const {
        std::size_t n = 0;
        for (const slab* s : slabs_) n += s->live;
        return n;
    }

private:
    slab* add_slab() {
        void* mem = ::operator new(slab_bytes, std::align_val_t(slab_bytes));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        (void)madvise(mem, slab_bytes, MADV_HUGEPAGE);  // a hint: refused is fine
#endif
        slab* s = ::new (mem) slab{.owner = this, .live = 0, .used = 0};
        slabs_.push_back(s);
        return s;
    }

    std::size_t slot_bytes_;
    std::size_t slots_per_slab_;
    std::vector<slab*> slabs_;
    std::vector<void*> given_back_;  // the room given back, the last at the end
};

entity_rooms::entity_rooms() = default;
entity_rooms::~entity_rooms() = default;

entity_rooms::slab* entity_rooms::slab_of(void* p) {
    return reinterpret_cast<slab*>(reinterpret_cast<std::uintptr_t>(p) & ~(slab_bytes - 1));
}

void entity_rooms::free_slab(slab* s) { ::operator delete(static_cast<void*>(s), std::align_val_t(slab_bytes)); }

void* entity_rooms::allocate(std::size_t bytes) {
    const std::size_t lines = lines_for(bytes);
    std::unique_ptr<pool>& p = pools_[lines - 1];
    if (!p) p = std::make_unique<pool>(lines);
    void* room = p->allocate();
    last_room_ = room;
    last_lines_ = lines;
    return room;
}

void* entity_rooms::allocate_alone(std::size_t bytes) {
    // Aligned to the size of a slab, so that its room finds it as any room does; the heap keeps
    // what lies beyond it for other uses.
    void* mem = ::operator new(line_bytes + lines_for(bytes) * line_bytes, std::align_val_t(slab_bytes));
    slab* s = ::new (mem) slab{.owner = nullptr, .live = 1, .used = 1};
    return reinterpret_cast<unsigned char*>(s) + line_bytes;
}

void entity_rooms::release(void* p) {
    if (!p) return;
    slab* s = slab_of(p);
    --s->live;
    if (s->owner)
        s->owner->given_back(p);
    else if (s->live == 0)
        free_slab(s);
}

std::size_t entity_rooms::live(std::size_t bytes) const {
    const std::unique_ptr<pool>& p = pools_[lines_for(bytes) - 1];
    return p ? p->live() : 0;
}

entity_rooms::making::making(entity_rooms& rooms) : outer_(making_rooms) {
    making_rooms = &rooms;
    rooms.last_room_ = nullptr;
}

entity_rooms::making::~making() { making_rooms = outer_; }

std::size_t entity_rooms::making::lines_of(const void* p) const {
    constexpr std::size_t most = 3;
    const entity_rooms* rooms = making_rooms;
    return rooms && p && rooms->last_room_ == p ? std::min(rooms->last_lines_, most) : 1;
}

entity_rooms* entity_rooms::current() { return making_rooms; }

}  // namespace wh::engine

namespace wh {

void* entity::operator new(std::size_t bytes) {
    using engine::entity_rooms;
    if (bytes > entity_rooms::largest_pooled) return ::operator new(bytes, std::align_val_t(entity_rooms::line_bytes));
    if (entity_rooms* rooms = entity_rooms::current()) return rooms->allocate(bytes);
    return entity_rooms::allocate_alone(bytes);
}

void entity::operator delete(void* p, std::size_t bytes) {
    using engine::entity_rooms;
    if (bytes > entity_rooms::largest_pooled)
        ::operator delete(p, std::align_val_t(entity_rooms::line_bytes));
    else
        entity_rooms::release(p);
}

}  // namespace wh
