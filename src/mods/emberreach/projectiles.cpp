// The noodlemaster's fireball and the soka archer's arrow. Both stop at the first wall; the
// fireball bursts there, and a quick strong blow sends it back the way it came.
#include <cmath>

#include "mods/emberreach/emberreach.h"
#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

constexpr double fireball_speed = 7, arrow_speed = 12;
constexpr int fireball_damage = 8, arrow_damage = 13;
constexpr double fireball_blast_radius = 1;

// Turning a fireball takes a blow harder than this, struck within this many full punch
// intervals of the player's previous one; the hand gives none.
constexpr int turning_damage_above = 6;
constexpr double turning_pause_below = 4;
constexpr double interval_without_tool = 1.4;

// A projectile's punch, for the player or creature it strikes.
std::function<void(mob_arrow&, object_ref)> punches(int fleshy) {
    return [fleshy](mob_arrow& a, object_ref target) {
        tool_capabilities caps{.full_punch_interval = 1.0, .damage_groups = {{"fleshy", fleshy}}};
        target.punch(a.self, 1.0, &caps);
    };
}

// Sent back along the blow. It keeps its shooter, so it passes through the noodlemaster that
// threw it and strikes anyone else on its new way.
void turn_fireball(mob_arrow& a, object_ref hitter, const punch& p) {
    if (!hitter.is_player() || !p.caps || p.dir.length() == 0) return;
    const auto fleshy = p.caps->damage_groups.find("fleshy");
    const int damage = fleshy == p.caps->damage_groups.end() ? 1 : fleshy->second;
    const double interval = p.caps->full_punch_interval > 0 ? p.caps->full_punch_interval : interval_without_tool;
    if (damage <= turning_damage_above || p.time_from_last / interval >= turning_pause_below) return;
    a.self.set_velocity(p.dir.normalized() * a.def().velocity.value_or(1));
}

}  // namespace

void register_nether_projectiles(emberreach& pack) {
    mobs& fw = pack.framework();
    fw.register_arrow("emberreach:lavaball", {.visual = visual_kind::sprite,
                                              .visual_size = vec3{0.5, 0.5, 0.5},
                                              .textures = {"lavaball.png"},
                                              .velocity = fireball_speed,
                                              .hit_player = punches(fireball_damage),
                                              .hit_mob = punches(fireball_damage),
                                              // It has no sounds of its own: the blast makes the default one.
                                              .hit_node =
                                                  [&fw](mob_arrow&, node_pos at, std::string_view) {
                                                      fw.boom({}, at.center(), fireball_blast_radius, std::nullopt);
                                                  },
                                              .tail = true,
                                              .tail_texture = "lavaball.png",
                                              .tail_size = 10,
                                              .expire = 0.1,
                                              .glow = 5,
                                              // No weapon destroys it.
                                              .on_activate =
                                                  [](mob_arrow& a, std::string_view, double) {
                                                      a.self.set_armor_groups({{"immortal", 1}, {"fleshy", 100}});
                                                  },
                                              .on_punch = turn_fireball});
    // It leaves no arrow behind: no item of its name exists.
    fw.register_arrow("emberreach:sarrow", {.visual = visual_kind::sprite,
                                            .visual_size = vec3{0.5, 0.5, 0.5},
                                            .textures = {"sarrow.png"},
                                            .velocity = arrow_speed,
                                            .hit_player = punches(arrow_damage),
                                            .hit_mob = punches(arrow_damage),
                                            .hit_node = [](mob_arrow&, node_pos, std::string_view) {},
                                            .drop = false});
}

}  // namespace wh::mods
