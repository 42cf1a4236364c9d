/*
 * Turns the text of a PO file into escaped "source=translation" lines and writes them beside the
 * source under a name ending in "tr". The target is opened only after the source has been read and
 * converted, so a source that cannot be opened leaves an existing target as it was. The conversion
 * goes line by line, gathers one entry at a time, and decides whether to keep it when the next
 * entry or the end of the text closes it.
 */
#include "tools/po2tr/po_to_tr.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

namespace wh::tools {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A line shorter than the word compares unequal, since substr clamps the length. No word boundary
// is tested: "msgid_plural" also starts with "msgid", so callers must test the longer keyword
// first.
bool starts_with_word(std::string_view line, std::string_view word) { return line.substr(0, word.size()) == word; }

// The text of a `keyword "text"` line: one blank after the keyword, the closing quote last.
std::optional<std::string_view> quoted_after(std::string_view line, std::string_view keyword) {
    if (!starts_with_word(line, keyword)) return std::nullopt;
    std::string_view rest = line.substr(keyword.size());
    // The shortest valid rest is a blank and two quotes, which gives an empty text. For `msgid
    // "Cow"` the rest has 6 characters, and the 3 from index 2 are taken.
    if (rest.size() < 3 || rest[0] != ' ' || rest[1] != '"' || rest.back() != '"') return std::nullopt;
    return rest.substr(2, rest.size() - 3);
}

// A continuation line: nothing but a quoted string.
std::optional<std::string_view> continuation(std::string_view line) {
    // The size test refuses a lone quote, which would otherwise serve as both the opening and the
    // closing one.
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') return std::nullopt;
    return line.substr(1, line.size() - 2);
}

// The views point into `text`, which must outlive them. A final line feed adds no empty last line.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// One entry as the PO file gives it, its strings joined over their continuation lines.
struct po_entry {
    int line = 0;  // of its msgid
    std::string msgid, msgstr;
    bool has_msgid = false, has_msgstr = false;
    bool plural = false;
    bool malformed = false;
};

class po_reader {
public:
    explicit po_reader(tr_conversion& out) : out_(out) {}

    void read(std::string_view text) {
        int number = 0;
        for (std::string_view line : split_lines(text)) read_line(line, ++number);
        // No keyword follows the last entry to close it, so without this call it would be lost.
        finish();
    }

private:
    void read_line(std::string_view line, int number) {
        if (starts_with_word(line, "msgctxt")) {
            // The game's format has no contexts: the entry counts as a plain one.
            finish();
            target_ = nullptr;
            return;
        }
        // Tested before "msgid" and "msgstr", which would match these lines too. With no target,
        // continuation lines of the plural strings are passed over instead of extending the
        // singular text.
        if (starts_with_word(line, "msgid_plural") || starts_with_word(line, "msgstr[")) {
            entry_.plural = true;
            target_ = nullptr;
            return;
        }
        if (starts_with_word(line, "msgid")) {
            finish();
            entry_.line = number;
            entry_.has_msgid = true;
            take(quoted_after(line, "msgid"), entry_.msgid, number);
            return;
        }
        if (starts_with_word(line, "msgstr")) {
            entry_.has_msgstr = true;
            take(quoted_after(line, "msgstr"), entry_.msgstr, number);
            return;
        }
        if (!line.empty() && line.front() == '"') {
            auto part = continuation(line);
            if (!part) {
                malformed(number);
            } else if (target_) {
                target_->append(*part);
            }
            return;
        }
        // Comments, blank lines and anything else end no entry and add nothing.
    }

    // `into` must be a member of entry_, since its address is kept for the continuation lines.
    // Assigning means that a second msgstr in one entry replaces the first.
    void take(std::optional<std::string_view> text, std::string& into, int number) {
        if (!text) {
            malformed(number);
            target_ = nullptr;
            return;
        }
        into.assign(*text);
        target_ = &into;
    }

    void malformed(int number) {
        // An entry warns once: if its msgid and its msgstr are both broken, only the first line
        // number is reported.
        if (!entry_.malformed)
            out_.warnings.push_back("line " + std::to_string(number) + ": not a quoted string, entry left out");
        entry_.malformed = true;
    }

    void finish() {
        // An entry with an empty msgid, as the PO header has, and one not yet translated are
        // dropped here without a warning.
        if (entry_.has_msgid && entry_.has_msgstr && !entry_.malformed && !entry_.plural && !entry_.msgid.empty() &&
            !entry_.msgstr.empty()) {
            out_.lines.push_back(escape_string(entry_.msgid) + "=" + escape_string(entry_.msgstr));
        }
        // The target points into entry_, so both are reset together; a stray quoted line then
        // cannot leak into the next entry.
        entry_ = {};
        target_ = nullptr;
    }

    tr_conversion& out_;
    po_entry entry_;
    std::string* target_ = nullptr;  // the string that continuation lines extend
};

}  // namespace

// Works in two passes, and their order matters: "=" gains its "@" last, because the first pass
// would double that "@" again. "a@b=c" becomes "a@@b=c", then "a@@b@=c".
std::string escape_string(std::string_view text) {
    std::string at_escaped;
    at_escaped.reserve(text.size() + 4);
    for (size_t i = 0; i < text.size(); ++i) {
        at_escaped += text[i];
        if (text[i] == '@' && i + 1 < text.size() && !is_digit(text[i + 1])) {
            // The character after is kept as it is and never starts a match of its own.
            at_escaped += '@';
            at_escaped += text[++i];
        }
    }
    const size_t n = at_escaped.size();
    // The loop leaves an "@" at the very end alone, as nothing follows it: "Cow@" becomes "Cow@@"
    // only here.
    if (n > 0 && at_escaped[n - 1] == '@' && (n == 1 || at_escaped[n - 2] != '@')) at_escaped += '@';

    std::string out;
    out.reserve(at_escaped.size() + 4);
    for (char c : at_escaped) {
        if (c == '=') out += '@';
        out += c;
    }
    return out;
}

std::optional<std::string> target_path(std::string_view source) {
    std::string target(source);
    if (target.ends_with("po")) target.replace(target.size() - 2, 2, "tr");
    // After the first replacement the name ends in "tr", so at most one of the two applies. "Po"
    // matches neither.
    if (target.ends_with("PO")) target.replace(target.size() - 2, 2, "TR");
    if (target == source) return std::nullopt;
    return target;
}

tr_conversion convert_po(std::string_view po_text) {
    tr_conversion out;
    po_reader(out).read(po_text);
    return out;
}

std::string tr_file(std::string_view textdomain, const std::vector<std::string>& lines) {
    std::string text = "# textdomain: ";
    text += textdomain;
    text += '\n';
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

int run_po2tr(const std::vector<std::string>& args, std::ostream& out) {
    const std::string self = args.empty() ? "po2tr" : args[0];
    if (args.size() < 3 || args[1].empty() || args[2].empty()) {
        out << "Provide the namesspace as first parameter\n"
            << "Provide the path to the source PO file as second parameter\n"
            << "Example: " << self << " mymod path/to/my/source.po\n";
        return 1;
    }
    const std::string& textdomain = args[1];
    const std::string& source = args[2];

    auto target = target_path(source);
    if (!target) {
        out << "The source file's name must end in .po, or the target would replace it\n";
        return 1;
    }

    std::ifstream in(source, std::ios::binary);
    if (!in) {
        out << "No base file found\n";
        return 1;
    }
    std::string po_text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        out << "No base file found\n";
        return 1;
    }

    tr_conversion converted = convert_po(po_text);
    // Warnings leave the exit status alone: the other entries are still written.
    for (const auto& w : converted.warnings) out << source << ": " << w << "\n";

    std::ofstream file(*target, std::ios::binary | std::ios::trunc);
    if (!file) {
        out << "Could not open target file\n";
        return 1;
    }
    file << tr_file(textdomain, converted.lines);
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in the test below.
    file.close();
    if (!file) {
        out << "Could not open target file\n";
        return 1;
    }
    return 0;
}

}  // namespace wh::tools
