// Where creatures live: side by side in the order they are made, the room of one that went
// handed to the next, and rooms that outlive the framework given back safely.
#include <cstdint>
#include <memory>
#include <vector>

#include "mobs_fixture.h"

namespace wh::mods {
namespace {

using test::mobs_fixture;

std::uintptr_t at(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(MobPool, RoomsComeInARowAndGivenBackRoomIsTakenFirst) {
    mob_pool pool(100);  // rounded up to two lines
    std::vector<void*> rooms;
    for (int i = 0; i < 3; ++i) rooms.push_back(pool.allocate());
    EXPECT_EQ(at(rooms[1]) - at(rooms[0]), 128u);
    EXPECT_EQ(at(rooms[2]) - at(rooms[1]), 128u);
    EXPECT_EQ(at(rooms[0]) % mob_pool::line_bytes, 0u);
    mob_pool::release(rooms[1]);
    EXPECT_EQ(pool.live(), 2u);
    EXPECT_EQ(pool.allocate(), rooms[1]);
    rooms.push_back(pool.allocate());
    EXPECT_EQ(at(rooms[3]), at(rooms[2]) + 128);
    EXPECT_EQ(pool.live(), 4u);
    for (void* room : rooms) mob_pool::release(room);
    EXPECT_EQ(pool.live(), 0u);
}

TEST(MobPool, AFullSlabStartsAnotherAndRoomsOutliveThePool) {
    std::vector<void*> rooms;
    {
        mob_pool pool(mob_pool::slab_bytes / 3);  // two rooms a slab
        for (int i = 0; i < 5; ++i) rooms.push_back(pool.allocate());
        EXPECT_EQ(at(rooms[1]) - at(rooms[0]), at(rooms[3]) - at(rooms[2]));
        EXPECT_NE(at(rooms[2]) - at(rooms[1]), at(rooms[1]) - at(rooms[0]));  // the next slab
        EXPECT_EQ(pool.live(), 5u);
        mob_pool::release(rooms[4]);  // its slab emptied, freed with the pool
    }
    // The other slabs go with their last rooms (the sanitizer build finds a leak or a double free).
    for (int i = 0; i < 4; ++i) mob_pool::release(rooms[size_t(i)]);
}

class Pool : public mobs_fixture {};

TEST_F(Pool, CreaturesMadeInARowLieSideBySideAndOutliveTheFramework) {
    settings.set("mobs_spawn", "false");  // no creature of the packs comes in between
    start();
    mob& a = add("test:cow", 3, 0);
    mob& b = add("test:cow", 4, 0);
    mob& c = add("test:zombie", 5, 0);
    EXPECT_EQ(at(&b) - at(&a), sizeof(mob));
    EXPECT_EQ(at(&c) - at(&b), sizeof(mob));
    b.self.remove();
    world->step();
    mob& d = add("test:cow", 6, 0);
    EXPECT_EQ(&d, &b);  // the room of the one that went
    // The world's objects are destroyed after its packages: the creatures still give their
    // rooms back.
    reopen();
    EXPECT_EQ(add("test:cow").name(), "test:cow");
}

}  // namespace
}  // namespace wh::mods
