/*
 * Builds the pack: the constructor hooks up the answers to both screens, loads the creature files
 * and then finishes loading, while halt stops a creature where it stands.
 */
#include "mods/mobs_npc/npc_pack.h"

#include "mods/mobs/mobs.h"

namespace wh::mods {

npc_pack::npc_pack(platform& p, const package_set& loaded)
    : creature_pack(p, loaded, {.name = std::string(package_name)}) {
    p.screens.on_receive_fields([this](player_ref player, std::string_view screen_name, const screen_fields& fields) {
        on_controls_fields(player, screen_name, fields);
        on_trade_fields(player, screen_name, fields);
        return screen_name == "mobs_npc:controls" || screen_name == "mobs_npc:trade";
    });
    // The entry is keyed by player name, so without this the map would keep one for each player
    // who has left.
    p.players.on_leaveplayer([this](player_ref player, bool) { controls_of_.erase(player.name()); });

    load_creature_files(*this, creature_files());

    finish_loading();
    p.log.print("[MOD] Mobs Lumo NPCs loaded");
}

void halt(mob& m) {
    m.attack = {};
    m.set_velocity(0);
    m.set_animation(anim_id::stand);
}

}  // namespace wh::mods
