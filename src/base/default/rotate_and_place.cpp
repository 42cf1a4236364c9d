/*
 * Places a node so that its axis follows the face clicked, by turning that face into a param2
 * value for item_place.
 */
#include "base/default/default_package.h"

namespace wh::base {

namespace {

// Facedir values whose up axis points along each direction.
constexpr int axis_up = 0, axis_z = 4, axis_x = 12;

}  // namespace

std::optional<item_stack> default_package::rotate_and_place(item_stack stack, player_ref placer,
                                                            const pointed_thing& pointed) {
    if (!pointed.is_node()) return stack;
    const bool sneaking = placer.valid() && placer.controls().sneak;
    // This is the unit step out of the clicked face: (1,0,0) selects axis_x, while a top or bottom
    // face has no x or z part and stays upright.
    const node_pos face = pointed.above - pointed.under;
    int param2 = axis_up;
    if (!sneaking) {
        if (face.x != 0)
            param2 = axis_x;
        else if (face.z != 0)
            param2 = axis_z;
    }
    return p_.actions.item_place(std::move(stack), placer, pointed, param2);
}

}  // namespace wh::base
