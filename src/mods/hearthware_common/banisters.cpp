// Banisters follow a staircase: placed beside a rising step a banister turns diagonal, and
// placed beside a diagonal one it continues it as a horizontal one in its material and facing.
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

// Places a banister so that it fits the stairs and banisters around it. place_banister first lets
// the pointed node handle the click, then checks room and protection, and only then compares
// neighbouring cells to settle name, facing and target. The neighbour tests form one chain in
// which the first match wins, so their order is part of the behaviour. The stack shrinks only
// after the node is set; each refusal after the click returns it as it was.
constexpr int facing_bits = 32;  // a coloured banister keeps its shade row above these

// The second word counts only after the end of the first, so "_diagonal" must follow the banister
// prefix and not merely occur somewhere.
bool has_then(std::string_view name, std::string_view first, std::string_view later) {
    const auto at = name.find(first);
    return at != std::string_view::npos && name.find(later, at + first.size()) != std::string_view::npos;
}

bool is_diagonal_banister(std::string_view name) { return has_then(name, "hearthware:banister_", "_diagonal"); }

// The search goes on behind the inserted text, so a replacement that contains the searched word
// cannot loop. The searched word must not be empty.
void replace_all(std::string& s, std::string_view from, std::string_view to) {
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

std::optional<item_stack> hearthware::place_banister(item_stack stack, player_ref placer,
                                                     const pointed_thing& pointed) {
    if (!pointed.is_node()) return std::nullopt;
    if (auto done = rightclick_pointed_thing(pointed.under, placer, stack, pointed)) return done;
    const std::optional<node_pos> chosen = select_node(pointed);
    if (!chosen) return stack;
    node_pos target = *chosen;
    const std::string who = placer.valid() ? placer.name() : std::string{};
    // The mask keeps the facing within 0 to 3, the indices used for the direction tables below.
    int facing = placer.valid() ? dir_to_facedir(placer.look_dir()) & 3 : 0;
    const int palette_index = stack.meta.get_int("palette_index");

    if (!buildable(target.above())) {
        p_.chat.send_player(who, S_("Not enough room - the upper space is occupied!"));
        return stack;
    }
    // Both cells are tested, the upper one too, and the first protected one ends the placement
    // with a recorded violation.
    for (node_pos owned : {target, target.above()}) {
        if (!p_.map.is_protected(owned, who)) continue;
        p_.map.record_protection_violation(owned, who);
        p_.chat.send_player(who, S_("Someone already owns that spot."));
        return stack;
    }

    std::string name = stack.name;
    const cell_step fwd = fdir_to_fwd[std::size_t(facing)], left = fdir_to_left[std::size_t(facing)],
                    right = fdir_to_right[std::size_t(facing)];
    const node_pos below = target.below(), ahead = fwd.from(target);
    const node_pos left_cell = left.from(target), right_cell = right.from(target);
    const node_pos left_ahead = fwd.from(left_cell), right_ahead = fwd.from(right_cell);
    auto name_at = [this](node_pos p) -> const std::string& { return p_.map.node_name(p); };
    // Passes the placer's name along, unlike the plain buildable test above.
    auto free = [&](node_pos p) { return is_buildable_to(who, {p}); };
    // Following a diagonal neighbour takes its facing (its colour dropped) and its material.
    auto follow = [&](node_pos neighbour) {
        // A neighbour "hearthware:banister_wood_diagonal_left" with param2 66 gives
        // "hearthware:banister_wood_horizontal" and facing 66 % 32 = 2.
        const std::string& there = name_at(neighbour);
        facing = p_.map.get_node(neighbour).param2 % facing_bits;
        name = there.substr(0, there.find("_diagonal_")) + "_horizontal";
    };
    auto diagonal = [&](node_pos p) { return is_diagonal_banister(name_at(p)); };

    // Slopes come before following, so a rising step beats a diagonal neighbour. If both sides
    // ahead are blocked one cell up, this branch wins and the banister leans right.
    if ((has_then(name_at(left_cell.below()), "banister_", "_diagonal_right") && free(below)) ||
        !free(right_ahead.above())) {
        replace_all(name, "_horizontal", "_diagonal_right");
    } else if ((has_then(name_at(right_cell.below()), "banister_", "_diagonal_left") && free(below)) ||
               !free(left_ahead.above())) {
        replace_all(name, "_horizontal", "_diagonal_left");
    } else if (diagonal(left_cell.below())) {
        // From here on a lower neighbour goes before a level one, and at each height the cells
        // beside the target go before those ahead.
        follow(left_cell.below());
    } else if (diagonal(right_cell.below())) {
        follow(right_cell.below());
    } else if (diagonal(left_ahead.below()) && free(ahead)) {
        follow(left_ahead.below());
        // The neighbour stands beside the cell ahead, so the banister moves there to line up with
        // it.
        target = ahead;
    } else if (diagonal(right_ahead.below()) && free(ahead)) {
        follow(right_ahead.below());
        target = ahead;
    } else if (diagonal(left_cell)) {
        follow(left_cell);
    } else if (diagonal(right_cell)) {
        follow(right_cell);
    } else if (diagonal(left_ahead) && free(ahead)) {
        follow(left_ahead);
        target = ahead;
    } else if (diagonal(right_ahead) && free(ahead)) {
        follow(right_ahead);
        target = ahead;
    }

    // Sneaking flips the slope chosen above; a horizontal banister stays as it is. The else
    // matters: two separate tests would turn left to right and straight back.
    if (placer.valid() && placer.controls().sneak) {
        if (name.find("_diagonal_left") != std::string::npos)
            replace_all(name, "_diagonal_left", "_diagonal_right");
        else if (name.find("_diagonal_right") != std::string::npos)
            replace_all(name, "_diagonal_right", "_diagonal_left");
    }
    // The cell in front of the face may hold anything: a banister never replaces what stands
    // there (a chest and its contents, say) unless it could be built into.
    if (!buildable(target)) return stack;
    // The colour comes from the stack, even when following a neighbour: facing 2 with palette
    // index 64 is stored as 66.
    p_.map.set_node(target, name, facing + palette_index);
    stack.take(1);
    return stack;
}

}  // namespace wh::mods
