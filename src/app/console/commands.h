#pragma once
// The commands behind the console's table, by the words that call them.

#include "app/console/command_table.h"

namespace wh::app::commands {

// Anywhere: in the main menu and in a world.
reply submit(console_session& s, command_args a);
reply close(console_session& s, command_args a);
reply screen(console_session& s, command_args a);
reply events(console_session& s, command_args a);
reply quit(console_session& s, command_args a);

// Acting as the player.
reply shop(console_session& s, command_args a);
reply advert(console_session& s, command_args a);
reply step(console_session& s, command_args a);
reply save(console_session& s, command_args a);
reply leave(console_session& s, command_args a);

// Staging.
reply time(console_session& s, command_args a);

}  // namespace wh::app::commands
