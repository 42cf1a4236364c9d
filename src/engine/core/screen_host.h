#pragma once
// Screens: one open screen a player, kept with the values its fields hold now.
//
// What the player does on a screen comes through submit() and escape(), from the console and
// the window alike:
// - a button sends its own name with its text, together with every field, text area and
//   dropdown of the screen; an exit button closes the screen first and adds `quit`;
// - a dropdown or checkbox that changes sends at once (the dropdown with the other fields);
// - Escape closes the screen and sends `quit` alone;
// - showing a screen from a handler replaces the open one, even the one being submitted.
// Screens come from three places: packages (show), nodes (show_node_screen: the fields go to
// the node's on_receive_fields) and the client's own scripts (show_client: the fields go to
// the client's input handlers).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/screens.h"

namespace wh {
class node_map;
class registry;
class player_host;
}  // namespace wh

namespace wh::engine {

class screen_host final : public screen_service {
public:
    enum class origin { package, node, client };

    struct open_screen_state {
        std::string name;
        screen layout;
        origin from = origin::package;
        node_pos node;         // node screens
        screen_fields values;  // fields, text areas, dropdowns and checkboxes as they stand
    };

    // One field sent by the player: a name and, for anything but a button, its new value.
    struct sent_field {
        std::string name;
        std::optional<std::string> value;
    };

    screen_host(node_map& map, const registry& items, player_host& players);

    void show(std::string_view player, std::string_view screen_name, screen s) override;
    void close(std::string_view player, std::string_view screen_name = {}) override;
    std::optional<std::string> open_screen(std::string_view player) const override;
    void on_receive_fields(
        std::function<bool(player_ref, std::string_view screen_name, const screen_fields&)> f) override;
    void register_node_screen(std::string_view name, node_screen_fn build) override;
    bool has_node_screen(std::string_view name) const override;
    bool show_node_screen(std::string_view player, node_pos pos) override;

    // The client's own screens (death, shop) and where their input goes.
    void show_client(std::string_view player, std::string_view screen_name, screen s);
    void set_client_input(std::function<void(std::string_view screen_name, const screen_fields&)> f) {
        client_input_ = std::move(f);
    }

    // The player's side. Both give an error text for input that does not fit the open screen,
    // and then change nothing.
    std::optional<std::string> submit(std::string_view player, const std::vector<sent_field>& sent);
    std::optional<std::string> escape(std::string_view player);

    const open_screen_state* current(std::string_view player) const;
    // When a player leaves, their screen goes without a word.
    void forget(std::string_view player) { open_.erase(std::string(player)); }

private:
    void open(std::string_view player, open_screen_state state);
    void deliver(std::string_view player, const open_screen_state& from, const screen_fields& fields);

    node_map& map_;
    const registry& items_;
    player_host& players_;
    std::map<std::string, open_screen_state, std::less<>> open_;
    std::vector<std::function<bool(player_ref, std::string_view, const screen_fields&)>> handlers_;
    std::map<std::string, node_screen_fn, std::less<>> node_screens_;
    std::function<void(std::string_view, const screen_fields&)> client_input_;
};

}  // namespace wh::engine
