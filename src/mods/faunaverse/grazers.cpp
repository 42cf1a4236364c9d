// The grazing mammals: boar, camel, giraffe, gnu, ibex, indian rhino, moose, musk ox, oryx,
// reindeer, tapir, wild boar, yak and zebra, herds of every climate. Six of them trample tilled
// soil they stand in back to dirt; the boar brings the pack's pork, the yak milk and its dairy.
#include "mods/faunaverse/fauna.h"
#include "mods/mobs/mobs.h"
#include "mods/mobs/shared_goods.h"

namespace wh::mods::fauna {

namespace {

// Makes the pork the two boars drop. It runs through the goods entry of the boar's row and nowhere
// else here, yet the wild boar drops faunaverse:pork_raw as well and has no goods of its own. Take
// out the boar's row, or its goods entry, and the wild boar would drop an item that nothing in
// this file registers. The row holds just the function: building the rows registers nothing, and
// the pork comes into being when the pack calls it. Raw pork, cooked pork and the recipe between
// them are tied together by their names alone, so a rename has to reach all three and both drop
// lists.
void pork(faunaverse& pack) {
    platform& p = pack.api();
    // The name has to match the drop rows of the boar and the wild boar and the input of the
    // cooking recipe letter for letter; they are plain strings, so the compiler catches no slip.
    // Raw pork shares the group food_meat_raw with the raw bird meat, so a recipe that asks for
    // the group takes either, while one that asks for food_pork_raw takes pork and leaves the bird
    // meat. The call to eats(4) happens here, at registration, and what it returns is kept as the
    // handler that runs when a player uses the item.
    p.registry.register_craftitem("faunaverse:pork_raw",
                                  {.description = "Raw Pork",
                                   .groups = {{"food_meat_raw", 1}, {"food_pork_raw", 1}, {"flammable", 2}},
                                   .inventory_image = "faunaverse_pork_raw.png",
                                   .on_use = p.actions.eats(4)});
    // Cooking doubles what the meat is worth: eats(8) against eats(4) raw, so a boar's largest
    // drop of five pieces gives 5 x 4 = 20 raw and 5 x 8 = 40 cooked. The groups change with it
    // from food_meat_raw and food_pork_raw to food_meat and food_pork. The two states therefore
    // share no food group, and a recipe that wants group:food_meat does not accept the raw piece.
    // Only flammable stays the same, at 2.
    p.registry.register_craftitem("faunaverse:pork_cooked",
                                  {.description = "Cooked Pork",
                                   .groups = {{"food_meat", 1}, {"food_pork", 1}, {"flammable", 2}},
                                   .inventory_image = "faunaverse_pork_cooked.png",
                                   .on_use = p.actions.eats(8)});
    // One raw piece gives one cooked piece, as neither name carries a count. The cooking time is
    // set to 5 here, where the bird meat and the fried egg leave it at the recipe's default. Both
    // names must be those registered above. With a slip in the recipe name the raw pork could not
    // be cooked; with a slip in the output it would cook into an unknown item.
    p.registry.register_craft(
        cooking_recipe{.output = "faunaverse:pork_cooked", .recipe = "faunaverse:pork_raw", .cooktime = 5});
}

// The oryx's leather comes always, one.
drop_row sure_leather() { return {.name = "mobs:leather", .chance = 1, .min = 1, .max = 1}; }

// The common feed of the savanna animals. The rhino takes the list as it stands; giraffe, ibex,
// tapir and zebra add their own entries through plus(), so a change here reaches five creatures.
// The gnu does not use it: its row writes out the same first five entries, and the oryx has a list
// of its own, so a new savanna plant must be added to those two by hand. The vector is filled
// during static initialisation, whose order between source files is not fixed, so grazers() must
// not be called from the initialiser of a global in another file.
const std::vector<std::string> savanna_food = {"default:apple",
                                               "default:dry_dirt_with_dry_grass",
                                               "farming:seed_wheat",
                                               "default:junglegrass",
                                               "farming:seed_oat",
                                               "terrabloom:savannagrass",
                                               "terrabloom:savannagrasssmall",
                                               "terrabloom:savanna_flowergrass"};

// A milked yak gives again after eight mouthfuls of grass, or a feed that brings its count to
// seven.
constexpr int yak_mouthfuls_per_milking = 8;

// The yak's milk and what is made of it, under the pack's names; the glass of milk is the
// framework's, shared with the farm animals. Plain English: none of it is translated.
void yak_dairy(faunaverse& pack) {
    // Runs as the goods of the yak's row. The name given for bucket_milk must be the one the yak's
    // milk_step gives, or milking would hand out an item other than the one registered here. The
    // salt is picked when this function runs, not when the rows are built: with farming in the
    // pack the ingredient is farming:salt, without it default:sapling, so that the recipe does not
    // ask for an item no one can get. What pack.has() answers must therefore be settled before the
    // goods are called. Shapeless means the ingredients may lie anywhere in the crafting grid.
    register_dairy_goods(pack.framework(), {.bucket_milk = "faunaverse:bucket_milk",
                                            .bucket_image = "faunaverse_bucket_milk.png",
                                            .butter = "faunaverse:butter",
                                            .butter_image = "faunaverse_butter.png",
                                            .cheese = "faunaverse:cheese",
                                            .cheese_image = "faunaverse_cheese.png",
                                            .cheeseblock = "faunaverse:cheeseblock",
                                            .cheeseblock_tile = "faunaverse_cheeseblock.png",
                                            .salt = pack.has("farming") ? "farming:salt" : "default:sapling",
                                            .shapeless = true,
                                            .cheeseblock_group_crumbly = 3,
                                            .translated = false});
}

}  // namespace

// Builds a fresh list at every call and returns it by value, one row for each of the fourteen
// animals; nothing is registered while it is built. The order counts, because the reindeer's row
// relies on the moose's coming first. Handling falls into three kinds: wild_handling() for
// giraffe, ibex and rhino, a chain of steps written out for the yak, and herd_handling() for the
// rest. The fields are designated initialisers, which C++ accepts only in the order the struct
// declares them, so a new field has to go in its declared place. A field left out takes the
// struct's default.
std::vector<row> grazers() {
    // clang-format off
    std::vector<row> rows;
    // Two conditions keep boars to daylight: min_light of 14, close to the full 15, and
    // day_toggle. The light level also shuts out caves and deep shade by day. The spawn odds are
    // per ground node: with interval 60 and chance 8000, a stretch of 8000 matching nodes gives
    // about one try a minute, and two boars already near stop it. A drop chance of 1 means one in
    // one, so a killed boar leaves two to five raw pork for certain. The row also carries pork as
    // its goods, which the wild boar's drops depend on, so it cannot be removed alone.
    rows.push_back({.creature = {
        .name = "faunaverse:boar",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 55,
            .mesh = "Boar.b3d", .textures = {{"textureboar.png"}},
            .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
            .makes_footstep_sound = true, .animation = poses(100, {{"stand"}, {"walk"}, {"punch"}, {"die"}}),
            .sounds = {.random = "faunaverse_boar", .attack = "faunaverse_boar"},
            .stepheight = 1, .walk_velocity = 1, .run_velocity = 2, .jump = false,
            .view_range = 6, .reach = 2, .fear_height = 2, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 5, .attack_npcs = true,
            .group_attack = true, .owner_loyal = true,
            .water_damage = 0, .lava_damage = 5,
            .drops = {{.name = "faunaverse:pork_raw", .chance = 1, .min = 2, .max = 5}, corpse("boar")},
            .follow = {"default:apple", "farming:potato", "ethereal:banana_bread", "farming:melon_slice",
                       "farming:carrot", "farming:seed_rice", "farming:corn"},
            .replace_rate = 10, .replace_what = tramples_soil, .replace_with = "default:dirt",
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_coniferous_litter", "default:dirt_gray"}, .min_light = 14,
                    .interval = 60, .chance = 8000, .active_object_count = 2, .min_height = 1, .max_height = 80,
                    .day_toggle = true}},
        .egg = {.label = "Boar"},
        .old_name = "faunaverse:boar"},
        .goods = pork});
    // By night too.
    rows.push_back({.creature = {
        .name = "faunaverse:camel",
        .def = {
            .type = mob_kind::animal, .hp_min = 20, .hp_max = 60,
            .mesh = "Camel.b3d", .textures = {{"texturecamel.png"}},
            .collisionbox = box6(-1, -0.01, -0.6, 1, 2, 0.6),
            .makes_footstep_sound = true, .animation = poses(35, {{"stand"}, {"walk"}, {"punch"}, {"die"}}),
            .sounds = {.random = "faunaverse_camel", .attack = "faunaverse_camel"},
            .stepheight = 1, .walk_velocity = 2, .run_velocity = 5, .jump = false, .jump_height = 3,
            .view_range = 7, .reach = 2, .fear_height = 2, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 5, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predators_without_player(),
            .water_damage = 0, .lava_damage = 5,
            .drops = {meat(), corpse("camel")},
            .follow = {"default:dry_shrub", "default:grass_1", "ethereal:dry_shrub", "farming:seed_wheat",
                       "farming:seed_rye", "default:junglegrass"},
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:desert_sand", "default:sandstone"}, .min_light = 0, .interval = 60,
                    .chance = 8000, .active_object_count = 3, .min_height = 0, .max_height = 40}},
        .egg = {.label = "Camel"},
        .old_name = "faunaverse:camel"}});
    // The heavy wild beasts: tamed by four feeds, never bred, and they go for monsters.
    rows.push_back({.creature = {
        .name = "faunaverse:giraffe",
        .def = {
            .type = mob_kind::animal, .hp_min = 100, .hp_max = 160,
            .mesh = "Giraffe.b3d", .textures = {{"texturegiraffe.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-1.2, -0.01, -0.8, 1.2, 2.0, 0.8),
            .makes_footstep_sound = true, .animation = poses(50, {{"stand"}, {"walk"}, {"stand1"}, {"punch"}}),
            .sounds = {.random = "faunaverse_giraffe", .attack = "faunaverse_giraffe2", .distance = 13},
            .stepheight = 1, .walk_velocity = 1, .run_velocity = 2, .jump = true, .jump_height = 6,
            .walk_chance = 30, .view_range = 10, .reach = 3, .fear_height = 3,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 18, .attack_animals = false,
            .attack_monsters = true, .group_attack = true, .runaway = false, .pathfinding = 1,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), leather()},
            .follow = plus(savanna_food, {"default:acacia_leaves", "terrabloom:acacia_leaves"}),
            .replace_rate = 10, .replace_what = tramples_soil, .replace_with = "default:dirt",
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:savannalitter"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .active_object_count = 3, .min_height = 5, .max_height = 100, .day_toggle = true}},
        .egg = {.label = "Giraffe"}}});
    // With jump off, it is the stepheight of 2 that gets a gnu over ledges; lowered to 1, a
    // two-node bank would pen the herd in. The box is 1.2 wide and 0.96 high, so a gnu fits under
    // a ceiling one node up but not through a gap one node wide. It is passive and flees what
    // predator_list names, the player among them, where camel and moose use the list without the
    // player. The damage of 2 still has a use, since owner_loyal lets a tamed one defend its
    // owner. The run pose carries its own speed of 100 beside the common 60.
    rows.push_back({.creature = {
        .name = "faunaverse:gnu",
        .def = {
            .type = mob_kind::animal, .hp_min = 30, .hp_max = 60,
            .mesh = "Gnu.b3d", .textures = {{"texturegnu.png"}},
            .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.95, 0.6),
            .makes_footstep_sound = true, .animation = poses(60, {{"stand"}, {"walk"}, {"run", 100}, {"die"}}),
            .sounds = {.random = "faunaverse_gnu"},
            .stepheight = 2, .walk_velocity = 1, .run_velocity = 4, .jump = false, .jump_height = 3,
            .view_range = 10, .reach = 2, .fear_height = 3, .pushable = true,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 2, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 5,
            .drops = {meat(), corpse("gnu")},
            .follow = {"default:apple", "default:dry_dirt_with_dry_grass", "farming:seed_wheat",
                       "default:junglegrass", "farming:seed_oat"},
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:dry_dirt_with_dry_grass"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .active_object_count = 3, .min_height = 20, .max_height = 50, .day_toggle = true}},
        .egg = {.label = "Gnu"},
        .old_name = "faunaverse:gnu"}});
    // Its box of exactly 1.01 stays as it is.
    rows.push_back({.creature = {
        .name = "faunaverse:ibex",
        .def = {
            .type = mob_kind::animal, .hp_min = 45, .hp_max = 60,
            .mesh = "Ibex.b3d", .textures = {{"textureibex.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 1.0, 0.4),
            .makes_footstep_sound = true, .animation = poses(50, {{"stand"}, {"walk"}, {"stand1"}, {"punch"}}),
            .sounds = {.random = "faunaverse_ibex", .damage = "faunaverse_ibex", .distance = 13},
            .stepheight = 5, .walk_velocity = 1.5, .run_velocity = 3, .jump = true, .jump_height = 6,
            .walk_chance = 20, .view_range = 10, .reach = 3, .fear_height = 6,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 9, .attack_animals = false,
            .group_attack = true, .runaway = false, .pathfinding = 1,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat()},
            .follow = plus(savanna_food, {"terrabloom:alpine_grass1", "terrabloom:alpine_grass2",
                                          "terrabloom:alpine_grass3", "terrabloom:alpine_dandelion",
                                          "terrabloom:med_flower1", "terrabloom:med_flower3", "terrabloom:med_flower2",
                                          "terrabloom:med_grass1", "terrabloom:med_grass2"}),
            .replace_rate = 10, .replace_what = tramples_soil, .replace_with = "default:dirt",
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:alpine_litter", "terrabloom:mediterran_litter"}, .min_light = 0,
                    .interval = 60, .chance = 8000, .active_object_count = 3, .min_height = 30,
                    .max_height = 31000, .day_toggle = true}},
        .egg = {.label = "Ibex"}}});
    // Shares its one spawn ground, terrabloom:savannalitter, with giraffe and zebra, and the
    // limits set them apart: rhinos come from height 5 to 50 and stop at two, giraffes go up to
    // 100 and stop at three, zebras keep to 6 to 50. At height 80 that ground can thus bring a
    // giraffe but neither of the others. Where the ground does not exist, rhinos come from eggs
    // alone. Of the animals fed from savanna_food it is the one that takes the list with nothing
    // added, so its taming food changes whenever that list does.
    rows.push_back({.creature = {
        .name = "faunaverse:indianrhino",
        .def = {
            .type = mob_kind::animal, .hp_min = 90, .hp_max = 140,
            .mesh = "Indianrhino.b3d", .textures = {{"textureindianrhino.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-1.2, -0.01, -0.8, 1.2, 1.5, 0.8),
            .makes_footstep_sound = true, .animation = poses(70, {{"stand"}, {"walk"}, {"stand1"}, {"punch"}}),
            .sounds = {.random = "faunaverse_rhino", .attack = "faunaverse_rhino2", .distance = 13},
            .stepheight = 1, .walk_velocity = 1.5, .run_velocity = 3, .jump = true, .jump_height = 6,
            .walk_chance = 20, .view_range = 10, .reach = 3, .fear_height = 3,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 14, .attack_animals = false,
            .attack_monsters = true, .group_attack = true, .runaway = false, .pathfinding = 1,
            .water_damage = 0, .lava_damage = 4,
            .drops = {meat(), leather()},
            .follow = savanna_food,
            .replace_rate = 10, .replace_what = tramples_soil, .replace_with = "default:dirt",
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:savannalitter"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .active_object_count = 2, .min_height = 5, .max_height = 50, .day_toggle = true}},
        .egg = {.label = "Indian Rhino"}}});
    // This row has to stay ahead of the reindeer's, which gives this animal's name as its old
    // name; the alias is without effect because the moose is already registered by then. The box
    // is not centred: from -0.7 to 0.9 it is 1.6 wide with its middle at 0.1, so a change to one
    // side shifts the moose against its mesh. With min_light at 0, day_toggle alone holds it to
    // the daytime, so the shaded floor of a conifer wood will do. No active_object_count is given,
    // which leaves the crowd limit to the default.
    rows.push_back({.creature = {
        .name = "faunaverse:moose",
        .def = {
            .type = mob_kind::animal, .hp_min = 25, .hp_max = 60,
            .mesh = "Moose.b3d", .textures = {{"texturemoose.png"}},
            .collisionbox = box6(-0.7, -0.01, -0.6, 0.9, 1.7, 0.6),
            .makes_footstep_sound = true,
            .animation = poses(50, {{"stand"}, {"walk"}, {"stand1"}, {"jump"}, {"punch"}, {"die"}}),
            .sounds = {.random = "faunaverse_moose", .attack = "faunaverse_moose"},
            .stepheight = 1, .walk_velocity = 1, .run_velocity = 3, .jump = false, .jump_height = 3,
            .view_range = 10, .reach = 2, .fear_height = 2, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 7, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predators_without_player(),
            .water_damage = 0, .lava_damage = 5,
            .drops = {meat(), leather(), corpse("moose")},
            .follow = {"default:apple", "farming:potato", "farming:melon_slice", "farming:cucumber",
                       "farming:cabbage", "farming:lettuce", "farming:bread"},
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_grass", "default:dirt_with_coniferous_litter"}, .min_light = 0,
                    .interval = 60, .chance = 8000, .min_height = 0, .max_height = 120, .day_toggle = true}},
        .egg = {.label = "Moose"},
        .old_name = "faunaverse:moose"}});
    // The chance of 2 looks far too high beside the usual 8000, but the neighbours make up for it:
    // the permafrost has to touch one of the two tundra shrubs. With ten such nodes about five
    // tries come each minute, until the count of five animals stops them. Without the neighbours
    // line every second permafrost node would try each minute, and the tundra would fill at once
    // to its limit. It is the one animal of this list that water hurts. The first seven foods are
    // the boar's own list, followed by two grasses for the cold country.
    rows.push_back({.creature = {
        .name = "faunaverse:muskox",
        .def = {
            .type = mob_kind::animal, .hp_min = 25, .hp_max = 75,
            .mesh = "Muskox.b3d", .textures = {{"texturemuskox.png"}},
            .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
            .makes_footstep_sound = true,
            .animation = poses(50, {{"stand", 50}, {"walk"}, {"stand2"}, {"punch", 100}, {"die"}}),
            .sounds = {.random = "faunaverse_muskox", .attack = "faunaverse_muskox2"},
            .stepheight = 1, .walk_velocity = 1, .run_velocity = 3, .jump = true, .jump_height = 6,
            .view_range = 6, .reach = 2, .fear_height = 2, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 8, .attack_npcs = true,
            .group_attack = true, .owner_loyal = true,
            .water_damage = 1, .lava_damage = 5,
            .drops = {meat(3), corpse("muskox")},
            .follow = {"default:apple", "farming:potato", "ethereal:banana_bread", "farming:melon_slice",
                       "farming:carrot", "farming:seed_rice", "farming:corn", "ethereal:snowygrass",
                       "ethereal:crystalgrass"},
            .replace_rate = 10, .replace_what = tramples_soil, .replace_with = "default:dirt",
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:permafrost", "default:permafrost_with_moss", "default:permafrost_with_stones"},
                    .neighbors = {"faunaverse:faunaverse_tundrashrub1", "faunaverse:faunaverse_tundrashrub2"},
                    .min_light = 0, .interval = 60, .chance = 2, .active_object_count = 5,
                    .min_height = 10, .max_height = 60, .day_toggle = true}},
        .egg = {.label = "Musk Ox"},
        .old_name = "faunaverse:muskox"}});
    // Sixteen follow entries, the first four twice, as the sneak list shows them.
    rows.push_back({.creature = {
        .name = "faunaverse:oryx",
        .def = {
            .type = mob_kind::animal, .hp_min = 40, .hp_max = 70,
            .mesh = "Oryx.b3d", .textures = {{"textureoryx.png"}}, .child_texture = {{"textureoryxbaby.png"}},
            .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.95, 0.6),
            .makes_footstep_sound = true,
            .animation = poses(60, {{"stand"}, {"walk"}, {"stand1"}, {"jump"}, {"die"}}),
            .sounds = {.random = "faunaverse_gnu"},
            .stepheight = 2, .walk_velocity = 1, .run_velocity = 4, .jump = true, .jump_height = 3,
            .view_range = 10, .reach = 2, .fear_height = 3, .pushable = true,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 2, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 5,
            .drops = {meat(), sure_leather()},
            .follow = {"default:dry_dirt_with_dry_grass", "farming:seed_wheat", "default:junglegrass",
                       "farming:seed_oat", "default:apple", "default:dry_dirt_with_dry_grass", "farming:seed_wheat",
                       "default:junglegrass", "farming:seed_oat", "terrabloom:savannagrass",
                       "terrabloom:savannagrasssmall", "terrabloom:savanna_flowergrass", "default:grass_3",
                       "default:dry_grass_3", "ethereal:dry_shrub", "default:dry_shrub"},
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:sand"},
                    .neighbors = {"dunereach:yucca", "default:dry_shrub", "dunereach:euphoriba_trunk"},
                    .min_light = 0, .interval = 30, .chance = 2, .active_object_count = 3,
                    .min_height = 10, .max_height = 50, .day_toggle = true}},
        .egg = {.label = "Oryx"},
        .old_name = "faunaverse:oryx"}});
    // Its old name is the moose's, registered before it: the alias changes nothing.
    rows.push_back({.creature = {
        .name = "faunaverse:reindeer",
        .def = {
            .type = mob_kind::animal, .hp_min = 25, .hp_max = 50,
            .mesh = "Reindeer.b3d", .textures = {{"texturereindeer.png"}},
            .collisionbox = box6(-0.5, -0.01, -0.5, 0.3, 0.95, 0.3),
            .makes_footstep_sound = true, .animation = poses(70, {{"stand"}, {"walk"}, {"punch"}, {"die"}}),
            .stepheight = 1, .walk_velocity = 1, .run_velocity = 3, .jump = false, .jump_height = 3,
            .view_range = 10, .reach = 2, .fear_height = 2, .pushable = true,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 2, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 5,
            .drops = {meat(), corpse("reindeer")},
            .follow = {"default:apple", "default:permafrost_with_moss", "ethereal:snowygrass", "ethereal:crystalgrass",
                       "dunereach:coldsteppe_grass1"},
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_snow", "default:permafrost_with_moss", "ethereal:crystal_dirt",
                              "dunereach:coldsteppe_ground3", "dunereach:coldsteppe_ground4"},
                    .neighbors = {"default:pine_tree"}, .min_light = 0, .interval = 30, .chance = 2,
                    .active_object_count = 4, .min_height = 16, .max_height = 80, .day_toggle = true}},
        .egg = {.label = "Reindeer"},
        .old_name = "faunaverse:moose"}});
    // Both its grounds belong to a jungle package absent here: tapirs come from eggs.
    rows.push_back({.creature = {
        .name = "faunaverse:tapir",
        .def = {
            .type = mob_kind::animal, .hp_min = 20, .hp_max = 50,
            .mesh = "Tapir.b3d", .textures = {{"texturetapir.png"}}, .child_texture = {{"texturetapirbaby.png"}},
            .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.95, 0.6),
            .makes_footstep_sound = true,
            .animation = poses(30, {{"stand"}, {"walk", 70}, {"stand1"}, {"jump", 70}, {"die"}}),
            .sounds = {.random = "faunaverse_tapir", .damage = "faunaverse_tapir"},
            .stepheight = 2, .walk_velocity = 1, .run_velocity = 3, .jump = true, .jump_height = 3,
            .view_range = 10, .reach = 2, .fear_height = 3, .pushable = true,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 2, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 5,
            .drops = {meat(), leather()},
            .follow = plus(savanna_food, {"default:grass_3", "default:dry_grass_3", "ethereal:dry_shrub"}),
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"vinereach:jungleground", "vinereach:leafyjungleground"}, .min_light = 0,
                    .interval = 60, .chance = 8000, .active_object_count = 2, .min_height = 1,
                    .max_height = 31000, .day_toggle = true}},
        .egg = {.label = "Tapir"},
        .old_name = "faunaverse:tapir"}});
    // Not passive: punched, it turns on the attacker with every boar in view.
    rows.push_back({.creature = {
        .name = "faunaverse:wildboar",
        .def = {
            .type = mob_kind::animal, .hp_min = 35, .hp_max = 85,
            .mesh = "Wildboar.b3d",
            .textures = {{"texturewildboar.png"}, {"texturewildboar2.png"}, {"texturewildboar3.png"}},
            .child_texture = {{"texturewildboarbaby.png"}},
            .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
            .makes_footstep_sound = true,
            .animation = {.speed_normal = 80, .ranges = {{"stand", {0, 100, 50}}, {"stand1", {100, 200}},
                                                         {"walk", {200, 300}}, {"jump", {300, 400}},
                                                         {"punch", {400, 500}}, {"die", die(1, 2)}},
                          .die_rotate = true},
            .sounds = {.random = "faunaverse_boar", .attack = "faunaverse_boar"},
            .stepheight = 2, .walk_velocity = 1, .run_velocity = 2.5, .jump = true, .jump_height = 4,
            .view_range = 10, .reach = 2, .fear_height = 3, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 6, .attack_npcs = true,
            .group_attack = true, .owner_loyal = true,
            .water_damage = 0, .lava_damage = 5,
            .drops = {{.name = "faunaverse:pork_raw", .chance = 1, .min = 1, .max = 3}, leather()},
            .follow = {"default:apple", "farming:potato", "ethereal:banana_bread", "farming:melon_slice",
                       "farming:carrot", "farming:seed_rice", "farming:corn"},
            .replace_rate = 10, .replace_what = tramples_soil, .replace_with = "default:dirt",
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_coniferous_litter", "default:dirt_gray",
                              "terrabloom:mediterran_litter"},
                    .min_light = 14, .interval = 60, .chance = 8000, .active_object_count = 3, .min_height = 1,
                    .max_height = 80, .day_toggle = true}},
        .egg = {.label = "Wild Boar"},
        .old_name = "faunaverse:wildboar"}});
    // Milked with an empty bucket; a feed that brings its count to seven, or the eighth mouthful
    // of grass, gives milk again.
    rows.push_back({.creature = {
        .name = "faunaverse:yak",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 55,
            .mesh = "Yak.b3d", .textures = {{"textureyak.png"}},
            .collisionbox = box6(-0.6, -0.01, -0.4, 0.6, 1.2, 0.4),
            .makes_footstep_sound = true,
            .animation = {.ranges = {{"stand", {0, 100, 75}}, {"stand1", {100, 200, 75}}, {"walk", {150, 250, 75}},
                                     {"run", {150, 250, 75}}, {"punch", {250, 350, 75}}, {"die", die(1, 2)}},
                          .die_rotate = true},
            .sounds = {.random = "faunaverse_yak", .attack = "faunaverse_yak"},
            .walk_velocity = 1, .run_velocity = 2, .jump = true, .jump_height = 6,
            .view_range = 8, .reach = 2, .fear_height = 2, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 8, .attack_npcs = false,
            .group_attack = true,
            .water_damage = 0, .lava_damage = 5,
            .drops = {meat(3), leather(), {.name = "wool:brown", .chance = 1, .min = 0, .max = 2}, corpse("yak")},
            .follow = {"farming:wheat", "default:grass_1", "farming:barley", "farming:oat", "farming:rye",
                       "farming:carrot", "farming:beans", "farming:lettuce", "dunereach:coldsteppe_grass1",
                       "dunereach:coldsteppe_grass2", "dunereach:coldsteppe_grass3"},
            .replace_rate = 10,
            .replace_what = {{.what = {"group:grass"}, .with = "air", .y_offset = 0},
                             {.what = {"default:dirt_with_grass"}, .with = "default:dirt", .y_offset = -1}},
            .on_replace = graze({.mouthfuls = yak_mouthfuls_per_milking}),
            .click = {feed_step{.count = 8, .breed = true, .tame = true, .refills_gotten_above = 6}, protect_step{},
                      capture_step{.hand = 0, .net = 5, .lasso = 60, .force = false},
                      milk_step{.gives = "faunaverse:bucket_milk", .already_milked = "Cow already milked!"}},
        },
        .spawns = {{.nodes = {"default:dirt_with_grass", "ethereal:green_dirt", "default:dirt_with_snow",
                              "default:permafrost", "dunereach:coldsteppe_ground2"},
                    .min_light = 14, .interval = 60, .chance = 8000, .active_object_count = 3, .min_height = 50,
                    .max_height = 200, .day_toggle = true}},
        .egg = {.label = "Yak"},
        .old_name = "faunaverse:yak"},
        .goods = yak_dairy});
    // Passive: it outruns predators and attackers, but a tamed one stands by its owner.
    rows.push_back({.creature = {
        .name = "faunaverse:zebra",
        .def = {
            .type = mob_kind::animal, .hp_min = 30, .hp_max = 60,
            .mesh = "Zebra2.b3d", .textures = {{"texturezebra.png"}},
            .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.95, 0.6),
            .makes_footstep_sound = true,
            .animation = {.speed_normal = 30, .ranges = {{"stand", {0, 50}}, {"stand1", {50, 100}},
                                                         {"walk", {100, 200, 70}}, {"run", {100, 200}},
                                                         {"die", die(1, 2)}},
                          .die_rotate = true},
            .sounds = {.random = "faunaverse_zebra2", .damage = "faunaverse_zebra"},
            .stepheight = 2, .walk_velocity = 1, .run_velocity = 4, .jump = false, .jump_height = 3,
            .view_range = 10, .reach = 2, .fear_height = 3, .pushable = true,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 2,
            .owner_loyal = true, .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 5,
            .drops = {meat(), leather()},
            .follow = plus(savanna_food, {"default:grass_3", "default:dry_grass_3", "ethereal:dry_shrub"}),
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:savannalitter"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .active_object_count = 3, .min_height = 6, .max_height = 50, .day_toggle = true}},
        .egg = {.label = "Zebra"},
        .old_name = "faunaverse:zebra"}});
    // clang-format on
    return rows;
}

}  // namespace wh::mods::fauna
