// The six mounts the farmers sell: saddled, ridden and steered by their owner, shod with
// horseshoes for speed and jump. They share one set of hooks; a row says how each looks, what
// it eats and how it rides.
#include <string>

#include "mods/mobs/mobs.h"
#include "mods/mobs/mount.h"
#include "mods/people/people_content.h"
#include "mods/people/village_gear.h"

namespace wh::mods::folk {

namespace {

// All six mounts share this count through the single feed_step in mount(), so a row cannot set its
// own. The traders have a separate count of 8.
constexpr int feeds_to_tame = 10;

// The elephant, ostrich and horse rows copy this list while the mounts table is being initialised,
// so it must stay defined above that table. The ox writes out the same five foods in its own row,
// followed by three more, so a change here does not reach the ox.
const std::vector<std::string> grain_eaters = {"farming:wheat", "default:apple", "farming:oat", "farming:barley",
                                               "farming:corn"};

// Rows use designated initialisers, which must follow the order of these fields, so moving a field
// means reordering the rows as well. A field that a row leaves out keeps its default: the pig gets
// the box 0.8 wide and 1.26 high, while the elephant gives its own. Hit points default to 0, so a
// new row has to set both.
struct mount_row {
    std::string_view word;  // "horse": "people:ridehorse"
    std::string label;      // "Ridable Horse"
    std::string mesh;
    aabb box = box6(-0.4, -0.01, -0.4, 0.4, 1.25, 0.4);
    double hp_min = 0, hp_max = 0;
    double walk_chance = 60;
    // Setting nullopt differs from leaving the field out: the pig's nullopt reaches mob_def as no
    // value, while an omitted field would give 1.5.
    std::optional<double> walk_velocity = 1.5;
    double view_range = 10;
    double water_damage = 1;
    std::optional<mob_sounds> sounds;  // the ostrich and the reindeer are silent
    // Animation speed of the walk range, not speed over the ground. The run range has a fixed 100
    // in mount().
    double walk_speed = 75;
    std::optional<anim_range> stand2;
    // Only start and end are read from these two, so a speed stored here would be dropped. stand2
    // is passed on whole.
    anim_range walk, run;
    std::vector<std::string> follow;
    // A row fills in only the riding speeds and the seat. mount() adds the horseshoes and the
    // translator to a copy, since the translator comes from the pack.
    mount_def riding;
};

// The arguments go by role, not by the number in the sound's name: the pig passes people_pig,
// people_pig2, people_pig3, but the horse passes people_horse2, people_horse3, people_horse.
mob_sounds calls(std::string random, std::string damage, std::string death) {
    return {.random = std::move(random), .damage = std::move(damage), .death = std::move(death), .distance = 15};
}

// In each row the eye offset repeats the height of the seat (14.2 for the horse), so the two
// should change together. Only the ox also shifts the eye along z, to -10 with the seat at -13.
const mount_row mounts[] = {
    {.word = "pig",
     .label = "Ridable Pig",
     .mesh = "Ridepig.b3d",
     .hp_min = 60,
     .hp_max = 100,
     .walk_velocity = std::nullopt,
     .sounds = calls("people_pig", "people_pig2", "people_pig3"),
     .walk = frames(100, 200),
     .run = frames(200, 300),
     .follow = {"default:apple", "farming:potato", "ethereal:banana_bread", "farming:melon_slice", "farming:carrot",
                "farming:seed_rice", "farming:corn"},
     .riding = {.max_speed_forward = 4,
                .max_speed_reverse = 2,
                .driver_attach_at = {0, 11, -2},
                .driver_eye_offset = {0, 11, 0}}},
    {.word = "elephant",
     .label = "Ridable Elephant",
     .mesh = "Rideelephant.b3d",
     .box = box6(-0.5, -0.01, -0.5, 0.5, 2, 0.5),
     .hp_min = 100,
     .hp_max = 400,
     .water_damage = 0,
     .sounds = calls("people_elephant2", "people_elephant", "people_elephant3"),
     .walk_speed = 50,
     .walk = frames(101, 200),
     .run = frames(101, 200),
     .follow = grain_eaters,
     .riding = {.max_speed_forward = 5,
                .max_speed_reverse = 2,
                .driver_attach_at = {0, 23, -8},
                .driver_eye_offset = {0, 23, 0}}},
    // Its second stand range runs backwards, as its model has it.
    {.word = "ostrich",
     .label = "Ridable Ostrich",
     .mesh = "Rideostrich.b3d",
     .hp_min = 25,
     .hp_max = 55,
     .walk_velocity = 3,
     .stand2 = frames(300, 200),
     .walk = frames(100, 200),
     .run = frames(200, 300),
     .follow = grain_eaters,
     .riding = {.max_speed_forward = 9,
                .max_speed_reverse = 4,
                .driver_attach_at = {0, 11, -1.6},
                .driver_eye_offset = {0, 11, 0}}},
    {.word = "horse",
     .label = "Ridable Horse",
     .mesh = "Ridehorse.b3d",
     .hp_min = 50,
     .hp_max = 120,
     .sounds = calls("people_horse2", "people_horse3", "people_horse"),
     .stand2 = frames(100, 200),
     .walk = frames(200, 300),
     .run = frames(200, 300),
     .follow = grain_eaters,
     .riding = {.max_speed_forward = 6,
                .max_speed_reverse = 2,
                .driver_attach_at = {0, 14.2, -3},
                .driver_eye_offset = {0, 14.2, 0}}},
    {.word = "reindeer",
     .label = "Ridable Reindeer",
     .mesh = "Ridereindeer.b3d",
     .hp_min = 35,
     .hp_max = 75,
     .walk_chance = 50,
     .view_range = 5,
     .water_damage = 0,
     .stand2 = frames(100, 200),
     .walk = frames(200, 300),
     .run = frames(200, 300),
     .follow = {"default:apple", "default:permafrost_with_moss", "ethereal:snowygrass", "ethereal:crystalgrass",
                "default:dry_shrub", "default:grass_1", "ethereal:dry_shrub", "farming:seed_wheat", "farming:seed_rye",
                "default:junglegrass"},
     .riding = {.max_speed_forward = 5,
                .max_speed_reverse = 3,
                .driver_attach_at = {0, 11.4, -4.5},
                .driver_eye_offset = {0, 11.4, 0}}},
    {.word = "ox",
     .label = "Ridable Ox",
     .mesh = "Rideox.b3d",
     .hp_min = 100,
     .hp_max = 250,
     .sounds = calls("people_ox3", "people_ox", "people_ox2"),
     .walk = frames(100, 200),
     .run = frames(100, 200),
     .follow = {"farming:wheat", "default:apple", "farming:oat", "farming:barley", "farming:corn",
                "ethereal:banana_single", "farming:corn_cob", "farming:cabbage"},
     .riding = {.max_speed_forward = 4,
                .max_speed_reverse = 1,
                .driver_attach_at = {0, 9, -13},
                .driver_eye_offset = {0, 9, -10}}},
};

creature_row mount(people& pack, const mount_row& r) {
    // For "horse" this gives "ridehorse", and from it "people:ridehorse", "textureridehorse.png"
    // and "aridehorse.png". The farmers' goods in traders.cpp spell the full names out, so a
    // changed word must be changed there too.
    const std::string w = "ride" + std::string(r.word);
    // Every mount stands in frames 0 to 100, so a new model needs its standing pose there. Walk
    // and run may share frames and differ in speed alone: the horse plays 200 to 300 at 75 or at
    // 100.
    mob_animation anim{.speed_normal = 50,
                       .ranges = {{"stand", frames(0, 100)},
                                  {"walk", frames(r.walk.start, r.walk.end, r.walk_speed)},
                                  {"run", frames(r.run.start, r.run.end, 100)}}};
    // This has to happen before anim is moved into the definition. The pig, elephant and ox have
    // no second range and so get no "stand2" key at all.
    if (r.stand2) anim.ranges.emplace("stand2", *r.stand2);
    // A row without sounds gets a default mob_sounds. The click list stays unset here because one
    // of its steps is made from this definition.
    mob_def def{.type = mob_kind::animal,
                .hp_min = r.hp_min,
                .hp_max = r.hp_max,
                .armor = 100,
                .visual = visual_kind::mesh,
                .mesh = r.mesh,
                .textures = {{"texture" + w + ".png"}},
                .visual_size = scale2{1, 1},
                .collisionbox = r.box,
                .makes_footstep_sound = true,
                .animation = std::move(anim),
                .sounds = r.sounds.value_or(mob_sounds{}),
                .walk_velocity = r.walk_velocity,
                .walk_chance = r.walk_chance,
                .view_range = r.view_range,
                .fly = false,
                // Any value but 1 is no fall damage: the mounts take none.
                .fall_damage = 5,
                .fear_height = 3,
                .passive = true,
                .runaway = true,
                .water_damage = r.water_damage,
                .lava_damage = 5,
                .drops = {{.name = "mobs:leather", .chance = 1, .min = 0, .max = 2}},
                .follow = r.follow};
    mount_def riding = r.riding;
    riding.shoes = horseshoes();
    // The callback keeps its own copy of the translator, so it does not depend on anything local
    // to this call.
    riding.translate = [S = pack.S()](std::string_view text) { return S(text); };
    // The riding step is made before the click list that contains it, and before def is moved into
    // the returned row.
    const click_step ride = make_mount(pack.framework(), def, std::move(riding));
    // Of the three capture tools only the lasso has a value above zero.
    def.click = {feed_step{.count = feeds_to_tame, .breed = true, .tame = true}, protect_step{}, ride,
                 capture_step{.hand = 0, .net = 0, .lasso = 80, .force = false}};
    // No spawn rules are given, unlike in trader(), so this row does not place mounts in the
    // world. The farmers sell them by name.
    return {.name = name_of(w), .def = std::move(def), .egg = {.label = pack.S()(r.label), .image = "a" + w + ".png"}};
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. The rows do not rise evenly: bronze differs from steel in reverse, 4 against 2, but not
// in speed or jump, and mese has the highest reverse, 8, though diamond leads in speed and jump.
const std::vector<horseshoe_row>& horseshoes() {
    static const std::vector<horseshoe_row> rows = {
        {.item = "people:horseshoe_steel",
         .speed = 7,
         .jump_height = 4,
         .reverse = 2,
         .overlay = "people_horseshoe_steelo.png"},
        {.item = "people:horseshoe_bronze",
         .speed = 7,
         .jump_height = 4,
         .reverse = 4,
         .overlay = "people_horseshoe_bronzeo.png"},
        {.item = "people:horseshoe_mese",
         .speed = 9,
         .jump_height = 5,
         .reverse = 8,
         .overlay = "people_horseshoe_meseo.png"},
        {.item = "people:horseshoe_diamond",
         .speed = 10,
         .jump_height = 6,
         .reverse = 6,
         .overlay = "people_horseshoe_diamondo.png"},
    };
    return rows;
}

// Registers in table order, from pig to ox. The load entry calls this after the farmers are
// registered, so their goods lists already hold these names as plain strings before the creatures
// exist.
void register_mounts(people& pack) {
    for (const mount_row& r : mounts) pack.register_creature(mount(pack, r));
}

}  // namespace wh::mods::folk
