#pragma once
// A reply of the console: one line of JSON, `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
// Texts in replies are plain: colour marks are taken out.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/stack.h"

namespace wh::app {

using json = nlohmann::ordered_json;

struct reply {
    json fields = json::object();  // besides "ok"
    std::string error;             // a failed command says why

    bool ok() const { return error.empty(); }
    static reply fail(std::string why) {
        reply r;
        r.error = why.empty() ? std::string("failed") : std::move(why);
        return r;
    }
    reply& with(std::string_view key, json value) {
        fields[std::string(key)] = std::move(value);
        return *this;
    }
};

// The line written for a reply, without its line feed. Never throws: text that is not
// UTF-8 is written with replacement characters, and a number that is not finite as null.
std::string reply_line(const reply& r);

// A text as the player reads it: without colour and other escape marks.
std::string plain_text(std::string_view text);

// Values in replies.
json json_vec(vec3 v);                 // [x,y,z]
json json_stack(const item_stack& s);  // {"name","count","wear","meta":{}}, or null when empty

}  // namespace wh::app
