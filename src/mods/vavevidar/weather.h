#pragma once
// Snow and rain of one's own: every half second each player outside, where the climate is
// wet enough and the precipitation noise says so, gets rain or snow around them, an overcast
// sky and the sound of rain. Nothing of it changes the world.

#include <map>
#include <memory>
#include <string>

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::mods {

class weather final : public package {
public:
    weather(platform& p, const package_set& loaded);

    // The weather that would fall on a player now (for the cycle and for tests).
    struct reading {
        bool below_limit = false;
        bool freezing = false;
        bool precipitating = false;
        bool outside = false;
    };
    reading read(player_ref player);
    // The overcast sky's grey level for a time of day (0 midnight, 0.5 noon).
    static int overcast_level(double time_of_day);

private:
    void cycle();
    void handle(player_ref player);
    void snow(player_ref player, int x, int y, int z);
    void rain(player_ref player, int x, int y, int z);
    void stop_rain_sound(const std::string& player);

    platform& p_;
    std::unique_ptr<noise> precipitation_;  // made at the first cycle that needs it
    std::map<std::string, std::uint64_t, std::less<>> rain_sounds_;
    double timer_ = 0;
};

}  // namespace wh::mods
