#pragma once
// The console: drives the real game without a window, one command a line, one line of
// JSON a reply on standard output.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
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
    std::filesystem::path source_dir;  // shipped assets and package folders
    // In the window, clocks follow real time and the advert card ends by itself.
    bool window = false;
};

// Reads commands from the script, or else standard input, and answers each on `out`.
// Returns the process exit status: with a script, 1 when any command failed.
int run_console(const launch_options& opts);
int run_console(const launch_options& opts, std::istream& in, std::ostream& out);

}  // namespace wh::app
