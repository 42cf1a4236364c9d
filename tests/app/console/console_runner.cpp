/*
 * Feeds text to run_console through string streams and splits the output into lines, kept raw and
 * parsed under the same index.
 */
#include "console_runner.h"

#include <sstream>

namespace wh::app::test_console {

std::string console_run::first_failure() const {
    for (const auto& l : lines)
        if (l.find(R"("ok":false)") != std::string::npos) return l;
    return {};
}

console_run run(const std::filesystem::path& home, std::string_view input, const console_options& o) {
    launch_options opts{.home = home, .seed = o.seed, .set = o.set, .source_dir = test::source_dir()};
    if (o.script) opts.script = home / "script.txt";
    std::istringstream in{std::string(input)};
    std::ostringstream out;
    console_run r;
    r.status = run_console(opts, in, out);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        r.lines.push_back(line);
        // With exceptions turned off, a line that is not JSON becomes a discarded value, so
        // replies stays as long as lines.
        r.replies.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return r;
}

}  // namespace wh::app::test_console
