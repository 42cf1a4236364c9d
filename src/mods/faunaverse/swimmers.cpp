// The swimmers: beluga, carp, goby, manatee, olm, seahorse, shark, squid, stingray and trout. They fly
// through their waters, and most lose health in air; the beluga, carp and squid bring the
// pack's whale meat, fish and mollusk.
#include "mods/faunaverse/fauna.h"
#include "mods/mobs/mobs.h"

namespace wh::mods::fauna {

namespace {

// A raw food that cooks into its cooked form.
void raw_and_cooked(faunaverse& pack, std::string_view raw, std::string raw_title, int raw_eat, std::string_view cooked,
                    std::string cooked_title, int cooked_eat, double cooktime) {
    // The raw title is taken by value and moved on, so raw_title holds nothing dependable after
    // this call. The id stays a string_view, which the move leaves untouched, and the recipe below
    // still reads it.
    food(pack, raw, std::move(raw_title), raw_eat, "food_meat_raw");
    // The cooked item is a food in its own right, with its own title and eat value. The three
    // callers raise that value by cooking: whale meat goes from 4 to 8, fish and mollusk from 3 to
    // 5. The last argument also differs from the raw call, food_meat against food_meat_raw, so
    // keep the two calls in step when changing either.
    food(pack, cooked, std::move(cooked_title), cooked_eat, "food_meat");
    // This joins the two items by id: the raw one is the input, the cooked one the output. Both
    // views are turned into std::string so that the recipe owns its text and doesn't depend on the
    // caller's. Without this step both foods would still be registered, but nothing here would
    // turn one into the other.
    pack.api().registry.register_craft(
        cooking_recipe{.output = std::string(cooked), .recipe = std::string(raw), .cooktime = cooktime});
}

// The beluga's row carries this function in its goods field, and its drops name two of the ids
// registered here, faunaverse:whaleblubber and faunaverse:whalemeat_raw. A renamed id must change
// in both places, because the strings are the only link and the compiler can't check them.
void whale_goods(faunaverse& pack) {
    // The numbers are positional: eating raw gives 4, eating cooked gives 8, and cooking takes 2.
    // The last two sit side by side and an int converts silently to the double cooktime, so
    // swapping 8 and 2 would still compile.
    raw_and_cooked(pack, "faunaverse:whalemeat_raw", "Raw Whale Meat", 4, "faunaverse:whalemeat_cooked",
                   "Cooked Whale Meat", 8, 2);
    // Held by reference, so the blubber and its fuel recipe land in the pack's own registry and
    // not in a copy of the platform.
    platform& p = pack.api();
    // Blubber goes in as a plain craft item and not through food(), so it gets no eat value and no
    // cooked form. Its use in this function is as fuel.
    p.registry.register_craftitem("faunaverse:whaleblubber",
                                  {.description = "Whale Blubber", .inventory_image = "faunaverse_whaleblubber.png"});
    // The fuel entry finds its item by id, so the string must match the one registered just above.
    // A burn time of 10 is long for this pack's goods: the furnishings made from corpses burn for
    // 1 to 3.
    p.registry.register_craft(fuel_recipe{.recipe = "faunaverse:whaleblubber", .burntime = 10});
}

// The carp's row carries this function, but the goby, shark, stingray and trout drop
// faunaverse:rawfish too and name no goods of their own. Removing the carp or its goods field
// would therefore take away the item that four other rows rely on.
void fish_goods(faunaverse& pack) {
    // Raw fish gives 3 and cooked fish 5; the second 5 is the cooking time, not a repeat of the
    // eat value. Fish thus takes longer to cook than whale meat, which needs 2, and gives less.
    raw_and_cooked(pack, "faunaverse:rawfish", "Raw Fish", 3, "faunaverse:cookedfish", "Cooked Fish", 5, 5);
}

// This is carried by the squid's row, the one swimmer that drops faunaverse:rawmollusk. The beluga
// also lists that id among the things it follows, so a rename touches the squid's drop, the
// beluga's bait and this function.
void mollusk_goods(faunaverse& pack) {
    // The id says cooked while the title says Fried. The recipe is built from the ids, so the
    // title can be reworded freely, but changing the id would change which item the recipe yields.
    raw_and_cooked(pack, "faunaverse:rawmollusk", "Raw Mollusk", 3, "faunaverse:cookedmollusk", "Fried Mollusk", 5, 5);
}

// The manatee takes this list whole as its follow list, where several other rows extend a shared
// bait list with plus(). The entries are matched by their exact text, and one of them, seaweed,
// has no mod prefix. The vector is filled during static initialisation, so swimmers() must not be
// called from another file's static initialiser, where this list might not exist yet.
const std::vector<std::string> plant_food = {"default:kelp",    "seaweed",          "xocean:kelp",
                                             "default:grass",   "farming:cucumber", "farming:cabbage",
                                             "xocean:seagrass", "farming:lettuce",  "default:junglegrass"};

}  // namespace

// Builds the rows in a fixed order and returns them by value. Nothing is registered while it runs:
// a goods function is merely stored in its row for whoever consumes the table. Every swimmer sets
// fly with a fly_in list of waters and takes no water damage. A field left out keeps its type's
// default, so an omission carries meaning, as with the manatee's air_damage. Designated
// initialisers must follow the order in which the fields are declared, so a new field can't be put
// just anywhere.
std::vector<row> swimmers() {
    // clang-format off
    std::vector<row> rows;
    // By far the sturdiest swimmer: with 1 lost to air at a time, even the weakest beluga lasts
    // 250 losses, against 5 for the weakest carp. It is the one row using herd_handling(), and it
    // flees predators_without_player() where the other fleeing swimmers use predator_list. Both
    // drops have chance 1, so each death yields 3 to 10 blubber and 3 to 10 raw meat. Spawning
    // needs ice or snow beside the water, between heights -15 and 1, and goes with a chance of 2,
    // where the rows without neighbors use 8000.
    rows.push_back({.creature = {
        .name = "faunaverse:beluga",
        .def = {
            .type = mob_kind::animal, .hp_min = 250, .hp_max = 455,
            .mesh = "Beluga.b3d", .textures = {{"texturebeluga.png"}},
            .collisionbox = box6(-0.8, -0.01, -0.8, 0.8, 1.2, 0.8),
            .makes_footstep_sound = true, .animation = poses(50, {{"stand"}, {"fly"}, {"fly2"}, {"die"}}),
            .sounds = {.random = "faunaverse_beluga", .attack = "faunaverse_beluga2",
                       .damage = "faunaverse_beluga3", .death = "faunaverse_beluga4"},
            .stepheight = 1, .walk_velocity = 2, .run_velocity = 5, .jump = true, .jump_height = 0,
            .view_range = 15, .reach = 2, .fly = true, .fly_in = four_waters, .fall_speed = 0, .fear_height = 0,
            .pushable = true,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 1, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predators_without_player(),
            .water_damage = 0, .lava_damage = 5, .air_damage = 1,
            .drops = {{.name = "faunaverse:whaleblubber", .chance = 1, .min = 3, .max = 10},
                      {.name = "faunaverse:whalemeat_raw", .chance = 1, .min = 3, .max = 10}},
            .follow = plus(sea_bait, {"faunaverse:rawfish", "faunaverse:rawmollusk", "settlerkin:catfish_raw"}),
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:water_source"}, .neighbors = {"default:ice", "default:snowblock"},
                    .min_light = 0, .interval = 30, .chance = 2, .active_object_count = 3,
                    .min_height = -15, .max_height = 1}},
        .egg = {.label = "Beluga Whale"},
        .old_name = "faunaverse:beluga"},
        .goods = whale_goods});
    // A daytime fish: min_light 14 and day_toggle true hold its spawning to bright daylight, from
    // height 0 to 30, in still or river water. The manatee and trout follow the same pattern with
    // other heights and counts. Its drop has chance 1 with min and max both 1, so it gives exactly
    // one raw fish, the item that its own goods function registers.
    rows.push_back({.creature = {
        .name = "faunaverse:carp",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 25,
            .mesh = "Carp.b3d", .textures = {{"texturecarp.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 0.5, 0.4),
            .animation = poses(100, {{"stand"}, {"walk"}, {"fly"}, {"punch"}}),
            .stepheight = 0, .walk_velocity = 2, .run_velocity = 3, .jump = false,
            .view_range = 10, .reach = 1, .fly = true, .fly_in = four_waters, .floats = 0, .fall_speed = 0,
            .fear_height = 2,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 1, .attack_animals = false,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 4, .air_damage = 1,
            .drops = {{.name = "faunaverse:rawfish", .chance = 1, .min = 1, .max = 1}},
            .follow = plus(small_bait, {"default:grass", "farming:cucumber", "farming:cabbage", "faunaverse:cockroach"}),
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:water_source", "default:river_water_source"}, .min_light = 14,
                    .interval = 60, .chance = 8000, .active_object_count = 3, .min_height = 0, .max_height = 30,
                    .day_toggle = true}},
        .egg = {.label = "Carp"},
        .old_name = "faunaverse:carp"},
        .goods = fish_goods});
    // Minimum and maximum health are both 5, so every goby starts equal and five losses of 1 in
    // air use it up. It spawns beside any of three corals with a chance of 2 every 30, far more
    // readily than the carp's 8000 every 60, so the count limit of 4 and the coral are what hold
    // its numbers down. It names no goods, since the carp's row brings the raw fish it drops.
    rows.push_back({.creature = {
        .name = "faunaverse:goby",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 5,
            .mesh = "Goby.b3d", .textures = {{"texturegoby.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.2, -0.01, -0.2, 0.2, 0.2, 0.2),
            .animation = poses(200, {{"stand"}, {"walk"}, {"fly"}}),
            .stepheight = 0, .walk_velocity = 0.5, .run_velocity = 1, .jump = false,
            .view_range = 5, .reach = 1, .fly = true, .fly_in = four_waters, .floats = 0, .fall_speed = 0,
            .fear_height = 2,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 0, .attack_animals = false,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 4, .air_damage = 1,
            .drops = {{.name = "faunaverse:rawfish", .chance = 1, .min = 1, .max = 1}},
            .follow = small_bait,
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:water_source", "default:river_water_source"},
                    .neighbors = {"default:coral_cyan", "default:coral_green", "default:coral_pink"},
                    .min_light = 0, .interval = 30, .chance = 2, .active_object_count = 4,
                    .min_height = -15, .max_height = 30}},
        .egg = {.label = "Goby"},
        .old_name = "faunaverse:goby"}});
    // The plant eater: no harm from air.
    rows.push_back({.creature = {
        .name = "faunaverse:manatee",
        .def = {
            .type = mob_kind::animal, .hp_min = 50, .hp_max = 80,
            .mesh = "Manatee.b3d", .textures = {{"texturemanatee.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.7, -0.01, -0.7, 0.7, 0.95, 0.7),
            .animation = poses(75, {{"stand"}, {"walk"}, {"fly"}, {"punch"}}),
            .stepheight = 0, .walk_velocity = 0.5, .run_velocity = 2, .jump = false,
            .view_range = 10, .reach = 1, .fly = true, .fly_in = three_waters, .floats = 0, .fall_speed = 0,
            .fear_height = 2,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 1, .attack_animals = false,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat()},
            .follow = plant_food,
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:water_source", "default:river_water_source"}, .min_light = 14,
                    .interval = 60, .chance = 8000, .active_object_count = 2, .min_height = 0, .max_height = 10,
                    .day_toggle = true}},
        .egg = {.label = "Manatee"},
        .old_name = "faunaverse:manatee"}});
    // The cave swimmer: rarely wanders, sees a node far.
    rows.push_back({.creature = {
        .name = "faunaverse:olm",
        .def = {
            .type = mob_kind::animal, .hp_min = 10, .hp_max = 25,
            .mesh = "Olm.b3d", .textures = {{"textureolm.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.4, -0.01, -0.3, 0.4, 0.2, 0.3),
            .animation = poses(50, {{"stand"}, {"walk", 100}, {"fly", 100}}),
            .stepheight = 0, .walk_velocity = 1, .run_velocity = 2, .jump = false, .walk_chance = 10,
            .view_range = 1, .reach = 1, .fly = true, .fly_in = four_waters, .floats = 0, .fall_speed = 0,
            .fear_height = 2,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 1, .attack_animals = false,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 4, .air_damage = 1,
            .follow = small_bait,
            .click = wild_handling(),
        },
        .spawns = {{.nodes = four_waters, .neighbors = {"default:stone"}, .min_light = 0, .interval = 30,
                    .chance = 1, .active_object_count = 2, .min_height = -500, .max_height = -25}},
        .egg = {.label = "Olm"},
        .old_name = "faunaverse:olm"}});
    // The two inner texture lists are two separate looks, not two layers of one, so another
    // variant needs its own inner braces. Health is fixed at 5, as for the goby, and damage is 0.
    // The row lists no drops, and its bait is a single item. It spawns beside sand with kelp and
    // no higher than 0, while the goby may go up to 30.
    rows.push_back({.creature = {
        .name = "faunaverse:seahorse",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 5,
            .mesh = "Seahorse.b3d", .textures = {{"textureseahorse.png"}, {"textureseahorse2.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.1, 0, -0.1, 0.1, 0.6, 0.1),
            .animation = poses(50, {{"stand"}, {"walk", 30}, {"stand2"}, {"fly", 30}}),
            .stepheight = 0, .walk_velocity = 0.25, .run_velocity = 0.5, .jump = false,
            .view_range = 5, .reach = 1, .fly = true, .fly_in = four_waters, .floats = 0, .fall_speed = 0,
            .fear_height = 2,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 0, .attack_animals = false,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 4, .air_damage = 1,
            .follow = {"faunaverse:fishfood"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:water_source"}, .neighbors = {"default:sand_with_kelp"}, .min_light = 0,
                    .interval = 30, .chance = 2, .active_object_count = 4, .min_height = -15, .max_height = 0}},
        .egg = {.label = "Seahorse"},
        .old_name = "faunaverse:seahorse"}});
    // The sea's predator: at night, one at most in an area.
    rows.push_back({.creature = {
        .name = "faunaverse:shark",
        .def = {
            .type = mob_kind::monster, .hp_min = 30, .hp_max = 95,
            .mesh = "Shark.b3d", .textures = {{"textureshark.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.7, -0.01, -0.7, 0.7, 0.95, 0.7),
            .animation = poses(100, {{"stand"}, {"walk"}, {"fly"}, {"punch"}}),
            .sounds = {.attack = "faunaverse_shark"},
            .stepheight = 0, .walk_velocity = 2, .run_velocity = 4, .jump = false,
            .view_range = 17, .reach = 2, .fly = true, .fly_in = three_waters, .floats = 0, .fall_speed = 0,
            .fear_height = 2,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 14, .attack_animals = true,
            .water_damage = 0, .lava_damage = 4, .air_damage = 1,
            .drops = {{.name = "faunaverse:rawfish", .chance = 1, .min = 1, .max = 1},
                      {.name = "faunaverse:sharkcorpse", .chance = 7, .min = 1, .max = 1}},
            .follow = sea_bait,
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:water_source"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .min_height = 0, .max_height = 10, .day_toggle = false}},
        .egg = {.label = "Shark"},
        .old_name = "faunaverse:shark"}});
    // Not passive: it fights back, and on its own hunts only npcs.
    rows.push_back({.creature = {
        .name = "faunaverse:squid",
        .def = {
            .type = mob_kind::animal, .hp_min = 10, .hp_max = 40,
            .mesh = "Squid.b3d", .textures = {{"texturesquid.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.7, -0.01, -0.7, 0.7, 0.6, 0.7),
            .animation = poses(100, {{"stand"}, {"walk"}, {"fly"}, {"punch"}}),
            .stepheight = 0, .walk_velocity = 2, .run_velocity = 4, .jump = false,
            .view_range = 6, .reach = 2, .fly = true, .fly_in = three_waters, .floats = 0, .fall_speed = 0,
            .fear_height = 2,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 8, .attack_animals = false,
            .water_damage = 0, .lava_damage = 4, .air_damage = 1,
            .drops = {{.name = "faunaverse:rawmollusk", .chance = 1, .min = 1, .max = 1}},
            .follow = sea_bait,
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:water_source"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .active_object_count = 4, .min_height = 0, .max_height = 10, .day_toggle = false}},
        .egg = {.label = "Squid"},
        .old_name = "faunaverse:squid"},
        .goods = mollusk_goods});
    // Like the shark it is a monster that isn't passive and attacks animals, and it borrows the
    // shark's attack sound. View range and reach are both 2, so whatever it notices is already
    // close enough to hit, where the shark sees 17 away. Air costs it 2 at a time, twice the usual
    // swimmer's loss: 15 health is gone after 8 losses and 65 after 33. It is the one row that
    // pairs neighbors with a chance of 8000, which makes it rare even beside the right sand.
    rows.push_back({.creature = {
        .name = "faunaverse:stingray",
        .def = {
            .type = mob_kind::monster, .hp_min = 15, .hp_max = 65,
            .mesh = "Stingray.b3d", .textures = {{"texturestingray.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.7, -0.01, -0.7, 0.7, 0.95, 0.7),
            .animation = poses(100, {{"stand"}, {"walk"}, {"fly"}, {"punch"}}),
            .sounds = {.attack = "faunaverse_shark"},
            .stepheight = 0, .walk_velocity = 2, .run_velocity = 4, .jump = false,
            .view_range = 2, .reach = 2, .fly = true, .fly_in = three_waters, .floats = 0, .fall_speed = 0,
            .fear_height = 2,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 6, .attack_animals = true,
            .water_damage = 0, .lava_damage = 4, .air_damage = 2,
            .drops = {{.name = "faunaverse:rawfish", .chance = 1, .min = 1, .max = 1}},
            .follow = plus(sea_bait, {"faunaverse:raw_athropod", "faunaverse:rawfish"}),
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:water_source", "default:river_water_source"},
                    .neighbors = {"terrabloom:palmbeach_sand"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .active_object_count = 2, .min_height = 0, .max_height = 5}},
        .egg = {.label = "Stingray"},
        .old_name = "faunaverse:stingray"}});
    // A fish that flops on land, losing health while it stands in air.
    rows.push_back({.creature = {
        .name = "faunaverse:trout",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 25,
            .mesh = "Trout.b3d", .textures = {{"texturetrout.png"}}, .visual_size = scale2{1, 1},
            .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 0.4, 0.4),
            .animation = {.speed_normal = 125, .ranges = {{"stand", {0, 100}}, {"walk", {150, 250}},
                                                          {"fly", {150, 250}}, {"punch", {100, 200}}}},
            .stepheight = 0, .walk_velocity = 3, .run_velocity = 4, .jump = false,
            .view_range = 10, .reach = 1, .fly = true, .fly_in = three_waters, .fear_height = 2,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 1,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 4, .air_damage = 1,
            .drops = {{.name = "faunaverse:rawfish", .chance = 1, .min = 1, .max = 1}},
            .follow = {"mobs:meat_raw", "faunaverse:ant", "ethereal:worm", "fishing:bait_worm", "water_life:meat_raw",
                       "xocean:fish_edible", "faunaverse:fishfood"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:water_source", "default:river_water_source"}, .min_light = 14,
                    .interval = 60, .chance = 8000, .active_object_count = 3, .min_height = 1, .max_height = 500,
                    .day_toggle = true}},
        .egg = {.label = "Trout"}}});
    // clang-format on
    return rows;
}

}  // namespace wh::mods::fauna
