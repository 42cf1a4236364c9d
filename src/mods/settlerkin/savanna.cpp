// The savanna villages: two lions by the corpses, who hunt animals too; the witch doctor at the
// shrine, who makes a tame zombie of a villager's grave; the queen and king at the throne, who
// give a gold block for a diamond; and villagers at the vessels, who give a crop for a pearl.
#include "mods/settlerkin/dwellers.h"

namespace wh::mods::settlers {

namespace {

// Registers two lions and five traders. The lions share one definition that takes its name, looks,
// damage and running speed from a small row, while the traders are rows for register_trader. These
// traders set no voice in their rows: each adjust function writes the sounds into the mob
// definition instead, mostly through voice(). The floor and crop lists are shared by several rows
// and must be defined before the table that reads them.
struct lion_row {
    std::string_view name;
    // Mesh and texture are spelled out because the mesh can't be derived from the name: "malelion"
    // uses "Lionmale.b3d".
    std::string egg, mesh, texture;
    // The rows are filled by position and these two have the same type, so swapping them would
    // still compile and give a lion the wrong strength and speed.
    double damage, run;
};

// The male hits for 10 and runs at 3; the female hits for 7 and runs at 4. Everything else about
// them is the same, from hit points to spawn rule.
const lion_row lions[] = {
    {"malelion", "Male Lion", "Lionmale.b3d", "texturelionmale.png", 10, 3},
    {"femalelion", "Female Lion", "Lionfemale.b3d", "texturelionfemale.png", 7, 4},
};

// Makes the creature from its row. The short name goes to anchored_spawn as it is, gets the
// package prefix for the type, and gives the egg image: "malelion" becomes "amalelion.png". Both
// lions spawn by the corpse on dry grass between heights 10 and 50, and attack_animals makes them
// hunt other animals besides players.
creature_row lion(const lion_row& l) {
    return {
        .name = name_of(l.name),
        .def = {.type = mob_kind::monster,
                .hp_min = 45,
                .hp_max = 75,
                .armor = 100,
                .visual = visual_kind::mesh,
                .mesh = l.mesh,
                .textures = {{l.texture}},
                .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
                .makes_footstep_sound = true,
                .animation = {.speed_normal = 50,
                              .ranges = {{"stand", frames(0, 100)},
                                         {"stand2", frames(100, 200)},
                                         {"walk", frames(200, 300)},
                                         {"punch", frames(300, 400, 100)}}},
                .sounds = {.random = "settlerkin_lion",
                           .attack = "settlerkin_lion2",
                           .damage = "settlerkin_lion4",
                           .death = "settlerkin_lion3",
                           .distance = 10},
                .stepheight = 1,
                .walk_velocity = 1,
                .run_velocity = l.run,
                .jump = false,
                .jump_height = 2,
                .view_range = 15,
                .reach = 2,
                .fear_height = 4,
                .passive = false,
                .attack_type = attack_kind::dogfight,
                .damage = l.damage,
                .attack_animals = true,
                .runaway = false,
                .water_damage = 0,
                .lava_damage = 4,
                .light_damage = 0,
                .click = animal_click(4, false, 5, 50, 80)},
        .spawns = {anchored_spawn(l.name, "settlerkin:savannacorpse",
                                  {.floors = {"default:dry_dirt_with_dry_grass"}, .min_height = 10, .max_height = 50})},
        .egg = {.label = l.egg, .image = "a" + std::string(l.name) + ".png"}};
}

// Shared by all five traders, so a floor added here opens it to each of them. The lions have their
// own list, which leaves out the clay.
const std::vector<std::string> savanna_floor = {"default:dry_dirt_with_dry_grass", "default:clay"};
// The whole melon stands for the villagers' melon, which crop farming has under this name.
const std::vector<std::string> crops = {
    "farming:vanilla", "farming:pumpkin", "farming:potato",  "farming:pineapple", "farming:pepper",
    "farming:onion",   "farming:peas",    "farming:melon_8", "farming:cucumber",  "farming:coffee_beans"};

// Replaces the whole set of sounds, so a field not named here falls back to its default and
// anything set earlier is lost. That is why the distance is given again. The digits follow the
// savanna's sound files and differ from the jungle's: "savannafemale" attacks with
// "settlerkin_savannafemale3", is hurt with 4 and dies with 2.
void voice(mob_def& def, std::string_view word) {
    const std::string v = "settlerkin_" + std::string(word);
    def.sounds = {.random = v, .attack = v + "3", .damage = v + "4", .death = v + "2", .distance = 10};
}

// The order of the rows sets the order of the spawn rules: doctor, queen, man, king, woman. The
// queen and king make the same trade at the same throne, and the two villagers sell the same crops
// for a pearl. Only the villagers set a count, of 2. The adjust functions capture nothing, so they
// depend on the definition passed in and on no other state.
const trader_row traders[] = {
    {.name = "savannadoctor",
     .egg = "Witch Doctor",
     .hp_min = 40,
     .hp_max = 70,
     .anchor = "settlerkin:savannavshrine",
     .payment = {"people:warriorgrave", "people:doctorgrave", "people:minergrave", "people:farmergrave",
                 "people:villagergrave", "people:instructorgrave", "people:smithgrave"},
     .goods = {"settlerkin:zombietame"},
     .message = "Witch Doctor created a tame Zombie!",
     .role = "Witch Doctor",
     .spawn = {.floors = savanna_floor},
     .adjust =
         [](mob_def& def) {
             // Written out because the doctor's sounds don't follow the numbering in voice(). The
             // hurt sound is the one the savanna men use, and no dying sound is set.
             def.sounds = {.random = "settlerkin_witchdoctor",
                           .attack = "settlerkin_witchdoctor2",
                           .damage = "settlerkin_savannamale4",
                           .distance = 10};
         }},
    // The queen keeps near the throne she spawns beside, as the king does.
    {.name = "savannaqueen",
     .egg = "Savanna Queen",
     .hp_min = 50,
     .hp_max = 100,
     .anchor = "settlerkin:savannathrone",
     .payment = {"default:diamond"},
     .goods = {"default:goldblock"},
     .message = "Royalty dropped you an item for gold!",
     .role = "Royalty",
     .spawn = {.floors = savanna_floor},
     .adjust = [](mob_def& def) { voice(def, "savannafemale"); }},
    {.name = "savannamale",
     .egg = "Male Savanna Villager",
     .hp_min = 40,
     .hp_max = 60,
     .skins = 4,
     .anchor = "settlerkin:savannavessels",
     .payment = {"settlerkin:pearl"},
     .goods = crops,
     .message = "Savanna Villager dropped you an item for a pearl!",
     .role = "Savanna Villager",
     .spawn = {.floors = savanna_floor, .count = 2},
     .adjust = [](mob_def& def) { voice(def, "savannamale"); }},
    {.name = "savannaking",
     .egg = "Savanna King",
     .hp_min = 50,
     .hp_max = 120,
     .anchor = "settlerkin:savannathrone",
     .payment = {"default:diamond"},
     .goods = {"default:goldblock"},
     .message = "Royalty dropped you an item for gold!",
     .role = "Royalty",
     .spawn = {.floors = savanna_floor},
     .adjust = [](mob_def& def) { voice(def, "savannamale"); }},
    {.name = "savannafemale",
     .egg = "Female Savanna Villager",
     .hp_min = 30,
     .hp_max = 60,
     .skins = 3,
     .anchor = "settlerkin:savannavessels",
     .payment = {"settlerkin:pearl"},
     .goods = crops,
     .message = "Savanna Villager dropped you an item for a pearl!",
     .role = "Savanna Villager",
     .spawn = {.floors = savanna_floor, .count = 2},
     .adjust = [](mob_def& def) { voice(def, "savannafemale"); }},
};

}  // namespace

// The lions go first, then the traders as listed. Changing either table's order, or swapping the
// loops, changes the order of the spawn rules and with it the world's random draws.
void register_savanna(settlerkin& pack) {
    for (const lion_row& l : lions) pack.register_creature(lion(l));
    for (const trader_row& r : traders) register_trader(pack, r);
}

}  // namespace wh::mods::settlers
