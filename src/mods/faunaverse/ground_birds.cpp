// The birds of the ground: blackbird, black grouse, cockatoo, goose, nandu, parrot, roadrunner
// and toucan. They walk and jump; four glide down slowly, the goose swims, and the black grouse
// and the nandu lay the farm's chicken eggs. The nandu brings the bird meat and feathers that
// the pack's birds drop, and the bird egg that, thrown, hatches tame nandu chicks.
#include "mods/faunaverse/fauna.h"
#include "mods/mobs/mobs.h"
#include "mods/mobs/shared_goods.h"

namespace wh::mods::fauna {

namespace {

// Cockatoo and parrot; the flying parrot takes the first 25.
const std::vector<std::string> fruit_and_grain = {"farming:melon_slice",
                                                  "farming:pineapple",
                                                  "ethereal:banana",
                                                  "ethereal:orange",
                                                  "farming:grapes",
                                                  "default:apple",
                                                  "farming:potato",
                                                  "ethereal:banana_bread",
                                                  "farming:carrot",
                                                  "farming:seed_rice",
                                                  "farming:corn",
                                                  "farming:wheat",
                                                  "farming:beans",
                                                  "farming:barley",
                                                  "farming:oat",
                                                  "farming:rye",
                                                  "mobs:cheese",
                                                  "farming:bread",
                                                  "ethereal:banana_bread",
                                                  "ethereal:banana",
                                                  "farming:cabbage",
                                                  "farming:lettuce",
                                                  "farming:melon_slice",
                                                  "terrabloom:coconut",
                                                  "terrabloom:banana",
                                                  "dunereach:date_palm_fruits",
                                                  "dunereach:figcactus_fruit"};

// The blackbird has its own corpse, which no other bird here drops, so its list is put together
// apart from the rows: the common bird drops first, then the corpse. Being returned by value, the
// longer list belongs to the blackbird alone.
std::vector<drop_row> blackbird_drops() {
    // A list of its own, so that the push below leaves what the other birds get untouched. Called
    // without an argument, as most birds do; the nandu passes 0 to hold back its feathers from all
    // but players.
    std::vector<drop_row> d = bird_drops();
    // One kill in seven leaves a corpse, and then exactly one, as min and max are both 1. The roll
    // is separate from the rows before it, so a blackbird can leave meat and a corpse together.
    d.push_back({.name = "faunaverse:blackbirdcorpse", .chance = 7, .min = 1, .max = 1});
    return d;
}

// The black grouse and the nandu lay the farm's eggs: a roll a ten seconds, one in a hundred.
const egg_laying farm_eggs{.item = "mobs:egg", .interval = 10, .one_in = 100};

// Bird meat, feathers and the bird egg, which a player throws: it punches what it meets, its
// thrower too, and hatches a tame nandu chick above a node it lands in, one time in ten.
void bird_goods(faunaverse& pack) {
    // Items and recipes go to the platform directly, while the thrown egg below goes through
    // pack.framework(), which brings the projectile with it.
    platform& p = pack.api();
    // Has to come before the egg node, which needs the handler returned here. The projectile,
    // faunaverse:egg_entity, is a registration apart from the item, faunaverse:egg, and the two
    // names must stay different in meaning: one flies, the other is held. The chick is given by
    // name only, so it has to match the nandu's row, the same row that carries this function as
    // its goods. Both blame flags are on, so hits on players and on creatures are treated alike. A
    // hatching roll of 10 means that ten eggs give one chick on average, not one in every ten.
    const item_use_fn throw_egg = register_thrown_egg(pack.framework(), {.projectile = "faunaverse:egg_entity",
                                                                         .hatches = "faunaverse:nandu",
                                                                         .hatch_one_in = 10,
                                                                         .speed = 19,
                                                                         .gravity = 9,
                                                                         .drag = 3,
                                                                         .damage = 1,
                                                                         .blames_thrower_for_players = true,
                                                                         .blames_thrower_for_creatures = true,
                                                                         .hatches_above_egg = true,
                                                                         .spares_thrower = false});
    // Registered as a node, not as a craftitem like the meat, so that an egg can also be set down
    // in the world. It is not the egg that the grouse and the nandu lay: farm_eggs gives mobs:egg,
    // and that one does not pass through here.
    p.registry.register_node("faunaverse:egg", egg_node("Bird Egg", throw_egg));
    // The raw egg has throwing as its use and so cannot be eaten; frying is what makes food of it.
    // The helper takes the 2 as the food's worth and the last argument as its group.
    food(pack, "faunaverse:chicken_egg_fried", "Fried Egg", 2, "food_egg_fried");
    // Takes this pack's bird egg alone. A mobs:egg from a laying grouse or nandu does not match
    // this recipe, as it goes by item name and not by a group.
    p.registry.register_craft(cooking_recipe{.output = "faunaverse:chicken_egg_fried", .recipe = "faunaverse:egg"});
    // Shares food_meat_raw with the raw pork, so group recipes take both, and has food_chicken_raw
    // to itself and other poultry. Raw it is worth 2, half of raw pork.
    p.registry.register_craftitem("faunaverse:chicken_raw",
                                  {.description = "Raw Birdmeat",
                                   .groups = {{"food_meat_raw", 1}, {"food_chicken_raw", 1}, {"flammable", 2}},
                                   .inventory_image = "faunaverse_chicken_raw.png",
                                   .on_use = p.actions.eats(2)});
    // Cooking triples this meat, from 2 to 6, where pork only doubles, from 4 to 8. The groups
    // lose their _raw ending, so raw and cooked pieces do not replace each other in recipes that
    // go by group.
    p.registry.register_craftitem("faunaverse:chicken_cooked",
                                  {.description = "Cooked Birdmeat",
                                   .groups = {{"food_meat", 1}, {"food_chicken", 1}, {"flammable", 2}},
                                   .inventory_image = "faunaverse_chicken_cooked.png",
                                   .on_use = p.actions.eats(6)});
    // No cooktime is given, so the default holds; the pork sets its own. The output has to be the
    // name registered just above.
    p.registry.register_craft(
        cooking_recipe{.output = "faunaverse:chicken_cooked", .recipe = "faunaverse:chicken_raw"});
    // Has no on_use, so using it does nothing of its own. The flammable group lets fire take it
    // but does not make it furnace fuel; the recipe below does that.
    p.registry.register_craftitem(
        "faunaverse:chicken_feather",
        {.description = "Feather", .groups = {{"flammable", 2}}, .inventory_image = "faunaverse_chicken_feather.png"});
    // Burns for a single second, the least worthwhile of fuels: cooking one raw pork, at a
    // cooktime of 5, would use up five feathers.
    p.registry.register_craft(fuel_recipe{.recipe = "faunaverse:chicken_feather", .burntime = 1});
}

// Gives back a list with the named entries taken out. The list comes in by value, so a shared
// constant such as predator_list can be passed and stays whole for the other birds. The black
// grouse uses it to drop three hunters and the player from what it flees. A name that is not in
// the list is passed over without notice, so a misspelt one would leave the grouse still running
// from that creature.
std::vector<std::string> without(std::vector<std::string> list, std::initializer_list<std::string_view> names) {
    // Removes every match, repeated entries too, and keeps the rest in order. Given {a, b, a, c}
    // and the name a, it leaves {b, c}. The lambda may capture by reference because it does not
    // outlive this call.
    std::erase_if(list, [&](const std::string& n) {
        // The text is compared, whole and with case, so "faunaverse:polar" would not remove
        // "faunaverse:polarbear". A plain walk through the names is enough for a handful, and the
        // list is filtered just when the rows are built.
        for (std::string_view x : names)
            if (n == x) return true;
        // Reached when no name matched, which keeps the entry. With no names at all the loop does
        // not run, and the list comes back unchanged.
        return false;
    });
    // A parameter taken by value is moved out on return, so the strings are copied once, on the
    // way in.
    return list;
}

}  // namespace

// Returns eight rows, built anew at each call, and registers nothing itself. All eight birds drop
// through bird_drops(), but only the nandu's row carries bird_goods, so the meat, feathers and
// eggs of the whole list hang on that one row. The shared lists and farm_eggs are globals with
// constructors, so this must not be called while another file's globals are still being
// initialised. The four gliders are those that set fall_speed to -1 together with fall_damage 0.
std::vector<row> ground_birds() {
    // clang-format off
    std::vector<row> rows;
    // Does not glide: it sets neither fall_speed nor fall_damage, so a drop goes by the defaults,
    // and fear_height 4 is what holds it back from deep ones. With a view_range of 4 it notices a
    // predator late, and its run of 4 has to make up for that. One of its two grounds is the
    // default grass, so it still spawns in a world without terrabloom.
    rows.push_back({.creature = {
        .name = "faunaverse:blackbird",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 30,
            .mesh = "Blackbird.b3d", .textures = {{"textureblackbird.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.5, 0.3),
            .makes_footstep_sound = true, .animation = poses(100, {{"stand"}, {"walk"}, {"fly"}, {"punch"}}),
            .sounds = {.random = "faunaverse_blackbird"},
            .stepheight = 3, .walk_velocity = 2, .run_velocity = 4, .jump = true, .jump_height = 6,
            .view_range = 4, .reach = 2, .fly_in = {"air"}, .floats = 0, .fear_height = 4,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 2, .attack_animals = false,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 1, .lava_damage = 4,
            .drops = blackbird_drops(),
            .follow = {"fishing:bait_worm", "farming:seed_wheat", "farming:seed_rice", "farming:seed_oat",
                       "ethereal:pine_nuts", "ethereal:worm"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_grass", "terrabloom:heath_litter"}, .min_light = 0,
                    .interval = 60, .chance = 8000, .active_object_count = 2, .min_height = 0, .max_height = 100,
                    .day_toggle = true}},
        .egg = {.label = "Blackbird"}}});
    // A glider that lays; it does not run from the cold's hunters, nor from players.
    rows.push_back({.creature = {
        .name = "faunaverse:blackgrouse",
        .def = {
            .type = mob_kind::animal, .hp_min = 10, .hp_max = 25,
            .mesh = "Blackgrouse.b3d", .textures = {{"textureblackgrouse.png"}, {"textureblackgrouse2.png"}},
            .child_texture = {{"textureblackgrousechick.png"}},
            .collisionbox = box6(-0.4, -0.01, -0.3, 0.4, 0.8, 0.4),
            .makes_footstep_sound = true,
            .animation = poses(75, {{"stand", 40}, {"walk"}, {"stand1"}, {"stand2"}, {"jump"}}),
            .sounds = {.random = "faunaverse_blackgrouse3", .damage = "faunaverse_blackgrouse2",
                       .death = "faunaverse_blackgrouse"},
            .stepheight = 2, .walk_velocity = 1, .run_velocity = 3, .jump_height = 3,
            .view_range = 10, .reach = 2, .fall_speed = -1, .fall_damage = 0, .fear_height = 3,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 1, .attack_npcs = false,
            .group_attack = false, .owner_loyal = true, .runaway = true,
            .runaway_from = without(predator_list, {"faunaverse:polarbear", "faunaverse:leopardseal",
                                                    "faunaverse:stellerseagle", "player"}),
            .water_damage = 1, .lava_damage = 5,
            .drops = bird_drops(),
            .follow = {"terrabloom:bamboo_sapling", "skyreach:coldsteppe_pine3_sapling",
                       "skyreach:coldsteppe_pine2_sapling", "skyreach:coldsteppe_pine_sapling",
                       "terrabloom:alppine1_sapling", "terrabloom:alpine_cowberrybush_sapling",
                       "terrabloom:alppine2_sapling", "skyreach:giantforest_paleoredwood_sapling",
                       "terrabloom:juniper_sapling", "default:pine_sapling", "dunereach:pine_sapling3",
                       "dunereach:pine_sapling2", "dunereach:pine_sapling"},
            .lays_eggs = farm_eggs,
            .click = small_pet_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:heath_litter"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .active_object_count = 2, .min_height = 5, .max_height = 60, .day_toggle = true}},
        .egg = {.label = "Black Grouse"}}});
    // Eats the same 27 entries as the parrot, so a change to fruit_and_grain tames both
    // differently. Otherwise the two part ways: the cockatoo is passive, flees the player as well
    // as the predators, and does not glide. The upper limit of 31000 lies beyond the top of the
    // world, which leaves just the lower one, 5, in force.
    rows.push_back({.creature = {
        .name = "faunaverse:cockatoo",
        .def = {
            .type = mob_kind::animal, .hp_min = 10, .hp_max = 35,
            .mesh = "Cockatoo.b3d", .textures = {{"texturecockatoo.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.5, 0.3),
            .makes_footstep_sound = true,
            .animation = poses(100, {{"stand"}, {"walk"}, {"stand1"}, {"fly"}, {"punch"}}),
            .sounds = {.random = "faunaverse_cockatoo", .attack = "faunaverse_cockatoo3",
                       .damage = "faunaverse_cockatoo2"},
            .stepheight = 3, .walk_velocity = 2, .run_velocity = 4, .jump = true, .jump_height = 6,
            .view_range = 4, .reach = 2, .fly_in = {"air"}, .floats = 0, .fear_height = 10,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 2, .attack_animals = false,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 1, .lava_damage = 4,
            .drops = bird_drops(),
            .follow = fruit_and_grain,
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:outback_litter"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .active_object_count = 2, .min_height = 5, .max_height = 31000, .day_toggle = true}},
        .egg = {.label = "Cockatoo"}}});
    // The swimmer among them: water is its medium.
    rows.push_back({.creature = {
        .name = "faunaverse:goose",
        .def = {
            .type = mob_kind::animal, .hp_min = 15, .hp_max = 30,
            .mesh = "Goose.b3d", .textures = {{"texturegoose.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.5, 0.3),
            .makes_footstep_sound = true,
            .animation = poses(60, {{"stand", 30}, {"walk"}, {"stand1"}, {"stand2"}, {"fly"}}),
            .sounds = {.random = "faunaverse_goose", .attack = "faunaverse_goose2", .damage = "faunaverse_goose3"},
            .stepheight = 1, .walk_velocity = 1, .run_velocity = 3, .jump = true, .jump_height = 6,
            .view_range = 5, .reach = 2, .fly_in = four_waters, .floats = 1, .fear_height = 2,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 1, .attack_animals = false,
            .owner_loyal = true, .runaway = true, .runaway_from = predators_without_player(),
            .water_damage = 0, .lava_damage = 4,
            .drops = bird_drops(),
            .follow = {"default:dry_dirt_with_dry_grass", "farming:seed_wheat", "default:junglegrass",
                       "farming:seed_oat", "terrabloom:savannagrass", "terrabloom:savannagrasssmall",
                       "terrabloom:alderswamp_reed", "terrabloom:alderswamp_reed2", "terrabloom:alderswamp_reed3",
                       "farming:lettuce", "farming:cabbage", "ethereal:snowygrass"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:alderswamp_litter", "default:permafrost"}, .min_light = 0,
                    .interval = 60, .chance = 8000, .active_object_count = 4, .min_height = -1, .max_height = 2,
                    .day_toggle = true}},
        .egg = {.label = "Goose"}}});
    // Lays, fights back, and gives its feathers only to a player.
    rows.push_back({.creature = {
        .name = "faunaverse:nandu",
        .def = {
            .type = mob_kind::animal, .hp_min = 20, .hp_max = 50,
            .mesh = "Nandu.b3d", .textures = {{"texturenandu.png"}}, .child_texture = {{"texturenandubaby.png"}},
            .collisionbox = box6(-0.4, -0.01, -0.3, 0.4, 0.8, 0.4),
            .makes_footstep_sound = true,
            .animation = poses(50, {{"stand"}, {"walk"}, {"stand1"}, {"run"}, {"punch"}}),
            .stepheight = 1, .walk_velocity = 0.7, .run_velocity = 3,
            .view_range = 10, .reach = 2, .fear_height = 3,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 5, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predators_without_player(),
            .water_damage = 1, .lava_damage = 5,
            .drops = bird_drops(0),
            .follow = {"farming:seed_wheat", "farming:seed_cotton", "farming:seed_barley", "farming:seed_oat",
                       "farming:seed_rye"},
            .lays_eggs = farm_eggs,
            .click = small_pet_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_grass"}, .min_light = 14, .interval = 60, .chance = 8000,
                    .active_object_count = 3, .min_height = 10, .max_height = 40, .day_toggle = true}},
        .egg = {.label = "Nandu"},
        .old_name = "faunaverse:andu"},
        .goods = bird_goods});
    // A glider: fall_speed -1 lets it sink at about one node a second, and fall_damage 0 goes with
    // it so that landing costs nothing; change one and the other needs a look. It is not passive
    // and its flight list leaves out the player, so a player who strikes it may be bitten for 2.
    // Without an active_object_count the default limit on crowding applies.
    rows.push_back({.creature = {
        .name = "faunaverse:parrot",
        .def = {
            .type = mob_kind::animal, .hp_min = 15, .hp_max = 40,
            .mesh = "Parrot3.b3d", .textures = {{"textureparrot.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.5, 0.3),
            .makes_footstep_sound = true,
            .animation = poses(100, {{"stand", 50}, {"walk"}, {"stand1"}, {"fly"}, {"punch"}}),
            .sounds = {.random = "faunaverse_parrot", .attack = "faunaverse_parrot3", .damage = "faunaverse_parrot2",
                       .death = "faunaverse_parrot4"},
            .stepheight = 3, .walk_velocity = 2, .run_velocity = 4, .jump = true, .jump_height = 3,
            .view_range = 5, .reach = 2, .fly_in = {"air"}, .floats = 0, .fall_speed = -1, .fall_damage = 0,
            .fear_height = 10,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 2, .attack_animals = false,
            .owner_loyal = true, .runaway = true, .runaway_from = predators_without_player(),
            .water_damage = 1, .lava_damage = 4,
            .drops = bird_drops(),
            .follow = fruit_and_grain,
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:bambooforest_litter"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .min_height = 1, .max_height = 60, .day_toggle = true}},
        .egg = {.label = "Parrot"}}});
    // The fastest bird of the list, walking at 3 and running at 5. It spawns on the oryx's terms,
    // sand beside a yucca, a dry shrub or a euphorbia trunk, at a chance of one in two every 30
    // seconds. With odds that short, it is the active_object_count of 1 that keeps the dunes from
    // filling with them; the oryx allows three. Its heights run from 0 to 100, wider than the
    // oryx's 10 to 50.
    rows.push_back({.creature = {
        .name = "faunaverse:roadrunner",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 30,
            .mesh = "Roadrunner.b3d", .textures = {{"textureroadrunner.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.5, 0.3),
            .makes_footstep_sound = true,
            .animation = poses(100, {{"stand"}, {"walk"}, {"stand1"}, {"fly"}, {"jump"}}),
            .sounds = {.random = "faunaverse_roadrunner"},
            .stepheight = 3, .walk_velocity = 3, .run_velocity = 5, .jump = true, .jump_height = 3,
            .view_range = 7, .reach = 2, .fly_in = {"air"}, .floats = 0, .fall_speed = -1, .fall_damage = 0,
            .fear_height = 4,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 2, .attack_animals = false,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 1, .lava_damage = 4,
            .drops = bird_drops(),
            .follow = {"fishing:bait_worm", "farming:seed_wheat", "farming:seed_rice", "farming:seed_oat",
                       "ethereal:pine_nuts", "ethereal:worm", "fishing:bait_worm", "bees:frame_full",
                       "faunaverse:ant", "faunaverse:termite", "dunereach:figcactus_fruit", "faunaverse:cockroach"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:sand"},
                    .neighbors = {"dunereach:yucca", "default:dry_shrub", "dunereach:euphoriba_trunk"},
                    .min_light = 0, .interval = 30, .chance = 2, .active_object_count = 1,
                    .min_height = 0, .max_height = 100, .day_toggle = true}},
        .egg = {.label = "Roadrunner"}}});
    // Gets about the canopy by its stepheight of 6 and jump_height of 8, the largest here, and
    // comes down by gliding. It is passive, yet its flight list leaves out the player, so it can
    // be approached with food. Of its three grounds two belong to the jungle package that the
    // tapir also depends on; the default rainforest litter is what brings toucans without it.
    rows.push_back({.creature = {
        .name = "faunaverse:toucan",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 30,
            .mesh = "Toucan.b3d", .textures = {{"texturetoucan.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.5, 0.3),
            .makes_footstep_sound = true, .animation = poses(100, {{"stand", 50}, {"walk"}, {"fly"}}),
            .sounds = {.random = "faunaverse_toucan"},
            .stepheight = 6, .walk_velocity = 2, .run_velocity = 4, .jump = true, .jump_height = 8,
            .view_range = 4, .reach = 2, .fly_in = {"air"}, .floats = 0, .fall_speed = -1, .fall_damage = 0,
            .fear_height = 10,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 1, .attack_animals = false,
            .runaway = true, .runaway_from = predators_without_player(),
            .water_damage = 1, .lava_damage = 4,
            .drops = bird_drops(),
            .follow = {"fishing:bait_worm", "ethereal:worm", "farming:melon_slice", "farming:pineapple",
                       "ethereal:banana", "ethereal:orange", "farming:grapes", "dunereach:date_palm_fruits",
                       "dunereach:figcactus_fruit"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_rainforest_litter", "vinereach:jungleground",
                              "vinereach:leafyjungleground"},
                    .min_light = 0, .interval = 60, .chance = 8000, .active_object_count = 2,
                    .min_height = 15, .max_height = 50, .day_toggle = true}},
        .egg = {.label = "Toucan"}}});
    // clang-format on
    return rows;
}

}  // namespace wh::mods::fauna
