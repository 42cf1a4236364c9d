#pragma once
// The user's settings file: `key = value` lines, `[section]` headers and `#` comments, read
// with the one parser for everything a user may edit. A key under `[mobs]` is the setting
// `mobs.key`; keys before the first header are plain. A bad line is reported with file and
// line and skipped; a malformed value reads as the caller's default.
//
// Writing keeps the user's comments, order and bad lines: only the lines of changed keys are
// rewritten, new keys join their section, and the file is replaced atomically.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings.h"

namespace wh::engine {

class settings_file : public settings {
public:
    // Reads the file. A missing file is an empty one; an unreadable one is reported too.
    explicit settings_file(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    // "file:line: message" for each bad line, and a line for an unreadable file.
    const std::vector<std::string>& problems() const { return problems_; }
    // Why the last write() failed.
    const std::string& write_error() const { return write_error_; }

    // A value for this run only (--set): it wins over the file and is never written.
    // A later set() of the same key replaces it.
    void override_for_run(std::string_view key, std::string_view value);

    std::optional<std::string> get(std::string_view key) const override;
    bool get_bool(std::string_view key, bool fallback) const override;
    double get_number(std::string_view key, double fallback) const override;
    void set(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;
    std::vector<std::string> keys() const override;
    bool write() override;

    // The text write() would put into the file.
    std::string text_to_write() const;

private:
    using value_map = std::map<std::string, std::string, std::less<>>;

    std::filesystem::path file_;
    std::string text_;  // the file as last read or written
    value_map values_;
    value_map overrides_;
    std::vector<std::string> problems_;
    std::string write_error_;
    // A file that exists but could not be read is never overwritten: it may be the user's.
    bool unreadable_ = false;
};

}  // namespace wh::engine
