// The predators and large beasts: bear, elephant, fox, hippo, hyena, monkey, panda, polar bear,
// snow leopard, tiger, wolverine and wolf. Ten are monsters that hunt players, animals and
// npcs; the fox and the monkey fight back, call their kin and stand by their owner. The monkey
// throws dung.
#include "mods/faunaverse/fauna.h"
#include "mods/mobs/mobs.h"

namespace wh::mods::fauna {

namespace {

// The monkey's dung ball: 13 to whoever it meets.
void dung_ball(faunaverse& pack) { projectile(pack, "faunaverse:pooball", "faunaverse_pooball.png", 12, 13); }

// Shared by the snow leopard and the tiger, so an edit here changes what both of them follow. The
// other meat eaters spell out their own lists: the hyena and the wolf hold these same eight names
// plus xocean:fish_edible, and have to be edited separately if the change is meant for them too.
// The vector is built when the program's static objects are initialised. predators() reads it, so
// it must not be called from another file's static initialiser, which may run first and find the
// vector not yet constructed.
const std::vector<std::string> cat_food = {"mobs:meat_raw",       "faunaverse:rawfish",     "faunaverse:rabbit_raw",
                                           "faunaverse:pork_raw", "faunaverse:chicken_raw", "ethereal:fish_raw",
                                           "mobs_fish:tropical",  "water_life:meat_raw"};

}  // namespace

// Builds a new list on each call, one row per creature, and registers nothing itself. A row holds
// the creature's definition, its spawn rules and its egg; the monkey's also carries dung_ball as
// goods. The monkey's arrow and the projectile in dung_ball must keep the same name,
// faunaverse:pooball, or it would throw something that was never made. C++ wants designated
// initialisers in declaration order, so a field added to a row goes where its struct declares it,
// not at the end. The last two rows write their animation ranges by hand instead of calling
// poses().
std::vector<row> predators() {
    // clang-format off
    std::vector<row> rows;
    // Health falls between 15 and 60, so one bear may take four times the beating of another.
    // Jumping is off: stepheight 1 is what carries it up a ledge of one node, and jump_height
    // matters only once jump is turned on. It notices prey within 8 nodes and strikes within 2.
    // The spawn rate is per matching ground node, a 1 in 8000 chance every 60 seconds, so 8000
    // such nodes give about one try a minute before height and light are checked. No day_toggle is
    // set, so it comes by day or night.
    rows.push_back({.creature = {
        .name = "faunaverse:bear",
        .def = {
            .type = mob_kind::monster, .hp_min = 15, .hp_max = 60,
            .mesh = "Bear.b3d", .textures = {{"texturebear.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.95, 0.6),
            .makes_footstep_sound = true, .animation = poses(50, {{"stand"}, {"walk"}, {"punch"}}),
            .sounds = {.random = "faunaverse_bear"},
            .stepheight = 1, .walk_velocity = 1, .run_velocity = 3, .jump = false, .jump_height = 6,
            .view_range = 8, .reach = 2, .fear_height = 2,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 8, .attack_animals = true,
            .runaway = false,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), corpse("bear")},
            .follow = {"mobs:meat_raw", "faunaverse:whalemeat_raw", "faunaverse:rawfish", "faunaverse:rabbit_raw",
                       "faunaverse:chicken_raw", "farming:melon_slice", "ethereal:fish_raw", "mobs_fish:tropical",
                       "xocean:fish_edible", "water_life:meat_raw", "fishing:fish_raw"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_coniferous_litter", "default:permafrost_with_moss",
                              "dunereach:coldsteppe_ground3"},
                    .min_light = 0, .interval = 60, .chance = 8000, .min_height = -15, .max_height = 120}},
        .egg = {.label = "Bear"}}});
    // The toughest creature in the list, with 75 to 120 health. A blow of 16 leaves an unarmoured
    // player at the usual 20 health with 4, and the second kills. The box runs 2 nodes either way
    // along x, so reach 3 leaves one node beyond the flank; a larger box needs a longer reach.
    // This is the one row that turns on pathfinding. The three replace fields work together,
    // turning the nodes in tramples_soil to plain dirt about one time in ten, and the monkey uses
    // the same three. It follows plant foods only, though it attacks animals.
    rows.push_back({.creature = {
        .name = "faunaverse:elephant",
        .def = {
            .type = mob_kind::monster, .hp_min = 75, .hp_max = 120,
            .mesh = "Elephant.b3d", .textures = {{"textureelephant.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-2, -0.01, -1, 2, 2, 1),
            .makes_footstep_sound = true, .animation = poses(80, {{"stand"}, {"walk"}, {"punch"}}),
            .sounds = {.random = "faunaverse_elephant", .attack = "faunaverse_elephant"},
            .stepheight = 2, .walk_velocity = 2, .run_velocity = 4, .jump = false, .jump_height = 6,
            .view_range = 6, .reach = 3, .fear_height = 4,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 16, .attack_animals = true,
            .runaway = false, .pathfinding = 1,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), corpse("elephant")},
            .follow = {"default:apple", "farming:corn_cob", "farming:cabbage", "farming:carrot", "farming:cucumber",
                       "farming:grapes", "farming:pineapple", "ethereal:orange", "ethereal:banana_single",
                       "ethereal:coconut", "ethereal:coconut_slice", "dunereach:date_palm_fruits",
                       "dunereach:figcactus_fruit"},
            .replace_rate = 10, .replace_what = tramples_soil, .replace_with = "default:dirt",
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dry_dirt_with_dry_grass", "default:dirt_with_rainforest_litter"},
                    .min_light = 0, .interval = 60, .chance = 8000, .active_object_count = 2,
                    .min_height = 0, .max_height = 65, .day_toggle = true}},
        .egg = {.label = "Elephant"}}});
    // Picks no fight of its own; flees players and predators, and fights for its owner.
    rows.push_back({.creature = {
        .name = "faunaverse:fox",
        .def = {
            .type = mob_kind::animal, .hp_min = 10, .hp_max = 25,
            .mesh = "Fox.b3d", .textures = {{"texturefox.png"}, {"texturefox2.png"}, {"texturefox3.png"}},
            .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
            .makes_footstep_sound = true,
            .animation = with_quick_die(poses(120, {{"stand", 50}, {"walk"}, {"stand2"}, {"punch"}})),
            .sounds = {.random = "faunaverse_fox3", .attack = "faunaverse_fox", .damage = "faunaverse_fox2"},
            .stepheight = 1, .walk_velocity = 2, .run_velocity = 3, .jump = true, .jump_height = 6,
            .view_range = 12, .reach = 2, .fear_height = 2, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 3, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predator_list,
            .water_damage = 1, .lava_damage = 5,
            .drops = {{.name = "mobs:leather", .chance = 7, .min = 1, .max = 1}},
            .follow = {"default:apple", "farming:potato", "farming:melon_slice", "farming:carrot", "farming:seed_rice",
                       "farming:corn", "mobs:meat_raw", "faunaverse:rawfish", "faunaverse:rabbit_raw",
                       "faunaverse:chicken_raw", "ethereal:banana_bread", "ethereal:fish_raw", "mobs_fish:tropical",
                       "xocean:fish_edible", "fishing:fish_raw", "water_life:meat_raw", "fishing:carp_raw"},
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:permafrost", "default:permafrost_with_moss", "default:permafrost_with_stones"},
                    .neighbors = {"faunaverse:faunaverse_tundrashrub1", "faunaverse:faunaverse_tundrashrub2"},
                    .min_light = 0, .interval = 60, .chance = 2, .active_object_count = 2,
                    .min_height = 1, .max_height = 80}},
        .egg = {.label = "Fox"}}});
    // Several fields together fit it for water: fly_in names the waters it may move through, the
    // fly pose goes with that, floats 0 lets it sink instead of bobbing up, and water_damage 0
    // keeps it from being hurt there. Change one with the others in mind. A jump_height of 0.5
    // hardly lifts it, so stepheight 1 does the climbing. The box reaches 1.4 nodes from the
    // middle, which leaves 1.6 of its reach of 3 beyond the flank. It shares the elephant's
    // ground, but only from height 0 to 5, by day, and with a cap of two.
    rows.push_back({.creature = {
        .name = "faunaverse:hippo",
        .def = {
            .type = mob_kind::monster, .hp_min = 65, .hp_max = 100,
            .mesh = "HippoNEW.b3d", .textures = {{"texturehippoNEW.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-1.4, -0.01, -1.4, 1.4, 1.4, 1.4),
            .makes_footstep_sound = true, .animation = poses(50, {{"stand"}, {"walk"}, {"fly"}, {"punch", 100}}),
            .sounds = {.random = "faunaverse_hippo", .attack = "faunaverse_hippo"},
            .stepheight = 1, .walk_velocity = 1, .run_velocity = 2, .jump = true, .jump_height = 0.5,
            .view_range = 6, .reach = 3, .fly_in = four_waters, .floats = 0, .fear_height = 4,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 12, .attack_animals = true,
            .runaway = false,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), corpse("hippo")},
            .follow = {"default:apple", "farming:corn_cob", "farming:cabbage", "farming:lettuce",
                       "farming:melon_slice", "ethereal:banana", "ethereal:banana_single", "ethereal:fish_raw",
                       "water_life:meat_raw", "xocean:fish_edible"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dry_dirt_with_dry_grass", "default:dirt_with_rainforest_litter"},
                    .min_light = 0, .interval = 60, .chance = 8000, .active_object_count = 2,
                    .min_height = 0, .max_height = 5, .day_toggle = true}},
        .egg = {.label = "Hippo"}}});
    // Its 16 damage equals the elephant's, the highest in the list, on a body of only 35 to 65
    // health, so two bites finish an unarmoured player with 20 health. Up to three may be about at
    // once, but group_attack is not set here as it is for the fox and the monkey. Stepheight 2
    // takes it up a bank of two nodes without a jump. On dry dirt with dry grass its band of 20 to
    // 60 lies inside the elephant's 0 to 65 and overlaps the monkey's 30 to 75, while the hippo
    // stops at 5.
    rows.push_back({.creature = {
        .name = "faunaverse:hyena",
        .def = {
            .type = mob_kind::monster, .hp_min = 35, .hp_max = 65,
            .mesh = "Hyena.b3d", .textures = {{"texturehyena.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
            .makes_footstep_sound = true, .animation = poses(75, {{"stand"}, {"walk"}, {"punch"}}),
            .sounds = {.random = "faunaverse_hyena", .attack = "faunaverse_hyena"},
            .stepheight = 2, .walk_velocity = 1, .run_velocity = 3, .jump = true, .jump_height = 6,
            .view_range = 10, .reach = 2, .fear_height = 4,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 16, .attack_animals = true,
            .runaway = false,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), corpse("hyena")},
            .follow = {"mobs:meat_raw", "faunaverse:rawfish", "faunaverse:rabbit_raw", "faunaverse:pork_raw",
                       "faunaverse:chicken_raw", "ethereal:fish_raw", "mobs_fish:tropical", "water_life:meat_raw",
                       "xocean:fish_edible"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dry_dirt_with_dry_grass", "terrabloom:savannalitter"}, .min_light = 0,
                    .interval = 60, .chance = 8000, .active_object_count = 3, .min_height = 20, .max_height = 60}},
        .egg = {.label = "Hyena"}}});
    // Throws dung from afar for a while, then runs in to bite.
    rows.push_back({.creature = {
        .name = "faunaverse:monkey",
        .def = {
            .type = mob_kind::animal, .hp_min = 15, .hp_max = 35,
            .mesh = "Monkey.b3d",
            .textures = {{"texturemonkey.png"}, {"texturemonkey2.png"}, {"texturemonkey3.png"}, {"texturemonkey4.png"},
                         {"texturemonkey5.png"}},
            .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
            .makes_footstep_sound = true,
            .animation = with_quick_die(poses(100, {{"stand", 75}, {"walk"}, {"punch"}, {"shoot"}})),
            .sounds = {.random = "faunaverse_monkey", .attack = "faunaverse_monkey2", .damage = "faunaverse_monkey3"},
            .stepheight = 3, .walk_velocity = 2, .run_velocity = 3, .jump = true, .jump_height = 8,
            .walk_chance = 20, .view_range = 15, .reach = 2, .fear_height = 4, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogshoot, .damage = 4, .attack_npcs = true,
            .group_attack = true, .owner_loyal = true,
            .arrow = "faunaverse:pooball", .shoot_interval = 1, .shoot_offset = 0.8,
            .dogshoot_switch = 1, .dogshoot_count_max = 3, .dogshoot_count2_max = 5,
            .water_damage = 1, .lava_damage = 5,
            .drops = {meat(3)},
            .follow = {"default:apple", "farming:potato", "farming:carrot", "farming:seed_rice", "farming:corn",
                       "farming:wheat", "farming:beans", "farming:barley", "farming:oat", "farming:rye",
                       "farming:bread", "farming:cabbage", "farming:lettuce", "farming:melon_slice", "mobs:cheese",
                       "faunaverse:termitequeen", "faunaverse:locust_roasted", "ethereal:banana",
                       "ethereal:banana_bread", "dunereach:date_palm_fruits", "dunereach:figcactus_fruit"},
            .replace_rate = 10, .replace_what = tramples_soil, .replace_with = "default:dirt",
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:dry_dirt_with_dry_grass", "default:dirt_with_rainforest_litter",
                              "default:jungleleaves", "terrabloom:bambooforest_litter", "vinereach:jungleground",
                              "vinereach:leafyjungleground"},
                    .min_light = 0, .interval = 60, .chance = 8000, .active_object_count = 6,
                    .min_height = 30, .max_height = 75, .day_toggle = true}},
        .egg = {.label = "Monkey"}},
        .goods = dung_ball});
    // Bound to the terrabloom pack: its only spawn ground and both foods it follows are named from
    // there, so where that pack does not supply the litter no panda appears by itself, and the egg
    // is the other way to get one. It has the shortest view in the list, 4 nodes, and the weakest
    // blow of the monsters, 5, which takes four hits to bring down a player with 20 health. With
    // jumping off, it relies on stepheight 6, the largest here, to climb. It drops leather and no
    // corpse, as the wolf does.
    rows.push_back({.creature = {
        .name = "faunaverse:panda",
        .def = {
            .type = mob_kind::monster, .hp_min = 35, .hp_max = 50,
            .mesh = "Panda.b3d", .textures = {{"texturepanda.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.95, 0.6),
            .makes_footstep_sound = true,
            .animation = poses(30, {{"stand"}, {"walk"}, {"stand1"}, {"stand2"}, {"punch", 100}}),
            .sounds = {.random = "faunaverse_bear"},
            .stepheight = 6, .walk_velocity = 1, .run_velocity = 3, .jump = false, .jump_height = 6,
            .view_range = 4, .reach = 2, .fear_height = 7,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 5, .attack_animals = true,
            .runaway = false,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), leather()},
            .follow = {"terrabloom:bamboo_leaves", "terrabloom:bamboo_sapling"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:bambooforest_litter"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .min_height = 30, .max_height = 1000}},
        .egg = {.label = "Panda"}}});
    // Chance is 2 here, not 8000, because the neighbors list already narrows the ground: only ice
    // or snow blocks touching a water source count, and about half of those try every 60 seconds.
    // The cap of one active animal then holds the number down. Without the neighbors, half of all
    // the ice and snow blocks in range would try each minute, so the three values have to be
    // changed together. The fox pairs chance 2 with its tundra shrubs in the same way. Like the
    // hippo it has fly_in and a fly pose, for swimming.
    rows.push_back({.creature = {
        .name = "faunaverse:polarbear",
        .def = {
            .type = mob_kind::monster, .hp_min = 25, .hp_max = 80,
            .mesh = "Polarbear.b3d", .textures = {{"texturepolarbear.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.95, 0.6),
            .makes_footstep_sound = true, .animation = poses(50, {{"stand"}, {"walk"}, {"fly"}, {"punch"}}),
            .sounds = {.random = "faunaverse_bear"},
            .stepheight = 2, .walk_velocity = 1, .run_velocity = 3, .jump = false, .jump_height = 6,
            .view_range = 12, .reach = 2, .fly_in = four_waters, .fear_height = 2,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 10, .attack_animals = true,
            .runaway = false,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), corpse("polarbear")},
            .follow = {"mobs:meat_raw", "faunaverse:rawfish", "faunaverse:rabbit_raw", "faunaverse:chicken_raw",
                       "faunaverse:whalemeat_raw", "farming:melon_slice", "settlerkin:catfish_raw",
                       "settlerkin:chicken_raw", "ethereal:fish_raw", "mobs_fish:tropical", "xocean:fish_edible",
                       "water_life:meat_raw", "fishing:fish_raw"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:ice", "default:snowblock"}, .neighbors = {"default:water_source"},
                    .min_light = 0, .interval = 60, .chance = 2, .active_object_count = 1,
                    .min_height = -10, .max_height = 10, .day_toggle = true}},
        .egg = {.label = "Polar Bear"}}});
    // Health, view, reach and food are the same as the tiger's; the differences are in movement
    // and force. It walks at 3 against the tiger's 2, steps up 5 nodes, and with fear_height 10
    // will go down drops that would stop the tiger at 4, but it hits for 9 rather than 13. On an
    // unarmoured player with 20 health that is three hits instead of two. The spawn list includes
    // plain stone and min_light is 0, so between heights 60 and 300 dark hollows in the rock count
    // as well as open snow.
    rows.push_back({.creature = {
        .name = "faunaverse:snowleopard",
        .def = {
            .type = mob_kind::monster, .hp_min = 45, .hp_max = 75,
            .mesh = "Snowleopard.b3d", .textures = {{"texturesnowleopard.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
            .makes_footstep_sound = true, .animation = poses(140, {{"stand", 50}, {"walk"}, {"punch"}}),
            .sounds = {.random = "faunaverse_snowleopard", .attack = "faunaverse_snowleopard"},
            .stepheight = 5, .walk_velocity = 3, .run_velocity = 4, .jump = true, .jump_height = 6,
            .view_range = 15, .reach = 2, .fear_height = 10,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 9, .attack_animals = true,
            .runaway = false,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), corpse("snowleopard")},
            .follow = cat_food,
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:snowblock", "default:dirt_with_snow", "default:permafrost", "default:stone"},
                    .min_light = 0, .interval = 60, .chance = 8000, .min_height = 60, .max_height = 300}},
        .egg = {.label = "Snow Leopard"}}});
    // Three packs supply its ground, so it can appear in rainforest, on ethereal's grass or in
    // bamboo, whichever of them the world has, between heights 10 and 50. On rainforest litter
    // that band falls within the elephant's 0 to 65 and meets the monkey's from 30 up, and since
    // attack_animals is on, these creatures can come across each other. No active_object_count or
    // day_toggle is given, so the default cap applies and it comes at any hour. The two rows after
    // it set day_toggle to false, which limits them to the night; leaving the field out is not the
    // same.
    rows.push_back({.creature = {
        .name = "faunaverse:tiger",
        .def = {
            .type = mob_kind::monster, .hp_min = 45, .hp_max = 75,
            .mesh = "Tiger.b3d", .textures = {{"texturetiger.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
            .makes_footstep_sound = true, .animation = poses(100, {{"stand"}, {"walk"}, {"punch"}}),
            .sounds = {.random = "faunaverse_tiger", .attack = "faunaverse_tiger"},
            .stepheight = 2, .walk_velocity = 2, .run_velocity = 4, .jump = true, .jump_height = 6,
            .view_range = 15, .reach = 2, .fear_height = 4,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 13, .attack_animals = true,
            .runaway = false,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), corpse("tiger")},
            .follow = cat_food,
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_rainforest_litter", "ethereal:green_dirt", "ethereal:grass_grove",
                              "terrabloom:bambooforest_litter"},
                    .min_light = 0, .interval = 60, .chance = 8000, .min_height = 10, .max_height = 50}},
        .egg = {.label = "Tiger"}}});
    // Fast and fierce, one at a time, on snow and permafrost by night; its file is named
    // "volverine", and so is the creature.
    rows.push_back({.creature = {
        .name = "faunaverse:volverine",
        .def = {
            .type = mob_kind::monster, .hp_min = 15, .hp_max = 45,
            .mesh = "Volverine.b3d", .textures = {{"texturevolverine.png"}}, .visual_size = scale2{1, 1},
            .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.95, 0.6),
            .makes_footstep_sound = true,
            .animation = {.speed_normal = 50, .ranges = {{"stand", {0, 100}}, {"walk", {100, 200, 125}},
                                                         {"punch", {200, 300, 100}}}},
            .sounds = {.random = "faunaverse_volverine"},
            .stepheight = 3, .walk_velocity = 3, .run_velocity = 4, .jump = true, .jump_height = 6,
            .view_range = 10, .reach = 2, .fear_height = 6,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 12, .attack_animals = true,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), leather(), corpse("wolverine")},
            .follow = {"faunaverse:rawfish", "mobs:meat_raw", "faunaverse:rabbit_raw", "faunaverse:chicken_raw",
                       "water_life:meat_raw"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_snow", "default:permafrost_with_moss", "default:snowblock"},
                    .min_light = 0, .interval = 60, .chance = 8000, .min_height = 20, .max_height = 60,
                    .day_toggle = false}},
        .egg = {.label = "Wolverine"}}});
    // Four wolves in six wear the plain grey skin.
    rows.push_back({.creature = {
        .name = "faunaverse:wolf",
        .def = {
            .type = mob_kind::monster, .hp_min = 25, .hp_max = 45,
            .mesh = "Wolf.b3d",
            .textures = {{"texturewolf.png"}, {"texturewolf2.png"}, {"texturewolf.png"}, {"texturewolf3.png"},
                         {"texturewolf.png"}, {"texturewolf.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
            .makes_footstep_sound = true,
            .animation = {.speed_normal = 50, .ranges = {{"stand", {100, 200}}, {"walk", {200, 300}},
                                                         {"punch", {300, 400, 100}}}},
            .sounds = {.random = "faunaverse_wolf", .attack = "faunaverse_wolf2", .damage = "faunaverse_wolf3"},
            .stepheight = 2, .walk_velocity = 2, .run_velocity = 3, .jump = true, .jump_height = 6,
            .view_range = 10, .reach = 2, .fear_height = 4,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 9, .attack_animals = true,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), leather()},
            .follow = {"ethereal:fish_raw", "faunaverse:rawfish", "mobs_fish:tropical", "mobs:meat_raw",
                       "faunaverse:rabbit_raw", "faunaverse:pork_raw", "water_life:meat_raw", "xocean:fish_edible",
                       "faunaverse:chicken_raw"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_coniferous_litter", "terrabloom:alpine_litter",
                              "terrabloom:heath_litter"},
                    .min_light = 0, .interval = 60, .chance = 8000, .active_object_count = 4, .min_height = 30,
                    .max_height = 31000, .day_toggle = false}},
        .egg = {.label = "Wolf"}}});
    // clang-format on
    return rows;
}

}  // namespace wh::mods::fauna
