// What the traders' eggs bring: a tame catfish that gives fish, a tame zombie and two tame lions
// that follow and fight, a domestic cow that is milked and grazes, a tame chicken that lays,
// and a cat. None spawns by itself. With them come the catfish foods and the dairy goods.
#include "mods/mobs/mobs.h"
#include "mods/mobs/shared_goods.h"
#include "mods/people/village_gear.h"
#include "mods/settlerkin/dwellers.h"

namespace wh::mods::settlers {

namespace {

// Builds seven creature rows and registers them, followed by the items that some of them give.
// Each builder fills in what is particular to its animal and passes it through bought(), which
// sets the shared fields and makes the row. The zombie and the lions also share one list of click
// steps. Register_bought runs the whole sequence and lends its translator to the builders that
// need one. Names tie the animals to the goods: the raw catfish and the milk bucket must be spelt
// alike in the rows and in register_goods. This first list holds the liquids the catfish can move
// in.
const std::vector<std::string> water = {"default:water_source", "default:river_water_source", "default:water_flowing",
                                        "default:river_water_flowing"};
// Plays frames 1 to 2 once at speed 1, without looping. The catfish, the cow and the cat use it
// together with die_rotate; the zombie, the chicken and the lions give no dying range.
constexpr anim_range dying{1, 2, 1, false};

// Finishes a half-filled definition. The seven assignments overwrite whatever the caller put in
// those fields, so a different reach or armor written in one of the builders below would be lost
// without notice; a creature that needs its own value must set it after this call, or the
// assignment must move into the builders. The name is passed without its package prefix, which
// name_of supplies. No spawn entry is filled in, and that is why these creatures come only from
// their eggs.
creature_row bought(std::string_view name, std::string egg, std::string image, mob_def def) {
    def.attack_type = attack_kind::dogfight;
    def.reach = 2;
    def.armor = 100;
    def.light_damage = 0;
    def.jump = true;
    def.makes_footstep_sound = true;
    def.visual = visual_kind::mesh;
    return {.name = name_of(name), .def = std::move(def), .egg = {.label = std::move(egg), .image = std::move(image)}};
}

// Swims by flying: fly is on, fly_in limits it to the water list, and a fall speed of 0 keeps it
// from sinking. That is also why its moving frames are called "fly" and "fly2" and there is no
// walk. Water does it no harm while air costs it 1, so it cannot live long on land. Each of the
// six textures sits in a list of its own, which makes them six alternative skins and not six
// layers of one.
creature_row tame_catfish() {
    return bought("tamecatfish", "Domesticated Catfish", "alakecatfish.png",
                  {.type = mob_kind::animal,
                   .hp_min = 5,
                   .hp_max = 55,
                   .mesh = "Lakecatfish.b3d",
                   .textures = {{"texturecatfish1.png"},
                                {"texturecatfish2.png"},
                                {"texturecatfish3.png"},
                                {"texturecatfish4.png"},
                                {"texturecatfish5.png"},
                                {"texturecatfish6.png"}},
                   .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 0.5, 0.4),
                   .animation = {.speed_normal = 50,
                                 .ranges = {{"stand", frames(200, 300)},
                                            {"fly", frames(0, 100)},
                                            {"fly2", frames(100, 200)},
                                            {"die", dying}},
                                 .die_rotate = true},
                   .stepheight = 1,
                   .walk_velocity = 1,
                   .run_velocity = 2,
                   .jump_height = 0,
                   .view_range = 6,
                   .fly = true,
                   .fly_in = water,
                   .fall_speed = 0,
                   .fear_height = 2,
                   .pushable = true,
                   .passive = true,
                   .damage = 1,
                   .attack_npcs = true,
                   .group_attack = true,
                   .owner_loyal = true,
                   .water_damage = 0,
                   .lava_damage = 5,
                   .air_damage = 1,
                   .drops = {{.name = "settlerkin:catfish_raw", .chance = 1, .min = 1, .max = 3}},
                   .follow = {"ethereal:worm", "seaweed", "fishing:bait_worm", "default:grass", "farming:cucumber",
                              "farming:cabbage", "faunaverse:ant", "faunaverse:termite", "faunaverse:fishfood"},
                   .click = animal_click(8, true, 0, 5, 50)});
}

// A companion: fed, caught and protected, then the owner's order toggle.
std::vector<click_step> companion_click(const translator& S, std::string role) {
    // The role is the English word that opens both messages, and the whole sentence is what gets
    // translated: "Lion" gives "Lion stands still." and "Lion will follow you.", and a translation
    // must hold exactly these sentences. The order step stands last, so feeding, capture and
    // protection get the click before it.
    return {feed_step{.count = 8, .breed = true, .tame = true}, capture_step{.net = 5, .lasso = 80, .force = false},
            protect_step{},
            order_step{.stands_message = S(role + " stands still."), .follows_message = S(role + " will follow you.")}};
}

// Starts with the order "follow", and the order step in its click list lets the owner change that
// later. It fights monsters but leaves npcs alone. The only food it accepts is the dried meat, so
// feeding, taming and breeding all hang on that one item. Like the villagers, it has its origin
// one unit above its feet, with a box from -1.0 to 0.8, while the four-legged animals here have
// theirs at ground level.
creature_row tame_zombie(const translator& S) {
    return bought("zombietame", S("Tamed Zombie"), "azombietame.png",
                  {.type = mob_kind::npc,
                   .hp_min = 55,
                   .hp_max = 95,
                   .mesh = "Zombie2.b3d",
                   .textures = {{"texturezombietame.png"}},
                   .collisionbox = box6(-0.35, -1.0, -0.35, 0.35, 0.8, 0.35),
                   .animation = {.speed_normal = 60,
                                 .ranges = {{"stand", frames(300, 400, 50)},
                                            {"walk", frames(100, 200)},
                                            {"walk2", frames(200, 300)},
                                            {"punch", frames(0, 100)}}},
                   .sounds = {.random = "settlerkin_tamedzombie",
                              .attack = "settlerkin_tamedzombie2",
                              .damage = "settlerkin_tamedzombie3",
                              .death = "settlerkin_tamedzombie4",
                              .distance = 10},
                   .walk_velocity = 2,
                   .run_velocity = 3,
                   .view_range = 20,
                   .fear_height = 3,
                   .order = "follow",
                   .passive = false,
                   .damage = 5,
                   .attack_npcs = false,
                   .attack_monsters = true,
                   .group_attack = true,
                   .owner_loyal = true,
                   .water_damage = 0,
                   .lava_damage = 2,
                   .follow = {"settlerkin:driedhumanmeat"},
                   .click = companion_click(S, "Zombie")});
}

// Grazes by two replacement rules. The first turns a grass plant at the cow's own height (offset
// 0) into air; the second looks one node lower (offset -1) and turns grassy dirt into bare dirt.
// Both feed the graze callback, which is set to eight mouthfuls. The milk step gives
// settlerkin:bucket_milk, the same name that register_goods passes on for the dairy items, so the
// two must change together. Leather has a minimum of 0, so a kill may yield none, while meat
// yields at least one piece.
creature_row domestic_cow() {
    return bought("domesticcow", "Domesticated Cow", "agrasslandcow.png",
                  {.type = mob_kind::animal,
                   .hp_min = 5,
                   .hp_max = 55,
                   .mesh = "Grasslandcow.b3d",
                   .textures = skins("grasslandcow", 3),
                   .collisionbox = box6(-0.6, -0.01, -0.4, 0.6, 1.2, 0.4),
                   .animation = {.speed_normal = 50,
                                 .ranges = {{"stand", frames(0, 100)},
                                            {"stand2", frames(100, 200)},
                                            {"walk", frames(200, 300)},
                                            {"punch", frames(300, 400)},
                                            {"die", dying}},
                                 .die_rotate = true},
                   .sounds = {.random = "settlerkin_cow", .attack = "settlerkin_cow2", .damage = "settlerkin_cow3"},
                   .walk_velocity = 1,
                   .run_velocity = 2,
                   .jump_height = 6,
                   .view_range = 8,
                   .fear_height = 2,
                   .pushable = true,
                   .passive = false,
                   .damage = 4,
                   .attack_npcs = false,
                   .group_attack = true,
                   .water_damage = 0,
                   .lava_damage = 5,
                   // Killed by anything, the meat; by a player, leather too.
                   .drops = {{.name = "mobs:meat_raw", .chance = 1, .min = 1, .max = 3},
                             {.name = "mobs:leather", .chance = 1, .min = 0, .max = 2}},
                   .follow = {"farming:wheat", "default:grass_1", "farming:barley", "farming:oat", "farming:rye",
                              "farming:carrot", "farming:beans", "farming:lettuce"},
                   .replace_rate = 10,
                   .replace_what = {{.what = {"group:grass"}, .with = "air", .y_offset = 0},
                                    {.what = {"default:dirt_with_grass"}, .with = "default:dirt", .y_offset = -1}},
                   .on_replace = graze({.mouthfuls = 8}),
                   // Only a feed that brings the count to seven makes it milkable again.
                   .click = {feed_step{.count = 8, .breed = true, .tame = true, .refills_gotten_above = 6},
                             protect_step{}, capture_step{.hand = 0, .net = 5, .lasso = 60, .force = false},
                             milk_step{.gives = "settlerkin:bucket_milk"}}});
}

// Flees and does not fight: it is passive and runs from the shared list of predators, at 3 against
// a stroll of 0.5. An egg_laying with no values given switches laying on with that type's
// defaults; figures of its own would go between those braces. The chicks have one skin, whichever
// of the four the parents wear.
creature_row tame_chicken() {
    return bought(
        "desertchickentame", "Domesticated Desert Chicken", "adesertchicken.png",
        {.type = mob_kind::animal,
         .hp_min = 10,
         .hp_max = 25,
         .mesh = "Desertchicken.b3d",
         .textures = skins("desertchicken", 4),
         .child_texture = {{"texturedesertchickenbaby.png"}},
         .collisionbox = box6(-0.4, -0.01, -0.3, 0.4, 0.8, 0.4),
         .animation = {.speed_normal = 75,
                       .ranges = {{"stand", frames(0, 100)}, {"stand2", frames(100, 200)}, {"walk", frames(200, 300)}}},
         .sounds = {.random = "settlerkin_chicken", .damage = "settlerkin_chicken2", .death = "settlerkin_chicken3"},
         .stepheight = 1,
         .walk_velocity = 0.5,
         .run_velocity = 3,
         .view_range = 10,
         .fear_height = 3,
         .passive = true,
         .damage = 1,
         .attack_npcs = false,
         .group_attack = false,
         .owner_loyal = true,
         .runaway = true,
         .runaway_from = predators(),
         .water_damage = 1,
         .lava_damage = 5,
         .drops = {{.name = "settlerkin:chicken_raw", .chance = 1, .min = 1, .max = 1}},
         .follow = {"farming:seed_wheat", "farming:seed_cotton", "farming:seed_barley", "farming:seed_oat",
                    "farming:seed_rye"},
         .lays_eggs = egg_laying{},
         .click = animal_click(8, true, 30, 50, 80)});
}

// One builder for both lions, which differ in mesh, skin, damage and top health; the lower bound
// is fixed at 45, so hp_max must not be less. The egg picture is made by cutting the last four
// characters, "tame", from the name: "maleliontame" becomes "malelion" and so "amalelion.png". A
// name with another ending would lose four letters that belong to it. The egg label arrives in
// plain English and is translated here, so callers must not translate it first.
creature_row tame_lion(const translator& S, std::string_view name, std::string egg, std::string mesh,
                       std::string texture, double damage, double hp_max) {
    return bought(name, S(egg), "a" + std::string(name.substr(0, name.size() - 4)) + ".png",
                  {.type = mob_kind::npc,
                   .hp_min = 45,
                   .hp_max = hp_max,
                   .mesh = std::move(mesh),
                   .textures = {{std::move(texture)}},
                   .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
                   .animation = {.speed_normal = 75,
                                 .ranges = {{"stand", frames(0, 100)},
                                            {"stand2", frames(100, 200)},
                                            {"walk", frames(200, 300)},
                                            {"punch", frames(300, 400, 100)}}},
                   .sounds = {.random = "settlerkin_lion",
                              .attack = "settlerkin_lion2",
                              .damage = "settlerkin_lion4",
                              .death = "settlerkin_lion3",
                              .distance = 10},
                   .walk_velocity = 2,
                   .run_velocity = 3,
                   .view_range = 15,
                   .fear_height = 3,
                   .order = "follow",
                   .passive = false,
                   .damage = damage,
                   .attack_npcs = false,
                   .attack_monsters = true,
                   .group_attack = true,
                   .owner_loyal = true,
                   .water_damage = 0,
                   .lava_damage = 2,
                   .follow = {"ethereal:fish_raw", "faunaverse:rawfish", "mobs_fish:tropical", "mobs:meat_raw",
                              "faunaverse:rabbit_raw", "faunaverse:pork_raw", "water_life:meat_raw",
                              "faunaverse:chicken_raw", "settlerkin:chicken_raw"},
                   .click = companion_click(S, "Lion")});
}

// Takes orders in another way than the lions and the zombie: the custom step calls
// owner_order_toggle, which also lets the owner set the cat roaming, and there are no messages to
// supply. No starting order is set either. It hunts monsters but spares npcs and other animals. Of
// its four idle ranges, "stand" and "stand4" play the same frames, 0 to 100, so there are three
// different poses. Six feeds are asked for here, where the other creatures of this group ask for
// eight.
creature_row cat() {
    return bought("grasslandcat", "Cat", "agrasslandcat.png",
                  {.type = mob_kind::animal,
                   .hp_min = 25,
                   .hp_max = 75,
                   .mesh = "Grasslandcat.b3d",
                   .textures = skins("grasslandcat", 5),
                   .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 0.5, 0.4),
                   .animation = {.speed_normal = 100,
                                 .ranges = {{"stand", frames(0, 100, 50)},
                                            {"stand2", frames(100, 200, 50)},
                                            {"stand3", frames(200, 300, 50)},
                                            {"stand4", frames(0, 100, 50)},
                                            {"walk", frames(300, 400)},
                                            {"punch", frames(400, 500)},
                                            {"die", dying}},
                                 .die_rotate = true},
                   .sounds = {.random = "settlerkin_cat2",
                              .attack = "settlerkin_cat",
                              .damage = "settlerkin_cat3",
                              .death = "settlerkin_cat4",
                              .distance = 10},
                   .stepheight = 2,
                   .walk_velocity = 2,
                   .run_velocity = 3,
                   .jump_height = 8,
                   .walk_chance = 15,
                   .view_range = 12,
                   .fall_damage = 1,
                   .fear_height = 5,
                   .passive = false,
                   .damage = 4,
                   .attack_npcs = false,
                   .attack_animals = false,
                   .attack_monsters = true,
                   .group_attack = true,
                   .runaway = false,
                   .pathfinding = 1,
                   .knock_back = true,
                   .water_damage = 1,
                   .lava_damage = 5,
                   .follow = {"ethereal:fish_raw", "faunaverse:rawfish", "mobs_fish:tropical", "mobs:meat_raw",
                              "faunaverse:rabbit_raw", "xocean:fish_edible", "fishing:fish_raw", "water_life:meat_raw",
                              "fishing:carp_raw", "faunaverse:chicken_raw", "settlerkin:chicken_raw",
                              "settlerkin:chicken_cooked", "settlerkin:catfish_raw", "settlerkin:catfish_cooked"},
                   .click = {feed_step{.count = 6, .breed = true, .tame = true}, protect_step{},
                             capture_step{.hand = 30, .net = 50, .lasso = 100, .force = false},
                             custom_step{folk::owner_order_toggle}}});
}

// The item names here are the ones the creature rows already use: the catfish drops the raw fish,
// and the cat eats it raw or cooked.
void register_goods(settlerkin& pack) {
    platform& p = pack.api();
    p.registry.register_craftitem("settlerkin:catfish_raw", {.description = "Raw Catfish",
                                                             .groups = {{"food_meat_raw", 1}, {"flammable", 2}},
                                                             .inventory_image = "settlerkin_catfish_raw.png",
                                                             .on_use = p.actions.eats(4)});
    // Cooking doubles the worth of the fish, from 4 to 8, and moves it from the raw meat group to
    // food_meat, so recipes that ask for either group tell the two apart.
    p.registry.register_craftitem("settlerkin:catfish_cooked", {.description = "Cooked Catfish",
                                                                .groups = {{"food_meat", 1}, {"flammable", 2}},
                                                                .inventory_image = "settlerkin_catfish_cooked.png",
                                                                .on_use = p.actions.eats(8)});
    p.registry.register_craft(
        cooking_recipe{.output = "settlerkin:catfish_cooked", .recipe = "settlerkin:catfish_raw", .cooktime = 2});
    // The salt depends on what is installed: farming:salt if the farming package is there,
    // otherwise default:sapling, so that the recipe does not ask for an item from an absent
    // package. Only the cheese and its block get labels of their own; the other goods keep the
    // defaults. The labels are marked as not translated and so appear as written.
    register_dairy_goods(pack.framework(),
                         {.bucket_milk = "settlerkin:bucket_milk",
                          .bucket_image = "settlerkin_bucket_milk.png",
                          .butter = "settlerkin:butter",
                          .butter_image = "settlerkin_butter.png",
                          .cheese = "settlerkin:cheese",
                          .cheese_image = "settlerkin_cheese.png",
                          .cheeseblock = "settlerkin:cheeseblock",
                          .cheeseblock_tile = "settlerkin_cheeseblock.png",
                          .salt = pack.has("farming") ? "farming:salt" : "default:sapling",
                          .shapeless = true,
                          .cheeseblock_group_crumbly = 3,
                          .labels = {.cheese = "Mozzarella Cheese", .cheeseblock = "Mozzarella Cheese Block"},
                          .translated = false});
}

}  // namespace

// The translator is only borrowed, which is enough because the builders use it at once and keep
// the finished texts. Just the zombie and the lions receive it; the catfish, cow, chicken and cat
// have egg labels in fixed English.
void register_bought(settlerkin& pack) {
    // The translator the load stored in the framework table.
    const translator& S = pack.framework().lexikit;
    pack.register_creature(tame_catfish());
    pack.register_creature(tame_zombie(S));
    pack.register_creature(domestic_cow());
    pack.register_creature(tame_chicken());
    // The last two figures are damage and top health: the male hits for 10 and has 45 to 115
    // health.
    pack.register_creature(
        tame_lion(S, "maleliontame", "Tamed Male Lion", "Lionmale.b3d", "texturelionmale.png", 10, 115));
    // The female is the weaker of the pair, with 7 damage and 45 to 75 health. Her egg picture
    // comes out as "afemalelion.png".
    pack.register_creature(
        tame_lion(S, "femaleliontame", "Tamed Female Lion", "Lionfemale.b3d", "texturelionfemale.png", 7, 75));
    pack.register_creature(cat());
    // Comes after the creatures, whose rows mention these items by name only.
    register_goods(pack);
}

}  // namespace wh::mods::settlers
