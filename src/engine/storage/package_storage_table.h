#pragma once
// One package's storage while the world runs: kept in memory, read from the world at first
// use, and every change since the last save handed to the next save batch. The empty text is
// no value, so writing it removes the key.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/save_batch.h"
#include "platform/storage.h"

namespace wh::engine {

class package_storage_table : public package_storage {
public:
    package_storage_table(std::string package, std::map<std::string, std::string> stored);

    std::string get_string(std::string_view key) const override;
    // A value that is not a whole number (or a number, for get_float) reads as 0.
    int get_int(std::string_view key) const override;
    double get_float(std::string_view key) const override;
    bool contains(std::string_view key) const override;
    void set_string(std::string_view key, std::string_view text) override;
    void set_int(std::string_view key, long long n) override;
    void set_float(std::string_view key, double n) override;
    std::vector<std::string> keys() const override;

    // Adds the changes since the last save.
    void add_changes(save_batch& batch) const;
    // These changes went into a save that committed. A key changed again since it was taken
    // stays for the next save.
    void mark_saved(const package_storage_change& saved);

private:
    std::string package_;
    std::map<std::string, std::string, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;
};

}  // namespace wh::engine
