#pragma once
// Two optional packages that this game lacks, probed by name: where none of that name is
// loaded, or the one loaded does not offer the interface, the realm goes without.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/item.h"
#include "platform/package.h"

namespace wh::mods {

// A weather package: weathers become active by the value of named influences, functions of a
// position, and carry effects such as a sky.
struct climate_sky {
    std::string type = "plain";
    std::string base_color;  // "#RRGGBB"
    bool clouds = false, sun_visible = false, sunrise_visible = false, moon_visible = false, stars_visible = false;
};
struct climate_weather {
    std::map<std::string, std::string, std::less<>> conditions;  // influence -> the value it must have
    climate_sky skybox;                                          // the effect "climate_api:skybox"
};
class climate_api {
public:
    static constexpr std::string_view package_name = "climate_api";
    virtual ~climate_api() = default;
    virtual void register_influence(std::string_view name, std::function<std::string(vec3)> influence) = 0;
    virtual void register_weather(std::string_view name, climate_weather weather) = 0;
};
inline climate_api* find_climate_api(const package_set& loaded) {
    return dynamic_cast<climate_api*>(loaded.find(climate_api::package_name));
}

// A package of extra building shapes, which makes its whole set of a material.
struct moreblocks_material {
    std::string description;
    group_map groups;
    std::vector<tile> tiles;
    node_sounds sounds;
};
class moreblocks {
public:
    static constexpr std::string_view package_name = "moreblocks";
    virtual ~moreblocks() = default;
    virtual void register_all(std::string_view modname, std::string_view subname, std::string_view recipeitem,
                              const moreblocks_material& material) = 0;
};
inline moreblocks* find_moreblocks(const package_set& loaded) {
    return dynamic_cast<moreblocks*>(loaded.find(moreblocks::package_name));
}

}  // namespace wh::mods
