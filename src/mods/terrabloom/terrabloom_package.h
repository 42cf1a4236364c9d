#pragma once
// Eight surface biomes for new terrain: wet savanna, alder swamp, alpine, bamboo forest, palm
// beach, outback, Mediterranean and heath, each with its ground, trees, bushes, plants and
// decorations, and the bricks, walls and dyes made of them.
//
// Three switches read at load empty the engine's lists of biomes, decorations and ores
// before the package adds its own, so only what loaded earlier is ever removed. The files
// then register in a fixed order, and that order is the order in which the engine places
// the decorations, so it decides which one takes a contested spot.

#include <string>
#include <string_view>

#include "platform/optional_packages.h"
#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {
class default_package;
class stairs_package;
class doors_package;
class walls_package;
}  // namespace wh::base

namespace wh::mods {

struct terrabloom_settings {
    bool clear_biomes = false;
    bool clear_decos = false;
    bool clear_ores = false;
};

class terrabloom_package : public package {
public:
    static constexpr std::string_view name = "terrabloom";

    terrabloom_package(platform& p, const package_set& loaded);

    // Read once at load.
    const terrabloom_settings settings;

    platform& api() const { return p_; }
    base::default_package& base() const { return *default_; }
    base::stairs_package& stairs() const { return *stairs_; }
    base::doors_package& doors() const { return *doors_; }
    base::walls_package& walls() const { return *walls_; }

    // Leaves, fruit and mushrooms a player placed carry param2 1, which leaf decay spares.
    decltype(item_def::after_place_node) mark_placed_by_player() const;

private:
    platform& p_;
    base::default_package* default_;
    base::stairs_package* stairs_;
    base::doors_package* doors_;
    base::walls_package* walls_;
};

// The package's files, in the order the package loads them.
void register_wetsavanna(terrabloom_package& t);
void register_alderswamp(terrabloom_package& t);
void register_alpine(terrabloom_package& t);
void register_bambooforest(terrabloom_package& t);
void register_palmbeach(terrabloom_package& t);
void register_outback(terrabloom_package& t);
void register_mediterranean(terrabloom_package& t);
void register_crafting(terrabloom_package& t);
void register_heath(terrabloom_package& t);
void register_dyes(terrabloom_package& t);
void register_leafdecay(terrabloom_package& t);
void register_hunger(terrabloom_package& t, hunger_ng* hunger);

}  // namespace wh::mods
