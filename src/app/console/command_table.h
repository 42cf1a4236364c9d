#pragma once
// The console's commands: their words, how many arguments each takes, and whether it needs
// a running world. A command checks every argument before it changes anything.

#include <span>
#include <string>
#include <string_view>

#include "app/console/reply.h"

namespace wh::app {

class console_session;

using command_args = std::span<const std::string>;

struct command_def {
    std::string_view name;
    std::string_view usage;  // how it is written, for errors
    int min_args = 0;
    int max_args = 0;  // unbounded_args: any number
    bool needs_world = true;
    reply (*run)(console_session&, command_args) = nullptr;
};

inline constexpr int unbounded_args = -1;

// The table, sorted by name; nullptr for a word that is no command.
const command_def* find_command(std::string_view name);
std::span<const command_def> console_commands();

// Runs one split line: finds the command, checks its arguments, runs it.
reply execute_command(console_session& session, std::span<const std::string> words);

}  // namespace wh::app
