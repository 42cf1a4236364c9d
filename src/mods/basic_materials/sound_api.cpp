#include "mods/basic_materials/sound_api.h"

#include "base/default/node_sounds.h"

namespace wh::mods {

namespace bs = base::sounds;

sound_api::sound_api(const package_set& loaded) : base_(loaded.has("default")) {}

sound_api::table sound_api::from_base(node_sounds (*builder)(node_sounds), table own) const {
    if (!base_) return own;
    return builder(own.value_or(node_sounds{}));
}

// clang-format off
sound_api::table sound_api::node_sound_default(table own) const { return from_base(bs::general, own); }
sound_api::table sound_api::node_sound_stone_defaults(table own) const { return from_base(bs::stone, own); }
sound_api::table sound_api::node_sound_dirt_defaults(table own) const { return from_base(bs::dirt, own); }
// Grass asks another game first; with the base game it is dirt.
sound_api::table sound_api::node_sound_grass_defaults(table own) const { return node_sound_dirt_defaults(own); }
sound_api::table sound_api::node_sound_sand_defaults(table own) const { return from_base(bs::sand, own); }
sound_api::table sound_api::node_sound_gravel_defaults(table own) const { return from_base(bs::gravel, own); }
sound_api::table sound_api::node_sound_wood_defaults(table own) const { return from_base(bs::wood, own); }
sound_api::table sound_api::node_sound_leaves_defaults(table own) const { return from_base(bs::leaves, own); }
sound_api::table sound_api::node_sound_glass_defaults(table own) const { return from_base(bs::glass, own); }
sound_api::table sound_api::node_sound_ice_defaults(table own) const { return from_base(bs::ice, own); }
sound_api::table sound_api::node_sound_metal_defaults(table own) const { return from_base(bs::metal, own); }
sound_api::table sound_api::node_sound_water_defaults(table own) const { return from_base(bs::water, own); }
// The base game has no lava sounds of its own: lava sounds as water.
sound_api::table sound_api::node_sound_lava_defaults(table own) const { return from_base(bs::water, own); }
sound_api::table sound_api::node_sound_snow_defaults(table own) const { return from_base(bs::snow, own); }
sound_api::table sound_api::node_sound_wool_defaults(table own) const { return from_base(bs::general, own); }
// clang-format on

}  // namespace wh::mods
