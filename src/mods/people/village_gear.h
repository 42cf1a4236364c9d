#pragma once
// What the village packages take from the villagers: the four horseshoes that their mounts
// are shod with, and the order toggle of an owned animal.

#include <vector>

#include "mods/mobs/mob.h"
#include "mods/mobs/mount.h"
#include "platform/players.h"

namespace wh::mods::folk {

// Registered by no package: a mount knows them by name ("people:horseshoe_steel").
const std::vector<horseshoe_row>& horseshoes();

// The owner's empty hand: with sneak the animal roams, else it follows or stands by turns.
// The new step height shows once the animal is loaded again.
bool owner_order_toggle(mob& m, player_ref player);

}  // namespace wh::mods::folk
