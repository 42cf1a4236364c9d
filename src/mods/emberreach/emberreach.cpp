#include "mods/emberreach/emberreach.h"

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

emberreach_settings read_settings(const settings& s) {
    return {.clear_biomes = s.get_bool("emberreach.clear_biomes", false),
            .clear_decos = s.get_bool("emberreach.clear_decos", false),
            .clear_ores = s.get_bool("emberreach.clear_ores", false)};
}

// The pack registers none of these itself: a switch clears only what packages loaded before
// it registered, and whatever loads later stays.
void apply_switches(terrain_service& t, const emberreach_settings& s) {
    if (s.clear_biomes) t.clear_biomes();
    if (s.clear_decos) t.clear_decorations();
    if (s.clear_ores) t.clear_ores();
}

}  // namespace

emberreach::emberreach(platform& p, const package_set& loaded)
    : creature_pack(p, loaded, {.name = std::string(package_name)}), settings_(read_settings(p.settings)) {
    apply_switches(p.terrain, settings_);
    // The pack's translator stands in the framework table for whoever reads it later.
    framework().lexikit = S();
    if (custom_spawn()) framework().fields["custom_spawn_emberreach"] = true;

    for (creature_row& row : nether_creatures(*this)) register_creature(std::move(row));
    // A shooter looks its projectile up when it shoots, not when it is registered.
    register_nether_projectiles(*this);
    finish_loading();
    p.log.print(S()("[MOD] Mobs Lumo Animals loaded"));
}

}  // namespace wh::mods
