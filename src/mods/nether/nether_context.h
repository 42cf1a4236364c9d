#pragma once
// What the package's registration files share while it loads.

#include "base/default/default_package.h"
#include "base/stairs/stairs_package.h"
#include "base/walls/walls_package.h"
#include "mods/nether/nether.h"

namespace wh::base {
class bucket_package;
}

namespace wh::mods {

struct nether_context {
    platform& p;
    nether& pkg;
    base::stairs_package& stairs;
    base::walls_package* walls;  // absent: no walls
    moreblocks* shapes;          // absent: no extra shapes
    translator S;
};

// Registration in load order: the node file, the tools, the recipes.
void register_realm_nodes(const nether_context& c);
void register_lava_sea(const nether_context& c, class lava_cooling& cooling);
void register_fumaroles(const nether_context& c);
void register_darkness(const nether_context& c);
void register_light_staves(const nether_context& c);
void register_nether_tools(const nether_context& c);
void register_nether_crafts(const nether_context& c);

// Six glowing sparks of one colour thrown up out of a box in a tenth of a second: the splash of
// a broken crust, the embers of a fumarole.
void spark_burst(platform& p, vec3 min, vec3 max, vec3 min_vel, vec3 max_vel, double life_s, const char* colour,
                 int glow);

// The hook that joins the realm's lava to the base game's once every package is loaded.
class lava_cooling {
public:
    lava_cooling(platform& p, base::bucket_package* bucket) : p_(p), bucket_(bucket) {}
    void install(nether& pkg);
    // The base game's own action, kept when the hook took it over.
    std::function<void(node_pos, node, int, int)> previous;

private:
    platform& p_;
    base::bucket_package* bucket_;
};

}  // namespace wh::mods
