/*
 * Collects the rows of all rows files under a root once, at construction, then answers name
 * lookups, exact names before those with a '*'.
 */
#include "assets/models/model_maker.h"

#include <algorithm>

#include "assets/rows_files.h"

namespace wh::assets {

model_maker::model_maker(const std::filesystem::path& assets_root) {
    for_each_rows_file(assets_root, [this](const std::string& text, const std::string& file_name) {
        for (auto& row : parse_model_rows(text, file_name, problems_)) {
            if (row.match.find('*') == std::string::npos)
                exact_[row.match] = std::move(row);
            else
                wildcard_.push_back(std::move(row));
        }
    });
    // Among patterns of equal length the one read first wins; a repeated exact name keeps the
    // last.
    std::stable_sort(wildcard_.begin(), wildcard_.end(),
                     [](const model_row& a, const model_row& b) { return a.match.size() > b.match.size(); });
}

// The pointer refers into this object's own containers, so it must not outlive it.
const model_row* model_maker::find(std::string_view name) const {
    if (auto it = exact_.find(name); it != exact_.end()) return &it->second;
    for (const auto& r : wildcard_)
        if (r.matches(name)) return &r;
    return nullptr;
}

const model_row* model_maker::find_node(std::string_view node, std::string_view mesh) const {
    if (const model_row* own = find(node)) return own;
    return find(mesh);
}

}  // namespace wh::assets
