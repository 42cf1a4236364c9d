// Chests: thirty-two slots that anyone may open, and the locked chest that only its owner,
// or someone holding a key cut for it, may open.
#include <string>
#include <vector>

#include "base/default/default_package.h"
#include "base/default/families.h"
#include "base/default/node_sounds.h"
#include "base/default/storage_screen.h"
#include "platform/pos_text.h"

namespace wh::base {

namespace {

// One chest. The recipe's output is written out in full and must agree with "default:" + name,
// under which the node is registered.
struct chest_row {
    const char* name;
    const char* label;
    bool locked;
    shaped_recipe recipe;
};

// Must stay above chest_rows: globals of one file are initialised in order of definition, and the
// table copies this string into its recipes.
const std::string wd = "group:wood";

// clang-format off
const std::vector<chest_row> chest_rows = {
    {.name = "chest", .label = "Chest", .locked = false,
     .recipe = {.output = "default:chest", .recipe = {{wd, wd, wd}, {wd, "", wd}, {wd, wd, wd}}}},
    {.name = "chest_locked", .label = "Locked Chest", .locked = true,
     .recipe = {.output = "default:chest_locked",
                .recipe = {{wd, wd, wd}, {wd, "default:steel_ingot", wd}, {wd, wd, wd}}}},
};
// clang-format on

constexpr int chest_columns = 8;
constexpr int chest_rows_of_slots = 4;
constexpr double chest_burn_s = 30;

// Both chests show the same list, "main", with the 8 x 4 grid that on_construct sizes it to;
// change the two together.
screen chest_screen(node_pos pos) { return storage_screen(pos, "main", chest_columns, chest_rows_of_slots); }

// Builds what both chests share, complete for the plain one; lock() then replaces or adds handlers
// for the locked one.
item_def chest_node(const family_context& c, const chest_row& row) {
    platform& p = c.p;
    const std::string name = std::string("default:") + row.name;
    return {
        .description = c.S(row.label),
        .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}},
        .tiles = {"default_chest_top.png", "default_chest_top.png", "default_chest_side.png", "default_chest_side.png",
                  "default_chest_side.png", row.locked ? "default_chest_lock.png" : "default_chest_front.png"},
        .paramtype2 = paramtype2::facedir,
        .is_ground_content = false,
        .sounds = sounds::wood(),
        .on_construct =
            [&p, name, locked = row.locked, label = c.S(row.label)](node_pos pos) {
                const node_meta_ref meta = p.map.meta(pos);
                meta.set_string("infotext", label);
                // The engine opens a plain chest's screen itself; a locked one asks first.
                if (!locked) meta.set_string("formspec", name);
                // 8 x 4 gives 32 slots.
                meta.inventory().set_size("main", chest_columns * chest_rows_of_slots);
            },
        .can_dig = [&p](node_pos pos, player_ref) { return p.map.meta(pos).inventory().is_empty("main"); },
        // A blast scatters what the chest held, and the chest.
        .on_blast =
            [&p, name](node_pos pos, double) {
                // The contents are dropped before remove_node, because the inventory belongs to
                // the node's metadata and goes with it.
                for (const item_stack& s : p.map.meta(pos).inventory().list("main"))
                    if (!s.empty()) p.objects.add_item(pos.center(), s);
                p.objects.add_item(pos.center(), item_stack(name));
                p.map.remove_node(pos);
            },
    };
}

// The lock: the owner test guards every way in, and the owner may cut keys.
void lock(const family_context& c, item_def& def) {
    platform& p = c.p;
    default_package& pkg = c.pkg;
    const translator& S = c.S;
    // Returns true when the player is turned away, and logs the attempt then. The three inventory
    // handlers each keep a copy of it.
    auto refuse = [&p, &pkg](node_pos pos, player_ref player) {
        if (pkg.can_interact_with_node(player, pos)) return false;
        p.log.action(player.name() + " tried to access a locked chest belonging to " +
                     p.map.meta(pos).get_string("owner") + " at " + pos_text(pos));
        return true;
    };
    // The owner is known only once someone places the chest, so this runs after on_construct and
    // replaces the plain infotext set there.
    def.after_place_node = [&p, S](node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
        const node_meta_ref meta = p.map.meta(pos);
        meta.set_string("owner", placer.name());
        meta.set_string("infotext", S("Locked Chest (owned by @1)", {placer.name()}));
        return false;
    };
    // Replaces the can_dig of chest_node, so the test for emptiness has to be repeated here. A
    // stranger cannot dig even an empty locked chest, and the owner cannot dig a full one.
    def.can_dig = [&p, &pkg](node_pos pos, player_ref digger) {
        return pkg.can_interact_with_node(digger, pos) && p.map.meta(pos).inventory().is_empty("main");
    };
    // The return value is how many items may move: for a stack of 12, a stranger gets 0 and the
    // owner 12. Put and take answer the same way.
    def.allow_metadata_inventory_move = [refuse](node_pos pos, std::string_view, int, std::string_view, int, int count,
                                                 player_ref player) { return refuse(pos, player) ? 0 : count; };
    def.allow_metadata_inventory_put = [refuse](node_pos pos, std::string_view, int, const item_stack& s,
                                                player_ref player) { return refuse(pos, player) ? 0 : s.count; };
    def.allow_metadata_inventory_take = [refuse](node_pos pos, std::string_view, int, const item_stack& s,
                                                 player_ref player) { return refuse(pos, player) ? 0 : s.count; };
    // A stranger's click shows nothing and is not logged. The clicker's stack is handed back
    // unchanged in either case.
    def.on_rightclick = [&p, &pkg](node_pos pos, node, player_ref clicker, item_stack stack, const pointed_thing&) {
        if (pkg.can_interact_with_node(clicker, pos))
            p.screens.show(clicker.name(), "default:chest_locked", chest_screen(pos));
        return std::optional<item_stack>(std::move(stack));
    };
    def.on_key_use = [&p, &pkg](node_pos pos, player_ref user) {
        if (pkg.can_interact_with_node(user, pos))
            p.screens.show(user.name(), "default:chest_locked", chest_screen(pos));
    };
    // Stricter than the other handlers: it compares the name with the owner's, so someone who
    // merely holds a key, or has `protection_bypass`, cannot cut more. A refusal is recorded as a
    // protection violation and yields no key.
    def.on_skeleton_key_use = [&p, S](node_pos pos, player_ref user, std::string_view fresh) -> std::optional<key_cut> {
        const node_meta_ref meta = p.map.meta(pos);
        const std::string owner = meta.get_string("owner");
        if (owner != user.name()) {
            p.map.record_protection_violation(pos, user.name());
            return std::nullopt;
        }
        // The first key fixes the chest's secret and later ones reuse it. If the first cut brings
        // "a" and the second "b", both keys carry "a", so the first still fits.
        if (meta.get_string("key_lock_secret").empty()) meta.set_string("key_lock_secret", fresh);
        return key_cut{.secret = meta.get_string("key_lock_secret"), .description = S("Locked Chest"), .owner = owner};
    };
    // Nothing breaks a lock open.
    def.on_blast = [](node_pos, double) {};
}

}  // namespace

void register_chests(const family_context& c) {
    for (const chest_row& row : chest_rows) {
        // A copy that lock() may amend; that has to happen before the definition is moved into the
        // registry.
        item_def def = chest_node(c, row);
        const std::string name = std::string("default:") + row.name;
        // Only the plain chest gets a node screen, under the same name that on_construct writes to
        // "formspec". The locked one shows its screen from its own handlers, after the owner test.
        if (row.locked)
            lock(c, def);
        else
            c.p.screens.register_node_screen(name, [](node_pos pos, player_ref) { return chest_screen(pos); });
        c.p.registry.register_node(name, std::move(def));
        c.p.registry.register_craft(row.recipe);
        c.p.registry.register_craft(fuel_recipe{.recipe = name, .burntime = chest_burn_s});
    }
    // A plain chest becomes a locked one with an ingot's worth of lock.
    c.p.registry.register_craft(
        shapeless_recipe{.output = "default:chest_locked", .recipe = {"default:chest", "default:steel_ingot"}});
}

}  // namespace wh::base
