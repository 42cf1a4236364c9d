#include "app/console/reply.h"

namespace wh::app {

namespace {
// The escape character that starts colour, background and translation marks.
constexpr char escape_char = '\x1b';
}  // namespace

std::string reply_line(const reply& r) {
    json line = json::object();
    line["ok"] = r.ok();
    if (r.ok()) {
        for (auto it = r.fields.begin(); it != r.fields.end(); ++it) line[it.key()] = it.value();
    } else {
        line["error"] = plain_text(r.error);
    }
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Marks are ESC followed by one letter, or ESC "(" ... ")" carrying a colour or a domain.
std::string plain_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != escape_char) {
            out += text[i];
            continue;
        }
        if (i + 1 >= text.size()) break;
        if (text[i + 1] == '(') {
            size_t close = text.find(')', i + 2);
            if (close == std::string_view::npos) break;
            i = close;
        } else {
            ++i;
        }
    }
    return out;
}

json json_vec(vec3 v) { return json::array({v.x, v.y, v.z}); }

json json_stack(const item_stack& s) {
    if (s.empty()) return nullptr;
    json meta = json::object();
    for (const auto& [key, text] : s.meta.fields()) meta[key] = text;
    return json{{"name", s.name}, {"count", s.count}, {"wear", s.wear}, {"meta", std::move(meta)}};
}

}  // namespace wh::app
