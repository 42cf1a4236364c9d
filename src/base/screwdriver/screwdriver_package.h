#pragma once
// The base game's `screwdriver`: turns a node about its face (a left click) or onto another
// axis (a right click). A node decides through `on_rotate`: refused, handled itself, or the
// default turn. The colour bits of coloured facings are kept.

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

class screwdriver_package : public package {
public:
    screwdriver_package(platform& p, const package_set& loaded);

    // Handlers for `on_rotate`: turning about the face only, and no turning at all.
    static rotate_answer rotate_simple(node_pos, node, player_ref, rotate_mode mode, int new_param2);
    static rotate_answer disallow(node_pos, node, player_ref, rotate_mode, int);

    // The param2 that one turn gives, or nothing when the node does not turn.
    static std::optional<int> turned(const item_def& def, int param2, rotate_mode mode);

private:
    std::optional<item_stack> turn(item_stack stack, player_ref user, const pointed_thing& pointed, rotate_mode mode);

    platform& p_;
};

}  // namespace wh::base
