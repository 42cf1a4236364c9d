// Where entities live: side by side in the order they are made, in the pool of their size, the
// room of one that went handed to the next, and rooms that outlive their pool given back safely.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/entity_pool.h"
#include "platform/objects.h"

namespace wh {
namespace {

std::uintptr_t at(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(EntityPool, RoomsComeInARowAndGivenBackRoomIsTakenFirst) {
    entity_pool pool(100);  // rounded up to two lines
    std::vector<void*> rooms;
    for (int i = 0; i < 3; ++i) rooms.push_back(pool.allocate());
    EXPECT_EQ(at(rooms[1]) - at(rooms[0]), 128u);
    EXPECT_EQ(at(rooms[2]) - at(rooms[1]), 128u);
    EXPECT_EQ(at(rooms[0]) % entity_pool::line_bytes, 0u);
    entity_pool::release(rooms[1]);
    EXPECT_EQ(pool.live(), 2u);
    EXPECT_EQ(pool.allocate(), rooms[1]);
    rooms.push_back(pool.allocate());
    EXPECT_EQ(at(rooms[3]), at(rooms[2]) + 128);
    EXPECT_EQ(pool.live(), 4u);
    for (void* room : rooms) entity_pool::release(room);
    EXPECT_EQ(pool.live(), 0u);
}

TEST(EntityPool, AFullSlabStartsAnotherAndRoomsOutliveThePool) {
    std::vector<void*> rooms;
    {
        entity_pool pool(entity_pool::slab_bytes / 3);  // two rooms a slab
        for (int i = 0; i < 5; ++i) rooms.push_back(pool.allocate());
        EXPECT_EQ(at(rooms[1]) - at(rooms[0]), at(rooms[3]) - at(rooms[2]));
        EXPECT_NE(at(rooms[2]) - at(rooms[1]), at(rooms[1]) - at(rooms[0]));  // the next slab
        EXPECT_EQ(pool.live(), 5u);
        entity_pool::release(rooms[4]);  // its slab emptied, freed with the pool
    }
    // The other slabs go with their last rooms (the sanitizer build finds a leak or a double free).
    for (int i = 0; i < 4; ++i) entity_pool::release(rooms[size_t(i)]);
}

// Entities of three sizes: two share a pool, rounded up to the same lines, and the third,
// too large for any pool, comes from the heap.
struct small_entity : entity {
    char text[32] = {};
};
struct other_small_entity : entity {
    char text[24] = {};
};
struct huge_entity : entity {
    char text[entity_pool::largest_pooled] = {};
};

TEST(EntityPool, EntitiesOfOneSizeLieInARowAndTheLargestComeFromTheHeap) {
    static_assert(sizeof(small_entity) <= 64 && sizeof(other_small_entity) <= 64);
    entity_pool& pool = entity_pool::for_size(sizeof(small_entity));
    ASSERT_EQ(&pool, &entity_pool::for_size(sizeof(other_small_entity)));
    const std::size_t before = pool.live();
    std::vector<std::unique_ptr<entity>> made;
    made.push_back(std::make_unique<small_entity>());
    made.push_back(std::make_unique<other_small_entity>());
    made.push_back(std::make_unique<small_entity>());
    EXPECT_EQ(pool.live(), before + 3);
    EXPECT_EQ(at(made[0].get()) % entity_pool::line_bytes, 0u);
    EXPECT_EQ(at(made[1].get()) - at(made[0].get()), 64u);
    EXPECT_EQ(at(made[2].get()) - at(made[1].get()), 64u);
    // Destroyed through the base, each gives back its room, which the next one takes.
    const void* second = made[1].get();
    made[1].reset();
    EXPECT_EQ(pool.live(), before + 2);
    made[1] = std::make_unique<small_entity>();
    EXPECT_EQ(made[1].get(), second);

    auto big = std::make_unique<huge_entity>();
    big->text[entity_pool::largest_pooled - 1] = 'x';
    EXPECT_EQ(entity_pool::for_size(entity_pool::largest_pooled).live(), 0u);
    big.reset();
    made.clear();
    EXPECT_EQ(pool.live(), before);
}

}  // namespace
}  // namespace wh
