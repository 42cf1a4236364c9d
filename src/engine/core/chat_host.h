#pragma once
// Chat and commands. A line that begins with "/" is a command: it runs when the player holds
// every privilege it asks for, and its message goes back to that player. Any other line goes
// through the packages' chat hooks and, unless one of them handled it, to everyone as
// "<name> text". The engine's own commands are /help, /privs, /grant and /revoke.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/chat.h"

namespace wh {
class player_host;
}

namespace wh::engine {

class event_log;

class chat_host final : public chat_service {
public:
    // Lines kept per player for the window's chat.
    static constexpr std::size_t kept_lines = 100;

    chat_host(player_host& players, event_log* events);

    void send_player(std::string_view player, std::string_view text) override;
    void send_all(std::string_view text) override;
    void register_chatcommand(std::string_view name, chatcommand_def def) override;
    bool override_chatcommand(std::string_view name, const std::function<void(chatcommand_def&)>& edit) override;
    void on_chat_message(std::function<bool(std::string_view player, std::string_view message)> f) override;
    std::vector<std::string> command_names() const override;

    // A line that a player typed.
    void receive(std::string_view player, std::string_view line);
    // Runs a command as if the player typed "/name param"; the result says how it went.
    command_result run_command(std::string_view player, std::string_view name, std::string_view param);

    const std::deque<std::string>* recent(std::string_view player) const;

private:
    void register_engine_commands();
    command_result help(std::string_view player, std::string_view param) const;
    command_result privs(std::string_view player, std::string_view param) const;
    command_result change_privs(std::string_view player, std::string_view param, bool grant);

    player_host& players_;
    event_log* events_;
    std::map<std::string, chatcommand_def, std::less<>> commands_;
    std::vector<std::function<bool(std::string_view, std::string_view)>> hooks_;
    std::map<std::string, std::deque<std::string>, std::less<>> recent_;
};

}  // namespace wh::engine
