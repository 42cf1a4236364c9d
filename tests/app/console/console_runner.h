#pragma once
// Runs console lines through the same loop as standard input, in a fresh home, and gives the
// replies parsed.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/console/console.h"
#include "support/test_support.h"

namespace wh::app::test_console {

struct console_run {
    int status = 0;
    std::vector<std::string> lines;
    std::vector<nlohmann::json> replies;
    // The first reply that failed, for messages.
    std::string first_failure() const;
};

struct console_options {
    std::vector<std::pair<std::string, std::string>> set;
    std::optional<std::uint64_t> seed;
    bool script = true;
};

console_run run(const std::filesystem::path& home, std::string_view input, const console_options& o = {});

}  // namespace wh::app::test_console
