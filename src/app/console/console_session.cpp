#include "app/console/console_session.h"

#include <cstdlib>

#include "app/console/world_session.h"

namespace wh::app {

namespace fs = std::filesystem;

namespace {

constexpr const char* app_folder = "wildhearth";

// $VAR when set and absolute, else ~/fallback.
fs::path xdg_folder(const char* var, const char* fallback) {
    const char* v = std::getenv(var);
    if (v && *v && fs::path(v).is_absolute()) return fs::path(v) / app_folder;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / fallback / app_folder;
}

}  // namespace

home_paths resolve_home(const std::optional<fs::path>& home) {
    if (home)
        return {
            .settings_file = *home / "wildhearth.conf", .worlds = *home / "worlds", .package_data = *home / "packages"};
    fs::path config = xdg_folder("XDG_CONFIG_HOME", ".config");
    fs::path data = xdg_folder("XDG_DATA_HOME", ".local/share");
    return {.settings_file = config / "wildhearth.conf", .worlds = data / "worlds", .package_data = data / "packages"};
}

console_session::console_session(const launch_options& opts, fs::path source_dir)
    : opts_(opts),
      source_dir_(std::move(source_dir)),
      paths_(resolve_home(opts.home.empty() ? std::nullopt : std::optional<fs::path>(opts.home))),
      settings_(nullptr),
      menu_(paths_.worlds, settings_) {
    for (const auto& [key, value] : opts_.set) settings_.override_value(key, value);
    show_main_page();
}

console_session::~console_session() = default;

void console_session::show_main_page() { menu_.show_named("main", builtin::build_main_page()); }

reply console_session::start_requested_world() {
    auto name = menu_.take_start_request();
    if (!name) return {};
    return reply::fail("the world '" + *name + "' cannot start: this build has no world engine yet");
}

bool console_session::leave_world() {
    world_.reset();
    show_main_page();
    return true;
}

}  // namespace wh::app
