#pragma once
// Nine creatures of the nether realm on the creature framework: five roaming and two rooted
// monsters, a flying boss that throws fireballs, an archer, and two animals, the fast flying
// rod and the slow tardigrade. They appear on the realm's own stone and sand, far below the
// surface, and no food tames them.
//
// The pack can also clear the biomes, decorations and ores that the packages before it
// registered, each by a switch of its own.

#include <string_view>
#include <vector>

#include "mods/mobs/creature_pack.h"

namespace wh::mods {

// The three switches, read once at load; a missing or unreadable one is off.
struct emberreach_settings {
    bool clear_biomes = false;  // emberreach.clear_biomes
    bool clear_decos = false;   // emberreach.clear_decos
    bool clear_ores = false;    // emberreach.clear_ores
};

class emberreach final : public creature_pack {
public:
    static constexpr std::string_view package_name = "emberreach";

    emberreach(platform& p, const package_set& loaded);

    const emberreach_settings& settings() const { return settings_; }

private:
    emberreach_settings settings_;
};

// The creatures, in the pack's load order.
std::vector<creature_row> nether_creatures(emberreach& pack);
// The noodlemaster's fireball and the soka archer's arrow.
void register_nether_projectiles(emberreach& pack);

}  // namespace wh::mods
