#pragma once
// SIGINT and SIGTERM ask the running worlds to save and stop. The handler only sets a flag
// (the one piece of process-wide state, as signals themselves are process-wide); each server
// reads it at its next step. It is installed without SA_RESTART, so a blocking read of the
// console's input returns early and the program can save and leave.

namespace wh::engine {

void install_quit_signals();
bool quit_signal_received();
// For tests: as if a signal had arrived (true), or to forget one (false).
void set_quit_signal(bool received);

}  // namespace wh::engine
