#pragma once
// The client's two screens that pay out after a rewarded advert: the death screen, which
// besides the normal respawn offers a respawn at the place of death, and the give-away shop,
// whose three collect buttons each grant one pack.

#include <optional>
#include <string_view>

#include "builtin/client/client_callbacks.h"
#include "platform/native.h"
#include "platform/translate.h"

namespace wh::builtin {

inline constexpr std::string_view death_screen_name = "bultin:death";  // sic: the name the client has always used
inline constexpr std::string_view shop_screen_name = "builtin:shop";

class reward_screens {
public:
    // Installs the callbacks and starts the background sound "ingame".
    reward_screens(client_env& client, native_layer& native, const translations& tr);

    client_callbacks& callbacks() { return callbacks_; }

    // What the screens would show now (for the console and the tests).
    screen death_screen() const;
    screen shop_screen() const;

private:
    enum class pending_action { none, respawn, shop };

    void on_death();
    void on_shop_requested();
    bool on_input(std::string_view screen_name, const screen_fields& fields);
    void on_advert_done(bool success);
    void start_advert();
    // A dead player always has the death screen to go on from: a screen that closes while the
    // player is dead (Escape, the shop, the end of an advert) gives it back.
    void offer_respawn_if_dead();

    client_env& client_;
    native_layer& native_;
    translator tr_;
    client_callbacks callbacks_;
    pending_action pending_ = pending_action::none;
    std::optional<int> pending_pack_;
    // While an advert runs the screen stays open; its input is ignored so that nothing can
    // change what the advert pays for.
    bool advert_running_ = false;
};

}  // namespace wh::builtin
