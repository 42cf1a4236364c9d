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
    mob& a = add("test:cow", 3, 0);
    mob& b = add("test:cow", 4, 0);
    mob& c = add("test:zombie", 5, 0);
    const std::size_t room =
        (sizeof(mob) + entity_pool::line_bytes - 1) / entity_pool::line_bytes * entity_pool::line_bytes;
    EXPECT_EQ(at(&b) - at(&a), room);
    EXPECT_EQ(at(&c) - at(&b), room);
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
