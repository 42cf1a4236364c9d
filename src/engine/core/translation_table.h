#pragma once
// Translations from the packages' files `assets/<package>/locale/<package>.<lang>.tr`, for
// the language that the setting `language` names (none: texts stay as written).
//
// A file holds `source=translation` lines. "@=" is an "=" that does not end the source,
// "@n" a line break; "@1" ... and "@@" are left for the translator to fill. Lines that begin
// with "#" and blank lines are skipped; a line without "=" is reported and skipped.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/translate.h"

namespace wh {
class log_service;
}

namespace wh::engine {

struct translation_file {
    std::vector<std::pair<std::string, std::string>> entries;  // source, translation (never empty)
    std::vector<int> bad_lines;                                // from 1
};

translation_file parse_translation_file(std::string_view text);

class translation_table final : public translations {
public:
    const std::string* find(std::string_view domain, std::string_view text) const override;

    // Reads each package's file for the language; a missing file is normal.
    void load(const std::filesystem::path& assets_dir, const std::vector<std::string>& packages,
              std::string_view language, log_service& log);
    void add(std::string_view domain, const translation_file& file);
    std::size_t size() const;

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> domains_;
};

}  // namespace wh::engine
