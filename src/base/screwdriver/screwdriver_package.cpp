/*
 * Provides a tool that turns a node by rewriting the direction bits of its param2. Both clicks go
 * through `turn`, which differs only in the mode it is given. It checks protection, lets `turned`
 * work out the next value, and then asks the node's own handler, if there is one, before it
 * writes. The static handlers are ready answers that other nodes can use for `on_rotate`.
 */
#include "base/screwdriver/screwdriver_package.h"

namespace wh::base {

namespace {

constexpr int screwdriver_uses = 200;
// Facedir keeps its turn in the low two bits and its axis in the next three; the colour
// of a coloured facedir lives above them.
constexpr int facedir_bits = 0x1F, facedir_count = 24;
// The low three bits can hold 0 to 7, but only 0 to 5 are directions; the bits above are colour.
constexpr int wallmounted_bits = 0x07, wallmounted_count = 6;

}  // namespace

rotate_answer screwdriver_package::rotate_simple(node_pos, node, player_ref, rotate_mode mode, int) {
    return mode == rotate_mode::face ? rotate_answer::default_rotation : rotate_answer::refused;
}

rotate_answer screwdriver_package::disallow(node_pos, node, player_ref, rotate_mode, int) {
    return rotate_answer::refused;
}

// Works on numbers alone and changes no node. For facedir 3, a face turn gives 0 and an axis turn
// gives 7; with colour bits, 35 splits into 32 and 3, and a face turn gives 32.
std::optional<int> screwdriver_package::turned(const item_def& def, int param2, rotate_mode mode) {
    switch (def.paramtype2) {
        case paramtype2::facedir:
        case paramtype2::colorfacedir: {
            const int facing = param2 & facedir_bits, colour = param2 & ~facedir_bits;
            // Five bits reach 31 although there are 24 facings; the remainder brings 24 to 31 back
            // onto axes 0 and 1.
            int rotation = facing & 3, axis = (facing >> 2) % 6;
            if (mode == rotate_mode::face)
                rotation = (rotation + 1) % 4;
            else
                axis = (axis + 1) % 6;
            return colour | ((axis * 4 + rotation) % facedir_count);
        }
        case paramtype2::wallmounted:
        case paramtype2::colorwallmounted: {
            const int facing = param2 & wallmounted_bits, colour = param2 & ~wallmounted_bits;
            // Face turns go round the walls; axis turns flip between floor, ceiling and a wall.
            static constexpr int next_face[wallmounted_count] = {0, 1, 5, 4, 2, 3};
            // Axis turns run 0, 1, 2 and back to 0, and walls 3 to 5 go to 0. Face turns run 2, 5,
            // 3, 4 and back to 2, while 0 and 1 stay as they are.
            static constexpr int next_axis[wallmounted_count] = {1, 2, 0, 0, 0, 0};
            const int f = facing % wallmounted_count;
            return colour | (mode == rotate_mode::face ? next_face[f] : next_axis[f]);
        }
        case paramtype2::four_dir:
        case paramtype2::colorfour_dir:
            // There is a single axis here, so both modes do the same: 7 keeps its 4 and turns 3
            // into 0, giving 4.
            return (param2 & ~3) | (((param2 & 3) + 1) & 3);
        default:
            return std::nullopt;
    }
}

std::optional<item_stack> screwdriver_package::turn(item_stack stack, player_ref user, const pointed_thing& pointed,
                                                    rotate_mode mode) {
    if (!pointed.is_node()) return std::nullopt;
    const node_pos pos = pointed.under;
    const std::string who = user.name();
    if (p_.map.is_protected(pos, who)) {
        p_.map.record_protection_violation(pos, who);
        return std::nullopt;
    }
    const node n = p_.map.get_node(pos);
    const item_def& def = p_.registry.def(n.id);
    // The next value is found first, so a node whose param2 holds no direction never reaches its
    // handler.
    const std::optional<int> next = turned(def, n.param2, mode);
    if (!next) return std::nullopt;
    const rotate_answer answer =
        def.on_rotate ? def.on_rotate(pos, n, user, mode, *next) : rotate_answer::default_rotation;
    if (answer == rotate_answer::refused) return std::nullopt;
    // Any answer other than these two means the handler did the turning itself: nothing is written
    // here, but the tool still wears.
    if (answer == rotate_answer::default_rotation)
        p_.map.swap_node(pos, node{.id = n.id, .param2 = std::uint8_t(*next)});
    if (!p_.actions.is_creative_enabled(who)) p_.actions.add_wear(stack, max_wear / (screwdriver_uses - 1));
    return stack;
}

// The tool's handlers hold `this`, so the package must live as long as the registered tool can be
// used.
screwdriver_package::screwdriver_package(platform& p, const package_set&) : p_(p) {
    const translator S = p.translator_for("screwdriver");
    p.registry.register_tool("screwdriver:screwdriver",
                             {
                                 .description = S("Screwdriver"),
                                 .inventory_image = "screwdriver.png",
                                 .on_place =
                                     [this](item_stack s, player_ref user, const pointed_thing& pointed) {
                                         return turn(std::move(s), user, pointed, rotate_mode::axis);
                                     },
                                 .on_use =
                                     [this](item_stack s, player_ref user, const pointed_thing& pointed) {
                                         return turn(std::move(s), user, pointed, rotate_mode::face);
                                     },
                             });
    p.registry.register_craft(
        shaped_recipe{.output = "screwdriver:screwdriver", .recipe = {{"default:steel_ingot"}, {"group:stick"}}});
}

}  // namespace wh::base
