// The bunny: small and timid, it flees players and warthogs, eats ripe carrots, and takes
// the colour of the ground where it first comes to life. Four hides make leather.
#include <array>

#include "base/default/recipe_shapes.h"
#include "mods/mobs/mobs.h"
#include "mods/mobs/products.h"
#include "mods/mobs_animal/animal_pack.h"

namespace wh::mods {

namespace {

constexpr int feeds_to_tame = 4;
constexpr double evil_health = 20;
constexpr double hide_burn_s = 2;

struct ground_coat {
    std::array<std::string_view, 3> nodes;  // an empty name matches nothing
    std::string_view texture;
};

// Tried in this order: snow wins over desert, desert over stone.
constexpr ground_coat ground_coats[] = {
    {{"default:snow", "default:snowblock", "default:dirt_with_snow"}, "mobs_bunny_white.png"},
    {{"default:desert_sand", "default:desert_stone"}, "mobs_bunny_brown.png"},
    {{"default:stone", "default:gravel"}, "mobs_bunny_grey.png"},
};

// Taken once in the bunny's life, so a bunny keeps its colour wherever it is placed later.
bool take_ground_colour(animal_pack& pack, mob& bunny) {
    auto pos = bunny.pos();
    if (!pos) return true;
    const node_pos below = round_node(*pos).below();
    for (const ground_coat& coat : ground_coats) {
        std::vector<std::string> nodes;
        for (std::string_view n : coat.nodes)
            if (!n.empty()) nodes.emplace_back(n);
        if (!pack.api().map.find_node_near(below, 1, nodes, true)) continue;
        bunny.base_texture = {std::string(coat.texture)};
        bunny.textures = bunny.base_texture;
        bunny.show_look();
        break;
    }
    return true;
}

void register_bunny(animal_pack& pack) {
    const translator& S = pack.S();
    // clang-format off
    pack.register_creature({
        .name = "mobs_animal:bunny",
        .def = {
            .type = mob_kind::animal,
            .hp_min = 1, .hp_max = 4, .armor = 200,
            .visual = visual_kind::mesh, .mesh = "mobs_bunny.b3d",
            .textures = {{"mobs_bunny_grey.png"}, {"mobs_bunny_brown.png"}, {"mobs_bunny_white.png"}},
            .collisionbox = box6(-0.268, -0.5, -0.268, 0.268, 0.167, 0.268),
            .drawtype = "front",
            .animation = {.speed_normal = 15, .ranges = {{"stand", {1, 15}}, {"walk", {16, 24}}, {"punch", {16, 24}}}},
            .stepheight = 0.6, .walk_velocity = 1, .run_velocity = 2, .jump = true, .jump_height = 6,
            .view_range = 8, .reach = 1, .fear_height = 2,
            // Its bite counts only once a lava orb has made it a monster.
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 5,
            .runaway = true, .runaway_from = {"mobs_animal:pumba", "player"},
            .water_damage = 0.01, .lava_damage = 4, .light_damage = 0,
            .drops = {{.name = "mobs:rabbit_raw", .chance = 1, .min = 1, .max = 1},
                      {.name = "mobs:rabbit_hide", .chance = 1, .min = 0, .max = 1}},
            .follow = {"farming:carrot", "farming_plus:carrot_item", "default:grass_1"},
            .replace_rate = 10,
            .replace_what = {{.what = {"farming:carrot_7", "farming:carrot_8", "farming_plus:carrot"}, .with = "air",
                              .y_offset = 0}},
            .replace_with = "air",
            .click = {feed_step{.count = feeds_to_tame, .breed = true, .tame = true},
                      protect_step{},
                      capture_step{.hand = 30, .net = 50, .lasso = 80, .force = false},
                      // The monster packs' lava orb turns a bunny evil. No package of this game has the orb.
                      lava_orb_step{.texture = {"mobs_bunny_evil.png"}, .health = evil_health}},
            .on_spawn = [&pack](mob& m) { return take_ground_colour(pack, m); },
        },
        .spawns = {{.name = "mobs_animal:bunny",
                    .nodes = {pack.has("ethereal") ? "ethereal:prairie_dirt" : "default:dirt_with_grass"},
                    .neighbors = {"group:grass"}, .min_light = 14, .interval = 60, .chance = 8000,
                    .min_height = 5, .max_height = 200, .day_toggle = true}},
        .egg = {.label = S("Bunny"), .image = "mobs_bunny_inv.png"},
        .old_name = "mobs:bunny",
    });

    platform& p = pack.api();
    register_products(p, S, {
        {.name = "mobs:rabbit_raw", .label = "Raw Rabbit", .image = "mobs_rabbit_raw.png", .eat = 3,
         .groups = {{"food_meat_raw", 1}, {"food_rabbit_raw", 1}, {"flammable", 2}}},
        {.name = "mobs:rabbit_cooked", .label = "Cooked Rabbit", .image = "mobs_rabbit_cooked.png", .eat = 5,
         .groups = {{"food_meat", 1}, {"food_rabbit", 1}, {"flammable", 2}}},
        {.name = "mobs:rabbit_hide", .label = "Rabbit Hide", .image = "mobs_rabbit_hide.png",
         .groups = {{"flammable", 2}, {"pelt", 1}}},
    });
    // clang-format on
    register_cooking(p, "mobs:rabbit_cooked", "mobs:rabbit_raw", 5);
    p.registry.register_craft(fuel_recipe{.recipe = "mobs:rabbit_hide", .burntime = hide_burn_s});
    base::craft_square(p.registry, "mobs:leather", "mobs:rabbit_hide", base::square::of_four);
}

}  // namespace

extern const creature_file<animal_pack> bunny_file{.order = 80, .load = register_bunny};

}  // namespace wh::mods
