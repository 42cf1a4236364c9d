#pragma once
// One run of the console: the main menu, and the world it started, if any. Commands reach
// the game only through here.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/menu_host.h"
#include "app/console/console.h"
#include "app/console/reply.h"
#include "builtin/mainmenu/main_tab.h"
#include "engine/core/event_log.h"
#include "engine/core/translation_table.h"
#include "engine/storage/paths.h"
#include "engine/storage/settings_file.h"
#include "platform/math.h"

namespace wh::app {

class world_session;

// The run's folders (under --home, else the XDG ones), created when missing; nothing, with
// the reason in `problem`, when there is no home.
std::optional<engine::paths> open_home(const launch_options& opts, std::string& problem);

class console_session {
public:
    // `paths` from --home, or the XDG folders.
    console_session(const launch_options& opts, engine::paths paths);
    ~console_session();
    console_session(const console_session&) = delete;
    console_session& operator=(const console_session&) = delete;

    const launch_options& options() const { return opts_; }
    const engine::paths& paths() const { return paths_; }
    const std::filesystem::path& source_dir() const { return opts_.source_dir; }
    engine::settings_file& settings() { return settings_; }
    menu_host& menu() { return menu_; }
    const builtin::menu_tab& tab() const { return tab_; }
    // The menu's events and every world's, in one log.
    engine::event_log& events() { return events_; }

    // The tab's page, as the menu shows it on entering and after a world.
    void show_main_page();

    bool in_world() const { return world_ != nullptr; }
    world_session& world() { return *world_; }

    // Starts the world that the menu asked for; an error leaves the menu as it was.
    reply start_requested_world();
    // Saves and closes the world; false when the save failed (the world is closed all the same).
    bool leave_world();

    // `protect`: the box is protected for the rest of the run, in this world and whenever it
    // is started again, but never saved with it.
    void protect(node_pos min, node_pos max, std::string owner);
    // A world that the menu deleted takes its boxes along; one made again starts without them.
    void forget_deleted_worlds();

    bool finished() const { return finished_; }
    void finish() { finished_ = true; }

private:
    launch_options opts_;
    engine::paths paths_;
    engine::settings_file settings_;
    std::optional<std::string> chosen_mg_name_;  // the setting before any world changed it
    engine::event_log events_;
    menu_host menu_;
    // The menu's texts; this build ships no translation of them, so they stay as written.
    engine::translation_table menu_texts_;
    builtin::menu_tab tab_;
    struct protected_box {
        node_pos min, max;
        std::string owner;
    };
    std::map<std::string, std::vector<protected_box>> protected_boxes_;  // by world name
    std::unique_ptr<world_session> world_;
    bool finished_ = false;
};

}  // namespace wh::app
