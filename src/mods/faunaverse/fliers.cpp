// The fliers: bat, dragonfly, mosquito, owl, flying parrot, puffin, Steller's sea eagle and
// vulture. They fly through air (the puffin through still water too), without gravity; the
// mosquito, owl and sea eagle hunt.
#include "mods/faunaverse/fauna.h"
#include "mods/mobs/mobs.h"

namespace wh::mods::fauna {

namespace {

// Most fliers fly with their walking frames.
mob_animation flaps(double speed, bool punch = false) {
    // Both lists name walk, and the next line depends on it: at() needs the key to be there
    // already, and it copies that range to fly, so the wings beat with the same frames in the air
    // as on the ground. Take walk out of either list and every row built through here fails while
    // the table is being made. The punch flag only adds a third pose, as for the owl and the
    // parrot; the bat, dragonfly and puffin leave it off. The eagle names fly among its own poses
    // instead, and the vulture writes the same range, 0 to 100, for walk and fly by hand.
    mob_animation a = punch ? poses(speed, {{"stand"}, {"walk"}, {"punch"}}) : poses(speed, {{"stand"}, {"walk"}});
    a.ranges["fly"] = a.ranges.at("walk");
    return a;
}

}  // namespace

// Builds the table afresh on each call, one push_back per creature, and returns it by value.
// Designated initialisers must follow the order in which the struct declares its fields, so a new
// field goes into its declared place, and a field left out keeps its default. The hunters are the
// rows with passive false. The vulture copies entries 0 to 22 of predator_list, so that list must
// hold at least 23 names, and a name inserted among those moves the cut: the last one copied
// before then drops out of what the vulture flees. The other fleeing rows take the whole list.
std::vector<row> fliers() {
    // clang-format off
    std::vector<row> rows;
    // With fear_height 0 the check for deep drops is off, so the bat can leave a ledge; the parrot
    // sets 10 and halts instead. Air is its only medium, and water costs it 1 health. Leather
    // comes as 0 to 2 pieces, so a kill may yield none. It appears at night, from 100 nodes below
    // zero up to 50 above, in any light. Ground this common takes a chance of one in 8000 each
    // minute; the dragonfly and the mosquito use 1 on much rarer nodes, where active_object_count
    // 2 is what holds their numbers down.
    rows.push_back({.creature = {
        .name = "faunaverse:bat",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 35,
            .mesh = "Bat.b3d", .textures = {{"texturebat.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.2, -0.01, -0.2, 0.2, 0.5, 0.2),
            .animation = flaps(130),
            .sounds = {.random = "faunaverse_bat"},
            .stepheight = 3, .walk_velocity = 5, .run_velocity = 6, .jump_height = 6,
            .view_range = 4, .reach = 2, .fly = true, .fly_in = {"air"}, .floats = 0, .fall_speed = 0,
            .fear_height = 0,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 2, .attack_animals = false,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 1, .lava_damage = 4,
            .drops = {{.name = "mobs:leather", .chance = 1, .min = 0, .max = 2}},
            .follow = {"faunaverse:rawfish", "ethereal:worm", "ethereal:fish_raw", "fishing:fish_raw",
                       "xocean:fish_edible", "dunereach:date_palm_fruits", "dunereach:figcactus_fruit"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_grass", "default:dry_dirt_with_dry_grass",
                              "default:dirt_with_rainforest_litter", "default:dirt_with_coniferous_litter",
                              "terrabloom:mediterran_litter", "vinereach:jungleground", "vinereach:leafyjungleground"},
                    .min_light = 0, .interval = 60, .chance = 8000, .active_object_count = 5,
                    .min_height = -100, .max_height = 50, .day_toggle = false}},
        .egg = {.label = "Bat"}}});
    // Over lily ponds by day; it mostly hovers.
    rows.push_back({.creature = {
        .name = "faunaverse:dragonfly",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 25,
            .mesh = "Dragonfly.b3d", .textures = {{"texturedragonfly.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.1, -0.01, -0.1, 0.1, 0.2, 0.1),
            .animation = flaps(150),
            .sounds = {.random = "faunaverse_dragonfly"},
            .stepheight = 3, .walk_velocity = 5, .run_velocity = 7, .jump_height = 6, .walk_chance = 15,
            .view_range = 5, .reach = 2, .fly = true, .fly_in = {"air"}, .floats = 0, .fall_speed = 0,
            .fear_height = 0,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 1, .attack_animals = true,
            .owner_loyal = true,
            .water_damage = 4, .lava_damage = 4,
            .follow = {"faunaverse:termitequeen", "faunaverse:ant", "faunaverse:termite"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"air"}, .neighbors = {"flowers:waterlily_waving"}, .min_light = 0, .interval = 30,
                    .chance = 1, .active_object_count = 2, .min_height = 0, .max_height = 40,
                    .day_toggle = true}},
        .egg = {.label = "Dragonfly"}}});
    // Keeps by the swamp's reeds and bites at night.
    rows.push_back({.creature = {
        .name = "faunaverse:mosquito",
        .def = {
            .type = mob_kind::monster, .hp_min = 1, .hp_max = 5,
            .mesh = "Mosquito.b3d", .textures = {{"texturemosquito.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.1, -0.01, -0.1, 0.1, 0.1, 0.1),
            .animation = poses(400, {{"stand"}, {"walk"}, {"punch"}}),
            .sounds = {.random = "faunaverse_mosquito", .attack = "faunaverse_mosquito",
                       .damage = "faunaverse_mosquito", .death = "faunaverse_mosquito"},
            .stepheight = 3, .walk_velocity = 2, .run_velocity = 3, .jump_height = 6, .walk_chance = 50,
            .view_range = 15, .reach = 1, .fly = true, .fly_in = {"air"}, .floats = 0, .fear_height = 0,
            .stay_near = stay_near_rule{.nodes = {"terrabloom:alderswamp_reed"}, .chance = 5},
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 1, .runaway = false,
            .water_damage = 1, .lava_damage = 4,
        },
        .spawns = {{.nodes = {"terrabloom:alderswamp_reed", "terrabloom:alderswamp_reed2", "terrabloom:alderswamp_reed3",
                              "terrabloom:swampgrass", "vinereach:jungleground", "vinereach:leafyjungleground"},
                    .neighbors = {"air"}, .min_light = 0, .interval = 30, .chance = 1, .active_object_count = 2,
                    .min_height = 0, .max_height = 50, .day_toggle = false}},
        .egg = {.label = "Mosquito"},
        .old_name = "faunaverse:mosquito"}});
    // It asks flaps for the punch pose because it really strikes, for 3 health a blow: prey with 5
    // health falls to the second hit, prey with 35 to the twelfth. Its run is no faster than its
    // walk, 5 for both, so a bat fleeing at 6 or a parrot at 8 can draw away from it. Drops are
    // rolled one by one: meat and a feather come every time, the corpse once in seven, so 70 owls
    // leave 70 of each and about 10 corpses. The spawn rule gives no active_object_count and so
    // takes the default. It spawns at night, between heights 10 and 60.
    rows.push_back({.creature = {
        .name = "faunaverse:owl",
        .def = {
            .type = mob_kind::monster, .hp_min = 5, .hp_max = 35,
            .mesh = "Owl.b3d", .textures = {{"textureowl.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.5, 0.3),
            .animation = flaps(100, true),
            .sounds = {.random = "faunaverse_owl"},
            .stepheight = 3, .walk_velocity = 5, .run_velocity = 5, .jump_height = 6,
            .view_range = 6, .reach = 2, .fly = true, .fly_in = {"air"}, .floats = 0, .fall_speed = 0,
            .fear_height = 0,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 3, .attack_animals = true,
            .owner_loyal = true,
            .water_damage = 1, .lava_damage = 4,
            .drops = {{.name = "faunaverse:chicken_raw", .chance = 1, .min = 1, .max = 1},
                      {.name = "faunaverse:chicken_feather", .chance = 1, .min = 1, .max = 1},
                      {.name = "faunaverse:owlcorpse", .chance = 7, .min = 1, .max = 1}},
            .follow = {"faunaverse:rabbit_raw", "mobs:meat_raw", "faunaverse:chicken_raw", "water_life:meat_raw"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_coniferous_litter", "default:pine_needles"}, .min_light = 0,
                    .interval = 60, .chance = 8000, .min_height = 10, .max_height = 60, .day_toggle = false}},
        .egg = {.label = "Owl"}}});
    // Afraid of heights: over a drop of more than ten nodes it stops and hovers.
    rows.push_back({.creature = {
        .name = "faunaverse:parrotflying",
        .def = {
            .type = mob_kind::animal, .hp_min = 15, .hp_max = 40,
            .mesh = "Parrot.b3d", .textures = {{"textureparrot.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.5, 0.3),
            .makes_footstep_sound = true, .animation = flaps(150, true),
            .sounds = {.random = "faunaverse_parrot", .attack = "faunaverse_parrot3", .damage = "faunaverse_parrot2",
                       .death = "faunaverse_parrot4"},
            .stepheight = 3, .walk_velocity = 6, .run_velocity = 8, .jump_height = 6, .walk_chance = 60,
            .view_range = 5, .reach = 2, .fly = true, .fly_in = {"air"}, .floats = 0, .fear_height = 10,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 2, .attack_animals = false,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 1, .lava_damage = 4,
            .drops = bird_drops(),
            .follow = {"farming:melon_slice", "farming:pineapple", "ethereal:banana", "ethereal:orange",
                       "farming:grapes", "default:apple", "farming:potato", "ethereal:banana_bread",
                       "farming:carrot", "farming:seed_rice", "farming:corn", "farming:wheat", "farming:beans",
                       "farming:barley", "farming:oat", "farming:rye", "mobs:cheese", "farming:bread",
                       "ethereal:banana_bread", "ethereal:banana", "farming:cabbage", "farming:lettuce",
                       "farming:melon_slice", "terrabloom:coconut", "terrabloom:banana"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:bambooforest_litter"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .min_height = 1, .max_height = 60, .day_toggle = true}},
        .egg = {.label = "Flying Parrot", .image = "aparrotfly.png"}}});
    // Its medium is air and still water: it dives unharmed.
    rows.push_back({.creature = {
        .name = "faunaverse:puffin",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 35,
            .mesh = "Puffin.b3d", .textures = {{"texturepuffin.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.5, 0.3),
            .animation = flaps(130),
            .stepheight = 3, .walk_velocity = 5, .run_velocity = 6, .jump_height = 6,
            .view_range = 4, .reach = 2, .fly = true,
            .fly_in = {"air", "default:water_source", "default:river_water_source"}, .floats = 0, .fall_speed = 0,
            .fear_height = 0,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 1, .attack_animals = false,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 4,
            .drops = bird_drops(),
            .follow = {"faunaverse:rawfish", "mobs:clownfish_raw", "mobs:bluefish_raw", "fishing:bait_worm",
                       "fishing:clownfish_raw", "fishing:bluewhite_raw", "fishing:exoticfish_raw", "fishing:fish_raw",
                       "fishing:carp_raw", "fishing:perch_raw", "xocean:fish_edible"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:snowblock", "default:ice"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .active_object_count = 2, .min_height = 0, .max_height = 10, .day_toggle = true}},
        .egg = {.label = "Puffin"}}});
    // Has no walking frames: where the framework asks for them it keeps flying.
    rows.push_back({.creature = {
        .name = "faunaverse:stellerseagle",
        .def = {
            .type = mob_kind::monster, .hp_min = 25, .hp_max = 45,
            .mesh = "Stellerseagle.b3d", .textures = {{"texturestellerseagle.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.5, 0.3),
            .animation = poses(100, {{"stand"}, {"fly"}, {"punch"}}),
            .sounds = {.random = "faunaverse_stellerseagle", .attack = "faunaverse_stellerseagle2"},
            .stepheight = 3, .walk_velocity = 5, .run_velocity = 5, .jump_height = 6,
            .view_range = 16, .reach = 2, .fly = true, .fly_in = {"air"}, .floats = 0, .fall_speed = 0,
            .fear_height = 0,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 6, .attack_animals = true,
            .owner_loyal = true,
            .water_damage = 1, .lava_damage = 4,
            .drops = bird_drops(),
            .follow = {"faunaverse:rabbit_raw", "mobs:meat_raw", "faunaverse:chicken_raw", "water_life:meat_raw",
                       "ethereal:fish_raw", "faunaverse:rawfish", "mobs_fish:tropical", "mobs_fish:clownfish_set",
                       "mobs_fish:tropical_set", "xocean:fish_edible", "mobs:bluefish_raw", "faunaverse:rawmollusk",
                       "settlerkin:catfish_raw"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:permafrost", "default:permafrost_with_moss", "default:permafrost_with_stones"},
                    .min_light = 0, .interval = 60, .chance = 2, .active_object_count = 2,
                    .min_height = 30, .max_height = 100, .day_toggle = true}},
        .egg = {.label = "Stellers Sea Eagle"}}});
    // A carrion bird that runs from the first predators of the list only, up to the players.
    rows.push_back({.creature = {
        .name = "faunaverse:vulture",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 45,
            .mesh = "Vulture.b3d", .textures = {{"texturevulture.png"}}, .visual_size = scale2{1, 1},
            .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.5, 0.3),
            .animation = {.speed_normal = 100, .ranges = {{"stand", {150, 250}}, {"walk", {0, 100}},
                                                          {"fly", {0, 100}}}},
            .sounds = {.random = "faunaverse_vulture"},
            .stepheight = 3, .walk_velocity = 5, .run_velocity = 6, .jump = true, .jump_height = 6,
            .view_range = 10, .reach = 2, .fly = true, .fly_in = {"air"}, .fear_height = 0,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 1,
            .runaway = true,
            .runaway_from = std::vector<std::string>(predator_list.begin(), predator_list.begin() + 23),
            .water_damage = 1, .lava_damage = 4,
            .drops = {{.name = "faunaverse:chicken_raw", .chance = 1, .min = 1, .max = 1},
                      {.name = "faunaverse:chicken_feather", .chance = 1, .min = 1, .max = 1}, corpse("vulture")},
            .follow = {"ethereal:fish_raw", "faunaverse:rawfish", "mobs_fish:tropical", "mobs:meat_raw",
                       "faunaverse:rabbit_raw", "faunaverse:pork_raw", "water_life:meat_raw"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_grass", "default:dry_dirt_with_dry_grass", "default:desert_sand",
                              "default:stone", "dunereach:coldsteppe_ground4", "dunereach:coldsteppe_ground3"},
                    .min_light = 0, .interval = 60, .chance = 8000, .active_object_count = 3, .min_height = 50,
                    .max_height = 300, .day_toggle = true}},
        .egg = {.label = "Vulture"}}});
    // clang-format on
    return rows;
}

}  // namespace wh::mods::fauna
