/*
 * Turns marked-up text into paragraphs of styled runs, and reads the colours such text names.
 * parse_rich_text hands the markup to a fresh reader, which goes over it twice: once to gather the
 * global tags into a base style, then byte by byte to build the document. Plain bytes collect in a
 * buffer that is flushed into a run, under the style on top of a stack, before a tag or line break
 * can change that style or the paragraph. Tag names on the stack are views into the markup, so it
 * must stay alive until the call returns.
 */
#include "app/window/rich_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace wh::window {
namespace {

// Most bytes from a tag's opening bracket to its closing one; a longer stretch is plain text. With
// 256, at most 255 bytes can stand between the brackets.
constexpr std::size_t longest_tag = 256;
constexpr std::size_t deepest_nesting = 64;
constexpr float smallest_size = 4, largest_size = 160;

struct named_colour {
    std::string_view name;
    std::uint32_t argb;
};
constexpr named_colour colour_words[] = {
    {"black", 0xFF000000},   {"white", 0xFFFFFFFF},  {"red", 0xFFFF0000},    {"green", 0xFF008000},
    {"lime", 0xFF00FF00},    {"blue", 0xFF0000FF},   {"yellow", 0xFFFFFF00}, {"cyan", 0xFF00FFFF},
    {"magenta", 0xFFFF00FF}, {"orange", 0xFFFFA500}, {"grey", 0xFF808080},   {"gray", 0xFF808080},
    {"brown", 0xFFA52A2A},   {"pink", 0xFFFFC0CB},   {"purple", 0xFF800080}, {"violet", 0xFFEE82EE},
};

struct attribute {
    std::string_view key, value;
};

struct tag {
    bool closing = false;
    std::string_view name;
    std::vector<attribute> attributes;
};

// "name key=value key='value'"; a value may be quoted, and runs to the next blank otherwise.
tag read_tag(std::string_view inside) {
    tag t;
    auto skip_blanks = [&] {
        while (!inside.empty() && (inside.front() == ' ' || inside.front() == '\t')) inside.remove_prefix(1);
    };
    skip_blanks();
    if (!inside.empty() && inside.front() == '/') {
        t.closing = true;
        inside.remove_prefix(1);
    }
    std::size_t end = inside.find_first_of(" \t");
    t.name = inside.substr(0, end);
    inside.remove_prefix(std::min(end, inside.size()));
    while (true) {
        skip_blanks();
        if (inside.empty()) break;
        std::size_t eq = inside.find('=');
        std::size_t blank = inside.find_first_of(" \t");
        // The equals sign has to touch its key: in "size = 20" the blank at 4 comes before the
        // sign at 5, so "size" is dropped, "=" then gives an empty key with an empty value, and
        // "20" is dropped as well.
        if (eq == std::string_view::npos || (blank != std::string_view::npos && blank < eq)) {
            inside.remove_prefix(std::min(blank, inside.size()));  // a word without a value
            continue;
        }
        attribute a{.key = inside.substr(0, eq)};
        inside.remove_prefix(eq + 1);
        if (!inside.empty() && (inside.front() == '"' || inside.front() == '\'')) {
            const char quote = inside.front();
            std::size_t close = inside.find(quote, 1);
            a.value = inside.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
            inside.remove_prefix(close == std::string_view::npos ? inside.size() : close + 1);
        } else {
            std::size_t stop = inside.find_first_of(" \t");
            a.value = inside.substr(0, stop);
            inside.remove_prefix(std::min(stop, inside.size()));
        }
        t.attributes.push_back(a);
    }
    return t;
}

// The whole text has to be a number above zero: "20px" fails because the reading stops before its
// end, and the negated test also turns away NaN. A good number outside the range is pulled into
// it, so "2" gives 4 and "500" gives 160.
std::optional<float> read_size(std::string_view text) {
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || !(v > 0)) return std::nullopt;
    return std::clamp(v, smallest_size, largest_size);
}

std::optional<text_align> read_align(std::string_view text) {
    if (text == "left") return text_align::left;
    if (text == "center" || text == "middle") return text_align::center;
    if (text == "right") return text_align::right;
    if (text == "justify") return text_align::justify;
    return std::nullopt;
}

// What the style and alignment attributes of a tag change; unknown keys and bad values nothing.
void apply_attributes(const tag& t, text_style& style, text_align& align) {
    for (const attribute& a : t.attributes) {
        if (a.key == "color") {
            parse_text_colour(a.value, style.color);
        } else if (a.key == "size") {
            if (auto s = read_size(a.value)) style.size = *s;
        } else if (a.key == "font") {
            if (a.value == "mono") style.mono = true;
            if (a.value == "normal") style.mono = false;
        } else if (a.key == "halign") {
            if (auto al = read_align(a.value)) align = *al;
        }
    }
}

// The full style and alignment in force inside one open tag, not just what the tag changed, so
// closing the tag is a matter of dropping the level.
struct level {
    std::string_view name;
    text_style style;
    text_align align;
};

// Good for one call of read, which moves doc_ out and leaves its levels on stack_.
class reader {
public:
    reader(float usual_size) : usual_(usual_size) {}

    rich_document read(std::string_view markup) {
        // The global style holds for the whole text, wherever the tag stands.
        text_style base{.size = usual_};
        text_align base_align = text_align::left;
        for_each_tag(markup, [&](const tag& t) {
            if (!t.closing && t.name == "global") apply_attributes(t, base, base_align);
        });
        // The base level stays at index 0 for the whole reading; flush and handle count on
        // stack_.back() and paragraphs.back() being there. Empty markup therefore still gives one
        // paragraph, without runs.
        stack_.push_back({"", base, base_align});
        doc_.paragraphs.push_back({base_align, {}});

        std::string text;
        for (std::size_t i = 0; i < markup.size(); ++i) {
            const char c = markup[i];
            // A backslash makes the next byte plain text, a bracket included; as the very last
            // byte it stands for itself.
            if (c == '\\' && i + 1 < markup.size()) {
                text += markup[++i];
                continue;
            }
            if (c == '\n') {
                flush(text);
                doc_.paragraphs.push_back({stack_.back().align, {}});
                continue;
            }
            if (c == '<') {
                if (auto inside = tag_at(markup, i)) {
                    flush(text);
                    handle(read_tag(*inside));
                    i += inside->size() + 1;
                    continue;
                }
            }
            text += c;
        }
        flush(text);
        return std::move(doc_);
    }

private:
    // The inside of a tag that starts at `at`, or nothing when it doesn't close in time.
    static std::optional<std::string_view> tag_at(std::string_view s, std::size_t at) {
        // Another opening bracket or a line break ends the search too, so a stray bracket in plain
        // text doesn't swallow a later tag.
        std::size_t close = s.find_first_of("<>\n", at + 1);
        if (close == std::string_view::npos || s[close] != '>' || close - at > longest_tag) return std::nullopt;
        return s.substr(at + 1, close - at - 1);
    }

    template <class F>
    static void for_each_tag(std::string_view s, F f) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Steps over escaped bytes as read does, so that an escaped global tag isn't taken for
            // a real one.
            if (s[i] == '\\') {
                ++i;
                continue;
            }
            if (s[i] != '<') continue;
            if (auto inside = tag_at(s, i)) {
                f(read_tag(*inside));
                i += inside->size() + 1;
            }
        }
    }

    void handle(const tag& t) {
        if (t.closing) {
            // Closes the nearest open tag of its name, and whatever was opened inside it.
            for (std::size_t k = stack_.size(); k-- > 1;)
                if (stack_[k].name == t.name) {
                    // Cuts that level and those above it: with the base, b and i on the stack,
                    // closing b leaves the base alone. The loop stops at index 1, so the base is
                    // never cut.
                    stack_.resize(k);
                    break;
                }
            start_aligned();
            return;
        }
        if (t.name == "global") return;
        level next = stack_.back();
        next.name = t.name;
        text_style& s = next.style;
        if (t.name == "style") {
            apply_attributes(t, s, next.align);
        } else if (t.name == "b") {
            s.bold = true;
        } else if (t.name == "i") {
            s.italic = true;
        } else if (t.name == "u") {
            s.underline = true;
        } else if (t.name == "mono") {
            s.mono = true;
        } else if (t.name == "big") {
            // Relative to the size around it: at a usual size of 16, big gives 24 and a big within
            // it 36, up to the cap.
            s.size = std::min(largest_size, s.size * 1.5f);
        } else if (t.name == "bigger") {
            s.size = std::min(largest_size, s.size * 2.0f);
        } else if (auto al = read_align(t.name)) {
            next.align = *al;
        } else {
            return;  // unknown: shows nothing and changes nothing
        }
        if (stack_.size() >= deepest_nesting) return;
        stack_.push_back(next);
        start_aligned();
    }

    // A paragraph with no text yet takes the alignment now in force.
    void start_aligned() {
        if (doc_.paragraphs.back().runs.empty()) doc_.paragraphs.back().align = stack_.back().align;
    }

    void flush(std::string& text) {
        if (text.empty()) return;
        auto& runs = doc_.paragraphs.back().runs;
        const text_style& style = stack_.back().style;
        // Tags that end up changing nothing don't split the text: an "a", an empty bold element
        // and a "c" come out as the single run "ac".
        if (!runs.empty() && runs.back().style == style)
            runs.back().text += text;
        else
            runs.push_back({std::move(text), style});
        text.clear();
    }

    float usual_;
    rich_document doc_;
    std::vector<level> stack_;
};

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// argb is written only on success, and apply_attributes relies on that when it ignores the result.
// Colour words have to match in lower case; hex digits may be of either case.
bool parse_text_colour(std::string_view text, std::uint32_t& argb) {
    if (text.empty()) return false;
    if (text.front() != '#') {
        for (const named_colour& n : colour_words)
            if (n.name == text) {
                argb = n.argb;
                return true;
            }
        return false;
    }
    text.remove_prefix(1);
    std::vector<int> digits;
    for (char c : text) {
        const int d = hex_digit(c);
        if (d < 0) return false;
        digits.push_back(d);
    }
    std::uint32_t r = 0, g = 0, b = 0, a = 255;
    switch (digits.size()) {
        case 3:
        case 4:
            // A single digit d stands for the pair dd, which is d * 17: "#f80" gives 255, 136 and
            // 0, so 0xFFFF8800 with the default alpha.
            r = std::uint32_t(digits[0] * 17), g = std::uint32_t(digits[1] * 17), b = std::uint32_t(digits[2] * 17);
            if (digits.size() == 4) a = std::uint32_t(digits[3] * 17);
            break;
        case 6:
        case 8:
            r = std::uint32_t(digits[0] * 16 + digits[1]), g = std::uint32_t(digits[2] * 16 + digits[3]);
            b = std::uint32_t(digits[4] * 16 + digits[5]);
            // Alpha comes last in the text but goes into the top byte: "#ff880080" becomes
            // 0x80FF8800.
            if (digits.size() == 8) a = std::uint32_t(digits[6] * 16 + digits[7]);
            break;
        default:
            return false;
    }
    argb = a << 24 | r << 16 | g << 8 | b;
    return true;
}

rich_document parse_rich_text(std::string_view markup, float usual_size) { return reader(usual_size).read(markup); }

}  // namespace wh::window
