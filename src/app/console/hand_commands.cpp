// What the player does with the wielded item: digging, punching, placing, using, clicking,
// dropping. Each goes through the items room's interaction, as a click in the window does,
// only without the reach check.

#include "app/console/arguments.h"
#include "app/console/commands.h"
#include "app/console/console_session.h"
#include "app/console/world_session.h"
#include "engine/items/interaction.h"

namespace wh::app::commands {

namespace {

// What `punch` and `use` point at: a node, an object, or nothing.
struct target {
    pointed_thing pointed;
    // Empty on success. The callers test this and not the pointed thing, so each failing path of
    // point_at has to leave a text here.
    std::string error;
};

// Decides by the form of the word: one that names an object is looked up by its number, and the
// rest are read as node positions. A node is pointed at on its upper face, so for the node 0,5,0
// the position above is 0,6,0.
target point_at(world_session& w, std::string_view word) {
    target t;
    if (names_object(word)) {
        auto n = parse_object_number(word, t.error);
        if (!n) return t;
        auto o = w.object(*n);
        if (!o) {
            t.error = "no object " + std::string(word) + " in the loaded world";
            return t;
        }
        t.pointed = pointed_thing::at_object(*o);
        return t;
    }
    auto p = parse_node_position(word, t.error);
    if (!p) return t;
    // The area has to be loaded before the actions touch it; it spans the node and its neighbours
    // below and above.
    if (!w.load_area(p->below(), p->above())) {
        t.error = w.load_failed();
        return t;
    }
    t.pointed = pointed_thing::at_node(*p, p->above());
    return t;
}

// The punch of an object as the window gives it: the wielded item's on_use when it has one,
// else a full punch, one whole punch interval after the last.
void hit_object(world_session& w, player_ref player, const object_ref& o) {
    // Ends without an error, so `punch` still answers ok when nothing was struck.
    if (engine::interaction::hand_is_dead(player)) return;
    item_stack wielded = player.wielded_item();
    // Null for an empty hand and also for an item the registry does not know; both fall through to
    // the plain punch.
    const item_def* def = wielded.empty() ? nullptr : w.api().registry.find(wielded.name);
    if (def && def->on_use) {
        w.server().actions().use_wielded(player, pointed_thing::at_object(o));
        return;
    }
    const tool_capabilities& caps = w.api().actions.capabilities_of(wielded);
    o.punch(player, caps.full_punch_interval, &caps);
}

}  // namespace

// Expects at least one word in `a`. An ok reply says that the dig was asked for, not that the node
// is gone.
reply dig(console_session& s, command_args a) {
    std::string err;
    auto p = parse_node_position(a[0], err);
    if (!p) return reply::fail(err);
    auto& w = s.world();
    player_ref player = w.acting();
    if (!player.valid()) return reply::fail(w.not_here());
    if (!w.load_area(p->below(), p->above())) return reply::fail(w.load_failed());
    w.server().actions().dig(*p, player);
    return {};
}

reply punch(console_session& s, command_args a) {
    auto& w = s.world();
    // The target is resolved before the player, so a bad word is reported first even when the
    // player is absent.
    target t = point_at(w, a[0]);
    if (!t.error.empty()) return reply::fail(t.error);
    player_ref player = w.acting();
    if (!player.valid()) return reply::fail(w.not_here());
    if (t.pointed.is_object())
        hit_object(w, player, t.pointed.object);
    else
        w.server().actions().hit_node(t.pointed.under, player);
    return {};
}

reply place(console_session& s, command_args a) {
    auto& w = s.world();
    // Without a position this stays pointed at nothing and is handed on that way.
    pointed_thing pointed;
    if (!a.empty()) {
        std::string err;
        auto p = parse_node_position(a[0], err);
        if (!p) return reply::fail(err);
        // The upper face, unless a second word names another.
        node_pos face{0, 1, 0};
        if (a.size() > 1) {
            auto f = parse_face(a[1], err);
            if (!f) return reply::fail(err);
            face = *f;
        }
        node_pos above = *p + face;
        // Adding a face to a node at the world's edge can step outside it, so the sum is checked
        // before anything is loaded.
        if (!above.in_world()) return reply::fail("that face looks out of the world");
        // One node to every side covers whichever face was chosen: for 0,5,0 the box runs from
        // -1,4,-1 to 1,6,1.
        if (!w.load_area(*p - node_pos{1, 1, 1}, *p + node_pos{1, 1, 1})) return reply::fail(w.load_failed());
        pointed = pointed_thing::at_node(*p, above);
    }
    player_ref player = w.acting();
    if (!player.valid()) return reply::fail(w.not_here());
    w.server().actions().place_wielded(player, pointed);
    return {};
}

// Takes the same path as `place`, with an object as the pointed thing, while `use` goes through
// use_wielded.
reply click(console_session& s, command_args a) {
    std::string err;
    auto n = parse_object_number(a[0], err);
    if (!n) return reply::fail(err);
    auto& w = s.world();
    auto o = w.object(*n);
    if (!o) return reply::fail("no object " + a[0] + " in the loaded world");
    player_ref player = w.acting();
    if (!player.valid()) return reply::fail(w.not_here());
    w.server().actions().place_wielded(player, pointed_thing::at_object(*o));
    return {};
}

reply use(console_session& s, command_args a) {
    auto& w = s.world();
    target t;
    if (!a.empty()) {
        t = point_at(w, a[0]);
        if (!t.error.empty()) return reply::fail(t.error);
    }
    player_ref player = w.acting();
    if (!player.valid()) return reply::fail(w.not_here());
    w.server().actions().use_wielded(player, t.pointed);
    return {};
}

reply drop(console_session& s, command_args a) {
    int count = 0;  // the whole stack
    if (!a.empty()) {
        std::string err;
        // The range starts at 1 so that a typed 0 is refused and cannot pass for the whole-stack
        // mark above.
        auto n = parse_whole(a[0], 1, 65535, err);
        if (!n) return reply::fail(err);
        count = int(*n);
    }
    auto& w = s.world();
    player_ref player = w.acting();
    if (!player.valid()) return reply::fail(w.not_here());
    w.server().actions().drop_wielded(player, count);
    return {};
}

}  // namespace wh::app::commands
