// The warthog ("pumba"): a fast grassland animal that fights back in a group, sides with its
// owner and gives pork. Chickens and bunnies flee from it.
#include "mods/mobs/mobs.h"
#include "mods/mobs/products.h"
#include "mods/mobs_animal/animal_pack.h"

namespace wh::mods {

namespace {

// Chooses the ground that suits the world, then registers the warthog with it, and after that its
// raw and cooked pork and the recipe joining the two. The choice is made once per load, and its
// two lists are moved straight into the spawn row.
struct spawn_ground {
    std::vector<std::string> nodes, neighbors;
};

// Chosen once at load by the world's terrain.
spawn_ground warthog_ground(animal_pack& pack) {
    // Tested first, so ethereal decides even in a v6 world.
    if (pack.has("ethereal")) return {{"ethereal:mushroom_dirt"}, {"flowers:mushroom_brown", "flowers:mushroom_red"}};
    // Here the warthog shares plain grass with other animals, such as the white sheep.
    if (pack.api().terrain.mg_name() == "v6") return {{"default:dirt_with_grass"}, {"group:grass"}};
    // The fallback for every other terrain: dry grassland, with dry grass as the neighbour.
    return {{"default:dirt_with_dry_grass", "default:dry_dirt_with_dry_grass"}, {"group:dry_grass"}};
}

void register_warthog(animal_pack& pack) {
    const translator& S = pack.S();
    // Not const, because both lists are moved out into the spawn row below; ground must not be
    // read after that.
    spawn_ground ground = warthog_ground(pack);
    // clang-format off
    pack.register_creature({
        .name = "mobs_animal:pumba",
        .def = {
            .type = mob_kind::animal,
            .hp_min = 5, .hp_max = 15, .armor = 200,
            .visual = visual_kind::mesh, .mesh = "mobs_pumba.b3d",
            .textures = {{"mobs_pumba.png"}},
            .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 0.95, 0.4),
            .makes_footstep_sound = true,
            .animation = {.speed_normal = 15, .ranges = {{"stand", {25, 55}}, {"walk", {70, 100}},
                                                         {"punch", {70, 100}}, {"die", {1, 2, 1, false}}},
                          .die_rotate = true},
            .sounds = {.random = "mobs_pig", .attack = "mobs_pig_angry"},
            .stepheight = 0.6, .walk_velocity = 2, .run_velocity = 3, .jump = true, .jump_height = 6,
            .view_range = 10, .reach = 2, .fear_height = 2, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 2, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true,
            .water_damage = 0.01, .lava_damage = 5, .light_damage = 0,
            .drops = {{.name = "mobs:pork_raw", .chance = 1, .min = 1, .max = 3}},
            .follow = {"default:apple", "farming:potato"},
            .click = {feed_step{.count = 8, .breed = true, .tame = true},
                      protect_step{},
                      capture_step{.hand = 0, .net = 5, .lasso = 50, .force = false}},
        },
        .spawns = {{.name = "mobs_animal:pumba", .nodes = std::move(ground.nodes),
                    .neighbors = std::move(ground.neighbors), .min_light = 14, .max_light = 15, .interval = 60,
                    .chance = 8000, .min_height = 0, .max_height = 200, .day_toggle = true}},
        .egg = {.label = S("Warthog"), .image = "mobs_pumba_inv.png"},
        .old_name = "mobs:pumba",
    });

    // Raw pork is what the warthog drops, one to three at a time. Cooking doubles its eat value
    // from 4 to 8. Both names must match the ones in the drop row and in the cooking call below,
    // since they are tied together by text alone.
    register_products(pack.api(), S, {
        {.name = "mobs:pork_raw", .label = "Raw Porkchop", .image = "mobs_pork_raw.png", .eat = 4,
         .groups = {{"food_meat_raw", 1}, {"food_pork_raw", 1}, {"flammable", 2}}},
        {.name = "mobs:pork_cooked", .label = "Cooked Porkchop", .image = "mobs_pork_cooked.png", .eat = 8,
         .groups = {{"food_meat", 1}, {"food_pork", 1}, {"flammable", 2}}},
    });
    // clang-format on
    register_cooking(pack.api(), "mobs:pork_cooked", "mobs:pork_raw", 5);
}

}  // namespace

// Without extern this const would be private to its source file, and register_warthog could not be
// reached from outside.
extern const creature_file<animal_pack> warthog_file{.order = 50, .load = register_warthog};

}  // namespace wh::mods
