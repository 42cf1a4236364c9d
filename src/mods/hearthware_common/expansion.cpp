// Two-cell placement: a piece drawn over two cells claims the second one when it is placed.
// The second cell holds the named node or plain air; air there is not reserved, so a player
// may build into it afterwards.
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

// The mask keeps the result within 0 to 3, which the sideways and wing placement rely on when they
// index the direction tables. Without a valid placer it is 0.
int look_facedir(player_ref placer) { return placer.valid() ? dir_to_facedir(placer.look_dir()) & 3 : 0; }

// The three ways a caller can say that the second cell gets no node of its own.
bool is_air_value(std::string_view node2) { return node2.empty() || node2 == "air" || node2 == "placeholder"; }

}  // namespace

// Gives the clicked node the first chance to use the click. An empty result means it has no
// handler, or is not loaded or not known, and the caller goes on to place. A result with a value
// means the click is used up and nothing may be placed.
std::optional<item_stack> hearthware::rightclick_pointed_thing(node_pos pos, player_ref placer, const item_stack& stack,
                                                               const pointed_thing& pointed) {
    const std::optional<node> n = p_.map.get_node_or_null(pos);
    if (!n || n->id == content_unknown) return std::nullopt;
    const item_def& def = p_.registry.def(n->id);
    if (!def.on_rightclick) return std::nullopt;
    std::optional<item_stack> left = def.on_rightclick(pos, *n, placer, stack, pointed);
    // A handler that returns nothing has still used the click, so the original stack is returned
    // in its place; otherwise callers would take it for "no handler" and place a node too.
    return left ? std::move(left) : std::optional<item_stack>(stack);
}

// Chooses the clicked cell itself if it can be built into, otherwise the one in front of it. The
// cell in front is tested just for being loaded and known; whether it is buildable is left to
// stack().
std::optional<node_pos> hearthware::select_node(const pointed_thing& pointed) const {
    if (!pointed.is_node()) return std::nullopt;
    if (buildable(pointed.under)) return pointed.under;
    const std::optional<node> in_front = p_.map.get_node_or_null(pointed.above);
    if (!in_front || in_front->id == content_ignore || in_front->id == content_unknown) return std::nullopt;
    return pointed.above;
}

// Tests without recording a violation, unlike stack().
bool hearthware::is_buildable_to(std::string_view player, std::initializer_list<node_pos> cells) const {
    for (node_pos c : cells)
        if (!buildable(c) || p_.map.is_protected(c, player)) return false;
    return true;
}

// The shared last step of the placements below. Both cells are checked before either is written,
// so a refusal leaves the map unchanged and returns the full stack.
std::optional<item_stack> hearthware::stack(item_stack stack, player_ref placer, std::optional<int> facing,
                                            node_pos cell, node_pos second, std::string_view node1,
                                            std::string_view node2, const pointed_thing& pointed) {
    const std::string who = placer.valid() ? placer.name() : std::string{};
    if (!buildable(cell) || !buildable(second)) return stack;
    for (node_pos owned : {cell, second}) {
        if (!p_.map.is_protected(owned, who)) continue;
        // The first protected cell ends the placement, so one violation is recorded even if both
        // cells are protected.
        p_.map.record_protection_violation(owned, who);
        return stack;
    }
    const int fdir = facing.value_or(look_facedir(placer));
    p_.map.set_node(cell, node1, fdir);
    // Air is written too, so a replaceable node in the second cell is cleared rather than left
    // inside the drawn piece.
    if (is_air_value(node2))
        p_.map.set_node(second, "air");
    else
        p_.map.set_node(second, node2, fdir);
    // The stack's colour is not carried into param2: it holds the facing alone.
    if (const item_def* def = p_.registry.find(node1); def && def->after_place_node)
        def->after_place_node(cell, placer, stack, pointed);
    // Taken after after_place_node has run, so that callback still sees the stack with the placed
    // item in it.
    if (!p_.actions.is_creative_enabled(who)) stack.take(1);
    return stack;
}

std::optional<item_stack> hearthware::stack_vertically(item_stack stack, player_ref placer,
                                                       const pointed_thing& pointed, std::string_view node1,
                                                       std::string_view node2) {
    // Nothing was pointed at, so there is no stack to report. From here on a stack is returned
    // even when placement fails.
    if (!pointed.is_node()) return std::nullopt;
    if (auto done = rightclick_pointed_thing(pointed.under, placer, stack, pointed)) return done;
    const std::optional<node_pos> cell = select_node(pointed);
    if (!cell) return stack;
    return this->stack(std::move(stack), placer, look_facedir(placer), *cell, cell->above(), node1, node2, pointed);
}

std::optional<item_stack> hearthware::stack_sideways(item_stack stack, player_ref placer, const pointed_thing& pointed,
                                                     std::string_view node1, std::string_view node2, bool dir) {
    if (!pointed.is_node()) return std::nullopt;
    if (auto done = rightclick_pointed_thing(pointed.under, placer, stack, pointed)) return done;
    const std::optional<node_pos> cell = select_node(pointed);
    if (!cell) return stack;
    const int facing = look_facedir(placer);
    // With dir set the second cell lies to the placer's right, otherwise it lies straight ahead.
    // The same facing goes to stack(), so nodes and cells agree on the direction.
    const node_pos second = (dir ? fdir_to_right : fdir_to_fwd)[std::size_t(facing)].from(*cell);
    return this->stack(std::move(stack), placer, facing, *cell, second, node1, node2, pointed);
}

std::optional<item_stack> hearthware::stack_wing(item_stack stack, player_ref placer, const pointed_thing& pointed,
                                                 std::string_view node1, std::string_view node2,
                                                 std::string_view node1_right, std::string_view node2_right) {
    if (!pointed.is_node()) return std::nullopt;
    if (auto done = rightclick_pointed_thing(pointed.under, placer, stack, pointed)) return done;
    const std::optional<node_pos> cell = select_node(pointed);
    if (!cell) return stack;
    const int facing = look_facedir(placer);
    // Left is seen from the placer, so the same neighbour counts as left or right depending on the
    // look direction.
    const node_pos left = fdir_to_left[std::size_t(facing)].from(*cell);
    // A wing placed beside its left-hand twin, or while sneaking, is the right-hand one.
    if ((placer.valid() && placer.controls().sneak) || p_.map.node_name(left) == node1) {
        // Both halves change together, so that a right-hand lower part does not get a left-hand
        // upper one. The comparison with the neighbour has to use the old node1, so it comes
        // first.
        node1 = node1_right;
        node2 = node2_right;
    }
    return this->stack(std::move(stack), placer, facing, *cell, cell->above(), node1, node2, pointed);
}

}  // namespace wh::mods
