#pragma once
// The package's families, each a row type, a builder and a table in a file of its own,
// registered from the load entry in this order.

#include "platform/platform.h"

namespace wh::base {
class default_package;
class stairs_package;
class doors_package;
class walls_package;
}  // namespace wh::base

namespace wh::mods {

class bucket_cave;

struct cave_context {
    platform& p;
    base::default_package& base;
};

// The seventeen ground nodes of the zones, and the ten decorations that lay zone rock over
// the stone of cave floors and ceilings. These decorations come before every other of the
// package: the plants find zone rock only once they have run over a chunk.
void register_zone_ground(const cave_context& c);
// The moss and mushroom zone and the dripstone zone: their plants and spikes, and where
// they grow.
void register_upper_zone_plants(const cave_context& c);
// Glowing cave water, a source and its flowing form.
void register_cave_water(const cave_context& c);
// The three liquids the cave bucket takes, its empty and filled buckets.
void register_cave_buckets(bucket_cave& buckets, registry& r);
// The bacteria, root and ice zones: the last decorations the package registers.
void register_deep_zone_plants(const cave_context& c);
// Building sets, the root lamp and the healing soup; then the dyes.
struct building_registrars {
    base::stairs_package& stairs;
    base::doors_package& doors;
    base::walls_package& walls;
};
void register_building_sets(const cave_context& c, const building_registrars& r);
void register_cave_dyes(registry& r);

}  // namespace wh::mods
