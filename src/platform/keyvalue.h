#pragma once
// The one syntax for what a user may edit (settings, farming.conf, a pack's spawn file, the
// asset rows): `key = value` lines, `[section]` headers, `#` comments, blank lines.
// A bad line is reported with file and line, and skipped; reading never fails as a whole.

#include <string>
#include <string_view>
#include <vector>

namespace wh {

struct keyvalue_entry {
    std::string section;  // "" before the first header
    std::string key;
    std::string value;
    int line = 0;
};

struct keyvalue_problem {
    int line = 0;
    std::string text;  // "line 7: expected key = value"
};

struct keyvalue_file {
    std::string name;  // for messages
    std::vector<keyvalue_entry> entries;
    std::vector<keyvalue_problem> problems;

    // "name:line: message" for each problem, for the log.
    std::vector<std::string> problem_lines() const;
    // The last value of a key in a section, or nothing.
    const keyvalue_entry* find(std::string_view section, std::string_view key) const;
};

// Parses text; `name` is only used in messages.
keyvalue_file parse_keyvalue(std::string_view text, std::string_view name);

}  // namespace wh
