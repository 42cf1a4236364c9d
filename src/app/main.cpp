// wildhearth: the game in a window, or driven through the console.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/console/command_table.h"
#include "app/console/console.h"
#include "app/window/window_app.h"
#include "engine/core/quit_signals.h"

// The allocator keeps its own settings. Chunk workers keep their buffers from one chunk to the
// next, and the map has the allocator give back free pages once blocks unload or chunks come
// in, so a lower threshold for mapping big allocations would only have every chunk's scratch
// faulted in and unmapped again; the benches run under the same settings, this being none.
int main(int argc, char** argv) {
    CLI::App cli{
        "Wildhearth: a voxel sandbox game of creatures, crops, biomes, a nether realm, villages and home decor.\n"
        "Without --console it opens the game window; with no display it says how to start the console."};
    wh::app::launch_options opts;
    bool console = false;
    std::string home;
    std::vector<std::string> sets;
    std::string script;
    std::uint64_t seed = 0;
    cli.add_flag("--console", console,
                 "Drive the game through standard input, one command a line, one JSON reply a line");
    cli.add_option("--home", home,
                   "Keep settings, worlds and package folders under this folder instead of the XDG folders");
    auto* seed_opt = cli.add_option("--seed", seed, "Seed for a new world's terrain and every random draw");
    cli.add_option("--set", sets, "Override a setting for this run (KEY=VALUE); may repeat");
    cli.add_option("--script", script, "Read console commands from this file; exit status 1 if any failed");
    std::string footer =
        "\nThe console starts in the main menu: 'submit btn_survival' starts the survival world\n"
        "('submit btn_creative' and 'submit flatworld' the others), 'leave' returns to the menu and\n"
        "'quit' (or the end of input) saves and exits. Lines starting with // are comments.\n"
        "POS is x,y,z; #ID an object; STACK an item text such as 'default:dirt 5'. Commands:\n";
    for (const auto& c : wh::app::console_commands()) footer += "  " + std::string(c.usage) + "\n";
    cli.footer(footer);
    CLI11_PARSE(cli, argc, argv);

    if (!home.empty()) opts.home = home;
    if (*seed_opt) opts.seed = seed;
    for (const auto& s : sets) {
        auto eq = s.find('=');
        if (eq == std::string::npos || eq == 0) {
            fmt::print(stderr, "--set takes KEY=VALUE, not '{}'\n", s);
            return 2;
        }
        opts.set.emplace_back(s.substr(0, eq), s.substr(eq + 1));
    }
    if (!script.empty()) opts.script = script;
    const char* source = std::getenv("WH_SOURCE_DIR");
    opts.source_dir = source && *source ? source : WH_SOURCE_DIR;

    // SIGINT and SIGTERM save the running world and end the program (each step checks).
    wh::engine::install_quit_signals();
    if (!console) return wh::window::run_window(opts);
    return wh::app::run_console(opts);
}
