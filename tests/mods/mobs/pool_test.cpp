// Where creatures live: side by side in the order their world makes them, the room of one that
// went handed to the next, and rooms that outlive the framework given back safely.
#include <cstdint>

#include "mobs_fixture.h"

namespace wh::mods {
namespace {

using test::mobs_fixture;

std::uintptr_t at(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

class Pool : public mobs_fixture {};

TEST_F(Pool, CreaturesMadeInARowLieSideBySideAndOutliveTheFramework) {
    settings.set("mobs_spawn", "false");  // no creature of the packs comes in between
    start();
    // A world's rooms are its own: the creatures of this one come one after the other.
    constexpr std::size_t line = 64;
    const std::size_t room = (sizeof(mob) + line - 1) / line * line;
    mob& a = add("test:cow", 3, 0);
    mob& b = add("test:cow", 4, 0);
    mob& c = add("test:zombie", 5, 0);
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
