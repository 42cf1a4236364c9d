// One fuzz target over every parser of outside input: item texts, saved texts (the table
// serialization), settings and other key = value files, JSON, base64, translation files and
// console lines with their positions and slots. The first byte picks the parser. Each must
// give an error or its default: never a crash, a hang or an unbounded allocation.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/console/arguments.h"
#include "app/console/words.h"
#include "engine/core/rng.h"
#include "engine/core/translation_table.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view s(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 8) {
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
        case 7: {
            wh::engine::rng r(1);
            (void)r.restore(s);
            break;
        }
    }
    return 0;
}
