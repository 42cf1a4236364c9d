#pragma once
// The asset folder as the makers read it: one folder a package, each with real files and any
// number of *.rows files of stand-in rows, which several hands may keep side by side.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wh::assets {

std::optional<std::string> read_file(const std::filesystem::path& p);

// The package folders below `assets_root`, in name order whatever the file system says.
std::vector<std::filesystem::path> package_folders(const std::filesystem::path& assets_root);

// Every rows file of every package, packages and files in name order. `file_name` is
// "<package>/<file>", for messages.
void for_each_rows_file(const std::filesystem::path& assets_root,
                        const std::function<void(const std::string& text, const std::string& file_name)>& f);

}  // namespace wh::assets
