#pragma once
// Where the game keeps what it writes: the settings file, the worlds and the packages'
// writable folders. By default the XDG base folders (settings under the config folder,
// worlds and package folders under the data folder); with --home everything under one folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh::engine {

class paths {
public:
    // Reads an environment variable; nullptr when it is not set.
    using env_lookup = std::function<const char*(const char*)>;

    // Everything under one folder.
    static paths under_home(std::filesystem::path home);
    // $XDG_CONFIG_HOME/wildhearth and $XDG_DATA_HOME/wildhearth, falling back to ~/.config and
    // ~/.local/share. Relative XDG values are ignored, as the XDG rules ask. Nothing when even
    // HOME is unset or relative.
    static std::optional<paths> from_environment(const env_lookup& getenv);
    static std::optional<paths> from_environment();

    const std::filesystem::path& config_dir() const { return config_dir_; }
    const std::filesystem::path& data_dir() const { return data_dir_; }

    std::filesystem::path settings_file() const { return config_dir_ / "wildhearth.conf"; }
    std::filesystem::path worlds_dir() const { return data_dir_ / "worlds"; }
    std::filesystem::path packages_dir() const { return data_dir_ / "packages"; }

    // A world's folder; nothing for a name that is not a single path part.
    std::optional<std::filesystem::path> world_dir(std::string_view world) const;
    // A package's writable folder; nothing for a name that is not a single path part.
    std::optional<std::filesystem::path> package_dir(std::string_view package) const;

    // The worlds on disk: folders under the worlds folder, sorted by name.
    std::vector<std::string> world_names() const;

    // Creates the config and data folders; false (with the reason) when that failed.
    bool create_folders(std::string& error) const;

private:
    paths(std::filesystem::path config, std::filesystem::path data)
        : config_dir_(std::move(config)), data_dir_(std::move(data)) {}

    std::filesystem::path config_dir_;
    std::filesystem::path data_dir_;
};

}  // namespace wh::engine
