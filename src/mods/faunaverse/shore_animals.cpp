// The animals of shores and rivers: beaver, diving beetle, leopard seal, lobster, dragonfly
// nymph, otter and seal. They walk, on land and on the bottom of the water, and only the
// beaver floats; the nymph brings the small fish their food, the beaver its nests.
#include "base/default/node_sounds.h"
#include "mods/faunaverse/fauna.h"
#include "mods/mobs/mobs.h"

namespace wh::mods::fauna {

namespace {

// Eight ids shared by three animals: the otter and the seal follow exactly these, while the
// leopard seal gets them through plus() with raw mollusk added. The list is const, so plus()
// cannot extend it in place and the mollusk stays out of the other two diets. The lobster keeps a
// list of its own, so a fish added here does not tempt it.
const std::vector<std::string> seal_fish = {"ethereal:fish_raw",       "faunaverse:rawfish",     "mobs_fish:tropical",
                                            "mobs_fish:clownfish_set", "mobs_fish:tropical_set", "xocean:fish_edible",
                                            "mobs:bluefish_raw",       "settlerkin:catfish_raw"};

// Only the beaver uses this, as the food it follows. The part before the colon matters: pine,
// acacia and olive saplings each stand here under two prefixes, because an id matches one mod's
// item and not its namesake. Correcting the spelling of an id would make it name a different item.
const std::vector<std::string> saplings = {"terrabloom:alder_sapling",
                                           "terrabloom:alppine1_sapling",
                                           "terrabloom:alppine2_sapling",
                                           "terrabloom:alpine_bush_sapling",
                                           "default:sapling",
                                           "default:junglesapling",
                                           "default:pine_sapling",
                                           "default:acacia_sapling",
                                           "default:aspen_sapling",
                                           "terrabloom:olive_sapling",
                                           "terrabloom:pine_sapling",
                                           "terrabloom:acacia_sapling",
                                           "terrabloom:bamboo_sapling",
                                           "ethereal:bamboo_sprout",
                                           "ethereal:yellow_tree_sapling",
                                           "ethereal:willow_sapling",
                                           "ethereal:birch_sapling",
                                           "ethereal:olive_tree_sapling"};

// Hung on the nymph's row as its goods, yet the diving beetle drops the same item and its own row
// brings no goods. Taking out the nymph, or its goods, would therefore also leave the beetle
// dropping an item this file no longer registers.
void fish_food(faunaverse& pack) {
    // The id must match the drops of the beetle and the nymph. Both list it with chance 1, a
    // minimum of 0 and a maximum of 2, so the drop is rolled at each death but may still come to
    // nothing: zero, one or two pieces.
    pack.api().registry.register_craftitem("faunaverse:fishfood",
                                           {.description = "Fish Food", .inventory_image = "faunaverse_fishfood.png"});
}

// The nest node, and nests the alder swamp grows by its low water: a ring of nest around a
// pool of its own, sunk so that its water lies level with the litter.
void beaver_nest(faunaverse& pack) {
    // Held by reference, so the node and the decoration below land in the pack's own platform and
    // not in a copy.
    platform& p = pack.api();
    // More than scenery: the beaver's spawn rule asks for water with this node as a neighbour, so
    // without it no beaver would appear by itself. Since it is not ground content, cave carving
    // leaves it alone. The wood group lets it stand in wherever a recipe takes any wood, and
    // flammable 3 means fire spreads to it.
    p.registry.register_node("faunaverse:beaver_nest",
                             {.description = "Beaver Nest",
                              .groups = {{"wood", 1}, {"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 3}},
                              .tiles = {tile{"faunaverse_beaver_nest.png"}},
                              .is_ground_content = false,
                              .sounds = base::sounds::wood()});
    // A 16 by 16 square has 256 columns, and 256 times 0.00018 is about 0.046, so roughly one
    // square in 22 gets a try. Asking for eight litter neighbours keeps nests off the edge of the
    // litter. The offset of -2 sinks the schematic into solid ground, which is why placement is
    // forced: otherwise the soil would stay and there would be no pool. Ground at height 0 or 1
    // puts the pool's water inside the beaver's spawn range of 0 to 6.
    p.terrain.register_decoration(
        {.deco_type = decoration_def::kind::schematic,
         .name = "faunaverse:beavernest",
         .place_on = {"terrabloom:alderswamp_litter"},
         .sidelen = 16,
         .fill_ratio = 0.00018,
         .biomes = {"terrabloom:alderswamp"},
         .y_min = 0,
         .y_max = 1,
         .spawn_by = {"terrabloom:alderswamp_litter"},
         .num_spawn_by = 8,
         .place_offset_y = -2,
         .schematic_name = "schematics/faunaverse_beavernest.mts",
         .flags = unsigned(schematic_flag::place_center_x) | unsigned(schematic_flag::force_placement),
         .rotation = "random"});
}

}  // namespace

// Returns seven rows, built anew on each call; the goods functions are stored in them, not run.
// Chance and neighbours belong together here: rows that demand a neighbour use a chance of 1 or 2,
// because few places qualify, and the lobster and the seal, which demand none, use 8000. Dropping
// a neighbour while keeping chance 1 would make every fitting water node a spawning place.
std::vector<row> shore_animals() {
    // clang-format off
    std::vector<row> rows;
    // Short-sighted: it bites whatever comes within two nodes.
    rows.push_back({.creature = {
        .name = "faunaverse:beaver",
        .def = {
            .type = mob_kind::monster, .hp_min = 35, .hp_max = 65,
            .mesh = "Beaver.b3d", .textures = {{"texturebeaver.png"}},
            .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.95, 0.6),
            .makes_footstep_sound = true,
            .animation = poses(75, {{"stand"}, {"walk"}, {"stand1"}, {"fly"}, {"punch"}}),
            .stepheight = 2, .walk_velocity = 1, .run_velocity = 2, .jump = true, .jump_height = 6,
            .view_range = 2, .reach = 2, .fly_in = four_waters, .floats = 1, .fear_height = 3,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 6, .attack_animals = true,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat()},
            .follow = saplings,
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:water_source", "default:river_water_source"},
                    .neighbors = {"faunaverse:beaver_nest"}, .min_light = 0, .interval = 60, .chance = 1,
                    .active_object_count = 2, .min_height = 0, .max_height = 6, .day_toggle = true}},
        .egg = {.label = "Beaver"}},
        .goods = beaver_nest});
    // Nothing feeds it: its follow list is empty.
    rows.push_back({.creature = {
        .name = "faunaverse:divingbeetle",
        .def = {
            .type = mob_kind::monster, .hp_min = 5, .hp_max = 25,
            .mesh = "Divingbeetle.b3d", .textures = {{"texturedivingbeetle.png"}},
            .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.3, 0.3),
            .animation = poses(100, {{"stand", 50}, {"walk"}, {"die"}}),
            .stepheight = 1, .walk_velocity = 1, .run_velocity = 2, .jump = false, .jump_height = 3,
            .view_range = 6, .reach = 2,
            .fly_in = four_waters, .floats = 0, .fear_height = 2, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 1, .attack_npcs = true,
            .water_damage = 0, .lava_damage = 5, .air_damage = 1,
            .drops = {{.name = "faunaverse:fishfood", .chance = 1, .min = 0, .max = 2}},
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:water_source", "default:river_water_source"},
                    .neighbors = {"default:papyrus"}, .min_light = 0, .interval = 30, .chance = 1,
                    .active_object_count = 2, .min_height = -10, .max_height = 30}},
        .egg = {.label = "Diving Beetle"},
        .old_name = "faunaverse:divingbeetle"}});
    // The fastest runner of these rows, at 3, and an attacker of animals, which makes the slower
    // seal and otter its prey. An active object count of 1, the lowest here, keeps such hunters
    // apart. The collision box reaches from -0.4 to 0.8 along x but only from -0.4 to 0.4 along z,
    // so it is 1.2 long and 0.8 wide and not centred on the animal.
    rows.push_back({.creature = {
        .name = "faunaverse:leopardseal",
        .def = {
            .type = mob_kind::monster, .hp_min = 20, .hp_max = 55,
            .mesh = "Leopardseal.b3d", .textures = {{"textureleopardseal.png"}},
            .collisionbox = box6(-0.4, -0.01, -0.4, 0.8, 0.6, 0.4),
            .makes_footstep_sound = true,
            .animation = poses(100, {{"stand", 50}, {"walk"}, {"punch"}, {"fly", 50}}),
            .sounds = {.random = "faunaverse_leopardseal", .attack = "faunaverse_leopardseal2"},
            .stepheight = 1.1, .walk_velocity = 1, .run_velocity = 3, .jump = false,
            .view_range = 10, .reach = 2, .fly_in = four_waters, .floats = 0, .fear_height = 2,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 5, .attack_animals = true,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat()},
            .follow = plus(seal_fish, {"faunaverse:rawmollusk"}),
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:ice", "default:snowblock"}, .neighbors = {"default:water_source"},
                    .min_light = 0, .interval = 60, .chance = 2, .active_object_count = 1,
                    .min_height = -10, .max_height = 10, .day_toggle = true}},
        .egg = {.label = "Leopard Seal"}}});
    // Bound to the water: air damage of 1 wears it down on land, while water damage of 0 and
    // floats at 0 let it stay on the bottom. The day toggle is false, which means night only;
    // leaving the field out would allow any hour, so it is not a redundant line. It spawns in
    // default:water_source alone, not in river water, at heights 0 to 10.
    rows.push_back({.creature = {
        .name = "faunaverse:lobster",
        .def = {
            .type = mob_kind::animal, .hp_min = 25, .hp_max = 70,
            .mesh = "Lobster.b3d", .textures = {{"texturelobster.png"}},
            .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.5, 0.6),
            .makes_footstep_sound = true, .animation = poses(50, {{"stand"}, {"walk"}, {"punch"}, {"die"}}),
            .stepheight = 1, .walk_velocity = 0.5, .run_velocity = 1, .jump = false, .jump_height = 3,
            .view_range = 10, .reach = 2, .fly_in = four_waters, .floats = 0, .fear_height = 2, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 5, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 5, .air_damage = 1,
            .drops = {{.name = "faunaverse:raw_athropod", .chance = 1, .min = 0, .max = 2}},
            .follow = {"ethereal:fish_raw", "faunaverse:rawfish", "mobs_fish:tropical", "mobs:meat_raw",
                       "faunaverse:rabbit_raw", "xocean:fish_edible", "faunaverse:cockroach"},
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:water_source"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .active_object_count = 2, .min_height = 0, .max_height = 10, .day_toggle = false}},
        .egg = {.label = "Lobster"},
        .old_name = "faunaverse:lobster"}});
    // Like the beetle it cannot be fed; only one its owner placed is his to catch.
    rows.push_back({.creature = {
        .name = "faunaverse:nymph",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 15,
            .mesh = "Nymph.b3d", .textures = {{"texturenymph.png"}},
            .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.3, 0.3),
            .animation = poses(100, {{"stand"}, {"walk"}, {"die"}}),
            .stepheight = 1, .walk_velocity = 0.6, .run_velocity = 2, .jump = false, .jump_height = 3,
            .view_range = 6, .reach = 2, .fly_in = four_waters, .floats = 0, .fear_height = 2, .pushable = true,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 0, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 5, .air_damage = 1,
            .drops = {{.name = "faunaverse:fishfood", .chance = 1, .min = 0, .max = 2}},
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:water_source", "default:river_water_source"},
                    .neighbors = {"flowers:waterlily_waving"}, .min_light = 0, .interval = 30, .chance = 1,
                    .active_object_count = 2, .min_height = -10, .max_height = 30}},
        .egg = {.label = "Dragonfly Nymph"},
        .old_name = "faunaverse:nymph"},
        .goods = fish_food});
    // It shares the water lily as a neighbour with the nymph, but the nymph is tried far more
    // often: every 30 seconds at chance 1, against every 60 at chance 2, four times the rate. It
    // also keeps to daytime and to heights -5 to 10. What it flees comes from
    // predators_without_player(), where the nymph and the lobster use predator_list. Leather has
    // chance 7, so about ten hides come from 70 otters.
    rows.push_back({.creature = {
        .name = "faunaverse:otter",
        .def = {
            .type = mob_kind::animal, .hp_min = 20, .hp_max = 55,
            .mesh = "Otter.b3d", .textures = {{"textureotter.png"}},
            .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 0.4, 0.4),
            .makes_footstep_sound = true, .animation = poses(100, {{"stand", 70}, {"walk"}, {"fly"}}),
            .sounds = {.random = "faunaverse_otter", .attack = "faunaverse_otter2", .damage = "faunaverse_otter3"},
            .stepheight = 1, .walk_velocity = 1.5, .run_velocity = 2, .jump = false,
            .view_range = 10, .reach = 1, .fly_in = four_waters, .floats = 0, .fear_height = 2,
            .passive = true, .runaway = true, .runaway_from = predators_without_player(),
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(),
                      {.name = "mobs:leather", .chance = 7, .min = 1, .max = 1}},
            .follow = seal_fish,
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:water_source", "default:river_water_source"},
                    .neighbors = {"flowers:waterlily_waving"}, .min_light = 0, .interval = 60, .chance = 2,
                    .active_object_count = 2, .min_height = -5, .max_height = 10, .day_toggle = true}},
        .egg = {.label = "Otter"}}});
    // Easy prey for the leopard seal, which spawns on the same ice and snow: fleeing at 1 from a
    // hunter running at 3, it loses two nodes a second, so a lead of 10 nodes shrinks to the
    // hunter's reach of 2 in about four seconds. No water neighbour is asked for, so it can appear
    // on snow far from the shore. Up to four may gather, the highest count here, and one in seven
    // leaves a corpse item.
    rows.push_back({.creature = {
        .name = "faunaverse:seal",
        .def = {
            .type = mob_kind::animal, .hp_min = 20, .hp_max = 55,
            .mesh = "Seal.b3d", .textures = {{"textureseal.png"}},
            .collisionbox = box6(-0.4, -0.01, -0.4, 0.8, 0.6, 0.4),
            .makes_footstep_sound = true, .animation = poses(125, {{"stand"}, {"walk"}, {"fly"}}),
            .sounds = {.random = "faunaverse_seal", .attack = "faunaverse_seal"},
            .stepheight = 1.1, .walk_velocity = 0.8, .run_velocity = 1, .jump = false,
            .view_range = 10, .reach = 1, .fly_in = four_waters, .floats = 0, .fear_height = 2,
            .passive = true, .runaway = true, .runaway_from = predators_without_player(),
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(),
                      {.name = "faunaverse:sealcorpse", .chance = 7, .min = 1, .max = 1}},
            .follow = seal_fish,
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:snowblock", "default:ice"}, .min_light = 14, .interval = 60,
                    .chance = 8000, .active_object_count = 4, .min_height = 0, .max_height = 10,
                    .day_toggle = true}},
        .egg = {.label = "Seal"}}});
    // clang-format on
    return rows;
}

}  // namespace wh::mods::fauna
