// The bee: a tiny creature of the flowers that sometimes drops honey. It is caught, never fed
// or tamed, and three bee eggs make a beehive.
#include "base/default/node_sounds.h"
#include "base/default/recipe_shapes.h"
#include "mods/mobs/mobs.h"
#include "mods/mobs/products.h"
#include "mods/mobs_animal/animal_pack.h"

namespace wh::mods {

namespace {

// Registers the creature first and its products after it. The bee's drop refers to honey by name
// only, so the name in the drop list and the one registered below must stay the same.
void register_bee(animal_pack& pack) {
    const translator& S = pack.S();
    // clang-format off
    pack.register_creature({
        .name = "mobs_animal:bee",
        .def = {
            .type = mob_kind::animal,
            .hp_min = 1, .hp_max = 2, .armor = 200,
            .visual = visual_kind::mesh, .mesh = "mobs_bee.b3d",
            .textures = {{"mobs_bee.png"}},
            .collisionbox = box6(-0.2, -0.01, -0.2, 0.2, 0.5, 0.2),
            .animation = {.speed_normal = 15, .ranges = {{"stand", {0, 30}}, {"walk", {35, 65}}}},
            .sounds = {.random = "mobs_bee"},
            .walk_velocity = 1, .jump = true,
            .fall_speed = -3, .fall_damage = 0,
            .passive = true,
            .blood_amount = 1, .blood_texture = {"mobs_bee_inv.png"},
            .water_damage = 1, .lava_damage = 2, .light_damage = 0,
            .drops = {{.name = "mobs:honey", .chance = 2, .min = 1, .max = 2}},
            // Caught whether tamed or not, and then a plain bee egg.
            .click = {capture_step{.hand = 50, .net = 90, .lasso = 0, .force = true,
                                   .replace_with = "mobs_animal:bee"}},
        },
        .spawns = {{.name = "mobs_animal:bee", .nodes = {"group:flower"}, .min_light = 14, .interval = 60,
                    .chance = 7000, .min_height = 3, .max_height = 200, .day_toggle = true}},
        .egg = {.label = S("Bee"), .image = "mobs_bee_inv.png"},
        .old_name = "mobs:bee",
    });

    // Honey goes under the framework's "mobs:" prefix, and its food groups let recipes ask for a
    // kind of food instead of this exact item.
    platform& p = pack.api();
    register_products(p, S, {
        {.name = "mobs:honey", .label = "Honey", .image = "mobs_honey_inv.png", .eat = 4,
         .groups = {{"food_honey", 1}, {"food_sugar", 1}, {"flammable", 1}}},
    });
    // The leading colon allows a name outside the pack's own prefix. The recipes below use the
    // name without it.
    p.registry.register_node(":mobs:honey_block", item_def{
        .description = S("Honey Block"),
        .groups = {{"snappy", 3}, {"flammable", 2}},
        .tiles = {"mobs_honey_block.png"},
        .sounds = base::sounds::dirt(),
    });
    // clang-format on
    base::craft_square(p.registry, "mobs:honey_block", "mobs:honey", base::square::of_nine);
    // The reverse of the square recipe, so honey stored as blocks, nine to each, can be taken out
    // again.
    base::craft_unpack(p.registry, "mobs:honey_block", "mobs:honey");
}

}  // namespace

// A const at namespace scope is private to its source file unless declared extern, and the pack's
// list has to reach this record from outside. The list itself has no order, so the record carries
// its own order value.
extern const creature_file<animal_pack> bee_file{.order = 60, .load = register_bee};

}  // namespace wh::mods
