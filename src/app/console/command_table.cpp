/*
 * Maps the first word of a line to a row of a fixed table and runs the function in that row.
 * execute_command makes the checks common to all commands, the argument count and the running
 * world, so that the functions need not repeat them. A new command needs a function of the common
 * signature and a row at its sorted place.
 */
#include "app/console/command_table.h"

#include <algorithm>

#include "app/console/commands.h"
#include "app/console/console_session.h"

namespace wh::app {

namespace {

constexpr int any = unbounded_args;

// Sorted by name, so that a look-up is a binary search.
constexpr command_def table[] = {
    {"advert", "advert watched|skipped", 1, 1, true, commands::advert},
    {"as", "as NAME", 1, 1, true, commands::as},
    {"biome", "biome POS", 1, 1, true, commands::biome},
    {"blast", "blast POS RADIUS", 2, 2, true, commands::blast},
    {"census", "census POS POS", 2, 2, true, commands::census},
    {"chat", "chat TEXT", 1, any, true, commands::chat},
    {"click", "click #ID", 1, 1, true, commands::click},
    {"close", "close", 0, 0, false, commands::close},
    {"cook", "cook ITEM", 1, 1, true, commands::cook},
    {"craft", "craft ROW[/ROW]...", 1, 1, true, commands::craft},
    {"dig", "dig POS", 1, 1, true, commands::dig},
    {"drop", "drop [COUNT]", 0, 1, true, commands::drop},
    {"events", "events", 0, 0, false, commands::events},
    {"fill", "fill POS POS NODE", 3, 3, true, commands::fill},
    {"fuel", "fuel ITEM", 1, 1, true, commands::fuel},
    {"give", "give STACK", 1, 1, true, commands::give},
    {"grant", "grant PRIVILEGE", 1, 1, true, commands::grant},
    {"health", "health N", 1, 1, true, commands::health},
    {"hold", "hold [CONTROL]...", 0, any, true, commands::hold},
    {"inventory", "inventory", 0, 0, true, commands::inventory},
    {"item", "item NAME", 1, 1, true, commands::item},
    {"leave", "leave", 0, 0, true, commands::leave},
    {"look", "look YAW PITCH", 2, 2, true, commands::look},
    {"move", "move FROM TO [COUNT]", 2, 3, true, commands::move},
    {"names", "names KIND", 1, 1, true, commands::names},
    {"node", "node POS", 1, 1, true, commands::node},
    {"object", "object #ID", 1, 1, true, commands::object},
    {"objects", "objects [ENTITY]", 0, 1, true, commands::objects},
    {"place", "place [POS [FACE]]", 0, 2, true, commands::place},
    {"player", "player", 0, 0, true, commands::player},
    {"protect", "protect POS POS NAME", 3, 3, true, commands::protect},
    {"punch", "punch POS|#ID", 1, 1, true, commands::punch},
    {"quit", "quit", 0, 0, false, commands::quit},
    {"save", "save", 0, 0, true, commands::save},
    {"screen", "screen", 0, 0, false, commands::screen},
    {"select", "select SLOT", 1, 1, true, commands::select},
    {"set", "set POS NODE [PARAM2]", 2, 3, true, commands::set},
    {"shop", "shop", 0, 0, true, commands::shop},
    {"spawn", "spawn POS ENTITY", 2, 2, true, commands::spawn},
    {"stats", "stats", 0, 0, true, commands::stats},
    {"step", "step SECONDS", 1, 1, true, commands::step},
    {"submit", "submit FIELD[=VALUE]...", 0, any, false, commands::submit},
    {"teleport", "teleport POS", 1, 1, true, commands::teleport},
    {"time", "time FRACTION", 1, 1, true, commands::time},
    {"use", "use [POS|#ID]", 0, 1, true, commands::use},
    {"wield", "wield STACK", 1, 1, true, commands::wield},
};

// Compares neighbours with a strict less-than, so a name entered twice stops the build just as a
// misplaced one does. Without this order the binary search in find_command could miss rows that
// exist.
constexpr bool sorted_by_name() {
    for (size_t i = 1; i < std::size(table); ++i)
        if (!(table[i - 1].name < table[i].name)) return false;
    return true;
}
static_assert(sorted_by_name(), "the command table must stay sorted by name");

// Words the refusal from the row itself: "'close' takes no arguments (2 given)", or "'look' takes
// arguments as in: look YAW PITCH (1 given)".
std::string count_problem(const command_def& c, size_t given) {
    return "'" + std::string(c.name) + "' takes " +
           (c.max_args == 0 ? std::string("no arguments") : "arguments as in: " + std::string(c.usage)) + " (" +
           std::to_string(given) + " given)";
}

}  // namespace

std::span<const command_def> console_commands() { return table; }

// The search yields the first row whose name is not less than the word, which for an unknown word
// is a neighbour or the end. "digs" lands on "drop", so the name must be compared again before the
// row is returned.
const command_def* find_command(std::string_view name) {
    auto it = std::lower_bound(std::begin(table), std::end(table), name,
                               [](const command_def& c, std::string_view n) { return c.name < n; });
    return it != std::end(table) && it->name == name ? &*it : nullptr;
}

// The checks go from the line to the session: name, argument count, then world. A wrong count is
// therefore reported even when no world is running.
reply execute_command(console_session& session, std::span<const std::string> words) {
    if (words.empty()) return reply::fail("an empty command");
    const command_def* c = find_command(words[0]);
    if (!c) return reply::fail("unknown command '" + words[0] + "'");
    // The command's own word is not counted. The list is known not to be empty here, so the
    // subtraction can't wrap.
    size_t given = words.size() - 1;
    // Both limits are inclusive: `move` has 2 and 3, so 1 or 4 arguments are refused. With
    // unbounded_args just the lower limit holds, as for `chat`, which needs at least one word.
    if (given < size_t(c->min_args) || (c->max_args != unbounded_args && given > size_t(c->max_args)))
        return reply::fail(count_problem(*c, given));
    // console_session::world() dereferences its pointer without a test, so a command that calls it
    // unconditionally must have needs_world set in its row.
    if (c->needs_world && !session.in_world())
        return reply::fail("no world is running: 'submit btn_survival' in the main menu starts one");
    if (!c->run) return reply::fail("'" + std::string(c->name) + "' is not available in this build yet");
    // The command gets a view of the caller's strings without the first word. It is valid for as
    // long as `words` is, so anything kept beyond the call has to be copied.
    return c->run(session, words.subspan(1));
}

}  // namespace wh::app
