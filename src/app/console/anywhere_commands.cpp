// The commands that work both in the main menu and in a world.

#include "app/console/commands.h"
#include "app/console/console_session.h"
#include "app/console/screen_reply.h"
#include "app/console/world_session.h"

namespace wh::app::commands {

namespace {

// A pressed button sends its label, as the window does; other fields send what is given.
std::string button_label(const wh::screen& s, std::string_view field) {
    for (const auto& e : s.elements)
        if (auto* b = std::get_if<ui::button>(&e); b && b->name == field) return b->text;
    return {};
}

screen_fields parse_fields(command_args a, const wh::screen* shown) {
    screen_fields fields;
    for (const auto& word : a) {
        size_t eq = word.find('=');
        if (eq == std::string::npos)
            fields[word] = shown ? button_label(*shown, word) : std::string();
        else
            fields[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return fields;
}

// Whether the screen has an element that sends this field, as the window could press or fill.
bool has_field(const wh::screen& s, std::string_view name) {
    for (const auto& e : s.elements) {
        bool found = std::visit(
            [&](const auto& el) {
                using T = std::decay_t<decltype(el)>;
                if constexpr (std::is_same_v<T, ui::button> || std::is_same_v<T, ui::field> ||
                              std::is_same_v<T, ui::text_area> || std::is_same_v<T, ui::dropdown> ||
                              std::is_same_v<T, ui::checkbox>)
                    return el.name == name;
                return false;
            },
            e);
        if (found) return true;
    }
    return false;
}

bool is_exit_button(const wh::screen& s, const screen_fields& fields) {
    for (const auto& e : s.elements)
        if (auto* b = std::get_if<ui::button>(&e); b && b->exit && fields.contains(b->name)) return true;
    return false;
}

json string_list(std::vector<std::string> texts) {
    json out = json::array();
    for (auto& t : texts) out.push_back(plain_text(t));
    return out;
}

}  // namespace

reply submit(console_session& s, command_args a) {
    if (s.in_world()) return submit_in_world(s, a);
    auto& menu = s.menu();
    const auto& shown = menu.shown_screen();
    if (!shown) return reply::fail("no screen is open");
    for (const auto& word : a)
        if (word.empty() || word[0] == '=') return reply::fail("a field needs a name: '" + word + "'");
    for (const auto& word : a) {
        std::string name = word.substr(0, word.find('='));
        // A field the screen does not have could not be sent from the window.
        if (name != "key_enter" && !has_field(*shown, name))
            return reply::fail("the screen \"" + menu.shown_name() + "\" has no field \"" + name + "\"");
    }
    screen_fields fields = parse_fields(a, &*shown);
    if (menu.shown_name() != s.tab().name) {
        // A screen over the page (the privacy policy): its exit button goes back to the page.
        if (is_exit_button(*shown, fields)) s.show_main_page();
        return {};
    }
    s.tab().handle_buttons(menu, fields);
    s.forget_deleted_worlds();
    reply started = s.start_requested_world();
    if (!started.ok()) return started;
    if (s.in_world()) started.with("world", s.world().name());
    return started;
}

reply close(console_session& s, command_args) {
    if (s.in_world()) return close_in_world(s);
    s.show_main_page();
    return {};
}

reply screen(console_session& s, command_args) {
    if (s.in_world()) return screen_in_world(s);
    const auto& shown = s.menu().shown_screen();
    if (!shown) return reply{}.with("name", nullptr).with("elements", json::array());
    return reply{}.with("name", s.menu().shown_name()).with("elements", json_screen_elements(*shown));
}

reply events(console_session& s, command_args) {
    auto batch = s.events().take();
    return reply{}
        .with("chat", string_list(std::move(batch.chat)))
        .with("log", string_list(std::move(batch.log)))
        .with("sounds", string_list(std::move(batch.sounds)))
        .with("particles", string_list(std::move(batch.particles)));
}

reply quit(console_session& s, command_args) {
    std::string name = s.in_world() ? s.world().name() : std::string{};
    bool saved = !s.in_world() || s.leave_world();
    s.finish();
    if (!saved) return reply::fail("the world '" + name + "' could not be saved");
    return {};
}

}  // namespace wh::app::commands
