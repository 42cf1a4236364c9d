// Which leaves and fruit fall once their trunk is felled, and how far a trunk holds them.
// The cowberry bush and the willow's hanging leaves are not listed, so they never decay.
#include "base/default/default_package.h"
#include "mods/terrabloom/terrabloom_package.h"

namespace wh::mods {

void register_leafdecay(terrabloom_package& t) {
    // clang-format off
    const base::leafdecay_def entries[] = {
        {{"terrabloom:alder_trunk"}, {"terrabloom:alder_leaves"}, 6},
        {{"terrabloom:alppine1_trunk"}, {"terrabloom:alppine1_leaves"}, 6},
        {{"terrabloom:alppine2_trunk"}, {"terrabloom:alppine2_leaves"}, 6},
        {{"terrabloom:bamboo_trunk"}, {"terrabloom:bamboo_leaves"}, 4},
        {{"terrabloom:banana_trunk"}, {"terrabloom:banana_leaves", "terrabloom:banana", "terrabloom:banana_bunch"}, 4},
        {{"terrabloom:olive_trunk"}, {"terrabloom:olive_leaves", "terrabloom:olives"}, 6},
        {{"terrabloom:pine_trunk"}, {"terrabloom:pine_leaves"}, 8},
        {{"terrabloom:med_bush_stem"}, {"terrabloom:med_bush_leaves"}, 16},
        {{"terrabloom:outback_trunk"}, {"terrabloom:outback_leaves"}, 6},
        {{"terrabloom:outback_bush_stem"}, {"terrabloom:outback_bush_leaves"}, 6},
        {{"terrabloom:palm_trunk"}, {"terrabloom:palm_leaves", "terrabloom:coconut"}, 6},
        {{"terrabloom:beach_bush_stem"}, {"terrabloom:beach_bush_leaves"}, 6},
        {{"terrabloom:acacia_trunk"}, {"terrabloom:acacia_leaves"}, 7},
        {{"terrabloom:heath_willow_trunk"}, {"terrabloom:heath_willow_leaves2"}, 6},
        {{"terrabloom:heath_juniper_trunk"}, {"terrabloom:heath_juniper_leaves"}, 6},
        {{"terrabloom:heath_birch_trunk"}, {"terrabloom:heath_birch_leaves"}, 6},
    };
    // clang-format on
    for (const base::leafdecay_def& e : entries) t.base().register_leafdecay(e);
}

}  // namespace wh::mods
