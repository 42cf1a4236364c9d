// The mailbox guards its two lists itself: a posted stack goes straight into the mail or
// stays with the visitor, and the posting slot never holds anything.
#include "mods/hearthware_inbox/inbox.h"

#include "base/screwdriver/screwdriver_package.h"
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

constexpr std::string_view form_name = "inbox:mailbox";
// Must equal the 8 by 4 grid that owner_form draws; with more slots, some mail would lie where the
// owner can't see it.
constexpr int mail_slots = 32;
// The engine's answer for a put that takes the items but leaves the slot as it was.
constexpr int put_elsewhere = -1;

inventory_location here(node_pos pos) { return {.type = inventory_location::kind::node, .pos = pos}; }

// The player's own main list in the lower half of either form.
screen& with_player_list(screen& s, node_pos pos, std::string_view list) {
    // The two ring entries pair the mailbox list with the player's own, so a shift-click sends a
    // stack from one to the other. The grid fills rows 5 to 8 of the 9-row form.
    return s.add(ui::list{.list_name = "main", .pos = {0, 5}, .width = 8, .height = 4})
        .add(ui::list_ring{.location = here(pos), .list_name = std::string(list)})
        .add(ui::list_ring{.list_name = "main"});
}

}  // namespace

// Mail comes out here but can't be put back: the put callback refuses "main", and this form
// doesn't show the posting slot.
screen hearthware_inbox::owner_form(node_pos pos) {
    screen s{.size = {8, 9}};
    s.add(ui::list{.location = here(pos), .list_name = "main", .pos = {0, 0}, .width = 8, .height = 4});
    return with_player_list(s, pos, "main");
}

// The form names only "drop", never the stored mail. The slot is centred: (8 - 1) / 2 = 3.5.
screen hearthware_inbox::visitor_form(node_pos pos) {
    screen s{.size = {8, 9}};
    s.add(ui::list{.location = here(pos), .list_name = "drop", .pos = {3.5, 2}, .width = 1, .height = 1});
    return with_player_list(s, pos, "drop");
}

bool hearthware_inbox::is_owner(node_pos pos, std::string_view player) const {
    return p_.map.meta(pos).get_string("owner") == player;
}

// Asked when the form opens and again at each take, so an administrator must hold aux1 both while
// right-clicking and while taking the mail out. The validity check comes first because the name
// and controls are read from the player.
bool hearthware_inbox::may_take(node_pos pos, player_ref player) const {
    if (!player.valid()) return false;
    return is_owner(pos, player.name()) ||
           (p_.players.has_privilege(player.name(), "protection_bypass") && player.controls().aux1);
}

hearthware_inbox::hearthware_inbox(platform& p, const package_set& loaded) : p_(p), S_(p.translator_for("inbox")) {
    hearthware& hw = *loaded.find_as<hearthware>();
    const decor_row row{.name = "inbox",
                        .label = "Mailbox",
                        .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}},
                        .tiles = {"hearthware_inbox_red_metal.png", "hearthware_inbox_white_metal.png",
                                  "hearthware_inbox_grey_metal.png"},
                        .mesh = "hearthware_inbox_mailbox.obj",
                        .select = {{-3, -8, -5, 3, 5, 5}},
                        .collide = {{-3, -8, -5, 3, 5, 5}},
                        .image = "hearthware_mailbox_inv.png",
                        .recipes = {{",steel_ingot,/steel_ingot,,steel_ingot/steel_ingot,steel_ingot,steel_ingot"}}};
    // The shared code turns the row into a full definition; the mailbox's own callbacks are then
    // added through d, a reference into def.
    decor_def def = hw.piece(row, S_);
    item_def& d = def.node;
    if (hw.has_screwdriver()) d.on_rotate = &base::screwdriver_package::rotate_simple;
    // Sets the owner and sizes both lists; until then the mail has no slots to post into. Without
    // a valid placer the owner is stored empty, a name no player matches.
    d.after_place_node = [this](node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
        node_meta_ref meta = p_.map.meta(pos);
        const std::string owner = placer.valid() ? placer.name() : std::string{};
        meta.set_string("owner", owner);
        meta.set_string("infotext", S_("@1's Mailbox", {owner}));
        inventory_ref inv = meta.inventory();
        inv.set_size("main", mail_slots);
        inv.set_size("drop", 1);
        return false;
    };
    d.on_rightclick = [this](node_pos pos, node, player_ref clicker, item_stack stack,
                             const pointed_thing&) -> std::optional<item_stack> {
        if (clicker.valid())
            p_.screens.show(clicker.name(), form_name, may_take(pos, clicker) ? owner_form(pos) : visitor_form(pos));
        return stack;
    };
    // Stricter than may_take: the bypass privilege doesn't allow digging, and even the owner must
    // empty the mail first. The posting slot needs no check, as it keeps nothing.
    d.can_dig = [this](node_pos pos, player_ref digger) {
        return digger.valid() && is_owner(pos, digger.name()) && p_.map.meta(pos).inventory().is_empty("main");
    };
    // Posting: the whole stack into the mail, or nothing at all.
    d.allow_metadata_inventory_put = [this](node_pos pos, std::string_view list, int, const item_stack& s, player_ref) {
        if (list != "drop") return 0;
        return p_.map.meta(pos).inventory().room_for_item("main", s) ? put_elsewhere : 0;
    };
    // Acts on the whole stack, as the check before it does: if 99 items are posted and 60 would
    // fit, the put is refused and nothing is split. Clearing "drop" before adding to "main" keeps
    // a stack from being in both lists.
    d.on_metadata_inventory_put = [this](node_pos pos, std::string_view list, int, const item_stack& s, player_ref) {
        if (list != "drop") return;
        inventory_ref inv = p_.map.meta(pos).inventory();
        if (!inv.room_for_item("main", s)) return;
        inv.remove_item("drop", s);
        inv.add_item("main", s);
    };
    d.allow_metadata_inventory_take = [this](node_pos pos, std::string_view, int, const item_stack& s,
                                             player_ref player) { return may_take(pos, player) ? s.count : 0; };
    // Refused for everyone, the owner too, so no stack can slip between "drop" and "main" without
    // passing the put and take rules.
    d.allow_metadata_inventory_move = [](node_pos, std::string_view, int, std::string_view, int, int, player_ref) {
        return 0;
    };
    // Moves the definition away, so every change through d has to come before this line.
    hw.register_decor("inbox", std::move(def));
    p_.registry.register_alias("inbox:empty", "hearthware:inbox");
}

}  // namespace wh::mods
