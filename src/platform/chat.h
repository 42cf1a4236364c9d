#pragma once
// Chat and commands. A command's function returns whether it succeeded and a message for
// the caller.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wh {

struct command_result {
    bool ok = true;
    std::string message;
};

struct chatcommand_def {
    std::string params;
    std::string description;
    std::vector<std::string> privs;
    std::function<command_result(std::string_view player, std::string_view param)> func;
};

class chat_service {
public:
    virtual ~chat_service() = default;
    virtual void send_player(std::string_view player, std::string_view text) = 0;
    virtual void send_all(std::string_view text) = 0;
    virtual void register_chatcommand(std::string_view name, chatcommand_def def) = 0;
    virtual bool override_chatcommand(std::string_view name, const std::function<void(chatcommand_def&)>& edit) = 0;
    // True when a message was handled and not sent to everyone.
    virtual void on_chat_message(std::function<bool(std::string_view player, std::string_view message)> f) = 0;
    virtual std::vector<std::string> command_names() const = 0;
};

}  // namespace wh
