#pragma once
// What the package's files register, each called once by the load entry in its fixed order,
// and the few things several of them share.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "mods/mobs/mob_def.h"
#include "mods/mobs/spawn_def.h"
#include "mods/people/people.h"
#include "platform/optional_packages.h"

namespace wh::mods::folk {

// The eleven dishes of crop farming that miners take in trade and villagers, warriors and
// most smiths follow, in this order.
const std::vector<std::string>& dishes();

// The creature word of a culture and a profession ("nor" and "farmer": "norfarmer").
inline std::string word(std::string_view culture, std::string_view profession) {
    return std::string(culture) + std::string(profession);
}
inline std::string name_of(std::string_view word) { return "people:" + std::string(word); }
// A culture's floor node ("default:pine_wood") and the wood word of its egg labels ("Pine").
std::string floor_of(std::string_view culture);
std::string wood_of(std::string_view culture);

// The rule that brings people of a culture to its floor node beside their profession's anchor:
// every 30 seconds, in any light, from just below the sea to the hills.
inline spawn_def anchored_spawn(std::string name, std::string floor, std::string anchor) {
    return {.name = std::move(name),
            .nodes = {std::move(floor)},
            .neighbors = {std::move(anchor)},
            .min_light = 0,
            .interval = 30,
            .chance = 1,
            .min_height = -25,
            .max_height = 1000};
}

// The lying headstone a people NPC leaves where it dies, of its profession
// ("people:farmergrave"), and its fuel recipe.
void register_grave(people& pack, std::string_view profession);

// The click of the creatures that nobody tames: a name tag with `protection_bypass`, runes and
// captures answered with "Not tamed!".
std::vector<click_step> untameable_click();

// A thrown spear, bolt or flask: it strikes the first player or creature but its thrower that
// it comes near, and stops at the first wall, leaving nothing.
void register_projectile(people& pack, std::string_view name, std::string texture);

// A frame range of an animation.
inline anim_range frames(double start, double end, std::optional<double> speed = {}) { return {start, end, speed}; }

void register_goat(people& pack);
void register_dog(people& pack);
void register_hunger(hunger_ng* hunger);
void register_anchor_nodes(people& pack);
void register_booty(people& pack);
void register_plunderer(people& pack, std::string_view kind);
void register_traders(people& pack, std::string_view profession, std::initializer_list<std::string_view> cultures);
void register_villagers(people& pack, std::initializer_list<std::string_view> cultures);
void register_warriors(people& pack, std::initializer_list<std::string_view> cultures);
void register_hostile_miner(people& pack, std::string_view kind);
void register_zombies(people& pack);
void register_mounts(people& pack);

}  // namespace wh::mods::folk
