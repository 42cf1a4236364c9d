/*
 * Registers three hostile skeletons and the arrow that two of them shoot. The constructor
 * registers the arrow, turns each row of traits into a full creature definition through
 * skeleton(), and then finishes loading. What the three share stands in skeleton(), and the rows
 * hold only what differs. At each activation a creature gets its own light damage from
 * damage_per_second, worked out from its health and a time speed setting, so that strong and weak
 * ones burn away in the same time.
 */
#include "mods/mobs_skeletons/skeletons.h"

#include <cmath>
#include <string>

#include "mods/mobs/mobs.h"

namespace wh::mods {

// What sets the three apart.
struct skeleton_traits {
    std::string name, old_name, egg_label;
    // For blows at close range; the archers keep this default, while their arrows carry
    // arrow_damage.
    double damage = 2;
    bool archer = false;  // shoots arrows rather than slashing
    std::string mesh;
    std::vector<std::string> textures;
};

namespace {

constexpr double default_time_speed = 72;
// Divided by the time speed, this gives the real burning time: 300 / 72 is about 4.2 seconds at
// the default.
constexpr double burn_seconds = 300;  // five in-game minutes at a time speed of 1
constexpr double arrow_speed = 35;
constexpr int arrow_damage = 6;

// The archer gets no "run" or "punch" range, since it shoots rather than slashes. The fighter's
// "run" uses the walking frames 40 to 60 again, with 30 in place of 15.
mob_animation skeleton_animation(bool archer) {
    mob_animation a{
        .ranges = {
            {"stand", {0, 40, 15}}, {"walk", {40, 60, 15}}, {"shoot", {70, 90}}, {"die", {160, 170, 15, false}}}};
    if (!archer) {
        a.ranges["run"] = {40, 60, 30};
        a.ranges["punch"] = {110, 130, 25};
    }
    return a;
}

// Serves for players and creatures alike. The 1.0 passed as time since the last punch equals the
// full punch interval, so the blow counts in full. The capabilities are local and are lent to the
// punch only for the length of the call.
void hit_with_arrow(mob_arrow& arrow, object_ref target) {
    tool_capabilities caps{.full_punch_interval = 1.0, .damage_groups = {{"fleshy", arrow_damage}}};
    target.punch(arrow.self, 1.0, &caps);
}

}  // namespace

// Builds the whole registration row from the traits. The spawn handler captures the pack and not
// the traits, because the rows are local to the constructor and gone by the time a creature wakes;
// the pack itself must outlive its creatures.
creature_row skeletons::skeleton(const skeleton_traits& r) {
    const aabb box = box6(-0.3, 0.0, -0.3, 0.3, 1.7, 0.3);
    mob_def def{
        .type = mob_kind::monster,
        .hp_min = 10,
        .hp_max = 30,
        .visual = visual_kind::mesh,
        .mesh = r.mesh,
        .textures = {r.textures},
        .visual_size = scale2{2.7, 2.7},
        .collisionbox = box,
        .selectionbox = box,
        .makes_footstep_sound = true,
        .animation = skeleton_animation(r.archer),
        .sounds = {.random = "mobs_skeletons_skeleton_random",
                   .attack = r.archer ? "" : "mobs_skeletons_slash_attack",
                   .shoot_attack = r.archer ? "mobs_skeletons_shoot" : "",
                   .damage = "mobs_skeletons_skeleton_hurt",
                   .death = "mobs_skeletons_skeleton_death"},
        .stepheight = 1.1,
        .walk_velocity = 4,
        .run_velocity = 5.2,
        .jump = true,
        .jump_height = 1.1,
        .walk_chance = 50,
        .stand_chance = 50,
        .view_range = 16,
        .reach = 4,
        .floats = 0,
        .fall_damage = 1,
        .fear_height = 6,
        .pushable = true,
        .attack_type = r.archer ? attack_kind::shoot : attack_kind::dogfight,
        .damage = r.damage,
        .attack_chance = 1,
        .attack_players = true,
        .attack_npcs = true,
        .attack_animals = true,
        .group_attack = true,
        .pathfinding = 1,
        .knock_back = true,
        .blood_amount = 0,
        .lava_damage = 9999,
        // Replaced at every activation by the burn rate of the health it woke with.
        .light_damage = 1,
        .light_damage_min = 7,
        .light_damage_max = 15,
        .suffocation = 0,
        // No package of this game registers the bone, so a skeleton leaves nothing.
        .drops = {{.name = "bonemeal:bone", .chance = 3, .min = 1, .max = 2}},
        .on_spawn =
            [this](mob& m) {
                // The rate is fixed from the health at waking and does not follow it afterwards,
                // so a skeleton wounded since then burns away sooner. It is stored with this one
                // creature, and the shared definition keeps its 1.
                m.own.light_damage = damage_per_second(m);
                return false;  // again at every activation
            },
    };
    if (r.archer) {
        // Must be the very name under which the constructor registers the arrow.
        def.arrow = "mobs_skeletons:arrow";
        def.shoot_interval = 1.5;
        def.shoot_offset = 1.0;
    }
    // The spawn rule names the creature by the same r.name as the row. Its heights span the world
    // from bottom to top, so light and the nodes around decide where skeletons appear.
    return {.name = r.name,
            .def = std::move(def),
            .spawns = {{.name = r.name,
                        .nodes = {"group:crumbly", "group:cracky"},
                        .neighbors = {"air"},
                        .chance = 7000,
                        .active_object_count = 2,
                        .min_height = -31000,
                        .max_height = 31000,
                        .day_toggle = false}},
            // A plain image, no egg shape; monsters from eggs have no owner.
            .egg = {.label = r.egg_label, .image = "default_grass.png"},
            .old_name = r.old_name};
}

skeletons::skeletons(platform& p, const package_set& loaded)
    : creature_pack(p, loaded, {.name = std::string(package_name), .reads_spawn_file = false}) {
    framework().register_arrow("mobs_skeletons:arrow",
                               {
                                   .visual = visual_kind::sprite,
                                   .visual_size = vec3{1, 1, 1},
                                   .textures = {"mobs_skeletons_arrow.png"},
                                   .velocity = arrow_speed,
                                   .hit_player = hit_with_arrow,
                                   .hit_mob = hit_with_arrow,
                                   .hit_node = [](mob_arrow& a, node_pos, std::string_view) { a.self.remove(); },
                                   .drop = false,
                               });

    // The old names are written out because they do not follow from the new ones:
    // skeleton_archer_dark was dark_skeleton_archer. A row without .archer is a close fighter, and
    // one without .damage deals 2.
    const skeleton_traits rows[] = {
        {.name = "mobs_skeletons:skeleton",
         .old_name = "mobs:skeleton",
         .egg_label = S()("Skeleton"),
         .damage = 7,
         .mesh = "mobs_skeletons_skeleton.b3d",
         .textures = {"default_tool_steelsword.png", "mobs_skeletons_skeleton.png"}},
        {.name = "mobs_skeletons:skeleton_archer",
         .old_name = "mobs:skeleton_archer",
         .egg_label = S()("Skeleton Archer"),
         .archer = true,
         .mesh = "mobs_skeletons_skeleton_archer.b3d",
         .textures = {"mobs_skeleton_bow.png", "mobs_skeletons_skeleton_archer.png"}},
        {.name = "mobs_skeletons:skeleton_archer_dark",
         .old_name = "mobs:dark_skeleton_archer",
         .egg_label = S()("Dark Skeleton Archer"),
         .archer = true,
         .mesh = "mobs_skeletons_skeleton_archer_dark.b3d",
         .textures = {"mobs_skeleton_bow.png", "mobs_skeletons_skeleton_archer_dark.png",
                      "mobs_skeletons_skeleton_archer_dark_overlay.png"}},
    };
    for (const skeleton_traits& r : rows) register_creature(skeleton(r));
    finish_loading();

    const auto level = p.settings.get("debug_log_level");
    // With no level set the line is logged too; a quieter level such as "error" or "warning"
    // leaves it out.
    if (!level || *level == "action" || *level == "info" || *level == "verbose")
        p.log.action("[Mod] Mobs Skeletons [v0.2.0] loaded.");
}

// Spreads the present health over the burning time. The setting is read again at each call, so a
// change applies to creatures that wake after it.
double skeletons::damage_per_second(const mob& m) const {
    // The key is the package's own, not the engine's time speed.
    double time_speed = default_time_speed;
    if (auto text = api().settings.get("i_timeSpeed")) {
        char* end = nullptr;
        // The number must fill the whole text: "72x" and an empty text are refused and leave the
        // default of 72. Zero counts as 1, since a factor of zero would mean no light damage at
        // all.
        const double v = std::strtod(text->c_str(), &end);
        // "nan" and "inf" are no numbers of a clock either.
        if (end != text->c_str() && *end == '\0' && std::isfinite(v)) time_speed = v == 0 ? 1 : v;
    }
    // With 20 health at time speed 72 this is 20 * 72 / 300 = 4.8, used up after about 4.2 checks.
    // With 30 health it is 7.2, which takes just as many.
    return m.health * time_speed / burn_seconds;
}

}  // namespace wh::mods
