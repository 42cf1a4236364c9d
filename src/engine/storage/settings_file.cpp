/*
 * Parses the settings into a map of full keys and later works that map back into the original
 * text. The constructor fills values_; get() looks at overrides_ first, and the typed getters
 * build on it. set() and remove() change memory alone until write() is called. text_to_write()
 * then parses text_ afresh and walks its lines, keeping, replacing or dropping them by comparison
 * with values_, so text_ must stay what the file last held.
 */
#include "engine/storage/settings_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/storage/atomic_file.h"
#include "platform/keyvalue.h"

namespace wh::engine {
namespace {

std::string full_key(const keyvalue_entry& e) { return e.section.empty() ? e.key : e.section + "." + e.key; }

// The section a new key is written under: the part before its first dot.
std::pair<std::string, std::string> split_key(std::string_view full) {
    auto dot = full.find('.');
    // "mobs.spawn.rate" becomes section "mobs" and key "spawn.rate"; with nothing before or after
    // the first dot (".x", "x.") the key stays whole and has no section.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == full.size()) return {"", std::string(full)};
    return {std::string(full.substr(0, dot)), std::string(full.substr(dot + 1))};
}

// A value is one line in the file.
std::string one_line(std::string_view value) {
    std::string v(value);
    std::replace(v.begin(), v.end(), '\n', ' ');
    std::replace(v.begin(), v.end(), '\r', ' ');
    return v;
}

// Whether the key survives a round trip through the file. The parser is the judge, so the
// two can never disagree about what a key may hold.
bool writable_key(std::string_view full) {
    auto [section, key] = split_key(full);
    std::string probe = section.empty() ? key + " = x" : "[" + section + "]\n" + key + " = x";
    auto parsed = parse_keyvalue(probe, "");
    // Comparing the full names also catches a key that the parser accepts but reads as a different
    // one.
    return parsed.problems.empty() && parsed.entries.size() == 1 && full_key(parsed.entries[0]) == full;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    // A final newline adds no empty line: "a\nb\n" gives two lines.
    while (!text.empty()) {
        auto nl = text.find('\n');
        lines.push_back(text.substr(0, nl));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return lines;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

settings_file::settings_file(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    auto text = read_whole_file(file_);
    if (!text) {
        problems_.push_back(file_.string() + ": cannot be read; using the defaults");
        unreadable_ = true;
        return;
    }
    text_ = std::move(*text);
    auto parsed = parse_keyvalue(text_, file_.string());
    problems_ = parsed.problem_lines();
    for (const auto& e : parsed.entries) values_[full_key(e)] = e.value;
}

void settings_file::override_for_run(std::string_view key, std::string_view value) {
    overrides_[std::string(key)] = std::string(value);
}

std::optional<std::string> settings_file::get(std::string_view key) const {
    if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    return std::nullopt;
}

bool settings_file::get_bool(std::string_view key, bool fallback) const {
    auto v = get(key);
    if (!v) return fallback;
    for (std::string_view yes : {"true", "1", "yes", "on"})
        if (equals_ignoring_case(*v, yes)) return true;
    for (std::string_view no : {"false", "0", "no", "off"})
        if (equals_ignoring_case(*v, no)) return false;
    // Other text is no answer: "maybe" gives the fallback.
    return fallback;
}

double settings_file::get_number(std::string_view key, double fallback) const {
    auto v = get(key);
    if (!v || v->empty()) return fallback;
    std::string_view text = *v;
    if (text.front() == '+') text.remove_prefix(1);
    double n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be one finite number: "5x", "1e999" and "nan" give the fallback.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(n)) return fallback;
    return n;
}

void settings_file::set(std::string_view key, std::string_view value) {
    // Without this the override would go on hiding the new value from get().
    overrides_.erase(std::string(key));
    values_[std::string(key)] = one_line(value);
}

void settings_file::remove(std::string_view key) {
    overrides_.erase(std::string(key));
    values_.erase(std::string(key));
}

std::vector<std::string> settings_file::keys() const {
    std::set<std::string> all;
    for (const auto& [k, v] : values_) all.insert(k);
    for (const auto& [k, v] : overrides_) all.insert(k);
    return {all.begin(), all.end()};
}

std::string settings_file::text_to_write() const {
    auto parsed = parse_keyvalue(text_, file_.string());
    // The line that defines each key (the last one wins, as when reading).
    std::map<int, const keyvalue_entry*> entry_at_line;
    std::map<std::string, int, std::less<>> defining_line;
    for (const auto& e : parsed.entries) {
        // Line numbers tie the entries to the walk below, so split_lines() must count lines as the
        // parser does, from 1.
        entry_at_line[e.line] = &e;
        defining_line[full_key(e)] = e.line;
    }
    // Keys the file does not hold yet, grouped by the section they go under.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> new_keys;
    for (const auto& [full, value] : values_) {
        // A key that would not read back as itself stays in memory but is left out of the text.
        if (defining_line.count(full) || !writable_key(full)) continue;
        auto [section, key] = split_key(full);
        new_keys[section].emplace_back(key, value);
    }

    std::string out;
    auto emit_new_keys = [&](const std::string& section) {
        auto it = new_keys.find(section);
        if (it == new_keys.end()) return;
        for (const auto& [key, value] : it->second) out += key + " = " + value + "\n";
        new_keys.erase(it);
    };
    // Empty until the first header, so new plain keys land above it.
    std::string section;
    int line_no = 0;
    for (std::string_view raw : split_lines(text_)) {
        ++line_no;
        auto entry = entry_at_line.find(line_no);
        if (entry == entry_at_line.end()) {
            // On a blank line both searches find nothing: npos + 1 is 0, and min() limits the
            // second cut to the length, so trimmed ends up empty.
            std::string_view trimmed = raw.substr(0, raw.find_last_not_of(" \t\r") + 1);
            trimmed.remove_prefix(std::min(trimmed.size(), trimmed.find_first_not_of(" \t")));
            if (!trimmed.empty() && trimmed.front() == '[' && trimmed.back() == ']') {
                // A header ends the section before it: its new keys go here.
                emit_new_keys(section);
                // The parser names the section; the made-up key is there to give it an entry that
                // carries the name.
                auto header = parse_keyvalue(std::string(trimmed) + "\nk = v", "");
                if (header.problems.empty()) section = header.entries.at(0).section;
            }
            out.append(raw).append("\n");
            continue;
        }
        const keyvalue_entry& e = *entry->second;
        std::string full = full_key(e);
        auto value = values_.find(full);
        if (value == values_.end() || defining_line[full] != line_no) continue;  // removed, or overridden below
        // An unchanged value keeps the user's own spacing; a changed one is written anew, with the
        // bare key, since its header still stands above.
        if (value->second == e.value)
            out.append(raw).append("\n");
        else
            out += e.key + " = " + value->second + "\n";
    }
    // No header follows the last section to trigger this.
    emit_new_keys(section);
    // What is left belongs to sections that no header above opened; plain keys are already out, so
    // no "[]" is written.
    for (const auto& [new_section, keys] : new_keys) {
        if (!out.empty() && !out.ends_with("\n\n")) out += "\n";
        out += "[" + new_section + "]\n";
        for (const auto& [key, value] : keys) out += key + " = " + value + "\n";
    }
    return out;
}

bool settings_file::write() {
    if (unreadable_) {
        write_error_ = file_.string() + " could not be read, so it is not overwritten";
        return false;
    }
    std::string text = text_to_write();
    if (!write_file_atomically(file_, text, write_error_)) return false;
    write_error_.clear();
    // Replaced after success alone, so after a failed write the next one still compares with what
    // the file last held.
    text_ = std::move(text);
    return true;
}

}  // namespace wh::engine
