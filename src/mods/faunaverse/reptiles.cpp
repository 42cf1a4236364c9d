// The reptiles and amphibians: clamydosaurus, crocodile, frog, iguana, cobra, monitor lizard,
// tortoise and viper. The crocodile, monitor and cobra hunt; the cobra spits poison from afar.
#include "mods/faunaverse/fauna.h"
#include "mods/mobs/mobs.h"

namespace wh::mods::fauna {

namespace {

// Passed as the goods of the kobra row further down, so it has to keep the plain signature of a
// function that takes the pack and returns nothing. The id it hands to projectile() is the same
// string that row names as its arrow: rename one without the other and the snake would fire
// something this function does not register. The row also carries the timing of the shots, with a
// shoot_interval of 2.2, so how often it spits is changed there and how the poison itself behaves
// is changed here.
void poison_spit(faunaverse& pack) { projectile(pack, "faunaverse:snakepoison", "faunaverse_snakepoison.png", 6, 2); }

// Shared by the clamydosaurus and the frog as their follow list, so an id added or removed here
// changes what tempts both. The monitor also takes cockroaches but spells them out in its own
// list, which an edit here does not reach. The ids carry three different prefixes and are plain
// strings, so nothing at compile time checks that such an item exists. The vector is filled while
// the program starts, before main, which means reptiles() must not be called from the initialiser
// of a global in another source file: it could read the list before it is built.
const std::vector<std::string> insects = {"faunaverse:ant", "faunaverse:termite", "faunaverse:cockroach",
                                          "fishing:bait_worm", "ethereal:worm"};

}  // namespace

// Builds eight rows afresh on every call and hands them back by value, so a caller may change its
// copy without touching a later one. Nothing is registered while it runs: poison_spit is only
// stored in the kobra row, not called. Designated initialisers must stand in the order in which
// the fields are declared, so a new field goes in its declared place, not at the end. A field left
// out takes its default, which is a choice too: the kobra and the viper name no click and no
// follow list, while the other six name both.
std::vector<row> reptiles() {
    // clang-format off
    std::vector<row> rows;
    // Prey that lives by fleeing: it is passive, runs from whatever predator_list holds and at run
    // velocity 4 leaves behind the crocodile at 2 and the monitor at 2.5. It shares outback litter
    // with both. Its heights of 2 to 50 overlap the crocodile's 0 to 3 and cover the monitor's 20
    // to 45 entirely, so either may turn up beside it, and both attack animals. A chance of 8000
    // with an interval of 60 means about one attempt a minute for every 8000 fitting litter nodes
    // in active range. Its call is the monitor's sound, so replacing that file changes both.
    rows.push_back({.creature = {
        .name = "faunaverse:clamydosaurus",
        .def = {
            .type = mob_kind::animal, .hp_min = 10, .hp_max = 35,
            .mesh = "Clamydosaurus.b3d", .textures = {{"textureclamydosaurus.png"}},
            .collisionbox = box6(-0.268, -0.01, -0.268, 0.268, 0.25, 0.268),
            .makes_footstep_sound = true,
            .animation = poses(50, {{"stand"}, {"walk", 150}, {"stand1"}, {"fly"}}),
            .sounds = {.random = "faunaverse_monitor"},
            .stepheight = 5, .walk_velocity = 2, .run_velocity = 4, .jump = true, .jump_height = 6,
            .view_range = 6, .reach = 1, .fly_in = four_waters, .floats = 0, .fear_height = 6,
            .passive = true, .damage = 1, .attack_npcs = false, .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), leather()},
            .follow = insects,
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:outback_litter"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .active_object_count = 2, .min_height = 2, .max_height = 50}},
        .egg = {.label = "Clamydosaurus", .overlay = 0}}});
    // The heaviest hitter of these rows, with damage 12, and the one that sees farthest, 12 nodes,
    // but slow: at run velocity 2 it has to surprise a frog that flees at 3. Heights 0 to 3 keep
    // it on a thin strip by the waterline, and they matter because the nodes alone would not: dry
    // dirt and rainforest litter also lie far inland. A minimum light of 14 and the day toggle
    // both ask for daylight, so loosening only one of them still leaves it a creature of the day.
    // The follow list holds raw meat and fish under the ids of several mods.
    rows.push_back({.creature = {
        .name = "faunaverse:crocodile",
        .def = {
            .type = mob_kind::monster, .hp_min = 50, .hp_max = 95,
            .mesh = "Crocodile.b3d", .textures = {{"texturecrocodile.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.95, 0.6),
            .makes_footstep_sound = true, .animation = poses(75, {{"stand"}, {"walk"}, {"fly"}, {"punch"}}),
            .sounds = {.random = "faunaverse_crocodile", .attack = "faunaverse_crocodile"},
            .stepheight = 1, .walk_velocity = 1, .run_velocity = 2, .jump = true, .jump_height = 0.5,
            .view_range = 12, .reach = 2, .fly_in = four_waters, .floats = 0, .fear_height = 2,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 12, .attack_animals = true,
            .runaway = false,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), corpse("crocodile")},
            .follow = {"mobs:meat_raw", "faunaverse:rawfish", "faunaverse:rabbit_raw", "faunaverse:chicken_raw",
                       "ethereal:fish_raw", "mobs_fish:tropical", "xocean:fish_edible", "fishing:fish_raw",
                       "water_life:meat_raw", "fishing:carp_raw"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dry_dirt_with_dry_grass", "default:dirt_with_rainforest_litter",
                              "terrabloom:outback_litter", "vinereach:jungleground", "vinereach:leafyjungleground"},
                    .min_light = 14, .interval = 60, .chance = 8000, .active_object_count = 3,
                    .min_height = 0, .max_height = 3, .day_toggle = true}},
        .egg = {.label = "Crocodile"}}});
    // Built like the clamydosaurus, with the same collision box, view range, jump height and
    // insect food, but it steps less high, 3 against 5, runs at 3 instead of 4 and drops meat
    // without leather. Heights of -10 to 2 tie it to low, wet ground although ordinary grass is
    // among its nodes: grass at height 3 gets no frogs. A minimum light of 0 and no day toggle let
    // it appear at any hour. With floats at 0 it sinks, which does no harm because water damage is
    // 0 and fly_in lets it move through the water.
    rows.push_back({.creature = {
        .name = "faunaverse:frog",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 25,
            .mesh = "Frog.b3d", .textures = {{"texturefrog.png"}},
            .collisionbox = box6(-0.268, -0.01, -0.268, 0.268, 0.25, 0.268),
            .makes_footstep_sound = true, .animation = poses(100, {{"stand"}, {"walk"}, {"fly"}}),
            .sounds = {.random = "faunaverse_frog"},
            .stepheight = 3, .walk_velocity = 2, .run_velocity = 3, .jump = true, .jump_height = 6,
            .view_range = 6, .reach = 1, .fly_in = four_waters, .floats = 0, .fear_height = 6,
            .passive = true, .damage = 1, .attack_npcs = false, .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat()},
            .follow = insects,
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_grass", "default:dirt_with_rainforest_litter",
                              "terrabloom:alderswamp_litter", "terrabloom:heath_litter"},
                    .min_light = 0, .interval = 60, .chance = 8000, .active_object_count = 2,
                    .min_height = -10, .max_height = 2}},
        .egg = {.label = "Frog", .overlay = 0}}});
    // Its only grounds belong to an absent jungle package: iguanas come from eggs.
    rows.push_back({.creature = {
        .name = "faunaverse:iguana",
        .def = {
            .type = mob_kind::animal, .hp_min = 15, .hp_max = 25,
            .mesh = "Iguana.b3d",
            .textures = {{"textureiguana.png"}, {"textureiguana2.png"}, {"textureiguana3.png"}, {"textureiguana4.png"},
                         {"textureiguana5.png"}},
            .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
            .makes_footstep_sound = true,
            .animation = with_quick_die(poses(80, {{"stand", 30}, {"walk"}, {"stand1", 30}, {"punch"}, {"fly"}})),
            .stepheight = 2, .walk_velocity = 1, .run_velocity = 2, .jump = false,
            .view_range = 10, .reach = 2, .fly_in = four_waters, .floats = 0, .fear_height = 3, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 2, .attack_npcs = true,
            .group_attack = true, .owner_loyal = true,
            .water_damage = 0, .lava_damage = 5,
            .drops = {meat(), leather()},
            .follow = {"default:apple", "farming:corn_cob", "farming:cabbage", "farming:carrot", "farming:cucumber",
                       "farming:grapes", "farming:pineapple", "ethereal:orange", "ethereal:banana_single",
                       "ethereal:coconut", "ethereal:coconut_slice", "dunereach:date_palm_fruits",
                       "dunereach:figcactus_fruit"},
            .replace_rate = 10, .replace_what = tramples_soil, .replace_with = "default:dirt",
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"vinereach:jungleground", "vinereach:leafyjungleground"}, .min_light = 0,
                    .interval = 60, .chance = 8000, .active_object_count = 2, .min_height = 1,
                    .max_height = 31000, .day_toggle = true}},
        .egg = {.label = "Iguana"}}});
    // Spits for about six seconds of a fight, then crawls in for about three.
    rows.push_back({.creature = {
        .name = "faunaverse:kobra",
        .def = {
            .type = mob_kind::monster, .hp_min = 20, .hp_max = 60,
            .mesh = "Kobra.b3d", .textures = {{"texturekobra.png"}},
            .visual_size = scale2{0.3, 0.3}, .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
            .animation = poses(60, {{"stand"}, {"walk"}, {"punch"}, {"shoot"}}),
            .sounds = {.random = "faunaverse_kobra", .attack = "faunaverse_kobra"},
            .stepheight = 2, .walk_velocity = 1, .run_velocity = 2, .jump = false, .jump_height = 0,
            .view_range = 6, .reach = 2,
            .fly_in = {"default:water_source", "default:river_water_source", "default:water_flowing"},
            .floats = 0, .fear_height = 3,
            .passive = false, .attack_type = attack_kind::dogshoot, .damage = 8, .attack_animals = true,
            .runaway = false,
            .arrow = "faunaverse:snakepoison", .shoot_interval = 2.2, .shoot_offset = 1,
            .dogshoot_switch = 1, .dogshoot_count_max = 12, .dogshoot_count2_max = 3,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), leather()},
        },
        .spawns = {{.nodes = {"default:desert_sandstone", "default:desert_stone", "default:sandstone",
                              "default:dirt_with_rainforest_litter", "terrabloom:bambooforest_litter"},
                    .min_light = 0, .interval = 60, .chance = 8000, .min_height = -30, .max_height = 10}},
        .egg = {.label = "Cobra"}},
        .goods = poison_spit});
    // A lighter crocodile: the box, the poses, the step and jump heights and the click handling
    // are the same, but it is faster, 2.5 against 2, hits for 8 instead of 12 and sees 8 nodes
    // instead of 12. Both may spawn on outback litter, and only the heights part them: 0 to 3 for
    // the crocodile, 20 to 45 here. Widening either range until they meet would mix the two
    // hunters on the same ground. Its food differs too: it takes cockroaches, and it lacks the two
    // fishing ids on the crocodile's list.
    rows.push_back({.creature = {
        .name = "faunaverse:monitor",
        .def = {
            .type = mob_kind::monster, .hp_min = 20, .hp_max = 55,
            .mesh = "Monitor.b3d", .textures = {{"texturemonitor.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.95, 0.6),
            .makes_footstep_sound = true, .animation = poses(75, {{"stand"}, {"walk"}, {"fly"}, {"punch"}}),
            .sounds = {.random = "faunaverse_monitor", .attack = "faunaverse_monitor"},
            .stepheight = 1, .walk_velocity = 1.5, .run_velocity = 2.5, .jump = true, .jump_height = 0.5,
            .view_range = 8, .reach = 2, .fly_in = four_waters, .floats = 0, .fear_height = 2,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 8, .attack_animals = true,
            .runaway = false,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), corpse("monitor")},
            .follow = {"mobs:meat_raw", "faunaverse:rawfish", "faunaverse:rabbit_raw", "faunaverse:chicken_raw",
                       "faunaverse:cockroach", "ethereal:fish_raw", "mobs_fish:tropical", "xocean:fish_edible",
                       "water_life:meat_raw"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:desert_sand", "default:desert_sandstone", "terrabloom:outback_litter"},
                    .min_light = 14, .interval = 60, .chance = 8000, .min_height = 20, .max_height = 45,
                    .day_toggle = true}},
        .egg = {.label = "Monitor Lizard"}}});
    // Harmless: no attack of its own, so in a fight it just stands; it eats ripe carrots.
    rows.push_back({.creature = {
        .name = "faunaverse:tortoise",
        .def = {
            .type = mob_kind::animal, .hp_min = 45, .hp_max = 250,
            .mesh = "Tortoise.b3d", .textures = {{"texturetortoise.png"}},
            .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.4, 0.3),
            .animation = poses(30, {{"stand"}, {"walk"}, {"stand1"}, {"punch"}}),
            .stepheight = 1, .walk_velocity = 0.2, .run_velocity = 0.3, .jump = false, .jump_height = 6,
            .view_range = 4, .reach = 2, .fear_height = 2,
            .passive = false, .damage = 0, .attack_npcs = true, .owner_loyal = true, .runaway = true,
            .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat()},
            .follow = {"farming:carrot", "farming:tomato", "farming:lettuce", "farming:cucumber", "farming:cabbage",
                       "default:marram_grass_2", "farming_plus:carrot_item"},
            .replace_rate = 10,
            .replace_what = {{.what = {"farming:carrot_7", "farming:carrot_8", "farming_plus:carrot", "farming:tomato",
                                       "farming:lettuce", "farming:cucumber", "farming:cabbage",
                                       "dunereach:date_palm_fruits", "dunereach:figcactus_fruit"}}},
            .replace_with = "air",
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:sand", "terrabloom:mediterran_litter"}, .min_light = 0, .interval = 60,
                    .chance = 8000, .min_height = 5, .max_height = 70, .day_toggle = true}},
        .egg = {.label = "Tortoise", .overlay = 0}}});
    // A slow snake that sees a target only two nodes away; right-clicked, it does nothing.
    rows.push_back({.creature = {
        .name = "faunaverse:viper",
        .def = {
            .type = mob_kind::monster, .hp_min = 10, .hp_max = 30,
            .mesh = "Viper.b3d",
            .textures = {{"textureviper.png"}, {"textureviper2.png"}, {"textureviper3.png"}, {"textureviper4.png"}},
            .visual_size = scale2{0.6, 0.6}, .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.8, 0.3),
            .animation = {.speed_normal = 40, .ranges = {{"stand", {0, 100}}, {"stand1", {100, 200}},
                                                         {"walk", {300, 420}}, {"punch", {200, 300, 120}}}},
            .sounds = {.random = "faunaverse_kobra", .attack = "faunaverse_kobra"},
            .stepheight = 3, .walk_velocity = 0.5, .run_velocity = 1, .jump = false, .jump_height = 0,
            .view_range = 2, .reach = 2, .fly_in = three_waters, .floats = 0, .fear_height = 4,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 6, .attack_animals = true,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), leather()},
        },
        .spawns = {{.nodes = {"terrabloom:heath_litter"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .active_object_count = 2, .min_height = 0, .max_height = 50, .day_toggle = true}},
        .egg = {.label = "Viper"}}});
    // clang-format on
    return rows;
}

}  // namespace wh::mods::fauna
