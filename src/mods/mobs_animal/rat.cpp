// The rat: a tiny cave creature of dim light, caught rather than tamed. Its egg cooks into a
// meal and is the kitten's prey.
#include "mods/mobs/mobs.h"
#include "mods/mobs/products.h"
#include "mods/mobs_animal/animal_pack.h"

namespace wh::mods {

namespace {

void register_rat(animal_pack& pack) {
    const translator& S = pack.S();
    // clang-format off
    pack.register_creature({
        .name = "mobs_animal:rat",
        .def = {
            .type = mob_kind::animal,
            .hp_min = 1, .hp_max = 4, .armor = 200,
            .visual = visual_kind::mesh, .mesh = "mobs_rat.b3d",
            .textures = {{"mobs_rat.png"}, {"mobs_rat2.png"}},
            .collisionbox = box6(-0.2, -1, -0.2, 0.2, -0.8, 0.2),
            .sounds = {.random = "mobs_rat"},
            .stepheight = 0.6, .walk_velocity = 1, .run_velocity = 2, .jump = true,
            .fear_height = 2,
            .passive = true, .runaway = true,
            .water_damage = 0, .lava_damage = 4, .light_damage = 0,
            .click = {capture_step{.hand = 50, .net = 90, .lasso = 0, .force = true, .replace_with = "mobs_animal:rat"}},
        },
        // At any time of day, and never above height 0.
        .spawns = {{.name = "mobs_animal:rat", .nodes = {"default:stone"}, .min_light = 3, .max_light = 9,
                    .interval = 60, .chance = 8000, .max_height = 0}},
        .egg = {.label = S("Rat"), .image = "mobs_rat_inv.png"},
        .old_name = "mobs:rat",
    });

    register_products(pack.api(), S, {
        {.name = "mobs:rat_cooked", .label = "Cooked Rat", .image = "mobs_cooked_rat.png", .eat = 3,
         .groups = {{"food_rat", 1}, {"flammable", 2}}},
    });
    // clang-format on
    register_cooking(pack.api(), "mobs:rat_cooked", "mobs_animal:rat", 5);
}

}  // namespace

extern const creature_file<animal_pack> rat_file{.order = 30, .load = register_rat};

}  // namespace wh::mods
