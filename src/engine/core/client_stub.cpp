/*
 * Carries out the client script's calls by passing them to the hosts, each time for whichever name
 * native_.local_player() gives at that moment. Construction hooks input() into the screen host, so
 * submitted fields come back through it to the registered handlers, while death handlers run when
 * the server's side calls local_player_died().
 */
#include "engine/core/client_stub.h"

#include "engine/core/chat_host.h"
#include "engine/core/effect_host.h"
#include "engine/core/native_stub.h"
#include "engine/core/screen_host.h"
#include "platform/players.h"

namespace wh::engine {

client_stub::client_stub(screen_host& screens, effect_host& effects, player_host& players, native_stub& native,
                         chat_host& chat)
    : screens_(screens), effects_(effects), players_(players), native_(native), chat_(chat) {
    // The lambda holds a bare this, so the stub must outlive any input the screen host still
    // delivers.
    screens_.set_client_input([this](std::string_view name, const screen_fields& fields) { input(name, fields); });
}

void client_stub::on_death(std::function<void()> f) {
    if (f) death_.push_back(std::move(f));
}

void client_stub::on_formspec_input(std::function<bool(std::string_view, const screen_fields&)> f) {
    if (f) input_.push_back(std::move(f));
}

// One screen a player, so a global screen simply replaces what was open.
void client_stub::show_screen(std::string_view name, screen s, bool) {
    if (name.empty()) {
        close_screen();
        return;
    }
    screens_.show_client(native_.local_player(), name, std::move(s));
}

void client_stub::close_screen() { screens_.close(native_.local_player()); }

void client_stub::display_chat_message(std::string_view text) { chat_.send_player(native_.local_player(), text); }

void client_stub::send_respawn() {
    if (auto p = players_.by_name(native_.local_player())) p->respawn();
}

void client_stub::sound_play(const sound_spec& s, bool loop) {
    effects_.sound_play(s, {.to_player = native_.local_player(), .loop = loop});
}

std::string client_stub::local_player_name() const { return native_.local_player(); }

bool client_stub::local_player_dead() const {
    auto p = players_.by_name(native_.local_player());
    // A name that finds no player counts as not dead.
    return p && p->hp() <= 0;
}

void client_stub::local_player_died() {
    for (std::size_t i = 0; i < death_.size(); ++i) {
        // Runs a copy, because a handler may register another and the growing vector would move
        // the function being run. The size is read again each round, so a handler added here still
        // runs in this pass.
        auto f = death_[i];
        f();
    }
}

void client_stub::input(std::string_view screen_name, const screen_fields& fields) {
    for (std::size_t i = 0; i < input_.size(); ++i) {
        auto f = input_[i];
        // Handlers are asked in order of registration, and the first to return true keeps the
        // input from the later ones.
        if (f(screen_name, fields)) return;
    }
}

}  // namespace wh::engine
