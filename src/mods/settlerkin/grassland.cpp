// The grassland villages: a cow that fights in a herd by the droppings, grasslanders at the
// barrels who give farm goods for bread, and the witch at the altar who shoots fireballs and
// sells a cat or a bag of toads for a diamond.
#include "mods/settlerkin/dwellers.h"

namespace wh::mods::settlers {

namespace {

// Builds the grassland's cow and its three traders from fixed data and hands them to the pack. The
// cow is a complete definition returned by a function, while the traders are rows of one table
// that register_trader turns into creatures. A row's adjust function then edits the mob definition
// for what the row's fields don't express, so it needs the voices and animations to be filled in
// already. The shared lists stand above the table because its rows read them during static
// initialisation, which runs from top to bottom.
const std::vector<std::string> breads = {"farming:bread", "farming:garlic_bread", "ethereal:banana_bread"};
// Shared by both grasslanders, so a change here moves the woman and the man together. The witch
// has a rule of her own with fewer floors and no count, which leaves her count at the default of
// anchored_rule.
const anchored_rule grassland_floor = {
    .floors = {"default:dirt_with_grass", "default:cobble", "default:dirt_with_coniferous_litter", "default:clay"},
    .count = 2};

// Their hurt and dying voices are one sound.
void grasslander(mob_def& def) { def.sounds.death = def.sounds.damage = def.sounds.random + "3"; }

// Gives each caller a fresh list, so the two grasslander rows sell the same goods without sharing
// one object. A good added here is offered by both of them.
std::vector<std::string> grassland_goods() {
    return {"settlerkin:bucket_milk", "settlerkin:cheese", "default:iron_lump",
            "default:copper_lump",    "default:tin_lump",  "mobs:meat"};
}

// The fields must stay in the order trader_row declares them, since C++ rejects designated
// initialisers out of order. A field left out takes its default, as damage does for no row here
// but baby does for the witch.
const trader_row traders[] = {
    {.name = "grasslandfemale",
     .egg = "Female Grasslander",
     .damage = 3,
     .hp_min = 40,
     .hp_max = 70,
     .skins = 4,
     .baby = "texturegrasslandbabyf.png",
     .voice = "grasslandfemale",
     .anchor = "settlerkin:grasslandbarrel",
     .payment = breads,
     .goods = grassland_goods(),
     .message = "Grasslander dropped you an item for bread!",
     .role = "Grasslander",
     .spawn = grassland_floor,
     .adjust = grasslander},
    {.name = "grasslandmale",
     .egg = "Male Grasslander",
     .damage = 5,
     .hp_min = 70,
     .hp_max = 90,
     .skins = 4,
     .baby = "texturegrasslandbabym.png",
     .voice = "grasslandmale",
     .anchor = "settlerkin:grasslandbarrel",
     .payment = breads,
     .goods = grassland_goods(),
     .message = "Grasslander dropped you an item for bread!",
     .role = "Grasslander",
     .spawn = grassland_floor,
     .adjust = grasslander},
    // Shoots the jungle's fireballs; the type is looked up at each shot.
    {.name = "grasslandwitch",
     .egg = "Grassland Witch",
     .damage = 7,
     .hp_min = 20,
     .hp_max = 60,
     .skins = 2,
     .voice = "witch",
     .anchor = "settlerkin:grasslandaltar",
     .payment = {"default:diamond"},
     .goods = {"settlerkin:grasslandcat", "settlerkin:toadbag"},
     .message = "Witch dropped you an item for diamond!",
     .role = "Witch",
     .spawn = {.floors = {"default:dirt_with_grass", "default:clay"}},
     .adjust =
         [](mob_def& def) {
             // Turns the trader's melee set-up into a shooter's. The attack kind, the shot, the
             // shooting voice and the animation have to change together, or she would shoot with
             // the settings of a hand-to-hand fighter.
             def.attack_type = attack_kind::shoot;
             // The jungle registers this shot, and the load entry runs the jungle after the
             // grassland. The name therefore has nothing behind it yet when the witch is
             // registered.
             def.arrow = "settlerkin:fireball";
             def.shoot_interval = 1;
             def.shoot_offset = 2;
             def.attack_animals = false;
             // Assigning the list replaces whatever drops the definition held, so one to three
             // coal lumps are the whole of it.
             def.drops = {{.name = "default:coal_lump", .chance = 1, .min = 1, .max = 3}};
             def.sounds.shoot_attack = "settlerkin_witch2";
             def.sounds.attack.clear();
             // Frames 200 to 300 move from the punch to the shot at speed 100. Erasing a key that
             // is absent does nothing, so this line holds even if a trader has no punch.
             def.animation.ranges.erase("punch");
             def.animation.ranges["shoot"] = frames(200, 300, 100);
         }},
};

// The type name carries the package prefix, while the spawn rule is given the short name, so a
// rename must touch both. The body is 0.5 wide and 1.51 high, from -0.01 to 1.5. Being neither
// passive nor a runaway, it fights back, and group_attack brings in the herd.
creature_row grassland_cow() {
    return {.name = "settlerkin:grasslandcow",
            .def = {.type = mob_kind::animal,
                    .hp_min = 20,
                    .hp_max = 60,
                    .armor = 100,
                    .visual = visual_kind::mesh,
                    .mesh = "Grasslandcow.b3d",
                    .textures = skins("grasslandcow", 3),
                    .collisionbox = box6(-0.25, -0.01, -0.25, 0.25, 1.5, 0.25),
                    .makes_footstep_sound = true,
                    .animation = {.speed_normal = 50,
                                  .ranges = {{"stand", frames(0, 100)},
                                             {"stand2", frames(100, 200)},
                                             {"walk", frames(200, 300)},
                                             {"punch", frames(300, 400)},
                                             {"die", {1, 2, 1, false}}},
                                  .die_rotate = true},
                    .sounds = {.random = "settlerkin_cow",
                               .attack = "settlerkin_cow2",
                               .damage = "settlerkin_cow3",
                               .distance = 10},
                    .stepheight = 1,
                    .walk_velocity = 1,
                    .run_velocity = 3,
                    .jump = false,
                    .jump_height = 3,
                    .view_range = 10,
                    .reach = 2,
                    .fear_height = 2,
                    .pushable = true,
                    .passive = false,
                    .attack_type = attack_kind::dogfight,
                    .damage = 4,
                    .attack_npcs = false,
                    .group_attack = true,
                    .owner_loyal = true,
                    .runaway = false,
                    .water_damage = 0,
                    .lava_damage = 5,
                    .light_damage = 0,
                    .click = animal_click(8, true, 0, 0, 25)},
            .spawns = {anchored_spawn(
                "grasslandcow", "settlerkin:cowdropping",
                {.floors = {"default:dirt_with_grass", "default:dirt_with_coniferous_litter", "default:clay"},
                 .count = 3})},
            .egg = {.label = "Grassland Cow", .image = "agrasslandcow.png"}};
}

}  // namespace

void register_grassland(settlerkin& pack) {
    pack.register_creature(grassland_cow());
    for (const trader_row& r : traders) register_trader(pack, r);
}

}  // namespace wh::mods::settlers
