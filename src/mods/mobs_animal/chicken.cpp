// The chicken: a timid farm bird that lays eggs by itself. The egg is a small node that can
// be placed, fried, or thrown; a thrown egg stings what it hits and now and then hatches.
#include "mods/mobs/mobs.h"
#include "mods/mobs/products.h"
#include "mods/mobs/shared_goods.h"
#include "mods/mobs_animal/animal_pack.h"

namespace wh::mods {

namespace {

constexpr int feeds_to_tame = 8;
constexpr int placed_by_player = 1;  // param2 of an egg a player placed
constexpr double feather_burn_s = 1;
// A thrown egg leaves the hand at this speed and falls under this gravity.
constexpr double egg_velocity = 19;
constexpr double egg_gravity = 9;

void register_egg_node(animal_pack& pack) {
    platform& p = pack.api();
    // The egg's use: throws one as a projectile (marked `_is_arrow` for protection packages)
    // that stings what it hits and hatches a chick of the thrower's one landing in ten.
    const item_use_fn mobs_shoot_egg = register_thrown_egg(pack.framework(), {.projectile = "mobs_animal:egg_entity",
                                                                              .hatches = "mobs_animal:chicken",
                                                                              .speed = egg_velocity,
                                                                              .gravity = egg_gravity});
    item_def egg = egg_node(pack.S()("Chicken Egg"), mobs_shoot_egg);
    egg.after_place_node = [&p](node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
        if (placer.is_player()) p.map.set_node(pos, "mobs:egg", placed_by_player);
        return false;
    };
    p.registry.register_node(":mobs:egg", std::move(egg));
}

void register_chicken(animal_pack& pack) {
    const translator& S = pack.S();
    const std::vector<std::string> grounds =
        pack.has("ethereal") ? std::vector<std::string>{"ethereal:bamboo_dirt", "ethereal:prairie_dirt"}
                             : std::vector<std::string>{"default:dirt_with_grass"};
    // clang-format off
    pack.register_creature({
        .name = "mobs_animal:chicken",
        .def = {
            .type = mob_kind::animal,
            .hp_min = 5, .hp_max = 10, .armor = 200,
            .visual = visual_kind::mesh, .mesh = "mobs_chicken.b3d",
            .textures = {{"mobs_chicken.png"}, {"mobs_chicken_brown.png"}, {"mobs_chicken_black.png"}},
            .child_texture = {{"mobs_chick.png"}},
            .collisionbox = box6(-0.3, -0.75, -0.3, 0.3, 0.1, 0.3),
            .makes_footstep_sound = true,
            .animation = {.speed_normal = 15, .ranges = {{"stand", {1, 30, 28}}, {"stand1", {31, 70, 32}},
                                                         {"walk", {71, 90, 24}}, {"run", {91, 110, 24}}}},
            .sounds = {.random = "mobs_chicken"},
            .stepheight = 0.6, .walk_velocity = 1, .run_velocity = 3,
            .view_range = 5, .fall_speed = -4, .fall_damage = 0, .fear_height = 5,
            .passive = true, .runaway = true, .runaway_from = {"player", "mobs_animal:pumba"},
            .water_damage = 1, .lava_damage = 5, .light_damage = 0,
            .drops = {{.name = "mobs:chicken_raw", .chance = 1, .min = 1, .max = 1},
                      {.name = "mobs:chicken_feather", .chance = 1, .min = 0, .max = 2}},
            .follow = {"farming:seed_wheat", "farming:seed_cotton", "farming:seed_barley", "farming:seed_oat",
                       "farming:seed_rye"},
            .lays_eggs = egg_laying{},
            .click = {feed_step{.count = feeds_to_tame, .breed = true, .tame = true},
                      protect_step{},
                      capture_step{.hand = 30, .net = 50, .lasso = 80, .force = false}},
        },
        .spawns = {{.name = "mobs_animal:chicken", .nodes = grounds, .neighbors = {"group:grass"},
                    .min_light = 14, .interval = 60, .chance = 8000, .min_height = 5, .max_height = 200,
                    .day_toggle = true}},
        .egg = {.label = S("Chicken"), .image = "mobs_chicken_inv.png"},
        .old_name = "mobs:chicken",
    });

    register_egg_node(pack);
    register_products(pack.api(), S, {
        {.name = "mobs:chicken_egg_fried", .label = "Fried Egg", .image = "mobs_chicken_egg_fried.png", .eat = 2,
         .groups = {{"food_egg_fried", 1}, {"flammable", 2}}},
        {.name = "mobs:chicken_raw", .label = "Raw Chicken", .image = "mobs_chicken_raw.png", .eat = 2,
         .groups = {{"food_meat_raw", 1}, {"food_chicken_raw", 1}, {"flammable", 2}}},
        {.name = "mobs:chicken_cooked", .label = "Cooked Chicken", .image = "mobs_chicken_cooked.png", .eat = 6,
         .groups = {{"food_meat", 1}, {"food_chicken", 1}, {"flammable", 2}}},
        {.name = "mobs:chicken_feather", .label = "Feather", .image = "mobs_chicken_feather.png",
         .groups = {{"flammable", 2}, {"feather", 1}}},
    });
    // clang-format on
    register_cooking(pack.api(), "mobs:chicken_egg_fried", "mobs:egg");
    register_cooking(pack.api(), "mobs:chicken_cooked", "mobs:chicken_raw");
    pack.api().registry.register_craft(fuel_recipe{.recipe = "mobs:chicken_feather", .burntime = feather_burn_s});
}

}  // namespace

extern const creature_file<animal_pack> chicken_file{.order = 10, .load = register_chicken};

}  // namespace wh::mods
