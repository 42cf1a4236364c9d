// One fuzz target over every parser of outside input: item texts, saved texts (the table
// serialization), settings and other key = value files, JSON, base64, translation files and
// console lines with their positions and slots, and fields sent to an open screen. The first byte picks the parser.
// Each must give an error or its default: never a crash, a hang or an unbounded allocation.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/console/arguments.h"
#include "app/console/words.h"
#include "engine/core/rng.h"
#include "engine/core/screen_host.h"
#include "engine/core/server.h"
#include "engine/core/translation_table.h"
#include "engine/storage/settings_file.h"
#include "platform/keyvalue.h"
#include "platform/stack.h"
#include "platform/value.h"

namespace {

void item_text(std::string_view s) {
    if (auto stack = wh::item_stack::parse(s)) {
        // What was read prints as a text that reads back the same.
        auto again = wh::item_stack::parse(stack->to_string());
        if (!again || !(*again == *stack)) __builtin_trap();
    }
}

void saved_text(std::string_view s) {
    if (auto v = wh::deserialize(s)) {
        auto again = wh::deserialize(wh::serialize(*v));
        if (!again) __builtin_trap();
    }
}

void json(std::string_view s) {
    if (auto v = wh::from_json(s)) (void)wh::to_json(*v);
}

void console_line(std::string_view s) {
    if (wh::app::is_skipped_line(s)) return;
    auto line = wh::app::split_words(s);
    std::string error;
    for (const auto& w : line.words) {
        (void)wh::app::parse_position(w, error);
        (void)wh::app::parse_node_position(w, error);
        (void)wh::app::parse_slot(w, error);
        (void)wh::app::parse_number(w, error);
        (void)wh::app::parse_object_number(w, error);
    }
}

// One world for the whole run, with a screen of every kind of field open: each input is a
// submission, a line a field ("name" or "name=value").
struct screen_world {
    std::filesystem::path home;
    std::unique_ptr<wh::engine::settings_file> settings;
    std::unique_ptr<wh::engine::server> world;
    screen_world() {
        char tmpl[] = "/tmp/wildhearth-fuzz-XXXXXX";
        home = mkdtemp(tmpl);
        settings = std::make_unique<wh::engine::settings_file>(home / "wildhearth.conf");
        settings->set("mg_name", "flat");
        world = std::make_unique<wh::engine::server>(
            wh::engine::server_options{.world_dir = home / "world", .home = home, .world_name = "fuzz"}, *settings);
    }
};

wh::screen form() {
    wh::screen s;
    s.add(wh::ui::field{.name = "a=b c"})
        .add(wh::ui::text_area{.name = "ro", .readonly = true})
        .add(wh::ui::dropdown{.name = "d", .items = {"x", "y"}, .send_index = true})
        .add(wh::ui::checkbox{.name = "c"})
        .add(wh::ui::button{.name = "go"})
        .add(wh::ui::button{.name = "", .exit = true});
    return s;
}

void screen_fields(std::string_view s) {
    static screen_world w;
    if (!w.world->ok()) __builtin_trap();
    auto& host = w.world->screens();
    if (!host.current("singleplayer")) host.show("singleplayer", "fuzz", form());
    std::vector<wh::engine::screen_host::sent_field> sent;
    while (!s.empty() && sent.size() < 64) {
        auto nl = s.find('\n');
        auto line = s.substr(0, nl);
        s = nl == std::string_view::npos ? std::string_view{} : s.substr(nl + 1);
        auto eq = line.find('=');
        if (eq == std::string_view::npos)
            sent.push_back({std::string(line), std::nullopt});
        else
            sent.push_back({std::string(line.substr(0, eq)), std::string(line.substr(eq + 1))});
    }
    if (!sent.empty() && sent.front().name == "escape")
        (void)host.escape("singleplayer");
    else
        (void)host.submit("singleplayer", sent);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view s(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 9) {
        case 0:
            item_text(s);
            break;
        case 1:
            saved_text(s);
            break;
        case 2:
            (void)wh::parse_keyvalue(s, "fuzz.conf");
            break;
        case 3:
            json(s);
            break;
        case 4:
            (void)wh::base64_decode(s);
            break;
        case 5:
            (void)wh::engine::parse_translation_file(s);
            break;
        case 6:
            console_line(s);
            break;
        case 8:
            screen_fields(s);
            break;
        case 7: {
            wh::engine::rng r(1);
            (void)r.restore(s);
            break;
        }
    }
    return 0;
}
