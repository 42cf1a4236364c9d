/*
 * Holds at most one open screen for each player and turns what the player does on it into the
 * fields that a handler receives. Opening a screen fills its values from the layout; submit()
 * checks the input against that layout, working on copies, and stores the new values only when all
 * of it fits. Both submit() and escape() update the open screen first and call deliver() last,
 * because a handler may open or close screens itself. deliver() picks the receiver by where the
 * screen came from: the client's input function, the node's definition or the packages' handlers.
 */
#include "engine/core/screen_host.h"

#include <charconv>
#include <type_traits>

#include "platform/map.h"
#include "platform/players.h"
#include "platform/registry.h"

namespace wh::engine {

namespace {

// The name of an element that sends a field, or nothing.
const std::string* field_name(const screen_element& e) {
    return std::visit(
        [](const auto& el) -> const std::string* {
            using T = std::decay_t<decltype(el)>;
            if constexpr (std::is_same_v<T, ui::button> || std::is_same_v<T, ui::field> ||
                          std::is_same_v<T, ui::text_area> || std::is_same_v<T, ui::dropdown> ||
                          std::is_same_v<T, ui::checkbox>)
                return &el.name;
            return nullptr;
        },
        e);
}

// The first element with the name wins, so a later one that shares it cannot be reached by input.
const screen_element* find_field(const screen& s, std::string_view name) {
    for (const auto& e : s.elements) {
        const std::string* n = field_name(e);
        if (n && *n == name) return &e;
    }
    return nullptr;
}

std::optional<int> parse_index(std::string_view text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be the number: "2x" is refused, not read as 2.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// A dropdown's selection is kept as its index from 1; what it sends is its item or that index.
std::optional<int> dropdown_choice(const ui::dropdown& d, std::string_view value) {
    // Item texts are tried before indexes. With the items "3", "5" and "7", the value "3" chooses
    // index 1, while "2" matches no item and so chooses index 2.
    for (std::size_t i = 0; i < d.items.size(); ++i)
        if (d.items[i] == value) return int(i + 1);
    auto n = parse_index(value);
    if (n && *n >= 1 && std::size_t(*n) <= d.items.size()) return n;
    return std::nullopt;
}

// With the items "a", "b" and "c", the kept index "2" sends "b", or "2" when send_index is set. An
// empty list has no item to send, so the index goes out instead.
std::string dropdown_sends(const ui::dropdown& d, const std::string& index_text) {
    int i = parse_index(index_text).value_or(1);
    if (d.send_index || d.items.empty()) return std::to_string(i);
    return d.items[std::size_t(std::clamp(i, 1, int(d.items.size())) - 1)];
}

screen_fields initial_values(const screen& s) {
    screen_fields v;
    for (const auto& e : s.elements) {
        if (auto* f = std::get_if<ui::field>(&e)) v[f->name] = f->text;
        if (auto* t = std::get_if<ui::text_area>(&e)) v[t->name] = t->text;
        // The upper bound is at least 1 even for an empty list, since std::clamp needs bounds in
        // order.
        if (auto* d = std::get_if<ui::dropdown>(&e))
            v[d->name] = std::to_string(std::clamp(d->selected, 1, std::max<int>(1, int(d->items.size()))));
        if (auto* c = std::get_if<ui::checkbox>(&e)) v[c->name] = c->selected ? "true" : "false";
    }
    return v;
}

// Every field, text area, dropdown and checkbox goes with every event.
void add_standing_values(const screen& s, const screen_fields& values, screen_fields& out) {
    for (const auto& e : s.elements) {
        const std::string* name = field_name(e);
        // Buttons are left out here: only a pressed one is sent, and submit() adds it itself.
        if (!name || name->empty() || std::holds_alternative<ui::button>(e)) continue;
        auto v = values.find(*name);
        if (v == values.end()) continue;
        if (auto* d = std::get_if<ui::dropdown>(&e))
            out[*name] = dropdown_sends(*d, v->second);
        else
            out[*name] = v->second;
    }
}

}  // namespace

screen_host::screen_host(node_map& map, const registry& items, player_host& players)
    : map_(map), items_(items), players_(players) {}

void screen_host::open(std::string_view player, open_screen_state state) {
    // The values start again from the layout each time, so showing a screen anew drops what the
    // player had entered.
    state.values = initial_values(state.layout);
    open_.insert_or_assign(std::string(player), std::move(state));
}

void screen_host::show(std::string_view player, std::string_view screen_name, screen s) {
    open(player, {.name = std::string(screen_name), .layout = std::move(s), .from = origin::package});
}

void screen_host::show_client(std::string_view player, std::string_view screen_name, screen s) {
    open(player, {.name = std::string(screen_name), .layout = std::move(s), .from = origin::client});
}

void screen_host::close(std::string_view player, std::string_view screen_name) {
    auto it = open_.find(player);
    if (it == open_.end()) return;
    // An empty name closes whichever screen is open; a given name closes only that one, so a late
    // close does not take away its successor.
    if (screen_name.empty() || it->second.name == screen_name) open_.erase(it);
}

std::optional<std::string> screen_host::open_screen(std::string_view player) const {
    auto it = open_.find(player);
    if (it == open_.end()) return std::nullopt;
    return it->second.name;
}

const screen_host::open_screen_state* screen_host::current(std::string_view player) const {
    auto it = open_.find(player);
    return it == open_.end() ? nullptr : &it->second;
}

void screen_host::on_receive_fields(std::function<bool(player_ref, std::string_view, const screen_fields&)> f) {
    if (f) handlers_.push_back(std::move(f));
}

void screen_host::register_node_screen(std::string_view name, node_screen_fn build) {
    if (build) node_screens_.insert_or_assign(std::string(name), std::move(build));
}

bool screen_host::has_node_screen(std::string_view name) const { return node_screens_.contains(name); }

bool screen_host::show_node_screen(std::string_view player, node_pos pos) {
    const metadata* meta = map_.meta_read(pos);
    if (!meta) return false;
    // The node's metadata holds the name of a registered screen under this key, not a layout.
    std::string name = meta->get_string("formspec");
    auto it = node_screens_.find(name);
    auto who = players_.by_name(player);
    if (it == node_screens_.end() || !who) return false;
    auto build = it->second;  // a copy: the builder may register screens
    screen s = build(pos, *who);
    open(player, {.name = name, .layout = std::move(s), .from = origin::node, .node = pos});
    return true;
}

// Returns nothing on success and the error text otherwise. Sent fields are applied in order, so
// the last value for a repeated name counts.
std::optional<std::string> screen_host::submit(std::string_view player, const std::vector<sent_field>& sent) {
    auto it = open_.find(player);
    if (it == open_.end()) return "no screen is open";
    const open_screen_state& state = it->second;
    // Changes go into this copy, so that an error return further down leaves the open screen
    // untouched.
    screen_fields values = state.values;
    screen_fields fields;
    bool exit = false;
    std::optional<std::string> enter_in;  // the field that Enter was pressed in

    for (const auto& f : sent) {
        if (f.name == "key_enter") {
            enter_in = f.value.value_or("");
            continue;
        }
        const screen_element* e = find_field(state.layout, f.name);
        if (!e) return "the screen \"" + state.name + "\" has no field \"" + f.name + "\"";
        if (auto* b = std::get_if<ui::button>(e)) {
            // A button's value goes straight to the handler and is not kept among the standing
            // values.
            fields[f.name] = f.value.value_or(b->text);
            exit = exit || b->exit;
        } else if (auto* d = std::get_if<ui::dropdown>(e)) {
            auto choice = f.value ? dropdown_choice(*d, *f.value) : std::nullopt;
            if (!choice) return "the dropdown \"" + f.name + "\" has no item \"" + f.value.value_or("") + "\"";
            values[f.name] = std::to_string(*choice);
        } else if (std::holds_alternative<ui::checkbox>(*e)) {
            // Without a value the box toggles: a standing "true" becomes "false", and anything
            // else "true".
            std::string v = f.value.value_or(values[f.name] == "true" ? "false" : "true");
            if (v != "true" && v != "false") return "the checkbox \"" + f.name + "\" takes true or false";
            values[f.name] = v;
        } else if (auto* t = std::get_if<ui::text_area>(e); t && t->readonly) {
            // Only changing it is refused; its text still goes out with the standing values.
            return "the text area \"" + f.name + "\" cannot be written";
        } else {
            values[f.name] = f.value.value_or("");
        }
    }
    add_standing_values(state.layout, values, fields);
    if (enter_in) {
        // Enter goes to the field named, else to the first field of the screen.
        const ui::field* focus = nullptr;
        // Only ui::field elements count here; a text area cannot take Enter.
        for (const auto& e : state.layout.elements)
            if (auto* fl = std::get_if<ui::field>(&e); fl && (enter_in->empty() || fl->name == *enter_in)) {
                focus = fl;
                break;
            }
        // An Enter without a name is accepted on a screen that has no field; it then sends
        // key_enter without key_enter_field.
        if (!focus && !enter_in->empty()) return "the screen \"" + state.name + "\" has no field \"" + *enter_in + "\"";
        fields["key_enter"] = "true";
        if (focus) {
            fields["key_enter_field"] = focus->name;
            exit = exit || focus->close_on_enter;
        }
    }
    if (exit) fields["quit"] = "true";

    open_screen_state from = state;  // the handler may replace or close it
    // The stored screen is settled before the handler runs. Erasing it or writing its values
    // afterwards could hit a screen that the handler has just opened. After the erase the
    // reference `state` is dead too, so only the copy is used from here on.
    from.values = values;
    if (exit)
        open_.erase(it);
    else
        it->second.values = std::move(values);
    deliver(player, from, fields);
    return std::nullopt;
}

std::optional<std::string> screen_host::escape(std::string_view player) {
    auto it = open_.find(player);
    if (it == open_.end()) return "no screen is open";
    // Moved out before the erase, because deliver() still needs the screen's name, origin and
    // node.
    open_screen_state from = std::move(it->second);
    open_.erase(it);
    deliver(player, from, {{"quit", "true"}});
    return std::nullopt;
}

void screen_host::deliver(std::string_view player, const open_screen_state& from, const screen_fields& fields) {
    // Client screens are handled before the player lookup, so they work without a player_ref.
    if (from.from == origin::client) {
        if (client_input_) client_input_(from.name, fields);
        return;
    }
    auto who = players_.by_name(player);
    if (!who) return;
    if (from.from == origin::node) {
        node n = map_.get_node(from.node);
        // The node is read now and not when the screen was opened, so the fields go to whatever
        // stands at the position at this moment. With content_ignore there the input is dropped.
        if (n.id == content_ignore) return;
        const item_def& def = items_.def(n.id);
        if (def.on_receive_fields) def.on_receive_fields(from.node, from.name, fields, *who);
        return;
    }
    // Handlers run in the order of registration until one returns true. The loop goes by index and
    // calls a copy, because a registration during the call may move the vector's contents; a
    // handler added that way is still reached by this event if none before it returns true.
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        auto f = handlers_[i];  // a handler may register another
        if (f(*who, from.name, fields)) break;
    }
}

}  // namespace wh::engine
