/*
 * Splits item stacks and turns them into one line of text and back. The text holds name, count,
 * wear and metadata by position, and parse reads them in the order to_string writes them. Metadata
 * travels as JSON inside a quoted text, so quote_meta and unquote_meta must mirror each other. A
 * bad part refuses the whole text.
 */
#include "platform/stack.h"

#include <algorithm>
#include <charconv>

#include "platform/value.h"

namespace wh {

namespace {

// A count in an item text is at most this; more is a malformed text, not a big stack.
constexpr int max_text_count = 65535;

std::optional<int> parse_whole(std::string_view s, int max) {
    int n = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    // from_chars stops at the first character it cannot use, so the end pointer must reach the
    // word's end: "12" gives 12, "12x" nothing.
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size() || n < 0 || n > max) return std::nullopt;
    return n;
}

// The metadata part: a JSON object of texts, quoted, with backslashes before quotes and
// backslashes inside.
std::string quote_meta(const metadata& meta) {
    value_map m;
    for (const auto& [k, v] : meta.fields()) m.emplace(k, value(v));
    std::string json = to_json(value(std::move(m)));
    std::string out = "\"";
    for (char c : json) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

std::optional<metadata> unquote_meta(std::string_view quoted) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
    std::string json;
    size_t last = quoted.size() - 1;  // the closing quote
    for (size_t i = 1; i < last; ++i) {
        // A backslash stands for the character after it; one right before the last quote would
        // leave the text unclosed.
        if (quoted[i] == '\\' && ++i >= last) return std::nullopt;
        json += quoted[i];
    }
    auto v = from_json(json);
    if (!v || !v->is_map()) return std::nullopt;
    metadata meta;
    for (const auto& [k, e] : v->map()) {
        if (!e.is_string()) return std::nullopt;
        meta.set_string(k, e.as_string());
    }
    return meta;
}

}  // namespace

item_stack item_stack::take(int n) {
    if (n <= 0 || empty()) return {};
    item_stack out = *this;
    // take(5) on a stack of 3 returns 3 and clears this one, name and metadata too; the copy
    // already carries them.
    out.count = std::min(n, count);
    count -= out.count;
    if (count <= 0) clear();
    return out;
}

std::string item_stack::to_string() const {
    if (empty()) return {};
    std::string out = name;
    bool with_meta = !meta.empty();
    // Parts are known by position, so a later part forces the earlier ones out even at their
    // defaults: metadata alone is preceded by " 1 0".
    if (count != 1 || wear != 0 || with_meta) out += " " + std::to_string(count);
    if (wear != 0 || with_meta) out += " " + std::to_string(wear);
    if (with_meta) out += " " + quote_meta(meta);
    return out;
}

std::optional<item_stack> item_stack::parse(std::string_view text) {
    auto skip = [&] {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    };
    auto word = [&]() -> std::string_view {
        skip();
        size_t n = 0;
        while (n < text.size() && text[n] != ' ' && text[n] != '\t') ++n;
        auto w = text.substr(0, n);
        text.remove_prefix(n);
        return w;
    };

    std::string_view name = word();
    if (name.empty()) {
        skip();
        if (!text.empty()) return std::nullopt;
        return item_stack{};
    }
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '"') return std::nullopt;
    }
    int count = 1, wear = 0;
    metadata meta;
    if (auto w = word(); !w.empty()) {
        auto n = parse_whole(w, max_text_count);
        if (!n) return std::nullopt;
        count = *n;
    }
    if (auto w = word(); !w.empty()) {
        auto n = parse_whole(w, max_wear);
        if (!n) return std::nullopt;
        wear = *n;
    }
    skip();
    if (!text.empty()) {
        // The rest is the quoted metadata, up to its closing quote.
        if (text.front() != '"') return std::nullopt;
        // Steps over escaped pairs, so an escaped quote does not end the text. A final backslash
        // carries end one past the size, hence >= below.
        size_t end = 1;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        if (end >= text.size()) return std::nullopt;
        auto m = unquote_meta(text.substr(0, end + 1));
        if (!m) return std::nullopt;
        meta = std::move(*m);
        text.remove_prefix(end + 1);
        skip();
        if (!text.empty()) return std::nullopt;
    }
    item_stack s(name, count, wear);
    // A count of 0 parses, but the constructor makes it an empty stack, which must not carry
    // metadata.
    if (!s.empty()) s.meta = std::move(meta);
    return s;
}

}  // namespace wh
