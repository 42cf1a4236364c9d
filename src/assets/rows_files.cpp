/*
 * Walks the asset folder on two levels, package folders and then their .rows files, and hands the
 * text of each one it can open to a callback. Both listings are sorted because directory iteration
 * promises no order of its own.
 */
#include "assets/rows_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace wh::assets {

std::optional<std::string> read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file puts ss in a failed state, yet str() still returns an empty string, so only a
    // file that cannot be opened gives nullopt.
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::filesystem::path> package_folders(const std::filesystem::path& assets_root) {
    std::error_code ec;
    std::vector<std::filesystem::path> packages;
    // With ec passed, a missing root gives an empty list, not an exception.
    if (!std::filesystem::is_directory(assets_root, ec)) return packages;
    for (const auto& e : std::filesystem::directory_iterator(assets_root, ec))
        if (e.is_directory()) packages.push_back(e.path());
    std::sort(packages.begin(), packages.end());
    return packages;
}

void for_each_rows_file(const std::filesystem::path& assets_root,
                        const std::function<void(const std::string& text, const std::string& file_name)>& f) {
    std::error_code ec;
    for (const auto& pkg : package_folders(assets_root)) {
        std::vector<std::filesystem::path> rows_files;
        for (const auto& e : std::filesystem::directory_iterator(pkg, ec))
            if (e.is_regular_file() && e.path().extension() == ".rows") rows_files.push_back(e.path());
        std::sort(rows_files.begin(), rows_files.end());
        for (const auto& path : rows_files)
            if (auto text = read_file(path)) f(*text, pkg.filename().string() + "/" + path.filename().string());
    }
}

}  // namespace wh::assets
