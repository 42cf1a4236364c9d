// The people's foes: hostile miners beside the ores, plunderers that guard booty, and zombies
// that rise at night beside graves. Each group is one definition with per-kind values; none
// of them can be tamed.
#include <algorithm>
#include <string>

#include "mods/mobs/mobs.h"
#include "mods/people/people_content.h"

namespace wh::mods::folk {

namespace {

// Builds the foes as creature rows and registers them with the pack. The builders hostile_miner,
// plunderer and zombie only return a row holding the definition, the spawn rule and the egg; the
// register functions at the end choose the kind and pass the row on. Miners and plunderers take
// their differences from tables, while zombies differ by profession alone. A plunderer that shoots
// also needs its projectile registered, and that projectile, not the plunderer's row, carries the
// damage.
constexpr int projectile_damage = 13;
constexpr double projectile_speed = 12;

// ---- Hostile miners ---------------------------------------------------------------------
struct hostile_miner_row {
    // The key that register_hostile_miner looks up, and the stem of the names: "evilminer" gives
    // "textureevilminer.png" for the skin and "aevilminer.png" for the egg.
    std::string_view word;
    double damage = 4, hp_min = 15, hp_max = 25;
    std::string lump;
    std::vector<std::string> ores;  // the stone it comes out of touches one of these
    // The lowest and highest y at which this kind spawns, the lower one first.
    int min_height = 0, max_height = 0;
    std::string label;
};

// Deeper kinds hit harder, last longer and drop a better lump. The first two share the heights
// from -100 to -80, and between -400 and -300 no kind in this table spawns.
const hostile_miner_row hostile_miners[] = {
    {.word = "jealousminer",
     .damage = 4,
     .hp_min = 15,
     .hp_max = 25,
     .lump = "default:copper_lump",
     .ores = {"default:stone_with_coal", "default:stone_with_copper"},
     .min_height = -100,
     .max_height = 0,
     .label = "Jealous Miner"},
    {.word = "hatefulminer",
     .damage = 6,
     .hp_min = 35,
     .hp_max = 55,
     .lump = "default:iron_lump",
     .ores = {"default:stone_with_iron", "default:stone_with_gold"},
     .min_height = -300,
     .max_height = -80,
     .label = "Hateful Miner"},
    {.word = "evilminer",
     .damage = 9,
     .hp_min = 55,
     .hp_max = 85,
     .lump = "default:gold_lump",
     .ores = {"default:stone_with_diamond", "default:mese"},
     .min_height = -1000,
     .max_height = -400,
     .label = "Evil Miner"},
};

// Used by the hostile miners. The plunderers' emblem is a separate entry in plunder(), so a change
// to the chance here does not reach them.
const drop_row emblem{.name = "people:emblemoftriumph", .chance = 7, .min = 1, .max = 1};

// The table supplies health, damage, lump, ores and heights; the rest is the same for each kind. A
// miner spawns on stone with one of its ores as a neighbour, so it turns up along veins. The lump
// has a chance of 1 and falls at each death, while the emblem is the rare drop.
creature_row hostile_miner(const hostile_miner_row& k) {
    // The same string names the creature and its spawn rule, which must agree for the rule to find
    // it.
    const std::string name = name_of(k.word);
    return {.name = name,
            .def = {.type = mob_kind::monster,
                    .hp_min = k.hp_min,
                    .hp_max = k.hp_max,
                    .armor = 100,
                    .visual = visual_kind::mesh,
                    .mesh = "Miner.b3d",
                    .textures = {{"texture" + std::string(k.word) + ".png"}},
                    .visual_size = scale2{1, 1},
                    .collisionbox = box6(-0.35, -1.0, -0.35, 0.35, 0.8, 0.35),
                    .makes_footstep_sound = true,
                    .animation = {.speed_normal = 50,
                                  .ranges = {{"stand", frames(0, 100, 50)},
                                             {"stand2", frames(100, 200, 50)},
                                             {"walk", frames(200, 300, 100)},
                                             {"punch", frames(300, 400, 100)}}},
                    .sounds = {.random = "people_evilminer4",
                               .attack = "people_evilminer2",
                               .damage = "people_evilminer",
                               .death = "people_evilminer3",
                               .distance = 15},
                    .walk_velocity = 1,
                    .run_velocity = 3,
                    .jump = true,
                    .view_range = 15,
                    .reach = 2,
                    .passive = false,
                    .attack_type = attack_kind::dogfight,
                    .damage = k.damage,
                    .attack_animals = true,
                    .runaway = false,
                    .water_damage = 0,
                    .lava_damage = 4,
                    .light_damage = 0,
                    .drops = {{.name = k.lump, .chance = 1, .min = 1, .max = 1}, emblem},
                    .click = untameable_click()},
            .spawns = {{.name = name,
                        .nodes = {"default:stone"},
                        .neighbors = k.ores,
                        .min_light = 0,
                        .interval = 60,
                        .chance = 2,
                        .min_height = k.min_height,
                        .max_height = k.max_height}},
            .egg = {.label = k.label, .image = "a" + std::string(k.word) + ".png"}};
}

// ---- Plunderers -------------------------------------------------------------------------
struct plunderer_row {
    // The lookup key for register_plunderer, and the stem of the skin and egg pictures; the mesh
    // is named apart because its spelling differs.
    std::string_view word;
    std::string label;
    // Decides which fields count. When false, damage and reach are used and the arrow fields
    // ignored; when true, it is the other way round.
    bool shoots = false;
    // Both stay 0 for a shooter, whose hits are worth projectile_damage.
    double damage = 0, reach = 0;      // who fights close
    // The first is the name the projectile is registered under, and the second is the picture it
    // flies with.
    std::string arrow, arrow_texture;  // who shoots
    double shoot_interval = 0;
    double hp_min = 0, hp_max = 0;
    aabb box;
    mob_sounds sounds;
    std::string mesh;
};

// The boxes fit two sorts of model. The squat one starts at -0.01, with the origin at the feet,
// and is 0.96 high; the tall one reaches from 1.0 below the origin to 0.8 above it, 1.8 in all. A
// row with the wrong box would float or sink.
const aabb squat = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5), tall = box6(-0.35, -1.0, -0.35, 0.35, 0.8, 0.35);

// The rows copy squat and tall, so both have to be defined above this table.
const plunderer_row plunderers[] = {
    {.word = "plunderercrossbow",
     .label = "Plunderer with Crossbow",
     .shoots = true,
     .arrow = "people:bolt",
     .arrow_texture = "bolt.png",
     .shoot_interval = 2,
     .hp_min = 30,
     .hp_max = 50,
     .box = tall,
     .sounds = {.random = "people_plunderercrossbow",
                .shoot_attack = "people_plunderercrossbow2",
                .damage = "people_plunderercrossbow3",
                .distance = 15},
     .mesh = "Plunderercrossbow.b3d"},
    {.word = "pirate",
     .label = "Pirate Plunderer",
     .damage = 9,
     .reach = 2,
     .hp_min = 35,
     .hp_max = 75,
     .box = squat,
     .sounds = {.random = "people_plundererpirate2",
                .attack = "people_plundererpirate",
                .damage = "people_plundererpirate3",
                .death = "people_plundererpirate",
                .distance = 15},
     .mesh = "Pirate.b3d"},
    // The stick plunderer's sound has always been spelt so.
    {.word = "plundererstick",
     .label = "Plunderer with a Stick",
     .damage = 7,
     .reach = 3,
     .hp_min = 25,
     .hp_max = 65,
     .box = squat,
     .sounds = {.random = "people_plunderersick",
                .attack = "people_plundererstick3",
                .damage = "people_plundererstick2",
                .distance = 15},
     .mesh = "Plundererstick.b3d"},
    {.word = "plundererflask",
     .label = "Plunderer with Flask",
     .shoots = true,
     .arrow = "people:flask",
     .arrow_texture = "flask.png",
     .shoot_interval = 1,
     .hp_min = 20,
     .hp_max = 40,
     .box = tall,
     .sounds = {.random = "people_plundererflask",
                .shoot_attack = "people_plundererflask2",
                .damage = "people_plundererflask3",
                .distance = 15},
     .mesh = "Plundererflask.b3d"},
};

// Each of the professions' anchors and the emblem, one death in seven each.
std::vector<drop_row> plunder() {
    // The six anchor names must match the words in the anchor table, each with "people:" before
    // it. Seven entries at one in seven come to one item a death on average.
    std::vector<drop_row> out;
    for (std::string_view item : {"people:forge", "people:feeder", "people:mineshaft", "people:villagerbed",
                                  "people:weaponstand", "people:firstaidnode", "people:emblemoftriumph"})
        out.push_back({.name = std::string(item), .chance = 7, .min = 1, .max = 1});
    return out;
}

// Sets what both ways of fighting share, then lets the branch on shoots fill in animation, attack
// and the rest. Arms, box, sounds and health come from the row.
creature_row plunderer(const plunderer_row& k) {
    const std::string name = name_of(k.word);
    mob_def def{.type = mob_kind::monster,
                .hp_min = k.hp_min,
                .hp_max = k.hp_max,
                .armor = 100,
                .visual = visual_kind::mesh,
                .mesh = k.mesh,
                .textures = {{"texture" + std::string(k.word) + ".png"}},
                .visual_size = scale2{1, 1},
                .collisionbox = k.box,
                .makes_footstep_sound = true,
                .sounds = k.sounds,
                .stepheight = 2,
                .walk_velocity = 2,
                .run_velocity = k.shoots ? 3 : 4,
                .jump = true,
                .walk_chance = 10,
                .view_range = 15,
                .fear_height = 4,
                .passive = false,
                .water_damage = 0,
                .lava_damage = 4,
                .light_damage = 0,
                .drops = plunder()};
    // Shooters get a "shoot" animation in place of "punch", and take no damage from falls.
    if (k.shoots) {
        def.animation = {.speed_normal = 70,
                         .ranges = {{"stand", frames(0, 100, 50)},
                                    {"walk", frames(100, 200)},
                                    {"run", frames(100, 200)},
                                    {"shoot", frames(200, 300)}}};
        def.attack_type = attack_kind::shoot;
        // This has to be the very name given to register_projectile; both are read from the same
        // row.
        def.arrow = k.arrow;
        def.shoot_interval = k.shoot_interval;
        def.shoot_offset = 2;
        def.fall_damage = 0;
    } else {
        // Reach, the hunting of animals and the click steps are set for close fighters only; a
        // shooter keeps the defaults of mob_def for them.
        def.animation = {
            .speed_normal = 100,
            .ranges = {{"stand", frames(0, 100, 50)}, {"walk", frames(100, 200)}, {"punch", frames(200, 300)}}};
        def.attack_type = attack_kind::dogfight;
        def.damage = k.damage;
        def.reach = k.reach;
        def.attack_animals = true;
        def.runaway = false;
        def.click = untameable_click();
    }
    // The heights, -25 to 1000, are those at which register_booty scatters booty, and a booty node
    // must be a neighbour, so plunderers appear around the booty. Two of the three grounds are the
    // cobbles that booty is scattered on.
    return {.name = name,
            .def = std::move(def),
            .spawns = {{.name = name,
                        .nodes = {"default:cobble", "default:mossycobble", "default:sandstonebrick"},
                        .neighbors = {"people:bootynode"},
                        .min_light = 0,
                        .interval = 30,
                        .chance = 10,
                        .active_object_count = 2,
                        .min_height = -25,
                        .max_height = 1000}},
            .egg = {.label = k.label, .image = "a" + std::string(k.word) + ".png"}};
}

// ---- Zombies ----------------------------------------------------------------------------
// Bare, sandy, snowy or rocky ground, and none of the people's floor woods.
const std::vector<std::string> zombie_grounds = {
    "default:cobble",
    "default:mossycobble",
    "default:sandstonebrick",
    "default:dirt_with_snow",
    "default:dry_dirt",
    "default:dry_dirt_with_dry_grass",
    "default:permafrost",
    "default:sand",
    "default:desert_sand",
    "default:silver_sand",
    "default:gravel",
    "default:snowblock",
    "default:ice",
    "default:desert_stone",
    "default:sandstone",
    "default:silver_sandstone",
};

// One creature for each profession, alike but for the name and the grave it needs beside it:
// "doctor" gives "people:zombiedoctor", which rises next to "people:doctorgrave". It sees 150
// nodes far, ten times as far as the other foes here. It spawns only at night because day_toggle
// is false, and light_damage of 2 wears it down in the light.
creature_row zombie(std::string_view profession) {
    const std::string name = "people:zombie" + std::string(profession);
    return {.name = name,
            .def = {.type = mob_kind::monster,
                    .hp_min = 35,
                    .hp_max = 75,
                    .armor = 100,
                    .visual = visual_kind::mesh,
                    .mesh = "Zombie.b3d",
                    .textures = {{"texturezombie.png"}},
                    .visual_size = scale2{1, 1},
                    .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 1.3, 0.5),
                    .makes_footstep_sound = true,
                    .animation = {.speed_normal = 60,
                                  .ranges = {{"stand", frames(300, 400, 50)},
                                             {"walk", frames(100, 200)},
                                             {"walk2", frames(200, 300)},
                                             {"punch", frames(0, 100)}}},
                    .sounds = {.random = "people_zombie",
                               .attack = "people_zombie4",
                               .damage = "people_zombie2",
                               .death = "people_zombie3",
                               .distance = 15},
                    .stepheight = 2,
                    .walk_velocity = 1,
                    .run_velocity = 3,
                    .jump = true,
                    .walk_chance = 10,
                    .view_range = 150,
                    .reach = 2,
                    .fear_height = 4,
                    .passive = false,
                    .attack_type = attack_kind::dogfight,
                    .damage = 5,
                    .attack_animals = true,
                    .runaway = false,
                    .water_damage = 0,
                    .lava_damage = 4,
                    .light_damage = 2,
                    .click = untameable_click()},
            .spawns = {{.name = name,
                        .nodes = zombie_grounds,
                        .neighbors = {"people:" + std::string(profession) + "grave"},
                        .min_light = 0,
                        .interval = 30,
                        .chance = 10,
                        .active_object_count = 1,
                        .min_height = -25,
                        .max_height = 1000,
                        .day_toggle = false}},
            .egg = {.label = "Zombie", .image = "azombie.png"}};
}

}  // namespace

// The click steps shared by the foes. The feed step is set to tame, but none of the three builders
// above gives a follow list, the field that names the foods of the goat and the dog; look at this
// step before adding one. Capture is harder by hand than for those animals, 5 against 30, and 80
// against 100 with the lasso.
std::vector<click_step> untameable_click() {
    return {feed_step{.count = 4, .breed = false, .tame = true}, protect_step{},
            capture_step{.hand = 5, .net = 50, .lasso = 80, .force = false}};
}

// Registers one projectile under the name that a shooter's definition refers to. Bolt and flask
// differ in name and picture only, and share speed and damage.
void register_projectile(people& pack, std::string_view name, std::string texture) {
    // Serves for players and mobs alike, so both are hit equally hard.
    auto strike = [](mob_arrow& a, object_ref target) {
        // The time since the last punch, 1.0, equals the full punch interval, so the blow counts
        // in full: 13 fleshy before armour.
        tool_capabilities caps{.full_punch_interval = 1.0, .damage_groups = {{"fleshy", projectile_damage}}};
        // The puncher is the projectile itself, not the plunderer who shot it.
        target.punch(a.self, 1.0, &caps);
    };
    // A wall ends its flight: the framework removes it, and it leaves nothing there.
    pack.framework().register_arrow(name, {.visual = visual_kind::sprite,
                                           .visual_size = vec3{0.5, 0.5, 0.5},
                                           .textures = {std::move(texture)},
                                           .velocity = projectile_speed,
                                           .hit_player = strike,
                                           .hit_mob = strike,
                                           .hit_node = [](mob_arrow&, node_pos, std::string_view) {}});
}

// The kind must be one of the words in the table, since the result of the search is used at once.
void register_hostile_miner(people& pack, std::string_view kind) {
    pack.register_creature(hostile_miner(*std::ranges::find(hostile_miners, kind, &hostile_miner_row::word)));
}

// The same rule holds here: the kind must be a word in the plunderers' table.
void register_plunderer(people& pack, std::string_view kind) {
    const plunderer_row& k = *std::ranges::find(plunderers, kind, &plunderer_row::word);
    pack.register_creature(plunderer(k));
    // Close fighters have no arrow name to register, so they stop at the creature.
    if (k.shoots) register_projectile(pack, k.arrow, k.arrow_texture);
}

// Each profession listed needs a grave registered under the same word through register_grave, for
// that grave is the neighbour its zombie spawns beside.
void register_zombies(people& pack) {
    for (std::string_view profession : {"doctor", "smith", "villager", "warrior", "farmer", "instructor", "miner"})
        pack.register_creature(zombie(profession));
}

}  // namespace wh::mods::folk
