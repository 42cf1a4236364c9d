#pragma once
// The base game's `tnt`: gunpowder, the TNT block, and the blast. A blast breaks the nodes in
// a ball, handing each node with a blast handler of its own (`on_blast`) to that handler,
// scatters the drops of the rest in stacks, and hurts and throws what stands near.

#include <optional>
#include <string>
#include <vector>

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

struct blast_def {
    int radius = 3;         // nodes broken
    int damage_radius = 6;  // objects hurt
    sound_spec sound{"tnt_explode"};
    bool explode_center = false;  // the centre node is blown up too, even if it handles blasts
    std::vector<std::string> textures{"tnt_smoke.png"};
    bool ignore_protection = false;
    bool ignore_on_blast = false;
    std::string owner;  // whose protection counts
};

class tnt_package : public package {
public:
    tnt_package(platform& p, const package_set& loaded);

    // The blast; returns the drops it scattered, like ones joined into stacks.
    std::vector<item_stack> boom(vec3 pos, const blast_def& def);

private:
    std::vector<item_stack> break_nodes(node_pos center, const blast_def& def);
    void hurt_objects(vec3 center, const blast_def& def);

    platform& p_;
    translator S_;
    int radius_;
};

}  // namespace wh::base
