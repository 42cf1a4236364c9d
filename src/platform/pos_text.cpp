/*
 * Turns positions into text and back. Reading takes x, y and z in turn and gives nothing at the
 * first part that does not fit, so a caller never gets a half-filled position.
 */
#include "platform/pos_text.h"

#include <charconv>
#include <cmath>

#include "platform/text_scanner.h"

namespace wh {

namespace {

class pos_reader : text_scanner {
public:
    explicit pos_reader(std::string_view text) : text_scanner(text) {}

    std::optional<vec3> read() {
        const bool parenthesised = eat('(');
        vec3 p;
        for (double* axis : {&p.x, &p.y, &p.z}) {
            // A comma is due before y and z only, so "1,2" fails where z's comma is missing.
            if (axis != &p.x && !eat(',')) return std::nullopt;
            skip_space();
            // A leading plus sign is no part of the plain decimal form that from_chars reads.
            if (pos_ < s_.size() && s_[pos_] == '+') ++pos_;
            const std::optional<double> v = read_double();
            if (!v || !std::isfinite(*v)) return std::nullopt;
            *axis = *v;
        }
        // Only an opening parenthesis calls for a closing one: "(1,2,3" gives nothing, "1,2,3" is
        // read.
        if (parenthesised && !eat(')')) return std::nullopt;
        if (!at_end()) return std::nullopt;
        return p;
    }
};

}  // namespace

std::string pos_text(node_pos p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
}

std::string pos_text(vec3 p) {
    std::string out = "(";
    for (double v : {p.x, p.y, p.z}) {
        // Longer than the opening parenthesis means an axis is already written.
        if (out.size() > 1) out += ',';
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, v + 0.0);  // + 0.0: no "-0"
        out.append(buf, r.ptr);
    }
    return out + ")";
}

std::optional<vec3> pos_from_text(std::string_view text) { return pos_reader(text).read(); }

}  // namespace wh
