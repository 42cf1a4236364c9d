// The panda: a slow bamboo eater that fights back and sides with its owner. Its bamboo and
// its spawn ground belong to a package this game lacks, so pandas come only from eggs here.
#include "mods/mobs/mobs.h"
#include "mods/mobs_animal/animal_pack.h"

namespace wh::mods {

namespace {

// Builds the whole row first, because its spawn list depends on which packages are present, and
// hands it over at the end. The egg is part of the row itself, so it is offered with or without a
// spawn rule.
void register_panda(animal_pack& pack) {
    creature_row row{
        .name = "mobs_animal:panda",
        // clang-format off
        .def = {
            .type = mob_kind::animal,
            .hp_min = 10, .hp_max = 24, .armor = 200,
            .visual = visual_kind::mesh, .mesh = "mobs_panda.b3d",
            .textures = {{"mobs_panda.png"}},
            .collisionbox = box6(-0.4, -0.45, -0.4, 0.4, 0.45, 0.4),
            .makes_footstep_sound = true,
            .animation = {.speed_normal = 15,
                          .ranges = {{"stand", {130, 270}}, {"stand1", {0, 0}}, {"stand2", {1, 1}}, {"stand3", {2, 2}},
                                     {"walk", {10, 70}}, {"run", {10, 70}}, {"punch", {80, 120}}}},
            .sounds = {.random = "mobs_panda", .attack = "mobs_panda"},
            .stepheight = 0.6, .walk_velocity = 0.5, .run_velocity = 1.5, .jump = false, .jump_height = 6,
            .walk_chance = 5, .view_range = 8, .reach = 2, .fear_height = 6,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 3, .attack_npcs = false,
            .group_attack = false, .owner_loyal = true,
            .water_damage = 0.01, .lava_damage = 5, .light_damage = 0,
            .drops = {{.name = "mobs:meat_raw", .chance = 1, .min = 1, .max = 2}},
            .follow = {"ethereal:bamboo", "bamboo:trunk"},
            .click = {feed_step{.count = 20, .breed = true, .tame = true},
                      protect_step{},
                      capture_step{.hand = 0, .net = 5, .lasso = 50, .force = false}},
        },
        // clang-format on
        .egg = {.label = pack.S()("Panda"), .image = "mobs_panda_inv.png"},
    };
    // The spawn ground is a node of this package, and there is no fallback to ordinary grass as
    // the kitten has. Without the package the list stays empty. With it, pandas need light 14 to
    // 15 and a height from 10 to 80. The rule takes its name from the row, so the two can't drift
    // apart.
    if (pack.has("ethereal"))
        row.spawns.push_back({.name = row.name,
                              .nodes = {"ethereal:bamboo_dirt"},
                              .neighbors = {"group:grass"},
                              .min_light = 14,
                              .max_light = 15,
                              .interval = 60,
                              .chance = 8000,
                              .min_height = 10,
                              .max_height = 80,
                              .day_toggle = true});
    // The move gives up the row's contents, so anything that reads or extends it, such as the
    // spawn rule above, has to come before this call.
    pack.register_creature(std::move(row));
}

}  // namespace

// Without extern this const object would have internal linkage, and code in other source files
// could not refer to it.
extern const creature_file<animal_pack> panda_file{.order = 110, .load = register_panda};

}  // namespace wh::mods
