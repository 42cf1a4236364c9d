// JSON for values, with the standard library only: the platform sees no third-party header.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/text_scanner.h"
#include "platform/value.h"

namespace wh {

namespace {

// Nesting deeper than this is refused, which keeps the reader's recursion bounded.
constexpr int max_json_depth = 128;

// Writes the text in quotes, escaping quotes, backslashes and control characters. Bytes from 0x80
// up pass through unchanged, so UTF-8 text stays as it is.
void write_json_string(std::string& out, std::string_view s) {
    out += '"';
    // As plain char, bytes from 0x80 up could be negative and would be taken for control
    // characters below.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
}

// Appends to one shared string while it recurses through lists and maps, and puts no spaces or
// line breaks between the parts.
void write_json(std::string& out, const value& v) {
    if (v.is_bool()) {
        out += v.as_bool() ? "true" : "false";
    } else if (v.is_number()) {
        double d = v.as_number();
        // JSON has no infinities or NaN.
        if (!std::isfinite(d)) {
            // Such a number comes back from from_json as an empty value, no longer as a number.
            out += "null";
            return;
        }
        char buf[32];
        std::to_chars_result r;
        // Whole numbers below 1e15 in size print as plain digits, 100000 rather than 1e+05. The
        // size test also keeps the cast within long long, as casting a double beyond its range is
        // undefined. Negative zero loses its sign and prints as 0.
        if (d == std::floor(d) && std::fabs(d) < 1e15) {
            r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(d));
        } else {
            // Without a precision, to_chars gives the shortest text that reads back as the same
            // double, so 0.1 stays 0.1. The longest such text has 24 characters, which fits the
            // buffer.
            r = std::to_chars(buf, buf + sizeof buf, d);
        }
        // to_chars writes no terminator, so the end comes from r.ptr.
        out.append(buf, r.ptr);
    } else if (v.is_string()) {
        write_json_string(out, v.as_string());
    } else if (v.is_list()) {
        out += '[';
        bool first = true;
        for (const auto& e : v.list()) {
            if (!first) out += ',';
            first = false;
            write_json(out, e);
        }
        out += ']';
    } else if (v.is_map()) {
        out += '{';
        bool first = true;
        for (const auto& [k, e] : v.map()) {
            if (!first) out += ',';
            first = false;
            write_json_string(out, k);
            out += ':';
            write_json(out, e);
        }
        out += '}';
    } else {
        out += "null";
    }
}

// Appends a code point as one to four UTF-8 bytes, the first marking the length and the others
// carrying six bits each: 0x20AC becomes E2 82 AC. Surrogate halves must not come in here, so
// read_string replaces them beforehand.
void append_utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Recursive descent over the text, with pos_ of the scanner as the one cursor that the read
// methods move forward. A failure returns nothing and leaves the cursor where it stopped, so
// callers give up rather than try another reading.
class json_reader : text_scanner {
public:
    explicit json_reader(std::string_view text) : text_scanner(text) {}

    std::optional<value> read_all() {
        auto v = read(0);
        // One value must use up the text: anything left after it, as in "1 x", refuses the whole.
        if (!v || !at_end()) return std::nullopt;
        return v;
    }

private:
    std::optional<std::uint32_t> read_hex4() {
        if (pos_ + 4 > s_.size()) return std::nullopt;
        std::uint32_t n = 0;
        auto r = std::from_chars(s_.data() + pos_, s_.data() + pos_ + 4, n, 16);
        // from_chars stops quietly at the first character that is no hex digit, so the end pointer
        // must be checked as well: "12g4" would otherwise pass as 0x12.
        if (r.ec != std::errc{} || r.ptr != s_.data() + pos_ + 4) return std::nullopt;
        pos_ += 4;
        return n;
    }

    std::optional<std::string> read_string() {
        if (!eat('"')) return std::nullopt;
        std::string out;
        while (pos_ < s_.size()) {
            char c = s_[pos_++];
            if (c == '"') return out;
            // Control characters must come escaped; a raw line break inside a string refuses the
            // text.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) return std::nullopt;
            char e = s_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    auto cp = read_hex4();
                    if (!cp) return std::nullopt;
                    // A surrogate pair makes one code point; a lone half becomes U+FFFD.
                    if (*cp >= 0xD800 && *cp < 0xDC00 && s_.substr(pos_, 2) == "\\u") {
                        pos_ += 2;
                        // The second escape is read right away, since the high half says nothing
                        // complete without it.
                        auto low = read_hex4();
                        if (!low) return std::nullopt;
                        if (*low >= 0xDC00 && *low < 0xE000) {
                            append_utf8(out, 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00));
                        } else {
                            append_utf8(out, 0xFFFD);
                            append_utf8(out, *low >= 0xD800 && *low < 0xE000 ? 0xFFFD : *low);
                        }
                    } else if (*cp >= 0xD800 && *cp < 0xE000) {
                        append_utf8(out, 0xFFFD);
                    } else {
                        append_utf8(out, *cp);
                    }
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        // The text ended before the closing quote.
        return std::nullopt;
    }

    std::optional<value> read_number() {
        size_t start = pos_;
        if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
        // A digit must follow the optional minus, which turns away forms such as ".5", "+1" and
        // "-inf" before read_double sees them.
        if (pos_ >= s_.size() || !(s_[pos_] >= '0' && s_[pos_] <= '9')) return std::nullopt;
        // Goes back so that read_double gets the minus sign as well.
        pos_ = start;
        auto d = read_double();
        if (!d) return std::nullopt;
        return value(*d);
    }

    // Chooses the kind of value by its first character. read_all starts at depth 0 and each list
    // or map adds one, so a value at depth 128 is still read and one at 129 is refused.
    std::optional<value> read(int depth) {
        if (depth > max_json_depth) return std::nullopt;
        skip_space();
        if (pos_ >= s_.size()) return std::nullopt;
        char c = s_[pos_];
        if (c == '{') {
            ++pos_;
            value_map m;
            // The empty map is handled first, because the loop below demands a key on each round.
            // For the same reason a comma before the closing brace is refused.
            if (eat('}')) return value(std::move(m));
            do {
                skip_space();
                auto key = read_string();
                if (!key || !eat(':')) return std::nullopt;
                auto v = read(depth + 1);
                if (!v) return std::nullopt;
                // When a key appears twice, the later value wins: {"a":1,"a":2} gives 2.
                m.insert_or_assign(std::move(*key), std::move(*v));
            } while (eat(','));
            if (!eat('}')) return std::nullopt;
            return value(std::move(m));
        }
        if (c == '[') {
            ++pos_;
            value_list l;
            if (eat(']')) return value(std::move(l));
            // A value is due after each comma, so "[1,]" fails when the closing bracket is read as
            // a number.
            do {
                auto v = read(depth + 1);
                if (!v) return std::nullopt;
                l.push_back(std::move(*v));
            } while (eat(','));
            if (!eat(']')) return std::nullopt;
            return value(std::move(l));
        }
        if (c == '"') {
            auto s = read_string();
            if (!s) return std::nullopt;
            return value(std::move(*s));
        }
        if (eat_word("null")) return value{};
        if (eat_word("true")) return value(true);
        if (eat_word("false")) return value(false);
        // Whatever matched nothing above is tried as a number, so unknown words fail here.
        return read_number();
    }
};

}  // namespace

std::string to_json(const value& v) {
    std::string out;
    write_json(out, v);
    return out;
}

// Malformed text gives nullopt, while the text null gives an optional that holds an empty value,
// so callers can tell the two apart.
std::optional<value> from_json(std::string_view text) { return json_reader(text).read_all(); }

}  // namespace wh
