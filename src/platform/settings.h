#pragma once
// Settings: plain `key = value` text, read once at load, each with its default written
// at the reader. A malformed value gives the default.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

class settings {
public:
    virtual ~settings() = default;
    virtual std::optional<std::string> get(std::string_view key) const = 0;
    std::string get_or(std::string_view key, std::string_view fallback) const {
        return get(key).value_or(std::string(fallback));
    }
    virtual bool get_bool(std::string_view key, bool fallback) const = 0;
    virtual double get_number(std::string_view key, double fallback) const = 0;
    virtual void set(std::string_view key, std::string_view value) = 0;
    virtual void set_bool(std::string_view key, bool value) { set(key, value ? "true" : "false"); }
    virtual void remove(std::string_view key) = 0;
    virtual std::vector<std::string> keys() const = 0;
    // Writes the settings file now; false when that failed.
    virtual bool write() = 0;
};

}  // namespace wh
