#pragma once
// The app's native layer, as this stand-in has it: adverts are always available, and an
// advert is a card of 3 s that the player can skip. In the window the card ends by itself
// after its 3 s, watched; on the console it waits for `advert watched` or `advert skipped`.
// The shop button is always offered. Every advert that starts ends in exactly one run of the
// advert-finished callbacks.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native.h"

namespace wh::engine {

class native_stub final : public native_layer {
public:
    static constexpr double advert_seconds = 3.0;
    static constexpr std::string_view privacy_policy =
        "Wildhearth keeps your worlds and settings on this device and sends nothing about you anywhere. "
        "Its adverts are stand-in cards drawn by the game itself: no advertising service is contacted.";

    // `wait_for_player`: the advert card waits to be ended (the console).
    explicit native_stub(bool wait_for_player);

    bool has_rewarded_ads() const override { return true; }
    void show_rewarded_ads() override;
    void send_respawn_here() override;
    void send_shop_action(int pack) override;
    void on_rewarded_video_done(std::function<void(bool success)> f) override;
    void on_shop_requested(std::function<void()> f) override;
    void register_on_shopaction(std::function<void(std::string_view player, int pack)> f) override;
    void open_privacy_policy() override { privacy_policy_shown_ = true; }

    // The server's side.
    void set_local_player(std::string_view name) { local_player_ = name; }
    const std::string& local_player() const { return local_player_; }
    // How the server brings a dead player back where they died.
    void set_respawn_here(std::function<void(std::string_view player)> f) { respawn_here_ = std::move(f); }

    bool advert_running() const { return advert_running_; }
    double advert_left_s() const { return advert_left_s_; }
    // Ends the running advert; false when none runs.
    bool end_advert(bool watched);
    // The app's shop button.
    void press_shop();
    // The card's own time, in the window.
    void step(double dtime);
    bool privacy_policy_shown() const { return privacy_policy_shown_; }

private:
    bool wait_for_player_;
    std::string local_player_ = "singleplayer";
    bool advert_running_ = false;
    double advert_left_s_ = 0;
    bool privacy_policy_shown_ = false;
    std::vector<std::function<void(bool)>> advert_done_;
    std::vector<std::function<void()>> shop_requested_;
    std::vector<std::function<void(std::string_view, int)>> shop_actions_;
    std::function<void(std::string_view)> respawn_here_;
};

}  // namespace wh::engine
