#pragma once
// What a package keeps: its storage in the world (saved with every autosave, in the same
// transaction as the map), and its folders on disk.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

// One text a key. A missing key reads as "" or 0, and so does a number that does not parse.
class package_storage {
public:
    virtual ~package_storage() = default;
    virtual std::string get_string(std::string_view key) const = 0;
    virtual int get_int(std::string_view key) const = 0;  // a fraction reads as its whole part
    virtual double get_float(std::string_view key) const = 0;
    virtual bool contains(std::string_view key) const = 0;
    virtual void set_string(std::string_view key, std::string_view text) = 0;  // empty removes
    virtual void set_int(std::string_view key, long long n) = 0;
    virtual void set_float(std::string_view key, double n) = 0;
    virtual std::vector<std::string> keys() const = 0;  // sorted
};

// Files beside a package. A package reads from its shipped folder and writes only into its
// writable folder; listing shows both. Names are single path parts: a name with a slash,
// a backslash or "..", or an empty one, is refused.
class package_files {
public:
    virtual ~package_files() = default;
    virtual std::vector<std::string> list(std::string_view subfolder = {}) const = 0;
    virtual std::optional<std::string> read(std::string_view subfolder, std::string_view name) const = 0;
    // Appears whole or not at all; false when it could not be written.
    virtual bool write(std::string_view subfolder, std::string_view name, std::string_view bytes) = 0;
    virtual bool exists(std::string_view subfolder, std::string_view name) const = 0;
    // The world's folder, for files like farming.conf.
    virtual std::optional<std::string> read_world_file(std::string_view name) const = 0;
};

}  // namespace wh
