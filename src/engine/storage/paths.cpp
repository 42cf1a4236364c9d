/*
 * Works out the config and data folders and derives the other locations from them. A paths object
 * comes from under_home() or from_environment(), which differ just in how they choose the two
 * folders. Building a path touches no disk; world_names() reads it and create_folders() writes to
 * it.
 */
#include "engine/storage/paths.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/storage/file_name.h"

namespace wh::engine {
namespace {

constexpr std::string_view app_folder = "wildhearth";

// An XDG folder from its variable, or from HOME and the usual fallback.
std::optional<std::filesystem::path> base_folder(const paths::env_lookup& getenv, const char* variable,
                                                 const char* fallback_under_home) {
    const char* value = getenv(variable);
    if (value && *value && std::filesystem::path(value).is_absolute()) return std::filesystem::path(value);
    const char* home = getenv("HOME");
    if (!home || !*home || !std::filesystem::path(home).is_absolute()) return std::nullopt;
    return std::filesystem::path(home) / fallback_under_home;
}

}  // namespace

paths paths::under_home(std::filesystem::path home) { return paths(home, home); }

// The two folders are resolved apart: XDG_CONFIG_HOME=/cfg with HOME=/h gives /cfg/wildhearth and
// /h/.local/share/wildhearth. HOME may be missing when both variables are usable.
std::optional<paths> paths::from_environment(const env_lookup& getenv) {
    auto config = base_folder(getenv, "XDG_CONFIG_HOME", ".config");
    auto data = base_folder(getenv, "XDG_DATA_HOME", ".local/share");
    if (!config || !data) return std::nullopt;
    return paths(*config / app_folder, *data / app_folder);
}

std::optional<paths> paths::from_environment() {
    return from_environment([](const char* name) -> const char* { return std::getenv(name); });
}

std::optional<std::filesystem::path> paths::world_dir(std::string_view world) const {
    // Checked before the join, because joining an absolute path would drop the worlds folder
    // altogether.
    if (!is_single_path_part(world)) return std::nullopt;
    return worlds_dir() / world;
}

std::optional<std::filesystem::path> paths::package_dir(std::string_view package) const {
    if (!is_single_path_part(package)) return std::nullopt;
    return packages_dir() / package;
}

std::vector<std::string> paths::world_names() const {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing worlds folder sets ec and gives an empty list; an error midway ends the walk with
    // the names found so far.
    for (std::filesystem::directory_iterator it(worlds_dir(), ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
        // walk.
        std::error_code type_ec;
        if (!it->is_directory(type_ec)) continue;
        std::string name = it->path().filename().string();
        if (is_single_path_part(name) && name.front() != '.') names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool paths::create_folders(std::string& error) const {
    for (const auto& folder : {config_dir_, worlds_dir(), packages_dir()}) {
        std::error_code ec;
        // A folder that already exists is no error, so this can be called again; missing parents
        // are made too.
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create " + folder.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace wh::engine
