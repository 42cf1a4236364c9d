#pragma once
// A weather package that this game lacks, probed by name: where none of that name is loaded,
// or the one loaded does not offer the interface, the realm goes without. The shapes package
// that the realm's brick is offered to is the platform's.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/optional_packages.h"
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

}  // namespace wh::mods
