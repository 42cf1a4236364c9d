// The nine nether creatures: one row each, in the pack's load order. A row says how the
// creature differs; `nether_creature` adds what every one of them shares.
#include <string>
#include <vector>

#include "mods/emberreach/emberreach.h"

namespace wh::mods {

namespace {

// Joined to a row's word to make the creature's full name. The projectile names in the rows are
// written out in full and do not follow a change here; they have to match the names that
// `register_nether_projectiles` registers, and a mismatch would show only when the creature
// shoots.
constexpr std::string_view prefix = "emberreach:";

// Every creature appears anywhere in this height band, at any light and time of day. It holds
// the realm at its default depth, so in practice they appear on its own stone and sand.
constexpr int realm_bottom = -18000, realm_top = -3000;
// One value for all nine creatures. How common each one is gets tuned in its row instead, through
// the interval and the active object count.
constexpr double spawn_chance = 8000;

// Nothing here follows food, so a feed never takes: the first step only lets the owner rename
// the creature with a name tag. Monsters are never tamed, so runes and captures answer "Not
// tamed!" to all but the animals placed from an egg.
std::vector<click_step> wild_handling() {
    // Seven of the nine rows use this list, the flying rod among them although it is an animal.
    // Each call builds a new vector, so every row owns its steps and can be moved from without
    // touching another.
    return {feed_step{.count = 4, .breed = false, .tame = true}, protect_step{},
            capture_step{.hand = 5, .net = 50, .lasso = 80, .force = false}};
}
// Used by the tardigrade alone. It differs from the wild list in asking for 8 feeds instead of 4,
// in allowing breeding, and in its capture values.
std::vector<click_step> herd_handling() {
    // All three values lie below those of the wild list: 0 against 5 by hand, 5 against 50 with
    // the net, 50 against 80 with the lasso.
    return {feed_step{.count = 8, .breed = true, .tame = true}, protect_step{},
            capture_step{.hand = 0, .net = 5, .lasso = 50, .force = false}};
}

// The part of a creature that differs from its neighbours. `nether_creature` takes a row by value
// and empties it into the finished `creature_row`, so a row serves once. Whatever that function
// assigns itself (armor, light damage, visual, mesh, textures, and for monsters `attack_monsters`)
// is overwritten if a row sets it.
struct nether_row {
    std::string word;       // "razorback": the type "emberreach:razorback", its mesh and images
    // Kept apart from the word because it cannot always be derived from it: the word "whip" is
    // labelled "Flesh Whip", and "sokaarcher" becomes "Soka Archer".
    std::string egg_label;  // shown as written
    // A row gives no `damage` where the harm comes from elsewhere: the cyst hurts by its
    // explosion, and the soka archer by its arrow, whose 13 is set with the projectile. The
    // noodlemaster has both, 15 here and 8 for each fireball.
    mob_def def;
    // Node names, moved into the creature's single spawn rule. The cyst is the one row with two of
    // them, and both share that rule's interval and count.
    std::vector<std::string> spawns_on;
    // Each row states its own number, from 1 for the boss to 5 for the flying rod, the cyst and
    // the whip, so this default matters only to a new row that leaves it out.
    int active_object_count = 1;
    // Only the noodlemaster departs from this: its 500 makes the wait more than eight times as
    // long as for the others.
    double interval = 60;
};

// Changes the first letter only, and only from a to z; an empty word or one that starts with
// anything else comes back as it was. The check for empty has to stand first, since the others
// read the first character.
std::string capitalised(std::string word) {
    // For "razorback", 'r' is 114, and 114 - 97 + 65 gives 82, which is 'R'. The sum is an int,
    // hence the cast back to char.
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = char(word[0] - 'a' + 'A');
    return word;
}

// What all nine share: full fleshy damage, no harm from light, a mesh named after the creature
// with one texture, and monsters that never pick other monsters.
creature_row nether_creature(nether_row r) {
    // "razorback" gives "emberreach:razorback". The same string goes into the creature and into
    // its spawn rule, which has to name the creature it places.
    const std::string name = std::string(prefix) + r.word;
    // A reference into the row and not a copy: the assignments below complete the row's own
    // definition, which is then moved out as a whole.
    mob_def& d = r.def;
    d.armor = 100;
    d.light_damage = 0;
    d.visual = visual_kind::mesh;
    // The mesh file starts with a capital, "Razorback.b3d", while the images keep the word in
    // lower case. Where file names are case-sensitive, a new creature's files have to follow both
    // spellings.
    d.mesh = capitalised(r.word) + ".b3d";
    // The word follows without a separator: "texturerazorback.png".
    d.textures = {{"texture" + r.word + ".png"}};
    // Reads the type that the row has set. The two animals keep the default of `mob_def`, and what
    // a row says about attacking npcs and animals stays as it is.
    if (d.type == mob_kind::monster) d.attack_monsters = false;
    // The definition, the node list and the label are moved out, so the row must not be read for
    // them afterwards. The word is only read, because the egg's image at the very end still needs
    // it: "arazorback.png".
    return {.name = name,
            .def = std::move(d),
            .spawns = {{.name = name,
                        .nodes = std::move(r.spawns_on),
                        .min_light = 0,
                        .interval = r.interval,
                        .chance = spawn_chance,
                        .active_object_count = r.active_object_count,
                        .min_height = realm_bottom,
                        .max_height = realm_top}},
            .egg = {.label = std::move(r.egg_label), .image = "a" + r.word + ".png"}};
}

// The first eleven predators of the wild animals, and players. Names of a pack that is absent
// stay: they match nothing.
const std::vector<std::string> tardigrade_flees = {
    "faunaverse:bear",       "faunaverse:crocodile",   "faunaverse:tiger",     "faunaverse:spider",
    "faunaverse:spidermale", "faunaverse:shark",       "faunaverse:hyena",     "faunaverse:kobra",
    "faunaverse:monitor",    "faunaverse:snowleopard", "faunaverse:volverine", "player",
};

// The table is built anew at each call, so the caller may move the rows out of it. Their order is
// the load order and carries through to registration. Designated initialisers must follow the
// order in which the fields are declared, or the row does not compile; a field left out takes its
// default. Since the vector is filled from a braced list, each row is copied once, and everything
// in a row has to be copyable.
std::vector<nether_row> rows() {
    // clang-format off
    return {
        {.word = "razorback", .egg_label = "Razorback",
         .def = {.type = mob_kind::monster, .hp_min = 120, .hp_max = 300,
                 .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5), .makes_footstep_sound = true,
                 .animation = {.speed_normal = 125, .ranges = {{"stand", {0, 100, 50}}, {"walk", {100, 200}},
                                                               {"punch", {250, 350, 90}}}},
                 .sounds = {.random = "emberreach_razorback", .attack = "emberreach_razorback2", .distance = 12},
                 .stepheight = 2, .walk_velocity = 2, .run_velocity = 3, .jump = true, .jump_height = 6,
                 .walk_chance = 20, .view_range = 4, .reach = 2,
                 .passive = false, .attack_type = attack_kind::dogfight, .damage = 5,
                 .attack_npcs = true, .attack_animals = true,
                 .water_damage = 4, .lava_damage = 4,
                 .drops = {{.name = "default:copper_ingot", .chance = 1, .min = 1, .max = 1}},
                 .click = wild_handling()},
         .spawns_on = {"nether:rack"}, .active_object_count = 3},

        {.word = "lavawalker", .egg_label = "Lavawalker",
         .def = {.type = mob_kind::monster, .hp_min = 200, .hp_max = 700,
                 .collisionbox = box6(-1.5, -0.01, -1.5, 1.5, 1.5, 1.5), .makes_footstep_sound = true,
                 .animation = {.speed_normal = 100, .ranges = {{"stand", {0, 100, 40}}, {"walk", {100, 200}},
                                                               {"punch", {200, 300, 150}}}},
                 .sounds = {.random = "emberreach_lavawalker", .attack = "emberreach_lavawalker2", .distance = 12},
                 .stepheight = 2, .walk_velocity = 2, .run_velocity = 3, .jump = false, .jump_height = 6,
                 .view_range = 8, .reach = 4,
                 .passive = false, .attack_type = attack_kind::dogfight, .damage = 17,
                 .attack_npcs = true, .attack_animals = true,
                 .water_damage = 4, .lava_damage = 4,
                 .drops = {{.name = "default:steel_ingot", .chance = 1, .min = 1, .max = 2}},
                 .click = wild_handling()},
         .spawns_on = {"nether:rack"}, .active_object_count = 3},

        // Passive: it fights only for its owner, when he hits a creature that strikes back.
        {.word = "tardigrade", .egg_label = "Tardigrade",
         .def = {.type = mob_kind::animal, .hp_min = 90, .hp_max = 120,
                 .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.7, 0.6), .makes_footstep_sound = true,
                 .animation = {.speed_normal = 75,
                               .ranges = {{"stand", {0, 100}}, {"walk", {100, 200}}, {"punch", {200, 300}},
                                          {"die", {1, 2, 1, false}}},
                               .die_rotate = true},
                 .sounds = {.random = "emberreach_tardigrade"},
                 .stepheight = 2, .walk_velocity = 1, .run_velocity = 2, .jump = false, .jump_height = 3,
                 .walk_chance = 17, .view_range = 7, .reach = 2, .fear_height = 3, .pushable = true,
                 .passive = true, .attack_type = attack_kind::dogfight, .damage = 2,
                 .owner_loyal = true, .runaway = true, .runaway_from = tardigrade_flees,
                 .water_damage = 0, .lava_damage = 5,
                 .click = herd_handling()},
         .spawns_on = {"nether:rack"}, .active_object_count = 4},

        {.word = "flyingrod", .egg_label = "Flyingrod",
         .def = {.type = mob_kind::animal, .hp_min = 45, .hp_max = 60,
                 .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.5, 0.3),
                 .animation = {.speed_normal = 130,
                               .ranges = {{"stand", {0, 100}}, {"walk", {0, 100}}, {"fly", {0, 100}}}},
                 .sounds = {.random = "emberreach_flyingrod"},
                 .stepheight = 3, .walk_velocity = 13, .run_velocity = 13, .jump = true, .jump_height = 6,
                 .walk_chance = 100, .view_range = 4, .fly = true, .fly_in = {"air"},
                 .passive = true, .attack_type = attack_kind::dogfight,
                 .water_damage = 0, .lava_damage = 4,
                 .drops = {{.name = "faunaverse:chicken_raw", .chance = 1, .min = 1, .max = 1},
                           {.name = "faunaverse:chicken_feather", .chance = 1, .min = 1, .max = 1}},
                 .click = wild_handling()},
         .spawns_on = {"nether:rack"}, .active_object_count = 5},

        // Rooted to the spot: a target within reach lights its fuse.
        {.word = "cyst", .egg_label = "Cyst",
         .def = {.type = mob_kind::monster, .hp_min = 45, .hp_max = 60,
                 .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 0.8, 0.4),
                 .animation = {.speed_normal = 50,
                               .ranges = {{"stand", {0, 100}}, {"walk", {0, 100}}, {"run", {100, 200}}}},
                 .sounds = {.damage = "emberreach_cyst", .fuse = "emberreach_cyst2", .distance = 16},
                 .stepheight = 1, .walk_velocity = 0, .run_velocity = 0, .jump = false, .jump_height = 6,
                 .view_range = 6, .reach = 3,
                 .passive = false, .attack_type = attack_kind::explode,
                 .attack_npcs = true, .attack_animals = false,
                 .explosion_radius = 2, .explosion_damage_radius = 6, .explosion_timer = 2,
                 .water_damage = 0, .lava_damage = 4,
                 .click = wild_handling()},
         .spawns_on = {"nether:sand", "nether:basalt"}, .active_object_count = 5},

        // Rooted too: it lashes only what comes within four nodes.
        {.word = "whip", .egg_label = "Flesh Whip",
         .def = {.type = mob_kind::monster, .hp_min = 45, .hp_max = 60,
                 .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 2, 0.4),
                 .animation = {.speed_normal = 50, .ranges = {{"stand", {0, 100}}, {"walk", {0, 100}},
                                                              {"run", {100, 200}}, {"punch", {200, 300}}}},
                 .sounds = {.attack = "emberreach_whip", .distance = 16},
                 .stepheight = 1, .walk_velocity = 0, .run_velocity = 0, .jump = false, .jump_height = 6,
                 .view_range = 4, .reach = 4,
                 .passive = false, .attack_type = attack_kind::dogfight, .damage = 25,
                 .attack_npcs = true, .attack_animals = false,
                 .water_damage = 0, .lava_damage = 4,
                 .click = wild_handling()},
         .spawns_on = {"nether:rack_deep"}, .active_object_count = 5},

        // The boss: twelve seconds of fireballs, then three of close combat, over and over.
        {.word = "noodlemaster", .egg_label = "Noodlemaster",
         .def = {.type = mob_kind::monster, .hp_min = 250, .hp_max = 1000,
                 .visual_size = scale2{4, 4}, .collisionbox = box6(-3, -1.0, -3, 3, 3, 3),
                 .animation = {.speed_normal = 50,
                               .ranges = {{"stand", {0, 100}}, {"walk", {100, 200}}, {"punch", {250, 350}},
                                          {"shoot", {250, 350}}, {"fly", {100, 200}}}},
                 .sounds = {.random = "emberreach_noodlemaster2", .death = "emberreach_noodlemaster",
                            .distance = 30},
                 .stepheight = 3, .walk_velocity = 3, .run_velocity = 4, .jump = true, .jump_height = 6,
                 .view_range = 20, .reach = 5, .fly = true, .fly_in = {"air"},
                 .passive = false, .attack_type = attack_kind::dogshoot, .damage = 15,
                 .attack_npcs = true, .attack_animals = false,
                 .arrow = "emberreach:lavaball", .shoot_interval = 0.2, .shoot_offset = 0.8,
                 .dogshoot_switch = 1, .dogshoot_count_max = 12, .dogshoot_count2_max = 3,
                 .water_damage = 1, .lava_damage = 0,
                 .drops = {{.name = "default:mese_crystal", .chance = 1, .min = 1, .max = 3}},
                 .click = wild_handling()},
         .spawns_on = {"nether:rack_deep"}, .active_object_count = 1, .interval = 500},

        // No right-click handler at all.
        {.word = "sokaarcher", .egg_label = "Soka Archer",
         .def = {.type = mob_kind::monster, .hp_min = 50, .hp_max = 100,
                 .collisionbox = box6(-0.35, -1.0, -0.35, 0.35, 0.8, 0.35), .makes_footstep_sound = true,
                 .animation = {.speed_normal = 70, .ranges = {{"stand", {0, 100}}, {"walk", {100, 200}},
                                                              {"run", {100, 200}}, {"shoot", {200, 300}}}},
                 .sounds = {.shoot_attack = "emberreach_sokaarcher", .damage = "emberreach_sokaarcher2",
                            .distance = 20},
                 .walk_velocity = 2, .run_velocity = 3, .jump = true,
                 .view_range = 15, .fall_damage = 0,
                 .passive = false, .attack_type = attack_kind::shoot,
                 .attack_npcs = true, .attack_animals = false,
                 .arrow = "emberreach:sarrow", .shoot_interval = 2, .shoot_offset = 2,
                 .water_damage = 0, .lava_damage = 4,
                 .drops = {{.name = "default:gold_lump", .chance = 1, .min = 1, .max = 1}}},
         .spawns_on = {"nether:rack_deep"}, .active_object_count = 3},

        {.word = "sokameele", .egg_label = "Soka Meele",
         .def = {.type = mob_kind::monster, .hp_min = 80, .hp_max = 125,
                 .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 1.5, 0.5), .makes_footstep_sound = true,
                 .animation = {.speed_normal = 100, .ranges = {{"stand", {0, 100}}, {"walk", {100, 200}},
                                                               {"punch", {200, 300}}}},
                 .sounds = {.attack = "emberreach_sokameele3", .damage = "emberreach_sokameele", .distance = 20},
                 .walk_velocity = 2, .run_velocity = 4, .jump = true,
                 .view_range = 15, .reach = 2,
                 .passive = false, .attack_type = attack_kind::dogfight, .damage = 13,
                 .attack_npcs = true, .attack_animals = true,
                 .water_damage = 0, .lava_damage = 4,
                 .drops = {{.name = "default:gold_lump", .chance = 1, .min = 1, .max = 1}},
                 .click = wild_handling()},
         .spawns_on = {"nether:rack_deep"}, .active_object_count = 3},
    };
    // clang-format on
}

}  // namespace

// Turns the table into finished creatures, one for one and in the same order; the constructor of
// `emberreach` then registers them one by one. The pack goes unnamed because the rows are plain
// data and need nothing from it, unlike the projectiles, which register with its framework.
std::vector<creature_row> nether_creatures(emberreach&) {
    std::vector<creature_row> out;
    // The loop keeps the temporary vector alive until it ends, so binding its rows by reference
    // and moving from them is sound. Each row is left emptied and is not visited again.
    for (nether_row& r : rows()) out.push_back(nether_creature(std::move(r)));
    return out;
}

}  // namespace wh::mods
