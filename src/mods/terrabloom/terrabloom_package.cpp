// The load entry: the clear switches, then the package's files in their fixed order.
#include "mods/terrabloom/terrabloom_package.h"

#include "base/default/default_package.h"
#include "base/doors/doors_package.h"
#include "base/stairs/stairs_package.h"
#include "base/walls/walls_package.h"

namespace wh::mods {

namespace {

// A player-placed node carries this in param2; the base game's leaf decay spares it.
constexpr int placed_by_player = 1;

terrabloom_settings read_settings(const wh::settings& s) {
    return {.clear_biomes = s.get_bool("terrabloom.clear_biomes", false),
            .clear_decos = s.get_bool("terrabloom.clear_decos", false),
            .clear_ores = s.get_bool("terrabloom.clear_ores", false)};
}

}  // namespace

terrabloom_package::terrabloom_package(platform& p, const package_set& loaded)
    : settings(read_settings(p.settings)),
      p_(p),
      default_(loaded.find_as<base::default_package>()),
      stairs_(loaded.find_as<base::stairs_package>()),
      doors_(loaded.find_as<base::doors_package>()),
      walls_(loaded.find_as<base::walls_package>()) {
    if (!default_ || !stairs_ || !doors_ || !walls_) {
        p.registry.abort_loading("terrabloom needs the base game's default, stairs, doors and walls");
        return;
    }
    // Only what loaded before this package is cleared: its own biomes and decorations come after.
    if (settings.clear_biomes) p.terrain.clear_biomes();
    if (settings.clear_decos) p.terrain.clear_decorations();
    if (settings.clear_ores) p.terrain.clear_ores();

    register_wetsavanna(*this);
    register_alderswamp(*this);
    register_alpine(*this);
    register_bambooforest(*this);
    register_palmbeach(*this);
    register_outback(*this);
    register_mediterranean(*this);
    register_crafting(*this);
    register_heath(*this);
    register_dyes(*this);
    // Leaf decay amends the nodes of every biome file, so it comes after all of them.
    register_leafdecay(*this);
    register_hunger(*this, find_optional<hunger_ng>(loaded));
}

decltype(item_def::after_place_node) terrabloom_package::mark_placed_by_player() const {
    return [&map = p_.map](node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
        if (!placer.is_player()) return false;
        node n = map.get_node(pos);
        n.param2 = placed_by_player;
        map.set_node(pos, n);
        return false;
    };
}

}  // namespace wh::mods
