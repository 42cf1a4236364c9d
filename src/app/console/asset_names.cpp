/*
 * Collects the image names that the registered items and entities mention, and returns those for
 * which the image maker has no look. Image expressions are cut into plain names first, and the
 * names meet in one set, so each is looked up once and the result comes out sorted.
 */
#include "app/console/asset_names.h"

#include <set>

#include "app/console/world_session.h"
#include "assets/images/image_maker.h"

namespace wh::app {

namespace {

bool name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// The word must be longer than its ending, so ".png" alone is no image. Case counts: "a.PNG" is
// not matched.
bool is_image_file(std::string_view word) {
    for (std::string_view ext : {".png", ".jpg", ".tga"})
        if (word.size() > ext.size() && word.substr(word.size() - ext.size()) == ext) return true;
    return false;
}

void add_expression(std::set<std::string>& out, std::string_view expression) {
    for (auto& n : image_names_in(expression)) out.insert(std::move(n));
}

}  // namespace

// Cuts the expression into runs of name characters and keeps those that end like an image. In
// "a.png^[colorize:#f00" the runs are "a.png", "colorize" and "f00", and just the first stays.
// Repeated names are kept here.
std::vector<std::string> image_names_in(std::string_view expression) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < expression.size()) {
        if (!name_char(expression[i])) {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < expression.size() && name_char(expression[i])) ++i;
        std::string_view word = expression.substr(start, i - start);
        if (is_image_file(word)) out.emplace_back(word);
    }
    return out;
}

std::vector<std::string> fallback_images(world_session& w, const std::filesystem::path& source_dir) {
    std::set<std::string> used;
    auto& registry = w.api().registry;
    for (const item_def* def : registry.all_items()) {
        for (const auto* image :
             {&def->inventory_image, &def->inventory_overlay, &def->wield_image, &def->wield_overlay})
            add_expression(used, *image);
        for (const auto* tiles : {&def->tiles, &def->overlay_tiles, &def->special_tiles})
            for (const auto& t : *tiles) add_expression(used, t.name);
    }
    for (const auto& name : registry.entity_names())
        if (const entity_type* type = registry.entity(name))
            for (const auto& t : type->initial_properties.textures) add_expression(used, t);

    assets::image_maker maker(source_dir / "assets");
    std::vector<std::string> out;
    for (const auto& name : used)
        if (!maker.has_look(name)) out.push_back(name);
    return out;
}

}  // namespace wh::app
