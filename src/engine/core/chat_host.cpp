/*
 * Takes the lines players type and either runs them as commands or passes them on as chat.
 * receive() is the entry: a leading slash leads to run_command, which checks privileges before
 * calling the command, and other lines go through the hooks and then to everyone. Output goes
 * through send_player, which writes to the optional event log and keeps a short history for each
 * player. The built-in commands are ordinary entries in the same table as those registered later.
 */
#include "engine/core/chat_host.h"

#include <algorithm>

#include "engine/core/event_log.h"
#include "platform/players.h"

namespace wh::engine {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Splits at spaces, tabs and commas and drops empty pieces, so "p1 fly, fast" gives "p1", "fly"
// and "fast".
std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ' ' || c == ',' || c == '\t') {
            if (!cur.empty()) out.push_back(std::move(cur));
            // A moved-from string has an unspecified value, so it must be cleared before it
            // collects the next word.
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

std::string joined(const privilege_set& privs) {
    std::string out;
    for (const auto& p : privs) {
        if (!out.empty()) out += ", ";
        out += p;
    }
    return out;
}

}  // namespace

chat_host::chat_host(player_host& players, event_log* events) : players_(players), events_(events) {
    // Done during construction, so the built-in commands already exist when others want to
    // override or replace them.
    register_engine_commands();
}

void chat_host::send_player(std::string_view player, std::string_view text) {
    if (events_) events_->chat(player, text);
    auto& lines = recent_[std::string(player)];
    // The oldest line goes before the new one is added. Testing for equality is enough, as the
    // history grows by one line at a time.
    if (lines.size() == kept_lines) lines.pop_front();
    lines.emplace_back(text);
}

void chat_host::send_all(std::string_view text) {
    // Remembers whether the loop already logged the line for the watched player, so that it is not
    // logged twice.
    bool watched_is_on = false;
    for (const auto& p : players_.connected()) {
        std::string name = p.name();
        if (events_ && name == events_->watched()) watched_is_on = true;
        send_player(name, text);
    }
    // The console's acting player reads what everyone reads, even before joining.
    if (events_ && !watched_is_on) events_->chat(events_->watched(), text);
}

void chat_host::register_chatcommand(std::string_view name, chatcommand_def def) {
    // A later registration under the same name replaces the earlier one, built-in commands
    // included.
    commands_.insert_or_assign(std::string(name), std::move(def));
}

bool chat_host::override_chatcommand(std::string_view name, const std::function<void(chatcommand_def&)>& edit) {
    auto it = commands_.find(name);
    // An unknown command or an empty edit function changes nothing and is reported as false.
    if (it == commands_.end() || !edit) return false;
    edit(it->second);
    return true;
}

void chat_host::on_chat_message(std::function<bool(std::string_view, std::string_view)> f) {
    if (f) hooks_.push_back(std::move(f));
}

std::vector<std::string> chat_host::command_names() const {
    std::vector<std::string> out;
    for (const auto& [name, def] : commands_) out.push_back(name);
    return out;
}

const std::deque<std::string>* chat_host::recent(std::string_view player) const {
    auto it = recent_.find(player);
    // Null means that no line was ever sent to this player. Otherwise the pointer leads to the
    // live history, which further messages change.
    return it == recent_.end() ? nullptr : &it->second;
}

void chat_host::receive(std::string_view player, std::string_view line) {
    if (line.empty()) return;
    if (line.front() == '/') {
        std::string_view rest = line.substr(1);
        // "/grant p1 fly" gives the name "grant" and the parameter "p1 fly". Without a space, find
        // returns npos, so the name takes the whole rest and the parameter is empty.
        std::size_t space = rest.find(' ');
        std::string_view name = rest.substr(0, space);
        std::string_view param = space == std::string_view::npos ? std::string_view{} : trim(rest.substr(space + 1));
        command_result r = run_command(player, name, param);
        if (!r.message.empty()) send_player(player, r.message);
        return;
    }
    // Counting by index and copying the hook lets a hook register another while it runs, although
    // the vector may then move its elements. The new hook still gets to see the current line.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        auto f = hooks_[i];
        // The first hook to return true consumes the line: later hooks do not see it and it is not
        // sent to everyone.
        if (f(player, line)) return;
    }
    send_all("<" + std::string(player) + "> " + std::string(line));
}

command_result chat_host::run_command(std::string_view player, std::string_view name, std::string_view param) {
    auto it = commands_.find(name);
    if (it == commands_.end())
        return {false, "Invalid command: /" + std::string(name) + ". Use /help for a list of commands."};
    privilege_set held = players_.privileges(player);
    // Every missing privilege is collected, not just the first, so the refusal names them all at
    // once. A command that lists none is open to everyone.
    std::vector<std::string> missing;
    for (const auto& p : it->second.privs)
        if (!held.contains(p)) missing.push_back(p);
    if (!missing.empty()) {
        std::string list;
        for (const auto& m : missing) list += (list.empty() ? "" : ", ") + m;
        return {false, "You don't have permission to run this command (missing privileges: " + list + ")."};
    }
    auto func = it->second.func;  // a copy: the command may register or override commands
    if (!func) return {false, "The command /" + std::string(name) + " does nothing."};
    return func(player, param);
}

void chat_host::register_engine_commands() {
    register_chatcommand("help", {.params = "[command]",
                                  .description = "List the commands, or tell what one does",
                                  .func = [this](std::string_view p, std::string_view a) { return help(p, a); }});
    register_chatcommand("privs", {.params = "[name]",
                                   .description = "Show the privileges of a player (by default your own)",
                                   .func = [this](std::string_view p, std::string_view a) { return privs(p, a); }});
    register_chatcommand("grant",
                         {.params = "<name> <privilege>|all",
                          .description = "Give privileges to a player",
                          .privs = {"privs"},
                          .func = [this](std::string_view p, std::string_view a) { return change_privs(p, a, true); }});
    register_chatcommand(
        "revoke", {.params = "<name> <privilege>|all",
                   .description = "Take privileges from a player",
                   .privs = {"privs"},
                   .func = [this](std::string_view p, std::string_view a) { return change_privs(p, a, false); }});
}

command_result chat_host::help(std::string_view player, std::string_view param) const {
    std::string_view name = trim(param);
    // Lets "/help /grant" work like "/help grant".
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (name.empty()) {
        privilege_set held = players_.privileges(player);
        std::string list;
        // Lists just the commands the player could run, by the same test as run_command. Asking
        // about a single command by name, below, does not check privileges.
        for (const auto& [cmd, def] : commands_) {
            bool allowed =
                std::all_of(def.privs.begin(), def.privs.end(), [&](const std::string& p) { return held.contains(p); });
            if (allowed) list += (list.empty() ? "/" : " /") + cmd;
        }
        return {true, "Available commands: " + list};
    }
    auto it = commands_.find(name);
    if (it == commands_.end()) return {false, "Command not available: " + std::string(name)};
    std::string text = "/" + it->first;
    if (!it->second.params.empty()) text += " " + it->second.params;
    if (!it->second.description.empty()) text += ": " + it->second.description;
    return {true, text};
}

command_result chat_host::privs(std::string_view player, std::string_view param) const {
    // With no name given, the player's own privileges are shown.
    std::string name(trim(param).empty() ? player : trim(param));
    return {true, "Privileges of " + name + ": " + joined(players_.privileges(name))};
}

command_result chat_host::change_privs(std::string_view player, std::string_view param, bool grant) {
    auto args = words(param);
    if (args.size() < 2)
        return {false, std::string("Usage: /") + (grant ? "grant" : "revoke") + " <name> <privilege>|all"};
    const std::string& target = args[0];
    // A working copy: nothing is stored until set_privileges below, so a refusal on the way leaves
    // the target as it was.
    privilege_set privs = players_.privileges(target);
    std::vector<std::string> changed(args.begin() + 1, args.end());
    // "all" is special only as the sole word after the name; in "all fly" it is treated as a
    // privilege called "all".
    if (changed.size() == 1 && changed[0] == "all") {
        if (!grant) {
            privs.clear();
        } else {
            // Adds to what the target already holds, so a privilege that is no longer registered
            // is kept.
            for (const auto& p : players_.registered_privileges()) privs.insert(p);
        }
    } else {
        auto known = players_.registered_privileges();
        // All names are checked before the first is added, so one unknown name refuses the whole
        // request. Revoking skips the check, which allows taking away a privilege that is no
        // longer registered.
        for (const auto& p : changed)
            if (grant && std::find(known.begin(), known.end(), p) == known.end())
                return {false, "Unknown privilege: " + p};
        for (const auto& p : changed) {
            if (grant) {
                privs.insert(p);
            } else {
                privs.erase(p);
            }
        }
    }
    players_.set_privileges(target, privs);
    // Repeats the words of the request, not the actual difference: granting a privilege already
    // held is still announced. The reply to the caller shows the resulting set instead.
    std::string list;
    for (const auto& p : changed) list += (list.empty() ? "" : ", ") + p;
    if (grant) {
        send_player(target, std::string(player) + " granted you privileges: " + list);
        return {true, "Privileges of " + target + ": " + joined(privs)};
    }
    send_player(target, std::string(player) + " revoked privileges from you: " + list);
    return {true, "Privileges of " + target + ": " + joined(privs)};
}

}  // namespace wh::engine
