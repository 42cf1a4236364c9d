// The penguin: a timid snow bird that swims under water. Fish tame it; it never breeds.
#include "mods/mobs/mobs.h"
#include "mods/mobs_animal/animal_pack.h"

namespace wh::mods {

namespace {

// Registers the penguin with a single call: body, water movement, drops, click steps, spawn rule
// and egg form one row, and nothing is kept afterwards. The click list is ordered: feeding is
// offered first, then protection, then capture, so food in hand is dealt with before any attempt
// to catch the bird. Four feeds tame it, while breed = false keeps the same step from breeding it.
// The raw meat it drops is only named here, not registered, so that item has to come from
// elsewhere.
void register_penguin(animal_pack& pack) {
    // clang-format off
    pack.register_creature({
        .name = "mobs_animal:penguin",
        .def = {
            .type = mob_kind::animal,
            .hp_min = 5, .hp_max = 10, .armor = 200,
            .visual = visual_kind::mesh, .mesh = "mobs_penguin.b3d",
            .textures = {{"mobs_penguin.png"}},
            .visual_size = scale2{0.25, 0.25},
            .collisionbox = box6(-0.2, 0, -0.2, 0.2, 0.5, 0.2),
            .makes_footstep_sound = true,
            .animation = {.speed_normal = 15, .ranges = {{"stand", {1, 20}}, {"walk", {25, 45}}, {"fly", {75, 95}}}},
            .stepheight = 1.1, .walk_velocity = 1, .run_velocity = 2, .jump = false,
            .view_range = 5, .reach = 1,
            // Not a flyer: it sinks to the bottom and swims there.
            .fly_in = {"default:water_source", "default:water_flowing"},
            .floats = 0, .fear_height = 2,
            .passive = true, .runaway = true,
            .water_damage = 0, .lava_damage = 4, .light_damage = 0,
            .drops = {{.name = "mobs:meat_raw", .chance = 1, .min = 1, .max = 1}},
            .follow = {"group:food_fish_raw", "mobs_fish:clownfish", "mobs_fish:tropical", "mobs_fish:clownfish_set",
                       "mobs_fish:tropical_set", "xocean:fish_edible"},
            .click = {feed_step{.count = 4, .breed = false, .tame = true},
                      protect_step{},
                      capture_step{.hand = 5, .net = 50, .lasso = 80, .force = false}},
        },
        .spawns = {{.name = "mobs_animal:penguin", .nodes = {"default:snowblock"}, .min_light = 14, .max_light = 15,
                    .interval = 60, .chance = 20000, .min_height = 0, .max_height = 200, .day_toggle = true}},
        .egg = {.label = pack.S()("Penguin"), .image = "mobs_penguin_inv.png"},
    });
    // clang-format on
}

}  // namespace

// The extern is needed: a namespace-scope const otherwise has internal linkage, and no other
// source file could reach this row or, through it, register_penguin.
extern const creature_file<animal_pack> penguin_file{.order = 100, .load = register_penguin};

}  // namespace wh::mods
