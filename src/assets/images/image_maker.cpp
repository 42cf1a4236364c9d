/*
 * Resolves an image name to pixels from two indexes filled at construction: files by bare name and
 * rows by pattern. make tries the file first, then an exact row, then the wildcard rows, and
 * make_or_fallback adds the plain look, so it gives a picture for any name. Images are read,
 * decoded or drawn anew at each call. make is const yet writes the mutable problems_ and
 * broken_files_ when a file fails.
 */
#include "assets/images/image_maker.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "assets/rows_files.h"

namespace wh::assets {
namespace {

bool is_image_name(const std::filesystem::path& p) {
    auto ext = p.extension().string();
    return ext == ".png" || ext == ".jpg";
}

}  // namespace

image_maker::image_maker(const std::filesystem::path& assets_root) {
    for (const auto& pkg : package_folders(assets_root)) index_files(pkg);
    for_each_rows_file(assets_root, [this](const std::string& text, const std::string& file_name) {
        for (auto& row : parse_image_rows(text, file_name, problems_)) {
            if (row.match.find('*') == std::string::npos)
                exact_rows_[row.match] = std::move(row);
            else
                wildcard_rows_.push_back(std::move(row));
        }
    });
    // The longest pattern comes first, as row_for takes the first that matches: "ore_gold_*" is
    // tried before "ore_*". Stable sorting lets the wildcard row read earlier win a tie, whereas
    // an exact row read later replaces an earlier one.
    std::stable_sort(wildcard_rows_.begin(), wildcard_rows_.end(),
                     [](const image_row& a, const image_row& b) { return a.match.size() > b.match.size(); });
}

void image_maker::add_folder(const std::filesystem::path& folder) { index_files(folder); }

void image_maker::index_files(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // The key is the file name without its folder, so a file indexed later, as through
        // add_folder, takes the place of an earlier one of that name.
        if (it->is_regular_file(ec) && is_image_name(it->path()))
            files_.insert_or_assign(it->path().filename().string(), it->path());
    }
}

bool image_maker::has_file(std::string_view name) const { return files_.find(name) != files_.end(); }
bool image_maker::has_row(std::string_view name) const { return row_for(name) != nullptr; }

const image_row* image_maker::row_for(std::string_view name) const {
    if (auto it = exact_rows_.find(name); it != exact_rows_.end()) return &it->second;
    for (const auto& r : wildcard_rows_)
        if (r.matches(name)) return &r;
    return nullptr;
}

std::optional<image> image_maker::make(std::string_view name) const {
    if (auto it = files_.find(name); it != files_.end()) {
        auto bytes = read_file(it->second);
        if (bytes) {
            if (auto img = decode_png(*bytes)) return img;
        }
        // Said once a name: a look may be asked for again and again while the game runs.
        if (broken_files_.insert(std::string(name)).second) {
            problems_.push_back("broken image file '" + std::string(name) + "': using its fallback look");
            std::fprintf(stderr, "WARNING: %s\n", problems_.back().c_str());
        }
    }
    if (const image_row* row = row_for(name)) return draw(*row, name);
    return std::nullopt;
}

image image_maker::make_or_fallback(std::string_view name) const {
    if (auto img = make(name)) return *img;
    return fallback_image(name);
}

}  // namespace wh::assets
