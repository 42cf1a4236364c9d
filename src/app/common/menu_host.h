#pragma once
// The main menu's environment on this stand-in: the worlds are folders under the home's
// worlds folder, each with a `world.conf` naming its game and map generator; the settings
// are the run's; a game start is a request that the program carries out once the menu's
// handler has returned.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/native.h"
#include "platform/settings.h"

namespace wh::engine {
class event_log;
}

namespace wh::app {

// What a world's folder says about it.
struct world_conf {
    std::string gameid;
    std::string mg_name;  // empty: the engine's default
};

inline constexpr const char* world_conf_name = "world.conf";

// Reads a world's world.conf; nothing when the folder holds none.
std::optional<world_conf> read_world_conf(const std::filesystem::path& world_dir);

// A world name is one folder name: not empty, no slash, backslash, leading dot or control character.
bool valid_world_name(std::string_view name);

class menu_host : public menu_env {
public:
    // The menu's sounds and log lines go to `events`, with the worlds' own.
    menu_host(std::filesystem::path worlds_dir, settings& s, engine::event_log& events);

    // The worlds in the engine's order: by name.
    std::vector<world_info> worlds() const override;
    // An empty mg_name takes the setting `mg_name` as it is now, so the world keeps its generator.
    bool create_world(std::string_view name, std::string_view gameid, std::string_view mg_name) override;
    bool delete_world(std::string_view name) override;
    void set_setting(std::string_view key, std::string_view value) override;
    std::string get_setting(std::string_view key) const override;
    void start_world(std::string_view name, bool singleplayer) override;
    void sound_play(const sound_spec& s, bool loop) override;
    void show_screen(screen s) override;
    void show_message(std::string_view text) override;
    void open_privacy_policy() override;

    // Where the menu's sounds are heard: a window plays them; the console only notes them.
    using sound_out = std::function<void(const sound_spec& s, bool loop)>;
    void play_sounds_through(sound_out out) { sound_out_ = std::move(out); }

    // The start that the menu asked for, taken once.
    std::optional<std::string> take_start_request();
    bool start_requested() const { return start_request_.has_value(); }
    // The screen on show and its name: "main" for the tab's page.
    void show_named(std::string name, screen s);
    const std::optional<screen>& shown_screen() const { return shown_; }
    const std::string& shown_name() const { return shown_name_; }
    // While a world runs the menu shows nothing.
    void close_screen() {
        shown_.reset();
        shown_name_.clear();
    }

    const std::filesystem::path& worlds_dir() const { return worlds_dir_; }

private:
    void note(std::string_view text);

    std::filesystem::path worlds_dir_;
    settings& settings_;
    std::optional<std::string> start_request_;
    std::optional<screen> shown_;
    std::string shown_name_;
    engine::event_log& events_;
    sound_out sound_out_;
};

// The app's privacy policy, as the menu shows it.
screen privacy_policy_screen();

}  // namespace wh::app
