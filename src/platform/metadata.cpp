/*
 * Keeps values as text and converts at the edges: number setters format into set_string, number
 * getters parse what is stored. Fields are added through set_string, which erases on empty text,
 * so a key that is present has a non-empty value.
 */
#include "platform/metadata.h"

#include <charconv>
#include <cmath>

namespace wh {

namespace {

std::string_view trim_left(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

// Number views read the leading number of the text, as a script's number conversion does.
double leading_number(std::string_view s) {
    s = trim_left(s);
    // from_chars accepts neither leading blanks nor a plus sign, so both go first: " +12abc" reads
    // as 12.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double d = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec != std::errc{} || !std::isfinite(d)) return 0;
    return d;
}

}  // namespace

std::string metadata::get_string(std::string_view key) const {
    auto it = fields_.find(key);
    return it == fields_.end() ? std::string{} : it->second;
}

int metadata::get_int(std::string_view key) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return 0;
    double d = leading_number(it->second);
    // Limits come before the cast, because converting an out-of-range double to int is undefined.
    // In range the cast drops the fraction: "-2.9" gives -2.
    if (d >= 2147483647.0) return 2147483647;
    if (d <= -2147483648.0) return -2147483647 - 1;
    return int(d);
}

double metadata::get_float(std::string_view key) const {
    auto it = fields_.find(key);
    return it == fields_.end() ? 0.0 : leading_number(it->second);
}

void metadata::set_string(std::string_view key, std::string_view text) {
    if (text.empty()) {
        auto it = fields_.find(key);
        if (it != fields_.end()) fields_.erase(it);
        return;
    }
    auto it = fields_.find(key);
    if (it == fields_.end()) {
        fields_.emplace(std::string(key), std::string(text));
    } else {
        it->second.assign(text);
    }
}

void metadata::set_int(std::string_view key, long long n) { set_string(key, std::to_string(n)); }

void metadata::set_float(std::string_view key, double n) {
    char buf[32];
    // This writes the shortest text that reads back as the same double, at most 24 characters, so
    // the buffer suffices. No terminator is written, hence the explicit length.
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    set_string(key, std::string_view(buf, size_t(r.ptr - buf)));
}

}  // namespace wh
