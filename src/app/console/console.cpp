#include "app/console/console.h"

#include <fstream>
#include <iostream>

#include "app/console/command_table.h"
#include "app/console/console_session.h"
#include "app/console/words.h"
#include "app/console/world_session.h"
#include "engine/core/quit_signals.h"

namespace wh::app {

namespace {

// A longer line is answered with an error and its rest skipped, so that no input can make
// the console hold more than this.
constexpr size_t max_line_bytes = 1 << 20;

// Reads one line of at most max_line_bytes; `too_long` when it had more.
bool read_line(std::istream& in, std::string& line, bool& too_long) {
    line.clear();
    too_long = false;
    std::streambuf* buf = in.rdbuf();
    bool any = false;
    for (;;) {
        int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return any;
        }
        any = true;
        if (c == '\n') return true;
        if (line.size() < max_line_bytes)
            line += char(c);
        else
            too_long = true;
    }
}

void write_reply(std::ostream& out, const reply& r) {
    out << reply_line(r) << '\n';
    out.flush();
}

}  // namespace

std::optional<engine::paths> open_home(const launch_options& opts, std::string& problem) {
    std::optional<engine::paths> paths =
        opts.home.empty() ? engine::paths::from_environment() : engine::paths::under_home(opts.home);
    if (!paths)
        problem = "no home folder: set HOME, or give --home";
    else
        paths->create_folders(problem);
    if (!problem.empty()) return std::nullopt;
    return paths;
}

int run_console(const launch_options& opts, std::istream& in, std::ostream& out) {
    std::string problem;
    std::optional<engine::paths> paths = open_home(opts, problem);
    if (!paths) {
        write_reply(out, reply::fail(problem));
        return 2;
    }
    console_session session(opts, *paths);
    bool any_failed = false;
    std::string line;
    bool too_long = false;
    // A signal (SIGINT, SIGTERM) ends the input as its end would: the world saves and we leave.
    while (!session.finished() && !engine::quit_signal_received() && read_line(in, line, too_long)) {
        if (too_long) {
            write_reply(out, reply::fail("a line longer than " + std::to_string(max_line_bytes) + " bytes"));
            any_failed = true;
            continue;
        }
        if (is_skipped_line(line)) continue;
        split_line split = split_words(line);
        reply r = split.ok() ? execute_command(session, split.words) : reply::fail(split.error);
        if (!r.ok()) any_failed = true;
        write_reply(out, r);
        // A package asked the world to shut down (the skins download does): back to the menu.
        if (session.in_world() && session.world().server().quit_requested() && !engine::quit_signal_received() &&
            !session.leave_world())
            any_failed = true;
    }
    // The end of input is `quit`.
    if (!session.finished() && session.in_world() && !session.leave_world()) any_failed = true;
    return opts.script && any_failed ? 1 : 0;
}

int run_console(const launch_options& opts) {
    if (opts.script) {
        // A folder opens as a file would, and fails only at the first read.
        std::error_code ec;
        std::ifstream script;
        if (!std::filesystem::is_directory(*opts.script, ec)) script.open(*opts.script, std::ios::binary);
        if (!script.is_open()) {
            std::cerr << "cannot read the script " << opts.script->string() << "\n";
            return 2;
        }
        return run_console(opts, script, std::cout);
    }
    return run_console(opts, std::cin, std::cout);
}

}  // namespace wh::app
