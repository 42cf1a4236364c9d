/*
 * Turns positions into text and back. Reading cuts the text at its commas, one axis a turn, and
 * one bad part makes the whole result nothing.
 */
#include "platform/position_text.h"

#include <charconv>

namespace wh {

namespace {

void append_number(std::string& out, double v) {
    char buf[32];
    // Adding 0.0 turns -0.0 into 0.0, so that zero is written without a sign.
    const auto r = std::to_chars(buf, buf + sizeof buf, v + 0.0);
    out.append(buf, r.ptr);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string position_text(node_pos p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
}

std::string position_text(vec3 p) {
    std::string out = "(";
    append_number(out, p.x);
    out += ',';
    append_number(out, p.y);
    out += ',';
    append_number(out, p.z);
    out += ')';
    return out;
}

std::optional<vec3> parse_position(std::string_view text) {
    text = trimmed(text);
    // The shortest position, "(0,0,0)", has seven characters.
    if (text.size() < 7 || text.front() != '(' || text.back() != ')') return std::nullopt;
    text = text.substr(1, text.size() - 2);
    double v[3];
    for (int i = 0; i < 3; ++i) {
        const size_t comma = text.find(',');
        // A comma must follow x and y but not z: "(1,2)" fails on the second turn, "(1,2,3,4)" on
        // the third.
        if ((i < 2) != (comma != std::string_view::npos)) return std::nullopt;
        const std::string_view part = trimmed(text.substr(0, comma));
        if (part.empty()) return std::nullopt;
        const char* first = part.data();
        if (*first == '+') ++first;
        const auto [end, ec] = std::from_chars(first, part.data() + part.size(), v[i]);
        // from_chars stops at the first character it cannot use and also reads "inf" and "nan":
        // "1x" fails on end, "inf" on isfinite.
        if (ec != std::errc{} || end != part.data() + part.size() || !std::isfinite(v[i])) return std::nullopt;
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return vec3{v[0], v[1], v[2]};
}

}  // namespace wh
