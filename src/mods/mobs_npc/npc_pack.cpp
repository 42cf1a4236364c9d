#include "mods/mobs_npc/npc_pack.h"

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

mobs& framework_of(const package_set& loaded) { return *loaded.find_as<mobs>(); }

}  // namespace

npc_pack::npc_pack(platform& p, const package_set& loaded)
    : p_(p), fw_(framework_of(loaded)), S_(p.translator_for(std::string(package_name))) {
    // A spawn file in the pack's folder replaces the built-in rules; it runs once every
    // creature it may name is registered.
    const bool own_spawn_file = p.packages.files(package_name).exists({}, "spawn");
    if (own_spawn_file) fw_.fields["custom_spawn_npc"] = true;

    p.screens.on_receive_fields([this](player_ref player, std::string_view screen_name, const screen_fields& fields) {
        on_controls_fields(player, screen_name, fields);
        on_trade_fields(player, screen_name, fields);
        return screen_name == "mobs_npc:controls" || screen_name == "mobs_npc:trade";
    });
    p.players.on_leaveplayer([this](player_ref player, bool) { controls_of_.erase(player.name()); });

    register_npc(*this);
    register_trader(*this);
    register_igor(*this);

    if (own_spawn_file) fw_.spawn_from_file(package_name);
    p.log.print("[MOD] Mobs Lumo NPCs loaded");
}

bool npc_pack::custom_spawn() const {
    auto it = fw_.fields.find("custom_spawn_npc");
    return it != fw_.fields.end() && bool(it->second);
}

void halt(mob& m) {
    m.attack = {};
    m.set_velocity(0);
    m.set_animation(anim_id::stand);
}

}  // namespace wh::mods
