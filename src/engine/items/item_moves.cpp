// Moving items between inventory slots as a screen or the console does, and crafting by
// taking the craft output.

#include <algorithm>

#include "engine/items/interaction.h"

namespace wh::engine {

namespace {

constexpr std::string_view craft_list = "craft";
// The slot that shows what the grid makes; taking from it crafts. Players keep it under
// either name.
constexpr std::string_view craft_output_names[] = {"craft_output", "craftpreview"};
// A craft grid without a width of its own is this wide.
constexpr int default_craft_width = 3;
// allow_* answers this for "all of it, and the source or the bin stays as it is".
constexpr int unlimited = -1;

bool is_player_list(const inventory_location& loc, std::string_view list, std::string_view wanted) {
    return loc.type == inventory_location::kind::player && list == wanted;
}

// Both names count only in a player's inventory; a node or detached list called the same is an
// ordinary list.
bool is_craft_output(const inventory_location& loc, std::string_view list) {
    return std::any_of(std::begin(craft_output_names), std::end(craft_output_names),
                       [&](std::string_view n) { return is_player_list(loc, list, n); });
}

}  // namespace

// At most one of node and detached is set. A player's inventory gets neither, so the helpers below
// allow every move there and notify no one.
interaction::guard interaction::guard_of(const inventory_location& loc) {
    guard g{.pos = loc.pos, .inv = inventories_.ref(loc)};
    if (loc.type == inventory_location::kind::node) g.node = &items_.def(map_.get_node(loc.pos).id);
    if (loc.type == inventory_location::kind::detached) g.detached = inventories_.detached_callbacks(loc.name);
    return g;
}

// The answer is a number of items. Without a callback it is the full count asked about, so callers
// can treat guarded and unguarded inventories alike.
int interaction::allow_take(const guard& g, std::string_view list, int index, const item_stack& s, player_ref player) {
    if (g.node && g.node->allow_metadata_inventory_take)
        return handler(g.node->allow_metadata_inventory_take)(g.pos, list, index, s, player);
    if (g.detached && g.detached->allow_take) return handler(g.detached->allow_take)(g.inv, list, index, s, player);
    return s.count;
}

int interaction::allow_put(const guard& g, std::string_view list, int index, const item_stack& s, player_ref player) {
    if (g.node && g.node->allow_metadata_inventory_put)
        return handler(g.node->allow_metadata_inventory_put)(g.pos, list, index, s, player);
    if (g.detached && g.detached->allow_put) return handler(g.detached->allow_put)(g.inv, list, index, s, player);
    return s.count;
}

void interaction::taken(const guard& g, std::string_view list, int index, const item_stack& s, player_ref player) {
    if (g.node && g.node->on_metadata_inventory_take)
        handler(g.node->on_metadata_inventory_take)(g.pos, list, index, s, player);
    if (g.detached && g.detached->on_take) handler(g.detached->on_take)(g.inv, list, index, s, player);
}

void interaction::put(const guard& g, std::string_view list, int index, const item_stack& s, player_ref player) {
    if (g.node && g.node->on_metadata_inventory_put)
        handler(g.node->on_metadata_inventory_put)(g.pos, list, index, s, player);
    if (g.detached && g.detached->on_put) handler(g.detached->on_put)(g.inv, list, index, s, player);
}

int interaction::move_items(player_ref player, const item_move& m) {
    if (m.count < 0) return 0;
    inventory_ref src = inventories_.ref(m.from), dst = inventories_.ref(m.to);
    if (m.from_index < 0 || m.from_index >= src.size(m.from_list)) return 0;
    if (m.to_index < 0 || m.to_index >= dst.size(m.to_list)) return 0;
    // The output slot only mirrors the grid and update_craft_preview overwrites it, so anything
    // put there would be lost.
    if (is_craft_output(m.to, m.to_list)) return 0;
    int moved = 0;
    // This test must come before the same-inventory one: the output and the main list can belong
    // to one player, and move_within would hand out the shown stack without using up the grid.
    if (is_craft_output(m.from, m.from_list)) {
        moved = take_craft_output(player, m);
    } else if (m.from == m.to) {
        moved = move_within(guard_of(m.from), player, m);
    } else {
        moved = move_between(player, m);
    }
    bool touches_grid = is_player_list(m.from, m.from_list, craft_list) || is_player_list(m.to, m.to_list, craft_list);
    // Any change to the grid can change what it makes, whether items came in or went out.
    if (moved > 0 && touches_grid) update_craft_preview(player);
    return moved;
}

// Inside one inventory only the move callbacks run, not the take and put ones. They get both slots
// and the count.
int interaction::move_within(const guard& g, player_ref player, const item_move& m) {
    inventory_ref inv = g.inv;
    item_stack from = inv.stack(m.from_list, m.from_index);
    // A slot moved onto itself would multiply its items: both copies are read first, so moving 2
    // of 5 would write 3 and then 5 + 2 = 7.
    if (from.empty() || (m.from_list == m.to_list && m.from_index == m.to_index)) return 0;
    int count = m.count == 0 ? from.count : std::min(m.count, from.count);
    int allowed = count;
    if (g.node && g.node->allow_metadata_inventory_move) {
        allowed = handler(g.node->allow_metadata_inventory_move)(g.pos, m.from_list, m.from_index, m.to_list,
                                                                 m.to_index, count, player);
    } else if (g.detached && g.detached->allow_move) {
        allowed = handler(g.detached->allow_move)(inv, m.from_list, m.from_index, m.to_list, m.to_index, count, player);
    }
    count = std::min(count, allowed);
    // Zero or any negative answer refuses here; -1 has no special meaning for a move within one
    // inventory.
    if (count <= 0) return 0;

    item_stack to = inv.stack(m.to_list, m.to_index);
    // At least 1, so that an item can still enter an empty slot whatever its stack limit says.
    int max = std::max(1, stack_max_of(from));
    if (to.empty() || to.same_kind(from)) {
        // With a limit of 99, 95 in the target and 10 in the source, min(10, 99 - 95) = 4 move,
        // leaving 6 and 99.
        count = std::min(count, max - to.count);
        if (count <= 0) return 0;
        item_stack moving = from.take(count);
        if (to.empty()) {
            to = moving;
        } else {
            to.count += count;
        }
        inv.set_stack(m.from_list, m.from_index, from);
        inv.set_stack(m.to_list, m.to_index, to);
    } else {
        // Onto a different item only the whole stack moves, and the two change places.
        if (count != from.count) return 0;
        inv.set_stack(m.from_list, m.from_index, to);
        inv.set_stack(m.to_list, m.to_index, from);
    }
    // Called after both slots are written, so the callback finds the finished state and the count
    // that really moved.
    if (g.node && g.node->on_metadata_inventory_move) {
        handler(g.node->on_metadata_inventory_move)(g.pos, m.from_list, m.from_index, m.to_list, m.to_index, count,
                                                    player);
    } else if (g.detached && g.detached->on_move) {
        handler(g.detached->on_move)(inv, m.from_list, m.from_index, m.to_list, m.to_index, count, player);
    }
    return count;
}

// Both sides are asked before anything is written, and both are told only after all writes, so a
// refusal at any point leaves the two inventories untouched.
int interaction::move_between(player_ref player, const item_move& m) {
    guard gs = guard_of(m.from), gd = guard_of(m.to);
    item_stack from = gs.inv.stack(m.from_list, m.from_index);
    if (from.empty()) return 0;
    item_stack moving = from;
    moving.count = m.count == 0 ? from.count : std::min(m.count, from.count);

    int take_ok = allow_take(gs, m.from_list, m.from_index, moving, player);
    // 0 and anything below -1 refuse; -1 itself passes as unlimited.
    if (take_ok == 0 || take_ok < unlimited) return 0;
    bool source_stays = take_ok == unlimited;
    // Cut down before the target is asked, so allow_put judges only what the source gives up. If
    // 10 are wanted, the source allows 6 and the target 4, then 4 move.
    if (!source_stays) moving.count = std::min(moving.count, take_ok);
    int put_ok = allow_put(gd, m.to_list, m.to_index, moving, player);
    if (put_ok == 0 || put_ok < unlimited) return 0;
    // -1 from allow_put is a bin: the items leave the source and go nowhere.
    bool bin = put_ok == unlimited;
    if (!bin) moving.count = std::min(moving.count, put_ok);

    item_stack to = gd.inv.stack(m.to_list, m.to_index);
    if (!bin && !to.empty() && !to.same_kind(moving)) {
        // A swap: the whole stack for the whole other one, if both sides let it.
        if (moving.count != from.count || source_stays) return 0;
        // The swap needs the reverse trip allowed too, in full. An answer of -1 is below any
        // count, so here it refuses.
        if (allow_take(gd, m.to_list, m.to_index, to, player) < to.count) return 0;
        if (allow_put(gs, m.from_list, m.from_index, to, player) < to.count) return 0;
        gs.inv.set_stack(m.from_list, m.from_index, to);
        gd.inv.set_stack(m.to_list, m.to_index, from);
        taken(gs, m.from_list, m.from_index, from, player);
        put(gd, m.to_list, m.to_index, from, player);
        taken(gd, m.to_list, m.to_index, to, player);
        put(gs, m.from_list, m.from_index, to, player);
        return from.count;
    }
    if (!bin) {
        // A bin skips this limit because nothing is stored in the target slot.
        int room = std::max(1, stack_max_of(moving)) - to.count;
        moving.count = std::min(moving.count, room);
        if (moving.count <= 0) return 0;
    }
    // When the source stays as it is, the target still receives its items, so such a slot can be
    // taken from again and again.
    if (!source_stays) {
        from.take(moving.count);
        gs.inv.set_stack(m.from_list, m.from_index, from);
    }
    if (!bin) {
        if (to.empty()) {
            to = moving;
        } else {
            to.count += moving.count;
        }
        gd.inv.set_stack(m.to_list, m.to_index, to);
    }
    // Both callbacks run for a bin and for a source that stays too, with the count after all
    // limits.
    taken(gs, m.from_list, m.from_index, moving, player);
    put(gd, m.to_list, m.to_index, moving, player);
    return moving.count;
}

int interaction::take_craft_output(player_ref player, const item_move& m) {
    inventory_ref grid_inv = inventories_.ref(m.from);
    guard gd = guard_of(m.to);
    int width = grid_inv.width(craft_list) > 0 ? grid_inv.width(craft_list) : default_craft_width;
    int total = 0;
    // Without a count one craft; with one, crafts until that many are made or the grid
    // makes nothing more.
    for (;;) {
        // Grid and target slot are read anew for each craft, since the previous round and its
        // callbacks may have changed them.
        std::vector<item_stack> grid = grid_inv.list(craft_list);
        craft_result result = items_.craft(craft_method::normal, width, grid);
        if (result.output.empty()) break;
        item_stack to = gd.inv.stack(m.to_list, m.to_index);
        auto fits = [&](const item_stack& out) {
            // The target must accept the whole output, as a craft cannot be split; -1 is below the
            // count and so refuses.
            if (allow_put(gd, m.to_list, m.to_index, out, player) < out.count) return false;
            return to.empty() || (to.same_kind(out) && to.count + out.count <= std::max(1, stack_max_of(out)));
        };
        // Tested before the grid is touched, so a full or refusing target costs no ingredients.
        if (!fits(result.output)) break;
        // The hooks see the grid as it was before this craft.
        item_stack output = result.output;
        for (size_t i = 0; i < craft_hooks_.size(); ++i) {
            // Each hook gets the output as the hooks before it left it; no value keeps it
            // unchanged.
            if (auto changed = handler(craft_hooks_[i])(output, player, grid, grid_inv)) output = *changed;
        }
        // Written after the hooks, so this sets the final content of the grid for the round.
        grid_inv.set_list(craft_list, result.decremented_input);
        for (const auto& left : result.replacements) {
            // Replacements go to the main list beside the grid first; what does not fit there is
            // given to the player or dropped.
            item_stack rest = grid_inv.add_item("main", left);
            if (!rest.empty()) give_or_drop(player, rest);
        }
        if (!output.empty()) {
            // Asked again because a hook may have changed the kind or count. The ingredients are
            // spent by now, so an output that no longer fits goes to the player instead of being
            // lost.
            if (fits(output)) {
                if (to.empty()) {
                    to = output;
                } else {
                    to.count += output.count;
                }
                gd.inv.set_stack(m.to_list, m.to_index, to);
                put(gd, m.to_list, m.to_index, output, player);
            } else {
                give_or_drop(player, output);
            }
        }
        // The total counts items, not crafts, and can pass the request: with 4 per craft and 10
        // wanted it runs 4, 8, 12 and stops after three crafts. An output emptied by a hook still
        // counts as 1, since the grid was used.
        total += std::max(1, output.count);
        if (m.count == 0 || total >= m.count) break;
    }
    if (total > 0) update_craft_preview(player);
    return total;
}

// Computes the result without using up any ingredients; a grid that makes nothing yields an empty
// stack, which clears the slot.
void interaction::update_craft_preview(player_ref player) {
    if (!player.valid()) return;
    inventory_ref inv = player.inventory();
    int width = inv.width(craft_list) > 0 ? inv.width(craft_list) : default_craft_width;
    item_stack makes = items_.craft(craft_method::normal, width, inv.list(craft_list)).output;
    for (std::string_view list : craft_output_names) {
        // A player may have just one of the two lists, so a list without slots is passed over.
        if (inv.size(list) > 0) inv.set_stack(list, 0, makes);
    }
}

}  // namespace wh::engine
