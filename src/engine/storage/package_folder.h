#pragma once
// A package's files: its shipped folder (assets/<package>/ in the source tree), read only,
// and its writable folder under the home. Reads look in the writable folder first, so a
// file the package wrote (a downloaded skin) is found beside what it shipped with.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage.h"

namespace wh::engine {

class package_folder : public package_files {
public:
    // Empty folders mean none: a package with no writable folder refuses every write.
    package_folder(std::filesystem::path shipped, std::filesystem::path writable, std::filesystem::path world_dir);

    // File names in the subfolder of either folder, sorted, each once; hidden files left out.
    std::vector<std::string> list(std::string_view subfolder = {}) const override;
    std::optional<std::string> read(std::string_view subfolder, std::string_view name) const override;
    bool write(std::string_view subfolder, std::string_view name, std::string_view bytes) override;
    bool exists(std::string_view subfolder, std::string_view name) const override;
    std::optional<std::string> read_world_file(std::string_view name) const override;

    // Why the last write failed.
    const std::string& write_error() const { return write_error_; }

private:
    std::optional<std::filesystem::path> locate(std::string_view subfolder, std::string_view name) const;

    std::filesystem::path shipped_;
    std::filesystem::path writable_;
    std::filesystem::path world_dir_;
    std::string write_error_;
};

}  // namespace wh::engine
