#pragma once
// Roofing: skylights and flat shingles that lie on the floor of their cell, roof slopes with
// outer and inner corners that players climb like stairs, and a chimney. The four roof
// registrars serve any package that wants a roof in its own namespace.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/platform.h"

namespace wh::base {
class default_package;
}

namespace wh::mods {

class hearthware;

class hearthware_roofing final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_roofing";
    hearthware_roofing(platform& p, const package_set& loaded);

    // A list of tiles as they stand, or a word for "hearthware_slope_outer_corner_<word>.png".
    using slope_image = std::variant<std::vector<tile>, std::string>;
    // Each registers `modname:shingle_<shape>_<subname>`, and each sets axey 5 in the caller's
    // groups, which the node carries. The description is translated already.
    void register_slope(std::string_view modname, std::string_view subname, std::string_view recipeitem,
                        group_map& groups, const slope_image& image, std::string_view description);
    void register_roof(std::string_view modname, std::string_view subname, group_map& groups, const slope_image& image,
                       std::string_view description);
    void register_outer_corner(std::string_view modname, std::string_view subname, group_map& groups,
                               const slope_image& image, std::string_view description);
    void register_inner_corner(std::string_view modname, std::string_view subname, group_map& groups,
                               const slope_image& image, std::string_view description);

private:
    void register_shape(std::string name, item_def def, group_map& groups, const slope_image& image);
    void register_flat_pieces(const hearthware& hw);

    platform& p_;
    translator S_;
    base::default_package* default_ = nullptr;
};

}  // namespace wh::mods
