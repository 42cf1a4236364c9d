// The staging commands: they set the scene directly, as a test needs it, running the same
// node handlers as any other change.

#include <algorithm>
#include <cmath>

#include "app/console/arguments.h"
#include "app/console/commands.h"
#include "app/console/console_session.h"
#include "app/console/world_session.h"
#include "base/tnt/tnt_package.h"
#include "engine/map/world_map.h"

namespace wh::app::commands {

namespace {

// The refusal text in `as` spells out 20 in words of its own, so a new limit must change there
// too.
constexpr size_t max_player_name = 20;
constexpr long long max_health = 65535;
constexpr long long max_fill_nodes = 1'000'000;
constexpr double max_blast_radius = 32;

// The ranges are spelled out, so only ASCII letters pass whatever the locale; an empty name is
// refused before the scan, which would accept it.
bool valid_player_name(std::string_view name) {
    if (name.empty() || name.size() > max_player_name) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// An item text as the console takes it, its name after aliases; "" is an empty stack. A name
// that nobody registered stays as written.
std::optional<item_stack> stack_word(world_session& w, std::string_view word, std::string& err) {
    // An empty word leaves `err` empty and succeeds: `wield` uses that to empty the hand, while
    // `give` refuses it.
    if (word.empty()) return item_stack{};
    auto s = item_stack::parse(word);
    if (!s) {
        err = "not an item text (NAME [COUNT [WEAR]]): '" + std::string(word) + "'";
        return s;
    }
    // An alias is replaced by the name it leads to; one that leads to air keeps the name as
    // written, like an unknown one.
    if (const item_def* def = s->empty() ? nullptr : w.api().registry.find(s->name); def && def->name != "air")
        s->name = def->name;
    return s;
}

// A registered node after aliases, or air.
std::optional<std::string> node_word(world_session& w, std::string_view word, std::string& err) {
    // Air is accepted before the lookup, so it needs no definition that counts as a node.
    std::string name = w.api().registry.resolve(word);
    if (name == "air") return name;
    const item_def* def = w.api().registry.find(name);
    if (!def || !def->is_node()) {
        err = "no node is registered as '" + std::string(word) + "'";
        return std::nullopt;
    }
    // The map keeps `ignore` only where nothing is loaded; it would not store it.
    if (def->name == "ignore") {
        err = "'ignore' stands for unloaded places and cannot be set";
        return std::nullopt;
    }
    return def->name;
}

struct box {
    node_pos lo, hi;
};
// The two words may be any opposite corners, since each axis is sorted on its own: 5,0,2 and 1,3,2
// give lo 1,0,2 and hi 5,3,2, both inclusive. The second word is parsed only if the first was
// good, so `err` speaks of the first bad one.
std::optional<box> box_words(std::string_view a, std::string_view b, std::string& err) {
    auto p1 = parse_node_position(a, err);
    auto p2 = p1 ? parse_node_position(b, err) : std::nullopt;
    if (!p2) return std::nullopt;
    return box{{std::min(p1->x, p2->x), std::min(p1->y, p2->y), std::min(p1->z, p2->z)},
               {std::max(p1->x, p2->x), std::max(p1->y, p2->y), std::max(p1->z, p2->z)}};
}

// acting() joins the player when absent, so this fails only when joining failed. `failure` is
// filled in just that case, and callers must test valid() before using either value.
player_ref acting_or_fail(world_session& w, reply& failure) {
    player_ref p = w.acting();
    if (!p.valid()) failure = reply::fail(w.not_here());
    return p;
}

}  // namespace

// Success says only that the name is well formed; a failed join shows up in the later commands
// that go through acting_or_fail.
reply as(console_session& s, command_args a) {
    if (!valid_player_name(a[0]))
        return reply::fail("a player name is 1 to 20 letters, digits, '_' or '-': '" + a[0] + "'");
    s.world().act_as(a[0]);
    return {};
}

// The stack is parsed before the player is asked for, so a bad text never causes a join.
reply wield(console_session& s, command_args a) {
    std::string err;
    auto st = stack_word(s.world(), a[0], err);
    if (!st) return reply::fail(err);
    reply failure;
    player_ref p = acting_or_fail(s.world(), failure);
    if (!p.valid()) return failure;
    p.set_wielded_item(*st);
    return {};
}

reply give(console_session& s, command_args a) {
    std::string err;
    auto st = stack_word(s.world(), a[0], err);
    // Two refusals meet here: a text that did not parse has left its reason in `err`, while an
    // empty stack parsed well and left none.
    if (!st || st->empty()) return reply::fail(err.empty() ? "give takes a stack" : err);
    reply failure;
    player_ref p = acting_or_fail(s.world(), failure);
    if (!p.valid()) return failure;
    // What add_item hands back goes into the reply, so an inventory without room still gives a
    // successful reply and the caller must read `left`.
    item_stack left = p.inventory().add_item("main", *st);
    return reply{}.with("left", json_stack(left));
}

reply teleport(console_session& s, command_args a) {
    std::string err;
    auto pos = parse_position(a[0], err);
    if (!pos) return reply::fail(err);
    auto& w = s.world();
    reply failure;
    player_ref p = acting_or_fail(w, failure);
    if (!p.valid()) return failure;
    node_pos n = round_node(*pos);
    // The nodes around the target, from beneath the feet to above the head, are loaded before the
    // move, so a failed load leaves the player where they were. The load uses the rounded node,
    // but the player gets the exact position.
    if (!w.load_area(n.below(), n.above(2))) return reply::fail(w.load_failed());
    p.set_pos(*pos);
    return {};
}

reply health(console_session& s, command_args a) {
    std::string err;
    // The upper bound also keeps the later narrowing to int exact. Zero is accepted.
    auto hp = parse_whole(a[0], 0, max_health, err);
    if (!hp) return reply::fail(err);
    reply failure;
    player_ref p = acting_or_fail(s.world(), failure);
    if (!p.valid()) return failure;
    p.set_hp(int(*hp));
    return {};
}

reply grant(console_session& s, command_args a) {
    if (a[0].empty()) return reply::fail("grant takes a privilege");
    auto& w = s.world();
    auto& players = w.api().players;
    // Privileges are written back as a whole set, so the current ones are read first; writing only
    // the new one would drop the rest. The set is looked up by name, so this command does not ask
    // for a joined player.
    privilege_set privs = players.privileges(w.acting_name());
    privs.insert(a[0]);
    players.set_privileges(w.acting_name(), std::move(privs));
    return {};
}

reply time(console_session& s, command_args a) {
    std::string err;
    auto t = parse_number(a[0], err);
    if (!t) return reply::fail(err);
    if (*t < 0 || *t > 1) return reply::fail("the time of day is a fraction from 0 to 1");
    // 1 is the end of the day and the same moment as 0, so it wraps to 0; 0.75 goes through
    // unchanged.
    s.world().api().clock.set_time_of_day(*t >= 1 ? 0 : *t);
    return {};
}

reply set(console_session& s, command_args a) {
    std::string err;
    auto p = parse_node_position(a[0], err);
    if (!p) return reply::fail(err);
    auto& w = s.world();
    auto name = node_word(w, a[1], err);
    if (!name) return reply::fail(err);
    // Without a third word param2 is 0, so setting a node again does not keep its earlier value.
    long long param2 = 0;
    if (a.size() > 2) {
        auto v = parse_whole(a[2], 0, 255, err);
        if (!v) return reply::fail(err);
        param2 = *v;
    }
    if (!w.load(*p)) return reply::fail(w.load_failed());
    w.api().map.set_node(*p, *name, int(param2));
    return {};
}

reply fill(console_session& s, command_args a) {
    std::string err;
    auto b = box_words(a[0], a[1], err);
    if (!b) return reply::fail(err);
    // Both corners count, hence the + 1: from 0,0,0 to 9,0,9 is 10 * 1 * 10 = 100 nodes. The cast
    // makes the product 64 bits wide.
    long long count = (long long)(b->hi.x - b->lo.x + 1) * (b->hi.y - b->lo.y + 1) * (b->hi.z - b->lo.z + 1);
    if (count > max_fill_nodes) return reply::fail("fill sets at most " + std::to_string(max_fill_nodes) + " nodes");
    // The node count alone is not enough: a long box one node thick has few nodes but touches many
    // chunks, and each is counted whole. Both limits come before the load, so a refused box costs
    // no map work.
    if (area_blocks(b->lo, b->hi) > max_area_blocks) return reply::fail(area_too_large());
    auto& w = s.world();
    auto name = node_word(w, a[2], err);
    if (!name) return reply::fail(err);
    if (!w.load_area(b->lo, b->hi)) return reply::fail(w.load_failed());
    // Sand and gravel in the box fall into what the box has already been set to: so a box is
    // set from the top down, and a box of falling nodes from the bottom up, each on the last.
    const item_def* def = w.api().registry.find(*name);
    const bool falls = def && def->group("falling_node") != 0;
    for (int z = b->lo.z; z <= b->hi.z; ++z)
        for (int i = 0; i <= b->hi.y - b->lo.y; ++i) {
            // With y from 10 to 12, falling nodes are set at 10, 11, 12 and others at 12, 11, 10.
            // A whole row along x is set at each height before the next.
            const int y = falls ? b->lo.y + i : b->hi.y - i;
            for (int x = b->lo.x; x <= b->hi.x; ++x) w.api().map.set_node({x, y, z}, *name);
        }
    return {};
}

// The entity name is checked before the load, so an unknown one brings in no blocks. The reply's
// `id` is the console number, or null when the entity is already gone.
reply spawn(console_session& s, command_args a) {
    std::string err;
    auto pos = parse_position(a[0], err);
    if (!pos) return reply::fail(err);
    auto& w = s.world();
    if (!w.api().registry.entity(a[1])) return reply::fail("no entity is registered as '" + a[1] + "'");
    if (!w.load(round_node(*pos))) return reply::fail(w.load_failed());
    auto o = w.api().objects.add_entity(*pos, a[1]);
    // An entity may remove itself while it activates: the game's choice, not an error.
    return reply{}.with("id", o && o->valid() ? json(w.number_of(*o)) : json(nullptr));
}

// The box is handed to the session with its corners sorted; this command loads no blocks for it.
reply protect(console_session& s, command_args a) {
    std::string err;
    auto b = box_words(a[0], a[1], err);
    if (!b) return reply::fail(err);
    if (a[2].empty()) return reply::fail("protect takes the name of the one who may build there");
    s.protect(b->lo, b->hi, a[2]);
    return {};
}

reply blast(console_session& s, command_args a) {
    std::string err;
    auto p = parse_node_position(a[0], err);
    if (!p) return reply::fail(err);
    auto r = parse_number(a[1], err);
    if (!r) return reply::fail(err);
    if (*r <= 0 || *r > max_blast_radius)
        return reply::fail("a blast radius above 0 and at most " + std::to_string(int(max_blast_radius)));
    auto& w = s.world();
    auto* tnt = w.server().packages().find_as<base::tnt_package>();
    if (!tnt) return reply::fail("the base game's tnt is not loaded");
    // The blast works in whole nodes: 0.3 rounds to 0 and is raised to 1, and 2.5 rounds to 3. For
    // 3 the loaded cube is 7 nodes wide and damage_radius is 6. The limit was tested before
    // rounding, but it is whole, so rounding cannot pass it.
    int radius = std::max(1, int(std::lround(*r)));
    if (!w.load_area(*p - node_pos{radius, radius, radius}, *p + node_pos{radius, radius, radius}))
        return reply::fail(w.load_failed());
    // As a blast that the acting player set off: their protection counts.
    tnt->boom(p->center(), {.radius = radius, .damage_radius = 2 * radius, .owner = w.acting_name()});
    return {};
}

}  // namespace wh::app::commands
