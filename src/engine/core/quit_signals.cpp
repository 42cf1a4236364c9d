/*
 * Turns SIGINT and SIGTERM into a flag that stays set until set_quit_signal(false) clears it, so
 * that the real work happens outside the handler.
 */
#include "engine/core/quit_signals.h"

#include <csignal>

namespace wh::engine {

namespace {

// A type that a signal handler may portably write.
volatile std::sig_atomic_t quit_flag = 0;

extern "C" void on_quit_signal(int) { quit_flag = 1; }

}  // namespace

void install_quit_signals() {
    struct sigaction sa {};
    sa.sa_handler = on_quit_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: a blocked read ends with EINTR
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool quit_signal_received() { return quit_flag != 0; }

void set_quit_signal(bool received) { quit_flag = received ? 1 : 0; }

}  // namespace wh::engine
