/*
 * Keeps each world as a folder that counts as a world once it holds a world.conf: creation puts
 * that file in place last, listing skips a folder where it cannot be read, and deletion refuses
 * such a folder. Creating and deleting check the name before joining it to the worlds folder. A
 * start and a screen are only stored here, for the caller to pick up later. Log lines and sounds
 * go to the event log shared with the worlds.
 */
#include "app/common/menu_host.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/event_log.h"
#include "platform/keyvalue.h"

namespace wh::app {

namespace fs = std::filesystem;

std::optional<world_conf> read_world_conf(const fs::path& world_dir) {
    // A file that opens but lacks a key still gives a world_conf, with that text left empty; only
    // a file that cannot be opened gives nothing.
    std::ifstream in(world_dir / world_conf_name, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    auto file = parse_keyvalue(text.str(), world_conf_name);
    world_conf conf;
    if (auto* e = file.find("", "gameid")) conf.gameid = e->value;
    if (auto* e = file.find("", "mg_name")) conf.mg_name = e->value;
    return conf;
}

bool valid_world_name(std::string_view name) {
    // Refusing a leading dot also refuses "." and "..", which would name the worlds folder itself
    // or its parent.
    if (name.empty() || name.front() == '.') return false;
    // Unsigned, so that UTF-8 names pass: the byte 0xC3 compares as 195, where a signed char would
    // make it -61, below 0x20, and refuse it.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    return true;
}

// The menu's log: standard error, and the events.
void menu_host::note(std::string_view text) {
    std::cerr << text << '\n';
    events_.log(text);
}

menu_host::menu_host(fs::path worlds_dir, settings& s, engine::event_log& events)
    : worlds_dir_(std::move(worlds_dir)), settings_(s), events_(events) {}

std::vector<world_info> menu_host::worlds() const {
    std::vector<world_info> out;
    std::error_code ec;
    // With the error code, a worlds folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(worlds_dir_, ec)) {
        if (!entry.is_directory(ec)) continue;
        auto conf = read_world_conf(entry.path());
        if (!conf) continue;
        out.push_back(
            {.name = entry.path().filename().string(), .path = entry.path().string(), .gameid = conf->gameid});
    }
    // Directory iteration has no fixed order, so the list is sorted by the bytes of the names:
    // "Zoo" comes before "alpha".
    std::sort(out.begin(), out.end(), [](const world_info& a, const world_info& b) { return a.name < b.name; });
    return out;
}

// The folder and its world.conf appear together: the file is written beside and renamed in.
bool menu_host::create_world(std::string_view name, std::string_view gameid, std::string_view mg_name) {
    if (!valid_world_name(name)) return false;
    std::error_code ec;
    fs::path dir = worlds_dir_ / std::string(name);
    // Looks for the file and not the folder, so a folder left without a world.conf can still
    // become a world.
    if (fs::exists(dir / world_conf_name, ec)) return false;
    fs::create_directories(dir, ec);
    if (ec) return false;
    fs::path temp = dir / (std::string(world_conf_name) + ".new");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << "gameid = " << gameid << "\n";
        std::string generator = mg_name.empty() ? settings_.get_or("mg_name", "") : std::string(mg_name);
        if (!generator.empty()) out << "mg_name = " << generator << "\n";
        out.flush();
        // Tested after the flush, since a failed write of buffered text may show only then. The
        // block's end closes the file before the rename.
        if (!out) return false;
    }
    fs::rename(temp, dir / world_conf_name, ec);
    if (ec) return false;
    note("Created the world '" + std::string(name) + "'");
    return true;
}

bool menu_host::delete_world(std::string_view name) {
    if (!valid_world_name(name)) return false;
    std::error_code ec;
    fs::path dir = worlds_dir_ / std::string(name);
    // Only a folder with a readable world.conf is removed, since remove_all takes everything below
    // it.
    if (!read_world_conf(dir)) return false;
    fs::remove_all(dir, ec);
    if (ec) return false;
    note("Deleted the world '" + std::string(name) + "'");
    return true;
}

void menu_host::set_setting(std::string_view key, std::string_view value) {
    settings_.set(key, value);
    settings_.write();
}

std::string menu_host::get_setting(std::string_view key) const { return settings_.get_or(key, ""); }

void menu_host::start_world(std::string_view name, bool) { start_request_ = std::string(name); }

// The exchange empties the request, so one start is handed out once; a second call gives nothing
// until start_world is called again.
std::optional<std::string> menu_host::take_start_request() { return std::exchange(start_request_, std::nullopt); }

void menu_host::sound_play(const sound_spec& s, bool loop) {
    if (s.empty()) return;
    // Noted before the output is tried, so the event is there even when no output is set.
    events_.sound(s.name);
    if (sound_out_) sound_out_(s, loop);
}

void menu_host::show_named(std::string name, screen s) {
    shown_name_ = std::move(name);
    shown_ = std::move(s);
}

void menu_host::show_screen(screen s) { show_named("menu", std::move(s)); }

void menu_host::show_message(std::string_view text) { note(text); }

// A name of its own tells the console's submit that this screen lies over the tab's page, so its
// fields do not reach the tab's handler.
void menu_host::open_privacy_policy() { show_named("privacy_policy", privacy_policy_screen()); }

screen privacy_policy_screen() {
    screen s{.size = {10, 6}};
    s.add(ui::label{.pos = {0.5, 0.5}, .text = "Privacy policy"});
    s.add(ui::text_area{.pos = {0.5, 1.2},
                        .size = {9, 3.5},
                        .name = "policy",
                        .text = "Wildhearth collects no personal data and sends nothing about you anywhere. "
                                "Worlds, settings and skins stay on this device. The adverts of this build are "
                                "cards drawn by the game itself, not a network service. The only web request is "
                                "the skin catalogue download, made when you ask for it, to the address set in "
                                "your settings.",
                        .readonly = true});
    // The exit flag is what submit looks for to go back to the main page.
    s.add(ui::button{.pos = {3.5, 5}, .size = {3, 0.8}, .name = "btn_back", .text = "Back", .exit = true});
    return s;
}

}  // namespace wh::app
