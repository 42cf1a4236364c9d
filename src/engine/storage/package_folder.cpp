/*
 * Looks up a package's files in two roots, the writable folder and the shipped one, where a
 * writable file hides a shipped one of the same name. Reads and existence checks go through
 * locate, while writes go to the writable root alone. Names are checked before they are joined to
 * a root, and an empty root path means that root is absent.
 */
#include "engine/storage/package_folder.h"

#include <algorithm>
#include <system_error>

#include "engine/storage/atomic_file.h"
#include "engine/storage/file_name.h"

namespace wh::engine {

package_folder::package_folder(std::filesystem::path shipped, std::filesystem::path writable,
                               std::filesystem::path world_dir)
    : shipped_(std::move(shipped)), writable_(std::move(writable)), world_dir_(std::move(world_dir)) {}

std::vector<std::string> package_folder::list(std::string_view subfolder) const {
    std::vector<std::string> names;
    if (!is_relative_subfolder(subfolder)) return names;
    for (const auto& root : {writable_, shipped_}) {
        if (root.empty()) continue;
        std::error_code ec;
        // A root without this subfolder sets ec and adds no names; an error midway ends this
        // root's listing but keeps the names found so far.
        for (std::filesystem::directory_iterator it(root / subfolder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code type_ec;
            if (!it->is_regular_file(type_ec)) continue;
            std::string name = it->path().filename().string();
            // Skipping dot names also hides the temporary files of write_file_atomically.
            if (name.front() != '.') names.push_back(std::move(name));
        }
    }
    // unique drops only neighbouring duplicates, so the sort must come first; a name present in
    // both roots is then listed once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::optional<std::filesystem::path> package_folder::locate(std::string_view subfolder, std::string_view name) const {
    if (!is_relative_subfolder(subfolder) || !is_single_path_part(name)) return std::nullopt;
    // The order decides which copy wins, so writable_ has to stay first.
    for (const auto& root : {writable_, shipped_}) {
        if (root.empty()) continue;
        auto file = root / subfolder / name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> package_folder::read(std::string_view subfolder, std::string_view name) const {
    auto file = locate(subfolder, name);
    return file ? read_whole_file(*file) : std::nullopt;
}

bool package_folder::exists(std::string_view subfolder, std::string_view name) const {
    return locate(subfolder, name).has_value();
}

bool package_folder::write(std::string_view subfolder, std::string_view name, std::string_view bytes) {
    if (!is_relative_subfolder(subfolder) || !is_single_path_part(name)) {
        write_error_ = "refused file name '" + std::string(name) + "'";
        return false;
    }
    if (writable_.empty()) {
        write_error_ = "no writable folder";
        return false;
    }
    // Missing subfolders are created on the way, and a failure leaves its reason in write_error_.
    return write_file_atomically(writable_ / subfolder / name, bytes, write_error_);
}

std::optional<std::string> package_folder::read_world_file(std::string_view name) const {
    if (world_dir_.empty() || !is_single_path_part(name)) return std::nullopt;
    return read_whole_file(world_dir_ / name);
}

}  // namespace wh::engine
