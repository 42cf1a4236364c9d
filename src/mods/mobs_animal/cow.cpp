// The cow: the pack's milk animal. It grazes grass, which feeds it and brings its milk back,
// gives a bucket of milk to an empty bucket, and fights back when punched.
#include "mods/mobs/mobs.h"
#include "mods/mobs/shared_goods.h"
#include "mods/mobs_animal/animal_pack.h"

namespace wh::mods {

namespace {

constexpr int feeds_to_tame = 8;
constexpr int milk_again_above = 6;       // a feed that brings `food` above this refills the milk
constexpr int mouthfuls_per_milking = 8;  // grazed nodes that refill it

// Another package's wooden bucket, where one is present: its empty bucket, or nothing.
std::string wooden_bucket(const animal_pack& pack) {
    if (pack.has("wooden_bucket")) return "wooden_bucket:bucket_wood_empty";
    if (pack.has("bucket_wooden")) return "bucket_wooden:bucket_empty";
    return {};
}

// Milk in a wooden bucket, with the glass, bucket and butter recipes of the steel one.
void register_wooden_milk(animal_pack& pack, const std::string& empty, const std::string& salt) {
    platform& p = pack.api();
    const std::string milk = "mobs:wooden_bucket_milk";
    p.registry.register_craftitem(":" + milk, {.description = pack.S()("Wooden Bucket of Milk"),
                                               .groups = {{"food_milk", 1}, {"flammable", 3}, {"drink", 1}},
                                               .inventory_image = "mobs_wooden_bucket_milk.png",
                                               .stack_max = 1,
                                               .on_use = p.actions.eats(8, empty)});
    const std::string glass = "vessels:drinking_glass", glass_milk = "group:food_milk_glass";
    p.registry.register_craft(shaped_recipe{.output = "mobs:glass_milk 4",
                                            .recipe = {{glass, glass}, {glass, glass}, {milk, ""}},
                                            .replacements = {{milk, empty}}});
    p.registry.register_craft(shaped_recipe{.output = milk,
                                            .recipe = {{glass_milk, glass_milk}, {glass_milk, glass_milk}, {empty, ""}},
                                            .replacements = {{glass_milk, glass + " 4"}}});
    p.registry.register_craft(
        shaped_recipe{.output = "mobs:butter", .recipe = {{milk, salt}}, .replacements = {{milk, empty}}});
}

void register_cow(animal_pack& pack) {
    const translator& S = pack.S();
    const std::string wooden = wooden_bucket(pack);
    // Butter takes salt where farming makes it, a sapling otherwise.
    const std::string salt = pack.has("farming") ? "farming:salt" : "default:sapling";
    std::vector<click_step> click = {
        feed_step{.count = feeds_to_tame, .breed = true, .tame = true, .refills_gotten_above = milk_again_above},
        protect_step{},
        capture_step{.hand = 0, .net = 5, .lasso = 60, .force = false},
        milk_step{.already_milked = S("Cow already milked!")},
    };
    if (!wooden.empty())
        click.push_back(milk_step{.buckets = {"wooden_bucket:bucket_wood_empty", "bucket_wooden:bucket_empty"},
                                  .gives = "mobs:wooden_bucket_milk",
                                  .already_milked = S("Cow already milked!")});
    // clang-format off
    pack.register_creature({
        .name = "mobs_animal:cow",
        .def = {
            .type = mob_kind::animal,
            .hp_min = 5, .hp_max = 20, .armor = 200,
            .visual = visual_kind::mesh, .mesh = "mobs_cow.b3d",
            .textures = {{"mobs_cow.png"}, {"mobs_cow2.png"}},
            .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 1.2, 0.4),
            .makes_footstep_sound = true,
            .animation = {.ranges = {{"stand", {0, 30, 20}}, {"stand1", {35, 75, 20}}, {"walk", {85, 114, 20}},
                                     {"run", {120, 140, 30}}, {"punch", {145, 160, 20}},
                                     {"die", {165, 185, 10, false}}}},
            .sounds = {.random = "mobs_cow"},
            .walk_velocity = 1, .run_velocity = 2, .jump = true, .jump_height = 6,
            .view_range = 8, .reach = 2, .fear_height = 2, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 4, .attack_npcs = false,
            .water_damage = 0.01, .lava_damage = 5, .light_damage = 0,
            .drops = {{.name = "mobs:meat_raw", .chance = 1, .min = 1, .max = 3},
                      {.name = "mobs:leather", .chance = 1, .min = 0, .max = 2}},
            .follow = {"farming:wheat", "default:grass_1", "farming:barley", "farming:oat", "farming:rye"},
            .replace_rate = 10,
            .replace_what = {{.what = {"group:grass"}, .with = "air", .y_offset = 0},
                             {.what = {"default:dirt_with_grass"}, .with = "default:dirt", .y_offset = -1}},
            // A milked cow gives again after eight mouthfuls.
            .on_replace = graze({.mouthfuls = mouthfuls_per_milking}),
            .click = std::move(click),
        },
        .spawns = {{.name = "mobs_animal:cow",
                    .nodes = {"default:dirt_with_grass", "ethereal:green_dirt"}, .neighbors = {"group:grass"},
                    .min_light = 14, .interval = 60, .chance = 8000, .min_height = 5, .max_height = 200,
                    .day_toggle = true}},
        .egg = {.label = S("Cow"), .image = "mobs_cow_inv.png"},
        .old_name = "mobs:cow",
    });
    // clang-format on

    register_dairy_goods(pack.framework(), {.salt = salt, .S = S});
    if (!wooden.empty()) register_wooden_milk(pack, wooden, salt);
}

}  // namespace

extern const creature_file<animal_pack> cow_file{.order = 20, .load = register_cow};

}  // namespace wh::mods
