// The ice villages: the sledge trader and the icelanders, who trade steel and iron; the ice
// dog, a wild animal that comes by day beside the sledges; and the sledge with dog, a mount
// that only the sledge trader's eggs bring.
#include "base/default/node_sounds.h"
#include "mods/mobs/mobs.h"
#include "mods/mobs/mount.h"
#include "mods/people/village_gear.h"
#include "mods/settlerkin/dwellers.h"

namespace wh::mods::settlers {

namespace {

// Registers the ice dog, then the traders from a table, then the sledge, all through
// register_arctic. The trader rows are plain data for register_trader, while the two animals are
// built by functions of their own. They are linked by item names: the sledge trader sells the very
// names under which the dog and the sledge are registered, and the dog spawns at the same anchor
// block as that trader. A name changed in one place must be changed in the others. The dog and the
// sledge also share their food and their sounds.
const std::vector<std::string> wool_and_meat = {"mobs:meat", "mobs:leather", "wool:brown", "wool:white"};
const std::vector<std::string> dog_food = {"mobs:meat_raw", "people:dogfood", "people:dogfood_cooked"};

// Two of the rows read wool_and_meat while this table is being initialised. Globals of one file
// are initialised from top to bottom, so that list has to stay above the table. The sledge trader
// names its own goods, is paid in steel, and sets neither a baby skin nor a spawn count; the
// Icelanders set both and also accept brown wool as a floor.
const trader_row traders[] = {
    {.name = "icesledgetrader",
     .egg = "Sledge Trader",
     .damage = 3,
     .hp_min = 40,
     .hp_max = 80,
     .voice = "icevillagermale",
     .anchor = "settlerkin:sledge",
     .payment = {"default:steel_ingot"},
     .goods = {"settlerkin:sledgewithdog", "settlerkin:icedog"},
     .message = "Trader dropped you an item for steel!",
     .role = "NPC",
     .spawn = {.floors = {"default:snowblock"}}},
    {.name = "icevillagerfemale",
     .egg = "Female Icelander",
     .damage = 1,
     .hp_min = 30,
     .hp_max = 60,
     .baby = "textureicevillagerfemalebaby.png",
     .voice = "icevillagerfemale",
     .anchor = "settlerkin:blanket",
     .payment = {"default:iron_lump"},
     .goods = wool_and_meat,
     .message = "Icelander dropped you an item for iron!",
     .role = "Icelander",
     .spawn = {.floors = {"default:snowblock", "wool:brown"}, .count = 2}},
    {.name = "icevillagermale",
     .egg = "Male Icelander",
     .damage = 3,
     .hp_min = 30,
     .hp_max = 70,
     .baby = "textureicevillagermalebaby.png",
     .voice = "icevillagermale",
     .anchor = "settlerkin:blanket",
     .payment = {"default:iron_lump"},
     .goods = wool_and_meat,
     .message = "Icelander dropped you an item for iron!",
     .role = "Icelander",
     .spawn = {.floors = {"default:snowblock", "wool:brown"}, .count = 2}},
};

// One set of sounds for the loose dog and for the sledge, which has a dog in front. No hearing
// distance is set, so both take the default of mob_sounds.
mob_sounds dog_sounds() {
    return {.random = "settlerkin_dog2",
            .attack = "settlerkin_dog",
            .damage = "settlerkin_dog4",
            .death = "settlerkin_dog5"};
}

// Not passive, and it attacks as a group, yet it spares npcs. The spawn entry asks for a snow
// block as floor, the sledge as anchor, a height from 1 to 80 and a light of at least 14, which is
// what keeps it to the daytime.
creature_row ice_dog() {
    return {.name = "settlerkin:icedog",
            .def = {.type = mob_kind::animal,
                    .hp_min = 35,
                    .hp_max = 55,
                    .armor = 100,
                    .visual = visual_kind::mesh,
                    .mesh = "Icedog.b3d",
                    .textures = skins("icedog", 3),
                    .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
                    .makes_footstep_sound = true,
                    .animation = {.speed_normal = 80,
                                  .ranges = {{"stand", frames(0, 100, 50)},
                                             {"stand2", frames(100, 200)},
                                             {"walk", frames(200, 300)},
                                             {"punch", frames(300, 400)},
                                             {"die", {1, 2, 1, false}}},
                                  .die_rotate = true},
                    .sounds = dog_sounds(),
                    .stepheight = 1,
                    .walk_velocity = 1,
                    .run_velocity = 3,
                    .jump = true,
                    .jump_height = 3,
                    .view_range = 6,
                    .reach = 2,
                    .fear_height = 2,
                    .pushable = true,
                    .passive = false,
                    .attack_type = attack_kind::dogfight,
                    .damage = 6,
                    .attack_npcs = false,
                    .group_attack = true,
                    .owner_loyal = true,
                    .water_damage = 2,
                    .lava_damage = 5,
                    .light_damage = 0,
                    .follow = dog_food,
                    .click = animal_click(8, true, 0, 5, 50)},
            .spawns = {anchored_spawn("icedog", "settlerkin:sledge",
                                      {.floors = {"default:snowblock"},
                                       .count = 3,
                                       .min_height = 1,
                                       .max_height = 80,
                                       .chance = 8000,
                                       .min_light = 14})},
            .egg = {.label = "Ice Dog", .image = "aicedog.png"}};
}

// Stands still unless lured by its food (a walk chance of 0.1 never wins the roll); its
// driver's punches hurt it, and falls never do.
creature_row sledge(settlerkin& pack) {
    // Kept as a named variable, not written straight into the returned row, because make_mount
    // needs the definition before the click steps can be filled in. Walk and run play the same
    // frames, 100 to 200, and differ only in speed: 85 against 125.
    mob_def def{.type = mob_kind::animal,
                .hp_min = 100,
                .hp_max = 250,
                .armor = 100,
                .visual = visual_kind::mesh,
                .mesh = "Sledgewithdog.b3d",
                .textures = {{"texturesledgewithdog.png"}},
                .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 1.25, 0.4),
                .makes_footstep_sound = true,
                .animation = {.speed_normal = 50,
                              .ranges = {{"stand", frames(0, 100)},
                                         {"stand2", frames(200, 300)},
                                         {"walk", frames(100, 200, 85)},
                                         {"run", frames(100, 200, 125)}}},
                .sounds = dog_sounds(),
                .walk_velocity = 1.5,
                .walk_chance = 0.1,
                .view_range = 10,
                .fly = false,
                .fall_damage = 5,
                .fear_height = 3,
                .passive = true,
                .runaway = true,
                .water_damage = 1,
                .lava_damage = 5,
                .drops = {{.name = "mobs:leather", .chance = 1, .min = 0, .max = 2}},
                .follow = dog_food};
    const translator& S = pack.S();
    // Must come before the click list, which contains the step returned here. The lambda captures
    // the translator by value; although S is a reference, the capture copies the object, so the
    // callback does not depend on the pack's translator staying alive. Driven, the sledge reaches
    // 7 forward and 2 in reverse, against a walk of 1.5 on its own.
    click_step ride = make_mount(pack.framework(), def,
                                 {.max_speed_forward = 7,
                                  .max_speed_reverse = 2,
                                  .accel = 6,
                                  .terrain_type = 3,
                                  .driver_attach_at = {0, 6, -17},
                                  .driver_eye_offset = {0, 5, -14},
                                  .shoes = folk::horseshoes(),
                                  .refuses_rider_punch = false,
                                  .translate = [S](std::string_view text) { return S(text); }});
    // Riding comes after feeding and protecting, and capture comes last. Of the three capture
    // figures only the lasso's is above zero, so hand and net have no chance to take it.
    def.click = {feed_step{.count = 10, .breed = true, .tame = true}, protect_step{}, ride,
                 capture_step{.hand = 0, .net = 0, .lasso = 80, .force = false}};
    // The definition is moved into the row, so def must not be read after this point.
    return {.name = "settlerkin:sledgewithdog",
            .def = std::move(def),
            .egg = {.label = S("Sledge with Dog"), .image = "asledwithdog.png"}};
}

}  // namespace

// The table is walked in its written order, so a further trader needs only a new row. The sledge
// trader is registered before the sledge it sells; its row holds just the item's name as text.
void register_arctic(settlerkin& pack) {
    pack.register_creature(ice_dog());
    for (const trader_row& r : traders) register_trader(pack, r);
    pack.register_creature(sledge(pack));
}

}  // namespace wh::mods::settlers
