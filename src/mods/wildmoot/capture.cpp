// The net and the crate: both take one of the pack's animals, whole, into their metadata and
// let it out again elsewhere. A placed crate keeps its animal in the node, and a dug one in the
// item it drops.

#include <cmath>
#include <cstdio>

#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

// Moves an animal between the world and a metadata record of its type, saved state and label. Net
// and crate both capture through a use on an object, and an empty "mob" string marks either as
// free. let_out spawns the animal from the record, and the caller clears the record only when that
// succeeded, so an animal is neither lost nor doubled. For a crate the record also travels from
// item to node on placing and back to the dropped item on digging.
constexpr std::string_view net_item = "wildmoot:net";
constexpr std::string_view crate_item = "wildmoot:crate";
constexpr std::string_view net_label = "Animal Net";
constexpr std::string_view crate_label = "Animal Crate";
// What a capture record keeps.
constexpr std::string_view held_keys[] = {"mob", "staticdata", "description"};

std::string grey(std::string_view text) { return "\x1b(c@#a9a9a9)" + std::string(text) + "\x1b(c@#ffffff)"; }

// Fourteen significant digits without trailing zeros: 3.0 reads "3" and 2.5 reads "2.5". The
// longest result fits the buffer easily.
std::string number_text(double n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", n);
    return buf;
}

// Without a line break find gives npos, and substr then returns the whole text.
std::string first_line(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

}  // namespace

// Returns the stack to be held afterwards, unchanged when the target is refused. On success the
// record is written to the stack and the animal leaves the world.
item_stack wildmoot::capture(item_stack stack, player_ref player, object_ref target) {
    const std::string type = target.entity_name();
    if (!type.starts_with("wildmoot:") && !type.starts_with("gloomkin:")) return stack;
    // The pack's animals only: not a knot, a rope or an egg in flight.
    mob* m = beastcore::as_mob(target);
    // Must come before state_of, which dereferences the pack's state without a check.
    if (!m || !is_animal(*m)) return stack;
    animal_state& st = state_of(*m);
    // A tamed animal is carried off by its owner alone.
    if (!st.owner.empty() && st.owner != player.name()) return stack;
    // Metadata belongs to a whole stack, so a record needs a stack of one. A larger stack has one
    // item split off into the inventory, if there is room, and nothing is caught on this use.
    if (stack.count > 1) {
        item_stack one = stack;
        one.count = 1;
        inventory_ref inv = player.inventory();
        if (inv.room_for_item("main", one)) {
            inv.add_item("main", one);
            stack.take(1);
        }
        return stack;
    }
    const item_def* def = p.registry.find(stack.name);
    // Only the first line of the registered description is used, so later lines stay out of the
    // label and the chat message.
    const std::string short_label = first_line(def ? def->description : stack.name);
    if (!stack.meta.get_string("mob").empty()) {
        p.chat.send_player(player.name(), "This " + short_label + " already contains a " +
                                              correct_name(stack.meta.get_string("mob")).value_or(""));
        return stack;
    }
    // Both calls come before staticdata() is read, so any change they make to the animal's saved
    // state is in the record. The rider also has to be off before the animal is removed.
    protect_from_despawn(*m);
    unseat_rider(*m);
    stack.meta.set_string("mob", m->name);
    stack.meta.set_string("staticdata", m->staticdata());
    std::string text = short_label + " \n" + grey(correct_name(m->name).value_or(""));
    if (!st.gender.empty()) text += "\n" + grey(correct_name(st.gender).value_or(""));
    // Shows the trust held by the capturing player alone, and skips the line when there is none or
    // it is not a number.
    if (st.trust)
        if (auto t = st.trust->find(player.name()); t != st.trust->end() && t->second.is_number())
            text += "\n" + grey(" Trust: " + number_text(t->second.as_number()));
    stack.meta.set_string("description", text);
    // The filled item is put in the hand before the animal is removed, so the record exists before
    // its source is gone.
    player.set_wielded_item(stack);
    target.remove();
    return stack;
}

void wildmoot::register_capture_tools() {
    auto capture_use = [this](item_stack stack, player_ref user, const pointed_thing& pt) -> std::optional<item_stack> {
        if (!pt.is_object()) return stack;
        return capture(std::move(stack), user, pt.object);
    };
    // Lets the animal out at the position, raised by how far its box reaches below its origin
    // when it is to stand there; false when none came out, and the record stays for a later
    // try (its type may come back with its package).
    auto let_out = [this](vec3 at, const std::string& type, const std::string& data, bool raise) {
        if (type.empty()) return false;
        const entity_type* t = p.registry.entity(type);
        if (!t) return false;
        // A box that reaches 0.4 below the origin lifts the spawn point by 0.4, which puts the
        // bottom of the box at the given position.
        if (raise) at.y += std::abs(t->initial_properties.collisionbox.min.y);
        return p.objects.add_entity(at, type, data).has_value();
    };

    p.registry.register_craftitem(
        net_item,
        {.description = std::string(net_label),
         .inventory_image = "wildmoot_net.png",
         .stack_max = 1,
         .on_place = [this, let_out](item_stack stack, player_ref placer,
                                     const pointed_thing& pt) -> std::optional<item_stack> {
             if (!pt.is_node()) return stack;
             const node under = p.map.get_node(pt.under);
             const item_def& under_def = p.registry.def(under.id);
             // The clicked node's own right-click goes first, and the net stays out of it.
             // Clicking a placed crate with a full net therefore works the crate.
             if (under_def.on_rightclick) return under_def.on_rightclick(pt.under, under, placer, stack, pt);
             if (p.map.is_protected(pt.above, placer.name())) return stack;
             // An empty net fails here on its empty type, so its metadata is left alone. After a
             // success all three strings are reset; a leftover "mob" would keep the net full and
             // let the same animal out again.
             if (let_out(pt.above.center(), stack.meta.get_string("mob"), stack.meta.get_string("staticdata"), true)) {
                 stack.meta.set_string("mob", "");
                 stack.meta.set_string("staticdata", "");
                 stack.meta.set_string("description", net_label);
             }
             return stack;
         },
         .on_secondary_use = capture_use});

    item_def crate{.description = std::string(crate_label),
                   .groups = {{"choppy", 2}},
                   .stack_max = 1,
                   .on_secondary_use = capture_use,
                   .after_place_node =
                       [this](node_pos pos, player_ref, item_stack& stack, const pointed_thing&) {
                           const std::string held = stack.meta.get_string("mob");
                           // An empty crate is placed in the ordinary way and gets no metadata.
                           if (held.empty()) return false;
                           node_meta_ref meta = p.map.meta(pos);
                           meta.set_string("mob", held);
                           meta.set_string("infotext", "Contains a " + correct_name(held).value_or(""));
                           meta.set_string("staticdata", stack.meta.get_string("staticdata"));
                           meta.set_string("description", stack.meta.get_string("description"));
                           // Used up in creative mode too: the animal is in the node now.
                           stack.take(1);
                           return true;
                       },
                   .on_rightclick = [this, let_out](node_pos pos, node, player_ref clicker, item_stack stack,
                                                    const pointed_thing&) -> std::optional<item_stack> {
                       if (p.map.is_protected(pos, clicker.name())) return stack;
                       node_meta_ref meta = p.map.meta(pos);
                       const node_pos above = pos.above();
                       // The animal needs the node above to be free. It comes out at that node's
                       // centre without the lift the net uses.
                       if (lib.get_node_def(above).walkable) return stack;
                       if (let_out(above.center(), meta.get_string("mob"), meta.get_string("staticdata"), false)) {
                           meta.set_string("mob", "");
                           meta.set_string("infotext", "");
                           meta.set_string("staticdata", "");
                           // The record is cleared but the label is written back, since
                           // preserve_metadata later copies it onto the dug crate.
                           meta.set_string("description", crate_label);
                       }
                       return stack;
                   },
                   .preserve_metadata =
                       [](node_pos, node, const metadata& old_meta, std::vector<item_stack>& drops) {
                           for (item_stack& s : drops) {
                               if (s.name != crate_item) continue;
                               // Copies the record and its label, so a dug crate is as full as the
                               // node was. The infotext is not among the keys, as it belongs to
                               // the placed node.
                               for (std::string_view key : held_keys) s.meta.set_string(key, old_meta.get_string(key));
                           }
                       }};
    // In tile order these are the top, the bottom and then the side, whose picture serves the
    // remaining faces.
    crate.tiles = {"wildmoot_crate.png", "wildmoot_crate.png", "wildmoot_crate_side.png"};
    p.registry.register_node(crate_item, std::move(crate));
}

}  // namespace wh::wildmoot
