// The player's other actions: screens, the hotbar, controls, looking, moving items, chat,
// the app's shop button and adverts, and time.

#include <cmath>

#include "app/console/arguments.h"
#include "app/console/commands.h"
#include "app/console/console_session.h"
#include "app/console/screen_reply.h"
#include "app/console/world_session.h"
#include "engine/core/chat_host.h"
#include "engine/core/native_stub.h"
#include "engine/core/screen_host.h"
#include "engine/items/interaction.h"
#include "engine/players/player_world.h"

namespace wh::app::commands {

namespace {

// `step` runs at most this much game time a line, so that no line can hang the console.
constexpr double max_step_seconds = 86400;
// The hotbar shows this many slots of the list `main` unless a package says otherwise.
constexpr int default_hotbar_slots = 8;

// Ties a word to the flag it sets through a pointer to member, so `hold` needs no branch for each
// control.
struct control_word {
    std::string_view word;
    bool player_controls::*flag;
};
// The error text in `hold` lists these words again, so a new control has to be added in both
// places.
constexpr control_word control_words[] = {
    {"up", &player_controls::up},       {"down", &player_controls::down},   {"left", &player_controls::left},
    {"right", &player_controls::right}, {"jump", &player_controls::jump},   {"sneak", &player_controls::sneak},
    {"dig", &player_controls::dig},     {"place", &player_controls::place}, {"aux1", &player_controls::aux1},
};

// A slot without a node belongs to the acting player, who is given by name.
inventory_location slot_location(world_session& w, const slot_ref& slot) {
    if (slot.node) return {.type = inventory_location::kind::node, .pos = *slot.node};
    return {.type = inventory_location::kind::player, .name = w.acting_name()};
}

// Makes the same choice as slot_location. The two have to agree, or `move` would check the size of
// one inventory and move items in another.
inventory_ref slot_inventory(world_session& w, const slot_ref& slot) {
    return slot.node ? w.api().map.node_inventory(*slot.node) : w.acting().inventory();
}

// The craft output slot answers to both of its names: `craft_output`, as the console writes
// it, and the list a player's inventory may hold under its older name.
void name_craft_output(world_session& w, slot_ref& slot) {
    static constexpr std::string_view names[] = {"craft_output", "craftpreview"};
    if (slot.node || (slot.list != names[0] && slot.list != names[1])) return;
    inventory_ref inv = slot_inventory(w, slot);
    // The loop does not stop at the first match, so when both lists have slots the second name
    // wins. When neither has any, the name stays as typed and missing_slot reports it.
    for (auto n : names)
        if (inv.size(n) > 0) slot.list = std::string(n);
}

// A slot that its inventory does not have is a bad command, not a refusal of the game.
std::string missing_slot(world_session& w, const slot_ref& slot, std::string_view word) {
    // A size of 0 is read as no such list. `word` is the slot as the user typed it, quoted because
    // slot.list may have been renamed since.
    int size = slot_inventory(w, slot).size(slot.list);
    if (size == 0) return "no list '" + slot.list + "' there: '" + std::string(word) + "'";
    // The index counts from 0 here, so a list of 8 slots takes 0 to 7.
    if (slot.index >= size)
        return "the list '" + slot.list + "' has " + std::to_string(size) + " slots: '" + std::string(word) + "'";
    return {};
}

}  // namespace

// Each word is NAME or NAME=VALUE. All of them are read before anything is submitted, so one bad
// word sends nothing.
reply submit_in_world(console_session& s, command_args a) {
    std::vector<engine::screen_host::sent_field> sent;
    for (const auto& word : a) {
        // Only the first `=` splits the word, so a value may hold more of them: `a=b=c` is the
        // field `a` with the value `b=c`.
        size_t eq = word.find('=');
        if (eq == 0 || word.empty()) return reply::fail("a field needs a name: '" + word + "'");
        if (eq == std::string::npos)
            sent.push_back({.name = word});
        else
            sent.push_back({.name = word.substr(0, eq), .value = word.substr(eq + 1)});
    }
    auto& w = s.world();
    if (auto err = w.server().screens().submit(w.acting_name(), sent)) return reply::fail(*err);
    return {};
}

reply close_in_world(console_session& s) {
    auto& w = s.world();
    if (auto err = w.server().screens().escape(w.acting_name())) return reply::fail(*err);
    return {};
}

reply screen_in_world(console_session& s) {
    auto& w = s.world();
    const auto* open = w.server().screens().current(w.acting_name());
    // No open screen is a valid answer and not a failure: the name is null and the list of
    // elements empty.
    if (!open) return reply{}.with("name", nullptr).with("elements", json::array());
    return reply{}.with("name", open->name).with("elements", json_screen_elements(open->layout, &open->values));
}

reply inventory(console_session& s, command_args) {
    auto& w = s.world();
    if (!w.acting().valid()) return reply::fail(w.not_here());
    const engine::player_state* state = w.server().players().state(w.acting_name());
    // Stands before the check for a dead player, so a missing screen is an error for the dead as
    // well.
    if (!state || !state->inventory_screen) return reply::fail("the player has no inventory screen");
    // A dead player sees the death screen until they respawn: the key opens nothing over it,
    // as in the window, where the death screen takes every key.
    if (w.server().players().is_dead(w.acting_name())) return {};
    // The inventory key opens the player's own screen, which has no name.
    w.server().screens().show(w.acting_name(), "", *state->inventory_screen);
    return {};
}

reply select(console_session& s, command_args a) {
    std::string err;
    auto& w = s.world();
    player_ref p = w.acting();
    if (!p.valid()) return reply::fail(w.not_here());
    const engine::player_state* state = w.server().players().state(w.acting_name());
    // A hotbar slot is its number, or its slot of the list `main` as `move` writes it.
    std::string_view number = a[0];
    // `main:3` and `3` both come to 3; the prefix is five characters long.
    if (number.starts_with("main:")) number.remove_prefix(5);
    // The upper bound is the player's own hotbar size when there is a state to read it from. With
    // the default of 8, the number 9 is refused.
    auto n = parse_whole(number, 1, state ? state->hotbar_itemcount : default_hotbar_slots, err);
    if (!n) return reply::fail(err);
    p.set_wield_index(int(*n));
    return {};
}

reply hold(console_session& s, command_args a) {
    // Starts from the default controls and is handed over whole, so a control held by an earlier
    // line has to be named again.
    player_controls held;
    for (const auto& word : a) {
        const control_word* found = nullptr;
        for (const auto& c : control_words)
            if (c.word == word) found = &c;
        if (!found)
            return reply::fail("a control is up, down, left, right, jump, sneak, dig, place or aux1: '" + word + "'");
        // Sets the member that the table entry points to. Nothing reaches the player until every
        // word has been recognised.
        held.*(found->flag) = true;
    }
    auto& w = s.world();
    if (!w.acting().valid()) return reply::fail(w.not_here());
    w.server().players().set_controls(w.acting_name(), held);
    return {};
}

reply look(console_session& s, command_args a) {
    std::string err;
    auto yaw = parse_number(a[0], err);
    // The pitch is parsed only when the yaw was good. `err` then keeps the first failure, and the
    // one test of `pitch` covers both.
    auto pitch = yaw ? parse_number(a[1], err) : std::nullopt;
    if (!pitch) return reply::fail(err);
    if (std::abs(*pitch) > 90) return reply::fail("the pitch is from -90 to 90 degrees");
    player_ref p = s.world().acting();
    if (!p.valid()) return reply::fail(s.world().not_here());
    // fmod drops whole turns and keeps the sign: 730 becomes 10 and -450 becomes -90. The words
    // are in degrees, the setters take radians.
    p.set_look_horizontal(radians(std::fmod(*yaw, 360.0)));
    p.set_look_vertical(radians(*pitch));
    return {};
}

reply move(console_session& s, command_args a) {
    std::string err;
    auto from = parse_slot(a[0], err);
    // Skipped when the first slot failed, so that its error is the one reported.
    auto to = from ? parse_slot(a[1], err) : std::nullopt;
    if (!to) return reply::fail(err);
    std::optional<int> count;
    if (a.size() > 2) {
        auto n = parse_whole(a[2], 1, 65535, err);
        if (!n) return reply::fail(err);
        count = int(*n);
    }
    auto& w = s.world();
    player_ref p = w.acting();
    if (!p.valid()) return reply::fail(w.not_here());
    // A node's inventory is read below for its size, so its position has to be loaded by then.
    for (const auto* slot : {&*from, &*to})
        if (slot->node && !w.load(*slot->node)) return reply::fail(w.load_failed());
    // Has to come before the size check, which would otherwise refuse a craft output that the
    // inventory holds under the other name.
    name_craft_output(w, *from);
    name_craft_output(w, *to);
    // Pairs each slot with the word it was read from, so that the message quotes the right one;
    // the source is checked first.
    for (auto [slot, word] : {std::pair{&*from, &a[0]}, std::pair{&*to, &a[1]}})
        if (auto missing = missing_slot(w, *slot, *word); !missing.empty()) return reply::fail(missing);
    // Both ends are passed as locations and not as inventories. A count of 0 stands for none
    // given, and a typed 0 never gets this far because parsing starts at 1.
    int moved = w.server().actions().move_items(p, {.from = slot_location(w, *from),
                                                    .from_list = from->list,
                                                    .from_index = from->index,
                                                    .to = slot_location(w, *to),
                                                    .to_list = to->list,
                                                    .to_index = to->index,
                                                    .count = count.value_or(0)});
    // The number the game moved is the answer, and the reply is ok whatever that number is.
    return reply{}.with("moved", moved);
}

reply chat(console_session& s, command_args a) {
    std::string line;
    for (const auto& word : a) {
        // Words are joined by one space each: `hi` and `all` give `hi all`. Testing the line and
        // not the position keeps it from starting with a space.
        if (!line.empty()) line += ' ';
        line += word;
    }
    auto& w = s.world();
    if (!w.acting().valid()) return reply::fail(w.not_here());
    w.server().chat().receive(w.acting_name(), line);
    return {};
}

reply shop(console_session& s, command_args) {
    s.world().server().native().press_shop();
    return {};
}

reply advert(console_session& s, command_args a) {
    // Checked first because end_advert acts at once, and because any word but `watched` would
    // otherwise count as skipped.
    if (a[0] != "watched" && a[0] != "skipped") return reply::fail("advert takes watched or skipped");
    if (!s.world().server().native().end_advert(a[0] == "watched")) return reply::fail("no advert is running");
    return {};
}

reply step(console_session& s, command_args a) {
    std::string err;
    auto secs = parse_number(a[0], err);
    if (!secs) return reply::fail(err);
    // Both ends are allowed, so 0 and 86400 pass. The cast to int in the message keeps decimals
    // out of the text.
    if (*secs < 0 || *secs > max_step_seconds)
        return reply::fail("step runs from 0 to " + std::to_string(int(max_step_seconds)) + " seconds");
    s.world().run_for(*secs);
    return {};
}

reply save(console_session& s, command_args) {
    if (!s.world().server().save()) return reply::fail("the world '" + s.world().name() + "' could not be saved");
    return {};
}

reply leave(console_session& s, command_args) {
    // Copied before leaving, since the failure text needs the name after the world has been
    // closed.
    std::string name = s.world().name();
    if (!s.leave_world()) return reply::fail("the world '" + name + "' could not be saved; it is closed");
    return {};
}

}  // namespace wh::app::commands
