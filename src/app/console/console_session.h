#pragma once
// One run of the console: the main menu, and the world it started, if any. Commands reach
// the game only through here.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/common/menu_host.h"
#include "app/common/run_settings.h"
#include "app/console/console.h"
#include "app/console/reply.h"
#include "builtin/mainmenu/main_tab.h"

namespace wh::app {

class world_session;

// Where a run keeps its files.
struct home_paths {
    std::filesystem::path settings_file;
    std::filesystem::path worlds;
    std::filesystem::path package_data;  // the packages' writable folders
};
home_paths resolve_home(const std::optional<std::filesystem::path>& home);

class console_session {
public:
    console_session(const launch_options& opts, std::filesystem::path source_dir);
    ~console_session();
    console_session(const console_session&) = delete;
    console_session& operator=(const console_session&) = delete;

    const launch_options& options() const { return opts_; }
    const home_paths& paths() const { return paths_; }
    const std::filesystem::path& source_dir() const { return source_dir_; }
    run_settings& settings() { return settings_; }
    menu_host& menu() { return menu_; }

    // The tab's page, as the menu shows it on entering and after a world.
    void show_main_page();

    bool in_world() const { return world_ != nullptr; }
    world_session& world() { return *world_; }

    // Starts the world that the menu asked for; an error leaves the menu as it was.
    reply start_requested_world();
    // Saves and closes the world; false when the save failed (the world is closed all the same).
    bool leave_world();

    bool finished() const { return finished_; }
    void finish() { finished_ = true; }

private:
    launch_options opts_;
    std::filesystem::path source_dir_;
    home_paths paths_;
    run_settings settings_;
    menu_host menu_;
    std::unique_ptr<world_session> world_;
    bool finished_ = false;
};

}  // namespace wh::app
