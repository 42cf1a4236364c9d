// The desert villages: villagers who sell salt for a stick though they are hostile, the slave
// trader who sells the six workers for gold, rangers and raiders at the hookahs, and the
// desert chicken that lays eggs; with the bird egg that players throw to hatch tame chicks.
#include "mods/mobs/mobs.h"
#include "mods/mobs/shared_goods.h"
#include "mods/settlerkin/dwellers.h"

namespace wh::mods::settlers {

namespace {

// Shared by the two villagers, the ranger and the raider. Fields left out keep the defaults of
// anchored_rule: heights 0 to 120, chance 1, no minimum light and no day or night setting. The
// slave trader writes the same floors itself because it leaves count at 1.
const anchored_rule on_sand_or_wool = {.floors = {"default:desert_sand", "group:wool"}, .count = 2};

// Rangers and raiders leave apples half the time and a stone sword one time in five.
void raider(mob_def& def) {
    // trader_def sets no drops, so these two entries are the whole list. An adjust that ran after
    // this one and assigned drops again would replace them, not add to them.
    def.drops = {{.name = "default:apple", .chance = 2, .min = 1, .max = 2},
                 {.name = "default:sword_stone", .chance = 5, .min = 1, .max = 1}};
    // Twice the template's 50. The template's stand and walk ranges carry no speed of their own,
    // while its punch range already names 100.
    def.animation.speed_normal = 100;
}

// A row's short name also builds its asset names, so renaming one means renaming files:
// desertvillagermale with 4 skins needs Desertvillagermale.b3d, texturedesertvillagermale.png, the
// same numbered 2 to 4, and adesertvillagermale.png for the egg. Anchors are full node names and
// must keep the decor table's spelling, as in desertcrpet. The monster rows give no payment, goods
// or message, since trader_def returns before it reads them.
const trader_row dwellers[] = {
    {.name = "desertvillagermale",
     .kind = trader_kind::hostile_trader,
     .egg = "Male Desert Villager",
     .damage = 2,
     .skins = 4,
     .voice = "desertmale",
     .anchor = "settlerkin:desertcrpet",
     .payment = {"default:stick"},
     .goods = {"farming:salt"},
     .message = "Desert Villager dropped you an item for a stick!",
     .spawn = on_sand_or_wool},
    {.name = "desertvillagerfemale",
     .kind = trader_kind::hostile_trader,
     .egg = "Female Desert Villager",
     .damage = 1,
     .hp_min = 20,
     .hp_max = 40,
     .skins = 6,
     .voice = "desertfemale",
     .anchor = "settlerkin:desertcrpet",
     .payment = {"default:stick"},
     .goods = {"farming:salt"},
     .message = "Desert Villager dropped you an item for a stick!",
     .spawn = on_sand_or_wool},
    {.name = "desertslavetrader",
     .egg = "Slave Trader",
     .damage = 5,
     .voice = "desertmale",
     .anchor = "settlerkin:desertcage",
     .payment = {"default:gold_ingot"},
     .goods = {"settlerkin:slavechickenbreeder", "settlerkin:slavecowherder", "settlerkin:slaveliontrainer",
               "settlerkin:slavefemaledancer", "settlerkin:slaveloyalcannibal", "settlerkin:slavemaledancer"},
     .message = "Slave delivered!",
     .role = "Slavetrader",
     .spawn = {.floors = {"default:desert_sand", "group:wool"}}},
    {.name = "desertranger",
     .kind = trader_kind::monster,
     .egg = "Desert Ranger",
     .damage = 7,
     .hp_min = 50,
     .hp_max = 85,
     .voice = "desertmale",
     .anchor = "settlerkin:hookah",
     .spawn = on_sand_or_wool,
     .adjust =
         [](mob_def& def) {
             // A row holds a single adjust, so the ranger calls raider itself and then adds its
             // own changes. The lambda must capture nothing, because adjust is a plain function
             // pointer.
             raider(def);
             def.reach = 4;
             // Up from the template's 1, and still under its run velocity of 3.
             def.walk_velocity = 2;
         }},
    {.name = "desertraider",
     .kind = trader_kind::monster,
     .egg = "Desert Raider",
     .damage = 7,
     .hp_min = 50,
     .hp_max = 100,
     .voice = "desertmale",
     .anchor = "settlerkin:hookah",
     .spawn = on_sand_or_wool,
     .adjust = raider},
};

// Builds the whole definition by hand, because trader_def would give it the villagers' body,
// frames and trade steps. Nothing from that template reaches it, so a change there has to be
// repeated here if the chicken should share it. It spawns on clay or desert sand beside the desert
// seeds, up to 3 around, at heights 0 to 100, and its capture values rise from 30 by hand through
// 50 by net to 80 by lasso.
creature_row desert_chicken() {
    return {
        .name = "settlerkin:desertchicken",
        .def = {.type = mob_kind::animal,
                .hp_min = 10,
                .hp_max = 20,
                .armor = 100,
                .visual = visual_kind::mesh,
                .mesh = "Desertchicken.b3d",
                .textures = {{"texturedesertchicken.png"}},
                .child_texture = {{"texturedesertchickenbaby.png"}},
                .collisionbox = box6(-0.4, -0.01, -0.3, 0.4, 0.8, 0.4),
                .makes_footstep_sound = true,
                .animation = {.speed_normal = 100,
                              .ranges = {{"stand", frames(0, 100)},
                                         {"stand2", frames(100, 200)},
                                         {"walk", frames(200, 300)}}},
                .sounds = {.random = "settlerkin_chicken",
                           .damage = "settlerkin_chicken2",
                           .death = "settlerkin_chicken3"},
                .stepheight = 1,
                .walk_velocity = 1,
                .run_velocity = 3,
                .view_range = 10,
                .reach = 2,
                .fear_height = 3,
                .passive = false,
                .attack_type = attack_kind::dogfight,
                .damage = 3,
                .attack_npcs = false,
                .group_attack = true,
                .owner_loyal = true,
                .runaway = true,
                .runaway_from = predators(),
                .water_damage = 1,
                .lava_damage = 5,
                .light_damage = 0,
                .lays_eggs = egg_laying{},
                .click = animal_click(8, true, 30, 50, 80)},
        .spawns = {anchored_spawn("desertchicken", "settlerkin:desertseeds",
                                  {.floors = {"default:clay", "default:desert_sand"}, .count = 3, .max_height = 100})},
        .egg = {.label = "Desert Chicken", .image = "adesertchicken.png"}};
}

// Thrown, one egg in ten that lands on open ground hatches a tame chick of the thrower's.
void register_bird_egg(settlerkin& pack) {
    platform& p = pack.api();
    // This comes first because it returns the use function that the egg node needs. The creature
    // it hatches is given by name, which must stay equal to the name in desert_chicken.
    item_use_fn throw_egg = register_thrown_egg(pack.framework(), {.projectile = "settlerkin:egg_entity",
                                                                   .hatches = "settlerkin:desertchicken",
                                                                   .hatch_one_in = 10,
                                                                   .blames_thrower_for_creatures = true});
    // The function is moved into the node, so throw_egg must not be used after this line.
    p.registry.register_node("settlerkin:egg", egg_node("Bird Egg", std::move(throw_egg)));
    p.registry.register_craftitem("settlerkin:chicken_egg_fried",
                                  {.description = "Fried Desert Chicken Egg",
                                   .groups = {{"food_egg_fried", 1}, {"flammable", 2}},
                                   .inventory_image = "settlerkin_chicken_egg_fried.png",
                                   .on_use = p.actions.eats(2)});
    p.registry.register_craft(cooking_recipe{.output = "settlerkin:chicken_egg_fried", .recipe = "settlerkin:egg"});
    // Eaten raw it gives 2 and cooked it gives 6, so the furnace triples its worth; the fried egg
    // stays at 2.
    p.registry.register_craftitem("settlerkin:chicken_raw",
                                  {.description = "Raw Desert Chicken meat",
                                   .groups = {{"food_meat_raw", 1}, {"food_chicken_raw", 1}, {"flammable", 2}},
                                   .inventory_image = "settlerkin_chicken_raw.png",
                                   .on_use = p.actions.eats(2)});
    p.registry.register_craftitem("settlerkin:chicken_cooked",
                                  {.description = "Cooked Desert Chicken",
                                   .groups = {{"food_meat", 1}, {"food_chicken", 1}, {"flammable", 2}},
                                   .inventory_image = "settlerkin_chicken_cooked.png",
                                   .on_use = p.actions.eats(6)});
    p.registry.register_craft(
        cooking_recipe{.output = "settlerkin:chicken_cooked", .recipe = "settlerkin:chicken_raw"});
}

}  // namespace

// Registers the creatures and the egg but not the carpet, cage, hookah and seeds they spawn
// beside. Those nodes come from register_decor called with the kind "desert", and without them the
// spawn rules have no neighbour to match.
void register_desert(settlerkin& pack) {
    for (const trader_row& r : dwellers) register_trader(pack, r);
    // The chicken skips register_trader, having no goods to store, and goes straight to the call
    // that register_trader itself ends with.
    pack.register_creature(desert_chicken());
    register_bird_egg(pack);
}

}  // namespace wh::mods::settlers
