#pragma once
// The app's native layer and the two script environments beside the server: the client
// (death and shop screens) and the main menu. On this stand-in adverts are always
// available and an advert is a card that the player ends.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screens.h"
#include "platform/sound.h"

namespace wh {

class native_layer {
public:
    virtual ~native_layer() = default;
    // Client side.
    virtual bool has_rewarded_ads() const = 0;
    virtual void show_rewarded_ads() = 0;
    virtual void send_respawn_here() = 0;
    virtual void send_shop_action(int pack) = 0;
    virtual void on_rewarded_video_done(std::function<void(bool success)> f) = 0;
    virtual void on_shop_requested(std::function<void()> f) = 0;
    // Server side: a player asked for a pack (0, 1 or 2).
    virtual void register_on_shopaction(std::function<void(std::string_view player, int pack)> f) = 0;
    // Main menu.
    virtual void open_privacy_policy() = 0;
};

// The client's script environment.
class client_env {
public:
    virtual ~client_env() = default;
    virtual void on_death(std::function<void()> f) = 0;
    virtual void on_formspec_input(std::function<bool(std::string_view screen_name, const screen_fields&)> f) = 0;
    // `global` screens stay above the game's own (the shop opened by the app's button).
    virtual void show_screen(std::string_view name, screen s, bool global) = 0;
    // Closes whatever screen is open (the client's way: an empty name and an empty screen).
    virtual void close_screen() = 0;
    // A chat line on the local screen only.
    virtual void display_chat_message(std::string_view text) = 0;
    // The normal respawn request of a dead local player.
    virtual void send_respawn() = 0;
    // `loop`: the sound plays until the client stops it (the background sound).
    virtual void sound_play(const sound_spec& s, bool loop) = 0;
    virtual std::string local_player_name() const = 0;
    // True while the local player is dead and waits for a respawn.
    virtual bool local_player_dead() const = 0;
};

struct world_info {
    std::string name;
    std::string path;
    std::string gameid;
};

// The main menu's environment.
class menu_env {
public:
    virtual ~menu_env() = default;
    virtual std::vector<world_info> worlds() const = 0;
    // Creates a world with a map generator; false when it failed.
    virtual bool create_world(std::string_view name, std::string_view gameid, std::string_view mg_name) = 0;
    virtual bool delete_world(std::string_view name) = 0;
    virtual void set_setting(std::string_view key, std::string_view value) = 0;
    virtual std::string get_setting(std::string_view key) const = 0;
    // Starts the named world once the menu's handler returns.
    virtual void start_world(std::string_view name, bool singleplayer) = 0;
    virtual void sound_play(const sound_spec& s, bool loop) = 0;
    virtual void show_screen(screen s) = 0;
    virtual void show_message(std::string_view text) = 0;
    virtual void open_privacy_policy() = 0;
};

}  // namespace wh
