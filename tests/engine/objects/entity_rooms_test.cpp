// Where a world's entities live: side by side in the order they are made, in the rooms of their
// size, the room of one that went handed to the next, rooms that outlive their world given
// back safely, and an entity made outside any world given room of its own.
#include "engine/objects/entity_rooms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/objects.h"

namespace wh::engine {
namespace {

std::uintptr_t at(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(EntityRooms, RoomsComeInARowGivenBackRoomIsTakenFirstAndAFullSlabStartsAnother) {
    entity_rooms rooms;
    std::vector<void*> made;
    for (int i = 0; i < 3; ++i) made.push_back(rooms.allocate(100));  // rounded up to two lines
    EXPECT_EQ(at(made[1]) - at(made[0]), 128u);
    EXPECT_EQ(at(made[2]) - at(made[1]), 128u);
    EXPECT_EQ(at(made[0]) % entity_rooms::line_bytes, 0u);
    entity_rooms::release(made[1]);
    EXPECT_EQ(rooms.live(100), 2u);
    EXPECT_EQ(rooms.allocate(128), made[1]);  // the same two lines
    made.push_back(rooms.allocate(100));
    EXPECT_EQ(at(made[3]), at(made[2]) + 128);
    EXPECT_EQ(rooms.live(65), 4u);
    EXPECT_EQ(rooms.live(64), 0u);  // one line is another size

    // The largest rooms: (2 MiB - a line) / 4 KiB of them fill a slab, and the next starts another.
    const std::size_t per_slab = (entity_rooms::slab_bytes - entity_rooms::line_bytes) / entity_rooms::largest_pooled;
    std::vector<void*> big;
    for (std::size_t i = 0; i <= per_slab; ++i) big.push_back(rooms.allocate(entity_rooms::largest_pooled));
    EXPECT_EQ(at(big[per_slab - 1]) - at(big[0]), (per_slab - 1) * entity_rooms::largest_pooled);
    EXPECT_NE(at(big[per_slab]) & ~(entity_rooms::slab_bytes - 1), at(big[0]) & ~(entity_rooms::slab_bytes - 1));
    for (void* p : big) entity_rooms::release(p);
    for (void* p : made) entity_rooms::release(p);
}

TEST(EntityRooms, RoomsOutliveTheirWorld) {
    std::vector<void*> made;
    {
        entity_rooms rooms;
        for (int i = 0; i < 5; ++i) made.push_back(rooms.allocate(entity_rooms::largest_pooled));
        entity_rooms::release(made[4]);
    }
    // The slab goes with its last room (the sanitizer build finds a leak or a double free).
    for (int i = 0; i < 4; ++i) entity_rooms::release(made[size_t(i)]);
}

struct small_entity : entity {
    char text[32] = {};
};
struct other_small_entity : entity {
    char text[24] = {};
};
struct three_line_entity : entity {
    char text[150] = {};
};
struct huge_entity : entity {
    char text[entity_rooms::largest_pooled] = {};
};

// Entities of one size made while a world makes them share its rooms, in a row; another
// world's rooms are its own; one made outside any world, or too large for any room, lives alone.
TEST(EntityRooms, EntitiesTakeTheRoomsOfTheWorldThatMakesThem) {
    static_assert(sizeof(small_entity) <= 64 && sizeof(other_small_entity) <= 64);
    entity_rooms world, other_world;
    std::vector<std::unique_ptr<entity>> made;
    {
        const entity_rooms::making in(world);
        made.push_back(std::make_unique<small_entity>());
        made.push_back(std::make_unique<other_small_entity>());
        EXPECT_EQ(in.lines_of(made.back().get()), 1u);
        made.push_back(std::make_unique<three_line_entity>());
        EXPECT_EQ(in.lines_of(made.back().get()), 3u);  // its step reads its head first
        EXPECT_EQ(in.lines_of(made.front().get()), 1u);
    }
    EXPECT_EQ(world.live(sizeof(small_entity)), 2u);
    EXPECT_EQ(at(made[1].get()) - at(made[0].get()), 64u);
    {
        const entity_rooms::making in(other_world);
        made.push_back(std::make_unique<small_entity>());
    }
    EXPECT_EQ(other_world.live(sizeof(small_entity)), 1u);
    EXPECT_EQ(world.live(sizeof(small_entity)), 2u);

    // Destroyed through the base, each gives back its room, which the next one takes.
    const void* second = made[1].get();
    made[1].reset();
    EXPECT_EQ(world.live(sizeof(small_entity)), 1u);
    {
        const entity_rooms::making in(world);
        made[1] = std::make_unique<small_entity>();
    }
    EXPECT_EQ(made[1].get(), second);

    // Outside any world, and too large for a room: aligned to a line all the same.
    auto alone = std::make_unique<small_entity>();
    auto big = std::make_unique<huge_entity>();
    EXPECT_EQ(at(alone.get()) % entity_rooms::line_bytes, 0u);
    EXPECT_EQ(at(big.get()) % entity_rooms::line_bytes, 0u);
    big->text[entity_rooms::largest_pooled - 1] = 'x';
    EXPECT_EQ(world.live(sizeof(small_entity)), 2u);
    alone.reset();
    big.reset();
    made.clear();
    EXPECT_EQ(world.live(sizeof(small_entity)) + other_world.live(sizeof(small_entity)), 0u);
}

}  // namespace
}  // namespace wh::engine
