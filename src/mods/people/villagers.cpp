// The people who do not trade: villagers, who wander, breed and flee what hunts them, and
// warriors, who follow their owner and fight monsters with spears and blows. One definition
// each; their cultures differ in the skin alone.
#include <string>

#include "mods/mobs/mobs.h"
#include "mods/people/people_content.h"

namespace wh::mods::folk {

// Builds one creature row per culture for two kinds of people and hands each row to the package
// for registration. Control enters through register_villagers and register_warriors, which walk
// the caller's list of cultures in order and call villager() or warrior() for each. Both builders
// turn the culture into one word and derive the creature's name, skin and egg picture from it, so
// these stay in step. The two kinds also share the food list returned here. The graves and the
// thrown spear are registered in the same loops, since the rows refer to them by name alone.
const std::vector<std::string>& dishes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Being local to the function, the list is also ready for a caller that runs while
    // another file's globals are still being set up, which a namespace-level vector could not
    // promise.
    static const std::vector<std::string> list = {
        "farming:turkish_delight", "farming:garlic_bread", "farming:donut",      "farming:donut_chocolate",
        "farming:donut_apple",     "farming:porridge",     "farming:jaffa_cake", "farming:apple_pie",
        "farming:spaghetti",       "farming:burger",       "farming:bibimbap",
    };
    return list;
}

namespace {

// What villagers run from: the wild animal pack's first seventeen predators (six of them from
// a pack this game lacks, which match nothing) and the package's own hostiles. Not zombies.
const std::vector<std::string> villager_fears = {
    "faunaverse:bear",          "faunaverse:crocodile",  "faunaverse:tiger",
    "faunaverse:spider",        "faunaverse:spidermale", "faunaverse:shark",
    "faunaverse:hyena",         "faunaverse:kobra",      "faunaverse:monitor",
    "faunaverse:snowleopard",   "faunaverse:volverine",  "skyreach:deinotherium",
    "skyreach:carnotaurus",     "skyreach:lycaenops",    "skyreach:smilodon",
    "skyreach:tyrannosaurus",   "skyreach:velociraptor", "people:pirate",
    "people:evilminer",         "people:jealousminer",   "people:hatefulminer",
    "people:plunderercrossbow", "people:plundererflask", "people:plundererstick",
};

// Passive and quick to flee: it runs from the names in villager_fears, and its run of 2.5 is one
// unit above its walk. The collision box reaches from -1.0 to 0.8, so the body is 1.8 high and its
// origin sits one unit above the feet, not at them. The spawn row ties the villager to the floor
// of its culture and to the bed as anchor.
creature_row villager(std::string_view culture) {
    // This word feeds the name, the texture file, the spawn entry and the egg picture. A new
    // culture therefore needs image files that follow the pattern: "texture" plus the word for the
    // skin, "a" plus the word for the egg.
    const std::string w = word(culture, "villager");
    return {.name = name_of(w),
            .def = {.type = mob_kind::animal,
                    .hp_min = 30,
                    .hp_max = 60,
                    .armor = 100,
                    .visual = visual_kind::mesh,
                    .mesh = "Villager.b3d",
                    .textures = {{"texture" + w + ".png"}},
                    .collisionbox = box6(-0.35, -1.0, -0.35, 0.35, 0.8, 0.35),
                    .makes_footstep_sound = true,
                    .animation = {.speed_normal = 50,
                                  .ranges = {{"stand", frames(0, 100)},
                                             {"stand2", frames(100, 200)},
                                             {"walk", frames(200, 300)},
                                             {"run", frames(300, 300, 200)},
                                             {"die", {.start = 1, .end = 2, .speed = 1, .loop = false}}},
                                  .die_rotate = true},
                    .sounds = {.random = "people_female2",
                               .damage = "people_female4",
                               .death = "people_femaledeath",
                               .distance = 10},
                    .stepheight = 2,
                    .walk_velocity = 1.5,
                    .run_velocity = 2.5,
                    .jump = true,
                    .jump_height = 3,
                    .walk_chance = 10,
                    .view_range = 10,
                    .reach = 2,
                    .fear_height = 3,
                    .pushable = true,
                    .passive = true,
                    .attack_type = attack_kind::dogfight,
                    .damage = 2,
                    .owner_loyal = true,
                    .runaway = true,
                    .runaway_from = villager_fears,
                    .water_damage = 0,
                    .lava_damage = 5,
                    .light_damage = 0,
                    .drops = {{.name = "people:villagergrave", .chance = 1, .min = 1, .max = 1}},
                    .follow = dishes(),
                    // It takes no orders: the owner's empty hand does nothing.
                    .click = {feed_step{.count = 8, .breed = true, .tame = true}, protect_step{},
                              capture_step{.hand = 0, .net = 5, .lasso = 50, .force = false}}},
            .spawns = {anchored_spawn(name_of(w), floor_of(culture), "people:villagerbed")},
            // Villager labels are shown as written.
            .egg = {.label = "Villager " + wood_of(culture), .image = "a" + w + ".png"}};
}

// Differs from the villager in kind and temper: an npc that is not passive, starts with the order
// "follow" and has no spawn entry. Its health range is wide, from 25 to 125, so two warriors of
// one culture can differ fivefold. The spear is tied in by the name "people:spearfly" alone, which
// must match the one given to register_projectile in register_warriors. The egg label is joined
// first and translated as a whole, so a translation needs one entry for each full label.
creature_row warrior(const translator& S, std::string_view culture) {
    const std::string w = word(culture, "warrior");
    return {.name = name_of(w),
            .def = {.type = mob_kind::npc,
                    .hp_min = 25,
                    .hp_max = 125,
                    .armor = 100,
                    .visual = visual_kind::mesh,
                    .mesh = "Warrior.b3d",
                    .textures = {{"texture" + w + ".png"}},
                    .collisionbox = box6(-0.35, -1.0, -0.35, 0.35, 0.8, 0.35),
                    .makes_footstep_sound = true,
                    // No run frames: it runs at its foe with its walk.
                    .animation = {.speed_normal = 50,
                                  .ranges = {{"stand", frames(0, 100)},
                                             {"walk", frames(100, 200, 100)},
                                             {"punch", frames(200, 300)},
                                             {"shoot", frames(300, 400, 80)}}},
                    .sounds = {.random = "people_warrior2",
                               .attack = "people_warrior3",
                               .damage = "people_male5",
                               .death = "people_warrior",
                               .distance = 10},
                    .walk_velocity = 3,
                    .run_velocity = 4,
                    .jump = true,
                    .view_range = 12,
                    .fear_height = 3,
                    .order = "follow",
                    .passive = false,
                    .attack_type = attack_kind::dogshoot,
                    .damage = 8,
                    .attack_npcs = false,
                    .attacks_monsters = true,
                    .owner_loyal = true,
                    .pathfinding = 1,
                    .arrow = "people:spearfly",
                    .shoot_interval = 1.5,
                    .shoot_offset = 2,
                    .dogshoot_switch = 1,
                    .dogshoot_count_max = 12,
                    .dogshoot_count2_max = 3,
                    .water_damage = 0,
                    .lava_damage = 2,
                    .light_damage = 0,
                    .drops = {{.name = "people:warriorgrave", .chance = 1, .min = 1, .max = 1}},
                    .follow = dishes(),
                    // Capture before the runes, and no trade.
                    .click = {feed_step{.count = 8, .breed = true, .tame = true},
                              capture_step{.net = 5, .lasso = 80, .force = false}, protect_step{},
                              order_step{.stands_message = S("Warrior stands still."),
                                         .follows_message = S("Warrior will follow you.")}}},
            .egg = {.label = S("Warrior " + wood_of(culture)), .image = "a" + w + ".png"}};
}

}  // namespace

// The grave is registered inside the loop but only on the pass for "med", right after that
// culture's villager, so one mention of "med" gives one grave for all cultures. A list without
// "med" registers no villager grave, although the rows still name people:villagergrave as their
// drop; an empty list registers nothing.
void register_villagers(people& pack, std::initializer_list<std::string_view> order) {
    for (std::string_view culture : order) {
        pack.register_creature(villager(culture));
        if (culture == "med") register_grave(pack, "villager");
    }
}

void register_warriors(people& pack, std::initializer_list<std::string_view> order) {
    // The translator the package put in the framework table as it began to load.
    const translator S = pack.framework().lexikit;
    // The order within a pass is creature, projectile, then the grave for "med" alone. The order
    // of the list is thus the order of registration.
    for (std::string_view culture : order) {
        pack.register_creature(warrior(S, culture));
        // Runs on each pass with the same name and picture, since the spear does not depend on the
        // culture: a list of three cultures makes this call three times.
        register_projectile(pack, "people:spearfly", "spearfly.png");
        if (culture == "med") register_grave(pack, "warrior");
    }
}

}  // namespace wh::mods::folk
