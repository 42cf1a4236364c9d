// The jungle villages: four cannibals who attack what they see and leave an ore lump. The king
// shoots fireballs and the hunter crossbow bolts from the shrines; the murderer and the child
// fight hand to hand by the dried remains.
#include "mods/mobs/mobs.h"
#include "mods/settlerkin/dwellers.h"

namespace wh::mods::settlers {

namespace {

// Turns a table of four cannibals into creatures, then registers the fireball along with the king.
// Each row holds what differs between them, and cannibal() adds the common body, the names of the
// files and the spawn rule. Whether a row names an arrow decides the whole way of fighting: the
// attack kind, the animation's key and the fields for shooting or for reach. The table is read in
// order during registration, so its order is also that of the spawn rules.
struct cannibal_row {
    std::string_view name;
    std::string egg;
    std::string anchor;
    std::string arrow;  // empty: melee
    // Copied into the definition only when the row has an arrow, so the melee rows leave it at 0.
    double shoot_interval = 0;
    // Has no default of its own, so a row that leaves it out gets 0 without an error. The same
    // goes for walk and run.
    double damage;
    double hp_min = 55, hp_max = 85;
    double walk, run;
    // False does two things in cannibal(): it turns off attacks on animals and also those on
    // monsters.
    bool hunts_animals = true;
    double jump_height = 2, fear_height = 3;
    std::string drop;
    mob_sounds sounds;
    // The walk and attack speeds belong to their own frame ranges, while speed_normal serves the
    // animation as a whole. The child doubles the normal and walking speeds, to 100 and 150, to
    // match its quicker feet.
    double speed_normal = 50, walk_speed = 75, attack_speed = 100;
    // Becomes the rule's active_object_count: one king, but two of each other cannibal.
    int count = 1;
};

// Kept as std::string so that the rows can append a digit: male + "2" gives
// "settlerkin_cannibalmale2". They must stay above the table, which reads them while it is being
// initialised.
const std::string male = "settlerkin_cannibalmale", female = "settlerkin_cannibalfemale";

const cannibal_row cannibals[] = {
    {.name = "cannibalking",
     .egg = "Cannibal King",
     .anchor = "settlerkin:cannibalshrine",
     .arrow = "settlerkin:fireball",
     .shoot_interval = 1,
     .damage = 7,
     .walk = 1.5,
     .run = 3,
     .drop = "default:copper_lump",
     .sounds = {.random = male, .shoot_attack = male + "2", .damage = male + "3", .death = male + "4", .distance = 10}},
    // Its melee voice stays under `attack`, which a shooter never plays: it shoots silently.
    {.name = "cannibalarcher",
     .egg = "Cannibal Hunter",
     .anchor = "settlerkin:cannibalshrine",
     .arrow = "people:bolt",
     .shoot_interval = 2,
     .damage = 4,
     .walk = 2,
     .run = 3,
     .hunts_animals = false,
     .drop = "default:tin_lump",
     .sounds = {.random = male, .attack = male + "2", .damage = male + "3", .death = male + "4", .distance = 10},
     .attack_speed = 50,
     .count = 2},
    {.name = "cannibalmurderer",
     .egg = "Cannibal Murderer",
     .anchor = "settlerkin:driedpeople",
     .damage = 6,
     .walk = 2,
     .run = 3,
     .drop = "default:copper_lump",
     .sounds =
         {.random = female, .attack = female + "2", .damage = female + "3", .death = female + "4", .distance = 10},
     .count = 2},
    {.name = "cannibalchild",
     .egg = "Cannibal Child",
     .anchor = "settlerkin:driedpeople",
     .damage = 6,
     .hp_min = 15,
     .hp_max = 35,
     .walk = 3,
     .run = 5,
     .jump_height = 4,
     .fear_height = 5,
     .drop = "default:iron_lump",
     .sounds = {.random = "settlerkin_cannibalchild3",
                .attack = "settlerkin_cannibalchild2",
                .damage = "settlerkin_cannibalchild",
                .distance = 10},
     .speed_normal = 100,
     .walk_speed = 150,
     .count = 2},
};

// Builds one creature from its row. The row's name must be non-empty and begin with a small Latin
// letter, because the mesh name is made by shifting that letter to upper case: "cannibalking"
// gives "Cannibalking.b3d", with the skin "texturecannibalking.png" and the egg image
// "acannibalking.png".
creature_row cannibal(const cannibal_row& c) {
    const bool shoots = !c.arrow.empty();
    const std::string name(c.name);
    mob_def def{.type = mob_kind::monster,
                .hp_min = c.hp_min,
                .hp_max = c.hp_max,
                .armor = 100,
                .visual = visual_kind::mesh,
                .mesh = std::string(1, char(name[0] - 'a' + 'A')) + name.substr(1) + ".b3d",
                .textures = {{"texture" + name + ".png"}},
                .collisionbox = box6(-0.35, -1.0, -0.35, 0.35, 0.8, 0.35),
                .makes_footstep_sound = true,
                .animation = {.speed_normal = c.speed_normal,
                              .ranges = {{"stand", frames(0, 100)},
                                         {"walk", frames(100, 200, c.walk_speed)},
                                         {shoots ? "shoot" : "punch", frames(200, 300, c.attack_speed)}}},
                .sounds = c.sounds,
                .stepheight = 2,
                .walk_velocity = c.walk,
                .run_velocity = c.run,
                .jump = true,
                .jump_height = c.jump_height,
                .view_range = 15,
                .fear_height = c.fear_height,
                .passive = false,
                .attack_type = shoots ? attack_kind::shoot : attack_kind::dogfight,
                .damage = c.damage,
                .attack_animals = c.hunts_animals,
                .runaway = false,
                .arrow = c.arrow,
                .water_damage = 5,
                .lava_damage = 4,
                .light_damage = 0,
                .drops = {{.name = c.drop, .chance = 1, .min = 1, .max = 1}},
                .click = animal_click(4, false, 5, 50, 80)};
    // The interval and offset matter to a shooter and the reach to a melee fighter, so each branch
    // leaves the other's fields at their defaults.
    if (shoots) {
        def.shoot_interval = c.shoot_interval;
        def.shoot_offset = 2;
    } else {
        def.reach = 2;
    }
    // Set only for the hunter. The other three keep the framework's default, which an
    // unconditional assignment would overwrite.
    if (!c.hunts_animals) def.attacks_monsters = false;
    spawn_def rule =
        anchored_spawn(c.name, c.anchor, {.floors = {"default:junglewood"}, .max_height = 40, .chance = 2});
    // Written after anchored_spawn has made the rule, so the row's count wins over whatever the
    // rule came with.
    rule.active_object_count = c.count;
    return {.name = name_of(c.name),
            .def = std::move(def),
            .spawns = {std::move(rule)},
            .egg = {.label = c.egg, .image = "a" + name + ".png"}};
}

}  // namespace

// The shot is registered inside the loop at the king's row, so it happens once, however many rows
// use the fireball. Renaming that row without changing this test would leave the fireball
// unregistered.
void register_jungle(settlerkin& pack) {
    for (const cannibal_row& c : cannibals) {
        pack.register_creature(cannibal(c));
        // The king's fireball, which the grassland witch shoots too.
        if (c.name == "cannibalking") register_shot(pack, "settlerkin:fireball", "settlerkin_fireball.png");
    }
}

}  // namespace wh::mods::settlers
