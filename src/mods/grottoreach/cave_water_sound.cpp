/*
 * Plays positioned water sounds from a repeating timer, with one extra round for a player who
 * joins. The constructor builds the rules, and their names become content ids once loading has
 * ended. Each round then searches the map once per player and sorts the finds by rule.
 */
#include "mods/grottoreach/cave_water_sound.h"

#include <algorithm>
#include <optional>

namespace wh::mods {

cave_water_sound::cave_water_sound(platform& p) : p_(p) {
    ambient_sound_rule water{.sound = "env_sounds_water",
                             .trigger = {"grottoreach:water_flowing"},
                             .base_volume = 0.04,
                             .per_node = 0.004,
                             .max_volume = 0.4};
    // Still cave water sounds only where the base game lets still river water sound; read
    // here alone, so a change counts from the next start.
    if (p.settings.get_bool("river_source_sounds", false)) water.trigger.push_back("grottoreach:water_source");
    allsounds_.push_back(std::move(water));
    // Must follow the last rule and trigger added above: the map search looks for these names
    // alone.
    for (const auto& rule : allsounds_)
        cache_triggers_.insert(cache_triggers_.end(), rule.trigger.begin(), rule.trigger.end());
    p.registry.on_mods_loaded([this] {
        for (auto& rule : allsounds_) rule.trigger_ids = p_.registry.ids(rule.trigger);
    });
    p.players.on_joinplayer([this](player_ref player, bool) { update_sound(player); });
    // Starts the one chain of rounds; a second start would double each sound.
    p.clock.after(0, [this] { cyclic_update(); });
}

std::vector<cave_water_sound::heard> cave_water_sound::listen(player_ref player) const {
    std::vector<heard> out;
    const std::optional<vec3> feet = player.pos();
    if (!feet) return out;
    vec3 eyes = *feet;
    eyes.y += player.properties().eye_height;
    const node_pos centre = round_node(eyes);
    const node_pos reach{radius, radius, radius};
    const std::vector<node_pos> found = p_.map.find_nodes_in_area(centre - reach, centre + reach, cache_triggers_);
    if (found.empty()) return out;
    for (const ambient_sound_rule& rule : allsounds_) {
        vec3 sum{};
        int count = 0;
        for (node_pos pos : found) {
            // The search returns positions for all rules together, so each node is read again to
            // match it to this rule.
            if (!rule.trigger_ids.contains(p_.map.get_node(pos).id)) continue;
            sum = sum + vec3{double(pos.x), double(pos.y), double(pos.z)};
            ++count;
        }
        if (count == 0) continue;
        // The place is the average, so water at x 2 and x 4 sounds from 3. One node gives 0.044,
        // ten give 0.08, and from 90 nodes on the gain stays at 0.4.
        out.push_back({.sound = rule.sound,
                       .pos = {sum.x / count, sum.y / count, sum.z / count},
                       .gain = std::min(rule.base_volume + count * rule.per_node, rule.max_volume)});
    }
    return out;
}

void cave_water_sound::update_sound(player_ref player) {
    // Fire and forget: no handle is kept, and the sound plays out by itself.
    for (const heard& h : listen(player))
        p_.effects.sound_play({h.sound}, {.pos = h.pos, .to_player = player.name(), .gain = h.gain}, true);
}

void cave_water_sound::cyclic_update() {
    for (player_ref player : p_.players.connected()) update_sound(player);
    p_.clock.after(cycle_seconds, [this] { cyclic_update(); });
}

}  // namespace wh::mods
