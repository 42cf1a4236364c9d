#pragma once
// The node-sound selector: the sound table of a kind of material, from whichever game's
// builders are present. With the base game every kind is the base game's, grass reading as
// dirt; with no game it hands back what it was given, which may be nothing.

#include <optional>

#include "platform/package.h"
#include "platform/sound.h"

namespace wh::mods {

class sound_api {
public:
    using table = std::optional<node_sounds>;

    explicit sound_api(const package_set& loaded);
    explicit sound_api(bool base_game) : base_(base_game) {}

    table node_sound_default(table own = {}) const;
    table node_sound_stone_defaults(table own = {}) const;
    table node_sound_dirt_defaults(table own = {}) const;
    table node_sound_grass_defaults(table own = {}) const;
    table node_sound_sand_defaults(table own = {}) const;
    table node_sound_gravel_defaults(table own = {}) const;
    table node_sound_wood_defaults(table own = {}) const;
    table node_sound_leaves_defaults(table own = {}) const;
    table node_sound_glass_defaults(table own = {}) const;
    table node_sound_ice_defaults(table own = {}) const;
    table node_sound_metal_defaults(table own = {}) const;
    table node_sound_water_defaults(table own = {}) const;
    table node_sound_lava_defaults(table own = {}) const;
    table node_sound_snow_defaults(table own = {}) const;
    table node_sound_wool_defaults(table own = {}) const;

private:
    table from_base(node_sounds (*builder)(node_sounds), table own) const;

    bool base_ = false;
};

}  // namespace wh::mods
