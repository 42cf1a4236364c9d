/*
 * Checks names as text only, without touching the disk; a subfolder is cut at each '/' and its
 * parts go through the single-name check.
 */
#include "engine/storage/file_name.h"

namespace wh::engine {

bool is_single_path_part(std::string_view name) {
    if (name.empty() || name == ".") return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

bool is_relative_subfolder(std::string_view subfolder) {
    while (!subfolder.empty()) {
        auto slash = subfolder.find('/');
        // For "a//b" the second part is empty, so the whole subfolder is refused.
        if (!is_single_path_part(subfolder.substr(0, slash))) return false;
        if (slash == std::string_view::npos) break;
        subfolder.remove_prefix(slash + 1);
        if (subfolder.empty()) return false;  // a trailing slash
    }
    return true;
}

}  // namespace wh::engine
