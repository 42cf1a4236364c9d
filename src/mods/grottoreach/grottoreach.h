#pragma once
// The cave zones: below the surface, cave floors and ceilings take a rock of their own by
// depth, and each zone grows its own plants, spikes, pools and nests on that rock. Glowing
// cave water sounds near the players, and a bucket of the package's own carries water.
//
// Everything but the bucket, the water's sound and digging is registration data that the
// terrain reads while it generates new chunks.

#include <memory>
#include <string_view>

#include "mods/grottoreach/cave_bucket.h"
#include "mods/grottoreach/cave_water_sound.h"
#include "platform/package.h"
#include "platform/platform.h"

namespace wh::mods {

// Read once at load; each empties a registry of what the packages before this one put in it.
struct grottoreach_settings {
    bool clear_biomes = false;
    bool clear_decos = false;
    bool clear_ores = false;
};

class grottoreach final : public package {
public:
    static constexpr std::string_view package_name = "grottoreach";

    grottoreach(platform& p, const package_set& loaded);

    const grottoreach_settings& settings() const { return settings_; }
    // The package's liquid registry, open to other packages.
    bucket_cave& buckets() { return *bucket_cave_; }
    cave_water_sound& water_sound() { return *water_sound_; }

private:
    grottoreach_settings settings_;
    std::unique_ptr<bucket_cave> bucket_cave_;
    std::unique_ptr<cave_water_sound> water_sound_;
};

}  // namespace wh::mods
