#pragma once
// The console: drives the real game without a window, one command a line, one line of
// JSON a reply on standard output.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wh::app {

struct launch_options {
    std::filesystem::path home;  // empty: the XDG folders
    std::optional<std::uint64_t> seed;
    std::vector<std::pair<std::string, std::string>> set;  // --set KEY=VALUE
    std::optional<std::filesystem::path> script;
};

// Returns the process exit status.
int run_console(const launch_options& opts);

}  // namespace wh::app
