/*
 * Turns edited text into entries in one forward pass and then answers lookups over them. A bad
 * line becomes a problem record and parsing goes on, so one call can yield both entries and
 * problems. The current section is the only parsing state that shapes later entries.
 */
#include "platform/keyvalue.h"

namespace wh {
namespace {

std::string_view trim(std::string_view s) {
    auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

bool valid_key(std::string_view k) {
    if (k.empty()) return false;
    for (char c : k) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                  c == '-' || c == ':' || c == '*';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

keyvalue_file parse_keyvalue(std::string_view text, std::string_view name) {
    keyvalue_file out;
    out.name = std::string(name);
    std::string section;
    int line_no = 0;
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        // The last line may lack a newline. Without the npos case, npos + 1 would wrap to 0 and
        // the loop would read the same text forever.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++line_no;
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // Three characters make the shortest header, as in "[a]". A rejected header leaves
            // section unchanged.
            if (line.back() != ']' || line.size() < 3 || !valid_key(trim(line.substr(1, line.size() - 2)))) {
                out.problems.push_back({line_no, "expected [section]"});
                continue;
            }
            section = std::string(trim(line.substr(1, line.size() - 2)));
            continue;
        }
        // The first '=' splits the line, so "a = b = c" gives key "a" and value "b = c".
        auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            out.problems.push_back({line_no, "expected key = value"});
            continue;
        }
        std::string_view key = trim(line.substr(0, eq));
        if (!valid_key(key)) {
            out.problems.push_back({line_no, "bad key '" + std::string(key.substr(0, 64)) + "'"});
            continue;
        }
        out.entries.push_back({section, std::string(key), std::string(trim(line.substr(eq + 1))), line_no});
    }
    return out;
}

std::vector<std::string> keyvalue_file::problem_lines() const {
    std::vector<std::string> lines;
    for (const auto& p : problems) lines.push_back(name + ":" + std::to_string(p.line) + ": " + p.text);
    return lines;
}

const keyvalue_entry* keyvalue_file::find(std::string_view section, std::string_view key) const {
    const keyvalue_entry* found = nullptr;
    // Runs on past a match so that a later duplicate wins. The result points into entries and goes
    // stale if that vector reallocates.
    for (const auto& e : entries)
        if (e.section == section && e.key == key) found = &e;
    return found;
}

}  // namespace wh
