// The lake villages: villagers on the pine decks who trade fruit and sweets for lake goods,
// the fisher who breeds a catfish or finds a pearl for gold, and the wild catfish by the traps.
#include "mods/settlerkin/dwellers.h"

namespace wh::mods::settlers {

namespace {

// Registers the lake's wild catfish and its three traders. The catfish is built whole by a
// function and lives by the water nodes listed first, whereas the traders are table rows that
// share deck_dweller, which fits a mob to life on a platform above water. The two villagers also
// share their price and goods lists, and the fisher has his own. The lists come before the table
// because its rows read them during static initialisation.
const std::vector<std::string> water = {"default:water_source", "default:river_water_source", "default:water_flowing",
                                        "default:river_water_flowing"};

// They never jump nor step up, stop at every edge, and water kills them within a second.
void deck_dweller(mob_def& def) {
    // With no jump and no step height, a dweller stays on the level of its deck, which keeps it
    // from climbing off over a rail or a block.
    def.jump = false;
    def.jump_height = 1;
    def.stepheight = 0;
    // A drop of more than one node already counts as too deep, so they turn back at the deck's
    // edge.
    def.fear_height = 1;
    // Far above the 90 hit points that the toughest row can have. A dweller given more than 200
    // would outlive the first tick of damage and break the rule stated above.
    def.water_damage = 200;
    // Empties the optional instead of setting it to zero, so the definition carries no hearing
    // distance at all. It undoes a value filled in earlier and must therefore run after the sounds
    // are set.
    def.sounds.distance.reset();
}

// Any one list entry is a price of its own, and the cocoa entry names an item group by its prefix,
// not a single item.
const std::vector<std::string> fruit = {"ethereal:banana", "farming:sugar", "group:food_cocoa", "farming:banana"};
const std::vector<std::string> lake_goods = {"settlerkin:catfish_cooked", "farming:string", "bucket:bucket_water",
                                             "farming:salt", "settlerkin:pearl"};

// The order of the rows is the order of the spawn rules. All three stand on pine wood, but only
// the woman's rule sets a count. The man is the one row whose spawning place differs from its
// anchor, which is why he alone sets spawns_beside.
const trader_row traders[] = {
    {.name = "lakevillagerfemale",
     .egg = "Female Lake Villager",
     .hp_min = 40,
     .hp_max = 60,
     .skins = 3,
     .voice = "lakefemale",
     .anchor = "settlerkin:hangingfish",
     .payment = fruit,
     .goods = lake_goods,
     .message = "Lake Villager dropped you an item for fruit!",
     .role = "Lake Villager",
     .spawn = {.floors = {"default:pine_wood"}, .count = 2},
     .adjust = deck_dweller},
    {.name = "lakevillagerfisher",
     .egg = "Fisher",
     .hp_min = 40,
     .hp_max = 80,
     .voice = "lakemale",
     .anchor = "settlerkin:fishtrap",
     .payment = {"default:gold_lump"},
     .goods = {"settlerkin:tamecatfish", "settlerkin:pearl"},
     .message = "Fisher bred you a catfish for gold!",
     .role = "Fisher",
     .spawn = {.floors = {"default:pine_wood"}},
     .adjust = deck_dweller},
    // Comes beside the hanging fish, then keeps to the fish trap.
    {.name = "lakevillagermale",
     .egg = "Male Lake Villager",
     .hp_min = 40,
     .hp_max = 90,
     .skins = 3,
     .voice = "lakemale",
     .anchor = "settlerkin:fishtrap",
     .spawns_beside = "settlerkin:hangingfish",
     .payment = fruit,
     .goods = lake_goods,
     .message = "Lake Villager dropped you an item for fruit!",
     .role = "NPC",
     .spawn = {.floors = {"default:pine_wood"}},
     .adjust = deck_dweller},
};

// A swimmer made from the flying fields: fly is on, fly_in limits it to water, and the swimming
// animations go under "fly" and "fly2". Water does no harm, but air costs it 1, so a stranded fish
// dies in time. It may swim in flowing water, yet its spawn rule takes only the two source nodes,
// between heights -10 and 30.
creature_row lake_catfish() {
    // A copy of the shared predator list, so adding the player here leaves the list that other
    // creatures use as it was.
    std::vector<std::string> flees = predators();
    flees.push_back("player");
    return {.name = "settlerkin:lakecatfish",
            .def = {.type = mob_kind::animal,
                    .hp_min = 15,
                    .hp_max = 55,
                    .armor = 100,
                    .visual = visual_kind::mesh,
                    .mesh = "Lakecatfish.b3d",
                    .textures = {{"texturelakecatfish.png"}},
                    .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 0.5, 0.4),
                    .makes_footstep_sound = false,
                    .animation = {.speed_normal = 50,
                                  .ranges = {{"stand", frames(200, 300)},
                                             {"fly", frames(0, 100)},
                                             {"fly2", frames(100, 200)}}},
                    .stepheight = 0,
                    .walk_velocity = 1,
                    .run_velocity = 2,
                    .jump = false,
                    .view_range = 10,
                    .reach = 1,
                    .fly = true,
                    .fly_in = water,
                    .floats = 0,
                    .fall_speed = 0,
                    .fear_height = 2,
                    .passive = true,
                    .attack_type = attack_kind::dogfight,
                    .damage = 1,
                    .runaway = true,
                    .runaway_from = flees,
                    .water_damage = 0,
                    .lava_damage = 4,
                    .air_damage = 1,
                    .light_damage = 0,
                    .click = animal_click(4, false, 5, 50, 80)},
            .spawns = {anchored_spawn("lakecatfish", "settlerkin:fishtrap",
                                      {.floors = {"default:water_source", "default:river_water_source"},
                                       .count = 3,
                                       .min_height = -10,
                                       .max_height = 30})},
            .egg = {.label = "Catfish", .image = "alakecatfish.png"}};
}

}  // namespace

void register_lake(settlerkin& pack) {
    // The rules' order: the catfish, the woman, the fisher, the man.
    pack.register_creature(lake_catfish());
    // Runs after the catfish, so the traders' spawn rules follow its own.
    for (const trader_row& r : traders) register_trader(pack, r);
}

}  // namespace wh::mods::settlers
