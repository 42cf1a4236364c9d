#pragma once
// The crafting materials that decor recipes and the airbrush ask for: plastic, wire spools,
// metal strips and bars, chain links, brass, a motor, a circuit, a heating element, an
// energy crystal, a gear and a padlock, with five building nodes (cement, concrete, two
// hanging chains and a brass block). Everything is registered at load; the package offers
// no services, and other packages use its items by name.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::mods {

class basic_materials final : public package {
public:
    static constexpr std::string_view package_name = "basic_materials";

    basic_materials(platform& p, const package_set& loaded);

    // The item a recipe uses for a material ("steel_ingot" -> "default:steel_ingot"), or
    // nothing for a material this game lacks.
    std::optional<std::string> material(std::string_view key) const;

private:
    void register_nodes(const package_set& loaded);
    void register_craftitems();
    void register_recipes();
    void register_aliases();

    platform& p_;
    std::map<std::string, std::string, std::less<>> materials_;
};

}  // namespace wh::mods
