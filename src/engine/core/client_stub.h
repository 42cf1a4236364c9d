#pragma once
// The client's script environment of the local player: its screens go through the screen
// host (their input comes back here), its sounds through the effect host, and its requests
// to the server (respawn) straight to the players.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native.h"

namespace wh {
class player_host;
}

namespace wh::engine {

class screen_host;
class effect_host;
class native_stub;
class chat_host;

class client_stub final : public client_env {
public:
    client_stub(screen_host& screens, effect_host& effects, player_host& players, native_stub& native, chat_host& chat);

    void on_death(std::function<void()> f) override;
    void on_formspec_input(std::function<bool(std::string_view screen_name, const screen_fields&)> f) override;
    void show_screen(std::string_view name, screen s, bool global) override;
    void close_screen() override;
    void display_chat_message(std::string_view text) override;
    void send_respawn() override;
    void sound_play(const sound_spec& s, bool loop) override;
    std::string local_player_name() const override;
    bool local_player_dead() const override;

    // The server's side: the local player died.
    void local_player_died();

private:
    void input(std::string_view screen_name, const screen_fields& fields);

    screen_host& screens_;
    effect_host& effects_;
    player_host& players_;
    native_stub& native_;
    chat_host& chat_;
    std::vector<std::function<void()>> death_;
    std::vector<std::function<bool(std::string_view, const screen_fields&)>> input_;
};

}  // namespace wh::engine
