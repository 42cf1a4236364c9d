#pragma once
// Room for the entities of one world, handed out slab by slab in the order they are made: the
// creatures of a herd then lie side by side, in the order the objects' step reaches them (they
// are made in that order), rather than strewn over the heap among their own texts and lists. A
// step of ten thousand entities reads a line or a few of each; side by side, those lines share
// far fewer pages, and the memory behind them streams in turn. A slab is as large as a huge
// page and asks the system for one, so that the entities of a whole herd cost one address
// translation where they took hundreds.
//
// Each world's objects room holds one. While the objects room calls a type's factory it stands
// a `making` for its rooms, and every entity made then (entity's own operator new) takes the
// room of its size rounded up to whole lines. An entity made outside any world (a test's, say)
// gets a slab of its own, as small as it needs, which goes with it; one larger than
// largest_pooled comes from the heap. A slab outlives the rooms while an entity lives in it, and
// each entity gives its room back to the slab it came from.
//
// The rooms take no lock: a world makes and destroys its entities on its own game thread.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace wh::engine {

class entity_rooms {
public:
    static constexpr std::size_t slab_bytes = std::size_t(2) << 20;  // a huge page
    static constexpr std::size_t line_bytes = 64;
    // Entities larger than this come from the heap as other objects do.
    static constexpr std::size_t largest_pooled = 4096;

    entity_rooms();
    ~entity_rooms();
    entity_rooms(const entity_rooms&) = delete;
    entity_rooms& operator=(const entity_rooms&) = delete;

    // Room for one object of `bytes` (up to largest_pooled), aligned to a line: the room of its
    // size given back last, else the next in the newest slab of its size.
    void* allocate(std::size_t bytes);
    // Gives back room from any rooms' slab, whether or not those rooms still stand, or a slab
    // of its own.
    static void release(void* p);
    // Room for one object made outside any world: a slab of its own.
    static void* allocate_alone(std::size_t bytes);

    // How many objects live in the slabs of the size of `bytes` (for tests).
    std::size_t live(std::size_t bytes) const;

    // While one stands, the entities made on this thread take their room from `rooms`. The last
    // entity made meanwhile is the one a factory hands back, and the objects' step asks for as
    // many lines of its head as it has, up to three.
    class making {
    public:
        explicit making(entity_rooms& rooms);
        ~making();
        making(const making&) = delete;
        making& operator=(const making&) = delete;
        // The lines of the room last handed out in this scope, if it was `p`'s; else one.
        std::size_t lines_of(const void* p) const;

    private:
        entity_rooms* outer_;
        friend class entity_rooms;
    };
    // The rooms of the scope standing on this thread, if any.
    static entity_rooms* current();

private:
    struct slab;
    class pool;
    static slab* slab_of(void* p);
    static void free_slab(slab* s);

    std::array<std::unique_ptr<pool>, largest_pooled / line_bytes> pools_;  // by lines, made when first asked for
    const void* last_room_ = nullptr;
    std::size_t last_lines_ = 1;
};

}  // namespace wh::engine
