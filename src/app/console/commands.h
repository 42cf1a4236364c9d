/*
 * Declares the functions that the rows of the command table point to, all with the signature of
 * command_def::run. They are reached through execute_command, so `a` holds the words after the
 * command's name and their number already fits the row. What the words say is still unchecked:
 * reading them and refusing bad ones is left to each command.
 */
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
reply inventory(console_session& s, command_args a);
reply dig(console_session& s, command_args a);
reply punch(console_session& s, command_args a);
// `a` may be empty, hold a position, or hold a position and a face, so its size must be looked at
// before either is read.
reply place(console_session& s, command_args a);
reply click(console_session& s, command_args a);
reply use(console_session& s, command_args a);
reply select(console_session& s, command_args a);
reply drop(console_session& s, command_args a);
reply hold(console_session& s, command_args a);
reply look(console_session& s, command_args a);
// The count is the optional third word; with two words there is no a[2] to read.
reply move(console_session& s, command_args a);
// The text arrives already split into words, at least one and with no upper limit.
reply chat(console_session& s, command_args a);
reply shop(console_session& s, command_args a);
reply advert(console_session& s, command_args a);
reply step(console_session& s, command_args a);
reply save(console_session& s, command_args a);
reply leave(console_session& s, command_args a);

// Staging.
reply as(console_session& s, command_args a);
reply wield(console_session& s, command_args a);
reply give(console_session& s, command_args a);
reply teleport(console_session& s, command_args a);
reply health(console_session& s, command_args a);
reply grant(console_session& s, command_args a);
reply time(console_session& s, command_args a);
// Two or three words: PARAM2 may be left out.
reply set(console_session& s, command_args a);
reply fill(console_session& s, command_args a);
reply spawn(console_session& s, command_args a);
reply protect(console_session& s, command_args a);
reply blast(console_session& s, command_args a);

// Asking.
reply node(console_session& s, command_args a);
reply census(console_session& s, command_args a);
reply objects(console_session& s, command_args a);
reply object(console_session& s, command_args a);
reply player(console_session& s, command_args a);
reply item(console_session& s, command_args a);
reply names(console_session& s, command_args a);
reply biome(console_session& s, command_args a);
reply craft(console_session& s, command_args a);
reply cook(console_session& s, command_args a);
reply fuel(console_session& s, command_args a);
reply stats(console_session& s, command_args a);

// The world's side of the commands that also work in the menu.
reply submit_in_world(console_session& s, command_args a);
// Has no row of its own, and the row of `close` doesn't ask for a world, so execute_command has
// not checked for one on this path. The caller has to know that in_world() holds.
reply close_in_world(console_session& s);
reply screen_in_world(console_session& s);

}  // namespace wh::app::commands
