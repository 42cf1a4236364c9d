/*
 * Looks up each listed command and expects an entry for it. A failure prints the name, and a
 * command added to the table but not to this list goes unnoticed.
 */
#include "app/console/command_table.h"

#include <gtest/gtest.h>

namespace wh::app {
namespace {

TEST(command_table, holds_every_command_of_the_console) {
    for (std::string_view name :
         {"submit",  "close", "inventory", "dig",      "punch",   "place",  "click",  "use",    "select", "drop",
          "hold",    "look",  "move",      "chat",     "shop",    "advert", "step",   "save",   "leave",  "quit",
          "as",      "wield", "give",      "teleport", "health",  "grant",  "time",   "set",    "fill",   "spawn",
          "protect", "blast", "node",      "census",   "objects", "object", "player", "screen", "events", "item",
          "names",   "biome", "craft",     "cook",     "fuel",    "stats"})
        EXPECT_NE(find_command(name), nullptr) << name;
    // A near miss must give null, not the closest command.
    EXPECT_EQ(find_command("teleprt"), nullptr);
    EXPECT_EQ(find_command(""), nullptr);
}

}  // namespace
}  // namespace wh::app
