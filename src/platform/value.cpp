/*
 * Holds the accessors of a dynamically typed value and the reader and writer of its table text.
 * Reads of the wrong type give a fallback or a shared empty object, while writes through list_mut,
 * map_mut and at_key turn the value into the table they need. Writing walks the value recursively
 * and appends to one string. Reading is recursive descent over a single forward position, and a
 * failure at any depth refuses the whole text. Both sides must agree on escapes and number forms.
 */
#include "platform/value.h"
#include "platform/text_scanner.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace wh {

namespace {

// The accessors below return references, so a miss needs an object that outlives the call; these
// serve every miss and are const so that no caller can alter them.
const std::string empty_text;
const value_list empty_list;
const value_map empty_map;
const value nothing;

// Saved texts come from disk and from players; nesting deeper than this is rubbish, and
// refusing it keeps the reader's recursion bounded.
constexpr int max_depth = 64;

}  // namespace

// The keys are those as_vec3 looks for, so a vector survives the trip through a map.
value::value(vec3 p) : value(value_map{{"x", p.x}, {"y", p.y}, {"z", p.z}}) {}

int value::as_int(int fallback) const {
    if (!is_number()) return fallback;
    // The index is the type's place in the variant: 2 number, 3 string, 4 list, 5 map. Reordering
    // the alternatives would break each get in this file.
    double d = std::get<2>(v_);
    // Converting a double that int cannot hold is undefined, so NaN and infinities take the
    // fallback and large values are clamped before the cast. The cast drops the fraction: -2.7
    // gives -2.
    if (!std::isfinite(d)) return fallback;
    if (d >= 2147483647.0) return 2147483647;
    if (d <= -2147483648.0) return -2147483647 - 1;
    return int(d);
}

const std::string& value::as_string() const { return is_string() ? std::get<3>(v_) : empty_text; }

std::optional<vec3> value::as_vec3() const {
    if (!is_map()) return std::nullopt;
    // A missing key reads as nil, which is no number, so the one test below covers absent and
    // mistyped coordinates alike.
    const value& x = (*this)["x"];
    const value& y = (*this)["y"];
    const value& z = (*this)["z"];
    if (!x.is_number() || !y.is_number() || !z.is_number()) return std::nullopt;
    return vec3{x.as_number(), y.as_number(), z.as_number()};
}

const value_list& value::list() const { return is_list() ? *std::get<4>(v_) : empty_list; }
const value_map& value::map() const { return is_map() ? *std::get<5>(v_) : empty_map; }

// Shared storage is copied before a write, so copies of a value never see each other's edits.
value_list& value::list_mut() {
    // Anything but a list is replaced by an empty one, and its old content is lost.
    if (!is_list()) v_ = std::make_shared<value_list>();
    auto& p = std::get<4>(v_);
    // Only this level is copied; a nested table is separated when it is itself written through its
    // own mutable access.
    if (p.use_count() > 1) p = std::make_shared<value_list>(*p);
    return *p;
}

value_map& value::map_mut() {
    if (!is_map()) v_ = std::make_shared<value_map>();
    auto& p = std::get<5>(v_);
    if (p.use_count() > 1) p = std::make_shared<value_map>(*p);
    return *p;
}

const value& value::operator[](std::string_view key) const {
    if (!is_map()) return nothing;
    const auto& m = *std::get<5>(v_);
    auto it = m.find(key);
    return it == m.end() ? nothing : it->second;
}

// A missing key is added as nil, and a value that was no map becomes one first. Use operator[] to
// look without changing anything.
value& value::at_key(std::string_view key) {
    auto& m = map_mut();
    auto it = m.find(key);
    if (it == m.end()) it = m.emplace(std::string(key), value{}).first;
    return it->second;
}

bool value::operator==(const value& o) const {
    // An empty table is both an empty list and an empty map, as scripts see it.
    auto empty_table = [](const value& v) {
        return (v.is_list() && v.list().empty()) || (v.is_map() && v.map().empty());
    };
    // Tested before the types are compared, since an empty list is written as {} and comes back as
    // a map; the two must still be equal.
    if (empty_table(*this) && empty_table(o)) return true;
    if (v_.index() != o.v_.index()) return false;
    // Lists and maps are compared by content. Comparing the variants would compare the shared
    // pointers, and equal tables stored apart would differ.
    if (is_list()) return list() == o.list();
    if (is_map()) return map() == o.map();
    return v_ == o.v_;
}

// --- the table serialization ------------------------------------------------------------
//
// nil, true, false, numbers (shortest text that reads back exactly; inf, -inf, nan),
// quoted texts, lists {a, b} and maps {["key"] = v}. `{}` reads as an empty map.

namespace {

// A whole number or one of a few decimals, below 10,000: the commonest numbers in saved
// texts. Its shortest text is then its fixed form with the fewest decimals that read back
// exactly, which is what to_chars would write, without the general search.
bool write_short_decimal(std::string& out, double d) {
    // The negated range also turns NaN away. Negative zero is left to to_chars, because the whole
    // number below would lose its sign.
    if (!(d > -1e4 && d < 1e4) || (d == 0 && std::signbit(d))) return false;
    constexpr long long scales[] = {1, 10, 100, 1000};
    for (int decimals = 0; decimals < 4; ++decimals) {
        const auto scale = double(scales[decimals]);
        const double scaled = d * scale;
        // Near a whole number whenever d has this many decimals, so rounding half away is enough.
        const auto whole = static_cast<long long>(scaled + (scaled < 0 ? -0.5 : 0.5));
        // Dividing two exactly held numbers rounds as reading the decimal text does, so equality
        // proves the text reads back as d. For 0.25 the tries are 0, then 3/10, then 25/100, which
        // matches.
        if (double(whole) / scale != d) continue;
        char buf[24];
        char* end = buf + sizeof buf;
        char* p = end;
        // Digits are taken from the magnitude and filled in from the buffer's end. For -1.05 whole
        // is -105, so 5, 0, the point, 1 and the minus go in, in that order.
        unsigned long long digits = whole < 0 ? 0ULL - static_cast<unsigned long long>(whole) : whole;
        for (int i = 0; i < decimals; ++i) {
            *--p = char('0' + digits % 10);
            digits /= 10;
        }
        if (decimals > 0) *--p = '.';
        // Runs at least once, so 0.5 gets its leading 0 and zero itself is written as "0".
        do {
            *--p = char('0' + digits % 10);
            digits /= 10;
        } while (digits > 0);
        if (d < 0) *--p = '-';
        out.append(p, size_t(end - p));
        return true;
    }
    return false;
}

void write_number(std::string& out, double d) {
    if (std::isnan(d)) {
        out += "nan";
        return;
    }
    if (std::isinf(d)) {
        out += d < 0 ? "-inf" : "inf";
        return;
    }
    if (write_short_decimal(out, d)) return;
    char buf[32];
    // Without a precision to_chars writes the shortest text that reads back exactly, at most 24
    // characters for a double, so the buffer suffices.
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, r.ptr);
}

// Bytes from 0x80 up count as plain, so UTF-8 text passes through unescaped.
bool plain_in_text(unsigned char c) { return c >= 0x20 && c != 0x7f && c != '"' && c != '\\'; }

void write_quoted(std::string& out, std::string_view s) {
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        // Runs of characters that need no escape go in whole.
        size_t run = i;
        while (run < s.size() && plain_in_text(static_cast<unsigned char>(s[run]))) ++run;
        out.append(s.data() + i, run - i);
        if (run == s.size()) break;
        const auto c = static_cast<unsigned char>(s[run]);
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
            default: {
                char buf[5];
                // Always two digits, because the reader takes exactly two: byte 1 becomes \x01.
                // The buffer holds these four characters and the terminator.
                std::snprintf(buf, sizeof buf, "\\x%02x", c);
                out += buf;
            }
        }
        i = run + 1;
    }
    out += '"';
}

void write_value(std::string& out, const value& v) {
    if (v.is_nil()) {
        out += "nil";
    } else if (v.is_bool()) {
        out += v.as_bool() ? "true" : "false";
    } else if (v.is_number()) {
        write_number(out, v.as_number());
    } else if (v.is_string()) {
        write_quoted(out, v.as_string());
    } else if (v.is_list()) {
        out += '{';
        bool first = true;
        for (const auto& e : v.list()) {
            if (!first) out += ", ";
            first = false;
            write_value(out, e);
        }
        out += '}';
    } else {
        out += '{';
        bool first = true;
        for (const auto& [k, e] : v.map()) {
            if (!first) out += ", ";
            first = false;
            out += '[';
            write_quoted(out, k);
            out += "] = ";
            write_value(out, e);
        }
        out += '}';
    }
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class table_reader : text_scanner {
public:
    explicit table_reader(std::string_view text) : text_scanner(text) {}

    std::optional<value> read_all() {
        auto v = read(0);
        // Anything but space after the value refuses the text, so "1 2" is not read as 1.
        if (!v || !at_end()) return std::nullopt;
        return v;
    }

private:
    std::optional<std::string> read_quoted() {
        if (!eat('"')) return std::nullopt;
        std::string out;
        while (pos_ < s_.size()) {
            char c = s_[pos_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) return std::nullopt;
            char e = s_[pos_++];
            switch (e) {
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case 'x': {
                    // Both digits must lie within the text before either is looked at.
                    if (pos_ + 2 > s_.size()) return std::nullopt;
                    int hi = hex_digit(s_[pos_]), lo = hex_digit(s_[pos_ + 1]);
                    if (hi < 0 || lo < 0) return std::nullopt;
                    out += char(hi * 16 + lo);
                    pos_ += 2;
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<value> read_number() {
        if (eat_word("nan")) return value(std::nan(""));
        if (eat_word("inf")) return value(HUGE_VAL);
        if (eat_word("-inf")) return value(-HUGE_VAL);
        auto d = read_double();
        if (!d) return std::nullopt;
        return value(*d);
    }

    // The opening brace is already taken. The next character settles the kind: a bracket means a
    // map, anything else a list, and the two cannot be mixed. A comma must be followed by another
    // entry, so {1,} is refused.
    std::optional<value> read_table(int depth) {
        if (eat('}')) return value(value_map{});
        skip_space();
        if (pos_ < s_.size() && s_[pos_] == '[') {
            value_map m;
            do {
                if (!eat('[')) return std::nullopt;
                auto key = read_quoted();
                if (!key || !eat(']') || !eat('=')) return std::nullopt;
                auto v = read(depth + 1);
                if (!v) return std::nullopt;
                // When a key is repeated the last value wins.
                m.insert_or_assign(std::move(*key), std::move(*v));
            } while (eat(','));
            if (!eat('}')) return std::nullopt;
            return value(std::move(m));
        }
        value_list l;
        do {
            auto v = read(depth + 1);
            if (!v) return std::nullopt;
            l.push_back(std::move(*v));
        } while (eat(','));
        if (!eat('}')) return std::nullopt;
        return value(std::move(l));
    }

    std::optional<value> read(int depth) {
        // Checked for plain values too, with the outermost at depth 0: 65 nested tables pass if
        // the innermost is empty, but a number inside it would be at depth 65 and is refused.
        if (depth > max_depth) return std::nullopt;
        skip_space();
        if (pos_ >= s_.size()) return std::nullopt;
        char c = s_[pos_];
        if (c == '{') {
            ++pos_;
            return read_table(depth);
        }
        if (c == '"') {
            auto s = read_quoted();
            if (!s) return std::nullopt;
            return value(std::move(*s));
        }
        // This is a successful read of nil, unlike nullopt, which means failure. Words are matched
        // without looking at what follows: "nilx" leaves the x, which the caller then refuses.
        if (eat_word("nil")) return value{};
        if (eat_word("true")) return value(true);
        if (eat_word("false")) return value(false);
        return read_number();
    }
};

}  // namespace

std::string serialize(const value& v) {
    std::string out;
    write_value(out, v);
    return out;
}

// These append and keep what out already holds, so a larger text can be built in one string.
void serialize_to(std::string& out, const value& v) { write_value(out, v); }
void serialize_number_to(std::string& out, double d) { write_number(out, d); }
void serialize_text_to(std::string& out, std::string_view s) { write_quoted(out, s); }

std::optional<value> deserialize(std::string_view text) { return table_reader(text).read_all(); }

}  // namespace wh
