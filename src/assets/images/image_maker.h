#pragma once
// Where an image comes from: a real file of that name under assets/<package>/ wins;
// otherwise a row of one of some package's *.rows files (images.rows and any other beside it)
// draws it; otherwise it has only the fallback look.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/images/image.h"
#include "assets/images/image_row.h"

namespace wh::assets {

class image_maker {
public:
    // Reads every package folder below `assets_root` (textures, models and rows).
    explicit image_maker(const std::filesystem::path& assets_root);
    // Adds a folder of real files (a package's writable folder, for downloads).
    void add_folder(const std::filesystem::path& folder);

    bool has_file(std::string_view name) const;
    bool has_row(std::string_view name) const;
    bool has_look(std::string_view name) const { return has_file(name) || has_row(name); }
    // The image of a name, or nothing when only the fallback look is left. A broken file
    // falls back to its row, else to nothing, and leaves a warning in problems() and on
    // standard error, once a name.
    std::optional<image> make(std::string_view name) const;
    image make_or_fallback(std::string_view name) const;

    const std::vector<std::string>& problems() const { return problems_; }

private:
    const image_row* row_for(std::string_view name) const;
    void index_files(const std::filesystem::path& folder);

    std::map<std::string, std::filesystem::path, std::less<>> files_;
    std::map<std::string, image_row, std::less<>> exact_rows_;
    std::vector<image_row> wildcard_rows_;  // longest fixed part first
    mutable std::vector<std::string> problems_;
    mutable std::set<std::string, std::less<>> broken_files_;  // already warned of
};

}  // namespace wh::assets
