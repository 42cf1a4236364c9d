/*
 * Reads the packages' translation files into one lookup table per package. load() finds and reads
 * each file, parse_translation_file() splits it into pairs and notes the lines it cannot use, and
 * add() merges the pairs under the package's name, where find() looks them up. A bad line or a
 * skipped file costs only itself; the rest still loads.
 */
#include "engine/core/translation_table.h"

#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace wh::engine {

namespace {

// A translation file larger than this is not a translation file.
constexpr std::uintmax_t largest_file_bytes = 16 * 1024 * 1024;

// Undoes the file's own escapes; keeps "@1".."@9" and "@@" for the translator.
std::string unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // An "@" at the very end has no partner and is copied as it is.
        if (s[i] == '@' && i + 1 < s.size()) {
            char c = s[i + 1];
            if (c == '=') {
                out += '=';
                ++i;
                continue;
            }
            if (c == 'n') {
                out += '\n';
                ++i;
                continue;
            }
            // Both characters are taken together, so the second "@" of "@@n" cannot start a line
            // break: "@@n" stays "@@n", while "a@=b" becomes "a=b".
            out += '@';
            out += c;
            ++i;
            continue;
        }
        out += s[i];
    }
    return out;
}

// The first "=" that no "@" escapes.
std::size_t split_point(std::string_view line) {
    // In "a@=b=c" the "@" skips the "=" at index 2, and the result is 4.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '@') {
            ++i;
            continue;
        }
        if (line[i] == '=') return i;
    }
    return std::string_view::npos;
}

}  // namespace

translation_file parse_translation_file(std::string_view text) {
    translation_file out;
    int line_no = 0;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        // Without a final line break nl is npos, and substr() then takes all that is left.
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++line_no;
        // Files are read in binary, so a Windows line ending would otherwise leave a "\r" in the
        // translation.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // The split comes before unescaping, which would make "@=" look like a separator. An "="
        // at index 0 means an empty source and counts as bad.
        std::size_t eq = split_point(line);
        if (eq == std::string_view::npos || eq == 0) {
            out.bad_lines.push_back(line_no);
            continue;
        }
        std::string translated = unescape(line.substr(eq + 1));
        if (translated.empty()) continue;  // not translated yet
        out.entries.emplace_back(unescape(line.substr(0, eq)), std::move(translated));
    }
    return out;
}

// Null means that there is no translation. The text must match the unescaped source, in which "@1"
// and "@@" are still present. The pointer refers to the table's own string.
const std::string* translation_table::find(std::string_view domain, std::string_view text) const {
    auto d = domains_.find(domain);
    if (d == domains_.end()) return nullptr;
    auto t = d->second.find(text);
    return t == d->second.end() ? nullptr : &t->second;
}

void translation_table::add(std::string_view domain, const translation_file& file) {
    auto& table = domains_[std::string(domain)];
    // For a repeated source the later translation wins, within a file and across calls.
    for (const auto& [source, translated] : file.entries) table.insert_or_assign(source, translated);
}

void translation_table::load(const std::filesystem::path& assets_dir, const std::vector<std::string>& packages,
                             std::string_view language, log_service& log) {
    if (language.empty()) return;
    for (const auto& package : packages) {
        // For package "doors" and language "de" this is doors/locale/doors.de.tr under the assets
        // folder.
        auto path = assets_dir / package / "locale" / (package + "." + std::string(language) + ".tr");
        std::error_code ec;
        // The error_code form does not throw, so a missing file is passed over silently.
        auto bytes = std::filesystem::file_size(path, ec);
        if (ec) continue;
        if (bytes > largest_file_bytes) {
            log.warning("Translation file too large, skipped: " + path.filename().string());
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        auto file = parse_translation_file(ss.str());
        for (int line : file.bad_lines)
            log.warning(path.filename().string() + ":" + std::to_string(line) + ": expected source=translation");
        add(package, file);
    }
}

std::size_t translation_table::size() const {
    std::size_t n = 0;
    for (const auto& [domain, table] : domains_) n += table.size();
    return n;
}

}  // namespace wh::engine
