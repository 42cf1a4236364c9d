// Decor storage: the list and stored form of a cabinet, the action log of what goes in and
// out, the owner lock with the base game's keys as a second way in, and the locked twin.
#include "mods/hearthware_common/hearthware.h"
#include "mods/hearthware_common/storage_forms.h"
#include "platform/optional_packages.h"
#include "platform/pos_text.h"

namespace wh::mods {

namespace {

// Puts one space between words. An empty word in the middle still gets its space, so "a", "", "b"
// gives "a  b".
std::string joined(std::initializer_list<std::string_view> words) {
    std::string line;
    for (std::string_view w : words) {
        if (!line.empty()) line += ' ';
        line += w;
    }
    return line;
}

}  // namespace

// Returns the name that on_construct keeps in a node's "formspec" and that show_stored_form later
// looks up in forms_. Both paths therefore have to enter the form in forms_ as well as in the
// screen service, under the same name.
std::string hearthware::storage_screen_name(std::string_view name, const decor_inventory& inv) {
    if (inv.formspec) {
        const std::string own = "hearthware:" + std::string(name);
        forms_[own] = inv.formspec;
        p_.screens.register_node_screen(own, inv.formspec);
        return own;
    }
    // Pieces without a form of their own share one for each size: two cabinets of 24 slots both
    // use hearthware_common:storage_24, which is registered once.
    const std::string shared = "hearthware_common:storage_" + std::to_string(inv.size);
    if (!forms_.contains(shared)) {
        // Captures the size by value, since the builder outlives `inv`.
        node_screen_fn build = [size = inv.size](node_pos pos, player_ref) { return storage_form(pos, size); };
        forms_[shared] = build;
        p_.screens.register_node_screen(shared, std::move(build));
    }
    return shared;
}

// Adds storage behaviour around what the caller set: on_construct is wrapped, while can_dig and
// the log callbacks are filled in only where empty. The lock comes after them, because it wraps
// the can_dig that is in place by then.
void hearthware::handle_inventory(std::string_view name, decor_def& def, const decor_def& original) {
    if (!def.inventory) return;
    // Taken as a copy before the reset, because `original` may be the same object as `def`.
    const decor_inventory inv = *def.inventory;
    def.inventory.reset();
    item_def& node = def.node;
    const std::string bare(name);

    // With size 0 no list or form is made here, but the log callbacks, the conveyor offer and the
    // lock below still apply.
    if (inv.size > 0) {
        const std::string form = storage_screen_name(name, inv);
        node.on_construct = [&p = p_, size = inv.size, form, then = std::move(node.on_construct)](node_pos pos) {
            const node_meta_ref meta = p.map.meta(pos);
            meta.inventory().set_size("main", size);
            meta.set_string("formspec", form);
            if (then) then(pos);
        };
    }
    if (!node.can_dig)
        node.can_dig = [&p = p_](node_pos pos, player_ref) { return p.map.meta(pos).inventory().is_empty("main"); };
    // The log service is captured by reference and has to outlive the registered nodes; `bare` is
    // captured by value because `name` is only a view.
    log_service& log = p_.log;
    if (!node.on_metadata_inventory_move)
        node.on_metadata_inventory_move = [&log, bare](node_pos pos, std::string_view, int, std::string_view, int, int,
                                                       player_ref player) {
            log.action(joined({player.name(), "moves stuff in", bare, "at", pos_text(pos)}));
        };
    if (!node.on_metadata_inventory_put)
        node.on_metadata_inventory_put = [&log, bare](node_pos pos, std::string_view, int, const item_stack& s,
                                                      player_ref player) {
            log.action(joined({player.name(), "moves", s.name, "to", bare, "at", pos_text(pos)}));
        };
    if (!node.on_metadata_inventory_take)
        node.on_metadata_inventory_take = [&log, bare](node_pos pos, std::string_view, int, const item_stack& s,
                                                       player_ref player) {
            log.action(joined({player.name(), "takes", s.name, "from", bare, "at", pos_text(pos)}));
        };
    offer_to_conveyor(name, inv, original.is_furnace);

    if (inv.locked) install_lock(name, node, def.infotext.empty() ? node.description : def.infotext);
    if (inv.lockable) {
        // The name goes in first: relock_waiting and the twin's own relock both test lockable_. A
        // piece that drops itself is thereby switched to its twin at once.
        lockable_.insert(bare);
        relock_waiting(bare);
        register_locked_twin(name, original, node);
    }
}

void hearthware::offer_to_conveyor(std::string_view name, const decor_inventory& inv, bool is_furnace) {
    if (!conveyor_) return;
    const bool keeps_to_owners = conveyor_->has_neighbours() || conveyor_->version() >= "20220123";
    // A locked piece is offered only to a conveyor that has neighbours or a recent enough version.
    // Versions are compared as text, which orders them correctly only while they have the same
    // number of digits.
    if (inv.locked && !keeps_to_owners) return;
    const std::string full = "hearthware:" + std::string(name);
    // The size is tested first, so the furnace slots dst, src and fuel are offered only for a
    // piece without a main list.
    if (inv.size > 0)
        conveyor_->add_container({{"top", full, "main"}, {"bottom", full, "main"}, {"side", full, "main"}});
    else if (is_furnace)
        conveyor_->add_container({{"top", full, "dst"}, {"bottom", full, "src"}, {"side", full, "fuel"}});
}

// Wraps the handlers already in `node`; each is moved into the new one before it is replaced.
// Anything that installs one of these callbacks later must call the old one, or the owner test is
// lost.
void hearthware::install_lock(std::string_view name, item_def& node, std::string shown) {
    platform& p = p_;
    const std::string bare(name);
    node.after_place_node = [this, shown, then = std::move(node.after_place_node)](
                                node_pos pos, player_ref placer, item_stack& stack, const pointed_thing& pointed) {
        // Without a valid placer the owner is empty. When the base game is absent,
        // can_interact_with_node then lets any player in.
        const std::string owner = placer.valid() ? placer.name() : std::string{};
        const node_meta_ref meta = p_.map.meta(pos);
        meta.set_string("owner", owner);
        meta.set_string("infotext", S_("@1 (owned by @2)", {shown, owner}));
        // The caller's handler runs last, so it already finds the owner set and may replace the
        // infotext; its answer is passed on.
        return then ? then(pos, placer, stack, pointed) : false;
    };
    // The owner test guards every way into the list; a refusal is logged and allows nothing.
    auto refused = [this, bare](node_pos pos, player_ref player) {
        if (can_interact_with_node(player, pos)) return false;
        p_.log.action(joined({player.name(), "tried to access a", bare, "belonging to",
                              p_.map.meta(pos).get_string("owner"), "at", pos_text(pos)}));
        return true;
    };
    // The three allow handlers return how many items may go through. A refusal gives 0; otherwise
    // the earlier handler decides, and without one the full count passes, so a stack of 5 gives 5.
    node.allow_metadata_inventory_move = [refused, own = std::move(node.allow_metadata_inventory_move)](
                                             node_pos pos, std::string_view from, int fi, std::string_view to, int ti,
                                             int count, player_ref player) {
        if (refused(pos, player)) return 0;
        return own ? own(pos, from, fi, to, ti, count, player) : count;
    };
    node.allow_metadata_inventory_put = [refused, own = std::move(node.allow_metadata_inventory_put)](
                                            node_pos pos, std::string_view list, int i, const item_stack& s,
                                            player_ref player) {
        if (refused(pos, player)) return 0;
        return own ? own(pos, list, i, s, player) : s.count;
    };
    node.allow_metadata_inventory_take = [refused, own = std::move(node.allow_metadata_inventory_take)](
                                             node_pos pos, std::string_view list, int i, const item_stack& s,
                                             player_ref player) {
        if (refused(pos, player)) return 0;
        return own ? own(pos, list, i, s, player) : s.count;
    };
    // Both tests must pass. The earlier can_dig is usually the empty-list test from
    // handle_inventory, so even the owner cannot dig a piece that still holds items.
    node.can_dig = [this, own = std::move(node.can_dig)](node_pos pos, player_ref player) {
        return can_interact_with_node(player, pos) && (!own || own(pos, player));
    };
    node.on_key_use = [this, &p, bare](node_pos pos, player_ref user) {
        const node_meta_ref meta = p.map.meta(pos);
        const std::string secret = meta.get_string("key_lock_secret");
        // A lock no key was ever cut for opens to no key, not to one without a secret.
        if (secret.empty() || secret != user.wielded_item().meta.get_string("secret")) return;
        // The key only opens the form. Moving items still goes through the allow handlers above,
        // which test the player again.
        show_stored_form(pos, user, bare + "_locked");
    };
    node.on_skeleton_key_use = [&p](node_pos pos, player_ref user, std::string_view fresh) -> std::optional<key_cut> {
        const node_meta_ref meta = p.map.meta(pos);
        const std::string owner = meta.get_string("owner");
        // Cutting a key asks for the exact owner's name, not can_interact_with_node. A piece with
        // an empty owner therefore refuses any named player.
        if (user.name() != owner) {
            p.map.record_protection_violation(pos, user.name());
            return std::nullopt;
        }
        // The first secret stays: a later cut ignores `fresh` and returns the stored one, so keys
        // cut earlier go on working.
        if (meta.get_string("key_lock_secret").empty()) meta.set_string("key_lock_secret", fresh);
        return key_cut{.secret = meta.get_string("key_lock_secret"),
                       .description = meta.get_string("description"),
                       .owner = owner};
    };
}

// Two names are in play: the one stored in the node's metadata finds the builder, while
// `form_name` is only what the screen is shown under. A node whose stored name is not in forms_
// shows nothing.
void hearthware::show_stored_form(node_pos pos, player_ref player, std::string_view form_name) {
    auto it = forms_.find(p_.map.meta(pos).get_string("formspec"));
    if (it == forms_.end()) return;
    p_.screens.show(player.name(), form_name, it->second(pos, player));
}

void hearthware::register_locked_twin(std::string_view name, const decor_def& original, const item_def& working) {
    decor_def twin = original;
    // The description comes from the finished node, or from the bare name if that is empty:
    // "Cabinet" becomes "Cabinet (Locked)".
    twin.node.description =
        S_("@1 (Locked)", {working.description.empty() ? name : std::string_view(working.description)});
    twin.inventory->locked = true;
    // Stops register_decor from making a twin of the twin.
    twin.inventory->lockable = false;
    // Recipes without an output would otherwise be resolved to the twin's name and yield a locked
    // piece for the price of the plain one. The padlock recipe below takes their place.
    twin.crafts.clear();
    const std::string twin_name = std::string(name) + "_locked";
    // Set before relock, which stores this name in waiting_twins_ for a later override.
    twin.node.name = "hearthware:" + twin_name;
    relock(twin.node, true);
    register_decor(twin_name, std::move(twin));
    p_.registry.register_craft(shapeless_recipe{
        .output = "hearthware:" + twin_name, .recipe = {"hearthware:" + std::string(name), "basic_materials:padlock"}});
}

// A twin copies its original's drop and repaint target. Where those name a lockable node,
// digging or painting the twin would hand back an unlocked piece, so they name that node's
// twin instead: at once when the target is known to be lockable, else when it is registered.
void hearthware::relock(item_def& def, bool remember_unknown) {
    auto each_target = [&](auto&& visit) {
        if (auto* text = std::get_if<std::string>(&def.drop)) visit(*text);
        if (auto* table = std::get_if<drop_table>(&def.drop))
            for (drop_entry& entry : table->items)
                for (std::string& item : entry.items) visit(item);
        auto it = def.fields.find("airbrush_replacement_node");
        if (it != def.fields.end() && it->second.is_string()) {
            // The field is read as a copy, so the visited name has to be written back; drops are
            // changed in place.
            std::string name = it->second.as_string();
            visit(name);
            it->second = name;
        }
    };
    each_target([&](std::string& item) {
        constexpr std::string_view prefix = "hearthware:";
        if (!item.starts_with(prefix)) return;
        const std::string rest = item.substr(prefix.size());
        // Splits off a count: "hearthware:cabinet 2" gives the bare name "cabinet" and, if that is
        // lockable, becomes "hearthware:cabinet_locked 2". Without a space the whole rest is the
        // name.
        const std::string bare = rest.substr(0, rest.find(' '));
        if (lockable_.contains(bare))
            item = std::string(prefix) + bare + "_locked" + rest.substr(bare.size());
        else if (remember_unknown)
            waiting_twins_[bare].push_back(def.name);
    });
}

// Called when `lockable` has just been entered in lockable_; before that, relock would change
// nothing and the waiting entry would be dropped unused.
void hearthware::relock_waiting(std::string_view lockable) {
    auto it = waiting_twins_.find(lockable);
    if (it == waiting_twins_.end()) return;
    // Passes false because the first relock already noted the other unknown targets. A twin listed
    // twice does no harm: its target now ends in _locked, and twins do not enter themselves in
    // lockable_.
    for (const std::string& twin : it->second)
        p_.registry.override_item(twin, [this](item_def& def) { relock(def, false); });
    waiting_twins_.erase(it);
}

}  // namespace wh::mods
