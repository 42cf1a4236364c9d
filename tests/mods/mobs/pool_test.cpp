// Where creatures live: side by side in the order they are made, the room of one that went
// handed to the next, and rooms that outlive the framework given back safely.
#include <cstdint>

#include "mobs_fixture.h"
#include "platform/entity_pool.h"

namespace wh::mods {
namespace {

using test::mobs_fixture;

std::uintptr_t at(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

class Pool : public mobs_fixture {};

TEST_F(Pool, CreaturesMadeInARowLieSideBySideAndOutliveTheFramework) {
    settings.set("mobs_spawn", "false");  // no creature of the packs comes in between
    start();
    // Rooms that earlier creatures of this program gave back are handed out first, so the
    // creatures here lie wherever those were; a pool of their size of its own shows the order
    // in which rooms are handed out when none was given back.
    entity_pool fresh(sizeof(mob));
    void* first = fresh.allocate();
    void* second = fresh.allocate();
    void* third = fresh.allocate();
    const std::size_t room =
        (sizeof(mob) + entity_pool::line_bytes - 1) / entity_pool::line_bytes * entity_pool::line_bytes;
    EXPECT_EQ(at(second) - at(first), room);
    EXPECT_EQ(at(third) - at(second), room);
    for (void* p : {first, second, third}) entity_pool::release(p);
    EXPECT_EQ(fresh.live(), 0u);

    entity_pool& creatures = entity_pool::for_size(sizeof(mob));
    const std::size_t before = creatures.live();
    add("test:cow", 3, 0);
    mob& b = add("test:cow", 4, 0);
    add("test:zombie", 5, 0);
    EXPECT_EQ(creatures.live(), before + 3);  // every creature lives in the pool of its size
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
