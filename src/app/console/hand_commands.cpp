// What the player does with the wielded item: digging, punching, placing, using, clicking,
// dropping. Each takes the same road as a click in the window, only without the reach check.

#include "app/console/arguments.h"
#include "app/console/commands.h"
#include "app/console/console_session.h"
#include "app/console/world_session.h"

namespace wh::app::commands {

namespace {

// The wielded stack and the definition that handles it (the hand's for an empty one).
struct held_item {
    player_ref player;
    item_stack stack;
    const item_def* def = nullptr;
};

std::optional<held_item> held(world_session& w, reply& failure) {
    player_ref p = w.acting();
    if (!p.valid()) {
        failure = reply::fail("the player " + w.acting_name() + " is not in the world");
        return std::nullopt;
    }
    item_stack s = p.wielded_item();
    const item_def* def = w.api().registry.find(s.empty() ? std::string_view() : std::string_view(s.name));
    return held_item{p, std::move(s), def};
}

// A handler's answer: a stack replaces the wielded one; none leaves the hand as it was.
void keep_result(const held_item& h, const std::optional<item_stack>& result) {
    if (result) h.player.set_wielded_item(*result);
}

// What `punch` and `use` point at: a node, an object, or nothing.
struct target {
    pointed_thing pointed;
    std::string error;
};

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
    w.load_area(p->below(), p->above());
    t.pointed = pointed_thing::at_node(*p, p->above());
    return t;
}

void punch_object(world_session& w, const held_item& h, const object_ref& o) {
    const tool_capabilities& caps = w.api().actions.capabilities_of(h.stack);
    w.last_punch()[w.acting_name()] = w.api().clock.game_time();
    o.punch(h.player, caps.full_punch_interval, &caps);
}

}  // namespace

reply dig(console_session& s, command_args a) {
    std::string err;
    auto p = parse_node_position(a[0], err);
    if (!p) return reply::fail(err);
    auto& w = s.world();
    reply failure;
    auto h = held(w, failure);
    if (!h) return failure;
    w.load_area(p->below(), p->above());
    auto& api = w.api();
    pointed_thing pointed = pointed_thing::at_node(*p, p->above());
    if (h->def && h->def->on_use) {
        keep_result(*h, h->def->on_use(h->stack, h->player, pointed));
        return {};
    }
    // The first hit of a dig is a punch; then, held long enough, the node goes if the tool can dig it.
    api.actions.punch_node(*p, h->player);
    node n = api.map.get_node(*p);
    const item_def& node_def = api.registry.def(n.id);
    dig_params params = api.actions.get_dig_params(node_def.groups, api.actions.capabilities_of(h->player.wielded_item()),
                                                   h->player.wielded_item().wear);
    if (params.diggable && node_def.diggable) api.actions.dig(*p, h->player);
    return {};
}

reply punch(console_session& s, command_args a) {
    auto& w = s.world();
    target t = point_at(w, a[0]);
    if (!t.error.empty()) return reply::fail(t.error);
    reply failure;
    auto h = held(w, failure);
    if (!h) return failure;
    if (h->def && h->def->on_use) {
        keep_result(*h, h->def->on_use(h->stack, h->player, t.pointed));
        return {};
    }
    if (t.pointed.is_object()) punch_object(w, *h, t.pointed.object);
    else w.api().actions.punch_node(t.pointed.under, h->player);
    return {};
}

reply place(console_session& s, command_args a) {
    auto& w = s.world();
    pointed_thing pointed;
    if (!a.empty()) {
        std::string err;
        auto p = parse_node_position(a[0], err);
        if (!p) return reply::fail(err);
        node_pos face{0, 1, 0};
        if (a.size() > 1) {
            auto f = parse_face(a[1], err);
            if (!f) return reply::fail(err);
            face = *f;
        }
        node_pos above = *p + face;
        if (!above.in_world()) return reply::fail("that face looks out of the world");
        w.load_area(*p - node_pos{1, 1, 1}, *p + node_pos{1, 1, 1});
        pointed = pointed_thing::at_node(*p, above);
    }
    reply failure;
    auto h = held(w, failure);
    if (!h) return failure;
    if (pointed.is_nothing()) {
        if (h->def && h->def->on_secondary_use) keep_result(*h, h->def->on_secondary_use(h->stack, h->player, pointed));
        return {};
    }
    if (h->def && h->def->on_place) keep_result(*h, h->def->on_place(h->stack, h->player, pointed));
    else keep_result(*h, w.api().actions.item_place(h->stack, h->player, pointed));
    return {};
}

reply click(console_session& s, command_args a) {
    std::string err;
    auto n = parse_object_number(a[0], err);
    if (!n) return reply::fail(err);
    auto& w = s.world();
    auto o = w.object(*n);
    if (!o) return reply::fail("no object " + a[0] + " in the loaded world");
    reply failure;
    auto h = held(w, failure);
    if (!h) return failure;
    if (h->def && h->def->on_secondary_use)
        keep_result(*h, h->def->on_secondary_use(h->stack, h->player, pointed_thing::at_object(*o)));
    if (o->valid()) o->right_click(h->player);
    return {};
}

reply use(console_session& s, command_args a) {
    auto& w = s.world();
    target t;
    if (!a.empty()) {
        t = point_at(w, a[0]);
        if (!t.error.empty()) return reply::fail(t.error);
    }
    reply failure;
    auto h = held(w, failure);
    if (!h) return failure;
    if (h->def && h->def->on_use) keep_result(*h, h->def->on_use(h->stack, h->player, t.pointed));
    return {};
}

reply drop(console_session& s, command_args a) {
    auto& w = s.world();
    reply failure;
    auto h = held(w, failure);
    if (!h) return failure;
    int count = h->stack.count;
    if (!a.empty()) {
        std::string err;
        auto n = parse_whole(a[0], 1, 65535, err);
        if (!n) return reply::fail(err);
        count = int(std::min<long long>(*n, h->stack.count));
    }
    if (h->stack.empty()) return {};
    item_stack rest = h->stack;
    item_stack dropping = rest.take(count);
    vec3 at = h->player.pos_or({}) + vec3{0, 1.2, 0};
    std::optional<item_stack> back = h->def && h->def->on_drop ? h->def->on_drop(dropping, h->player, at)
                                                              : w.api().actions.item_drop(dropping, h->player, at);
    // What the drop hands back joins what stayed in the hand.
    if (back && !back->empty()) {
        if (rest.empty()) rest = *back;
        else if (rest.same_kind(*back)) rest.count += back->count;
    }
    h->player.set_wielded_item(rest);
    return {};
}

}  // namespace wh::app::commands
