// Building blocks made of the biomes: the reed bundle, a brick for each biome with a rock of
// its own, their stairs, slabs and walls.
#include <string>

#include "base/default/node_sounds.h"
#include "base/stairs/stairs_package.h"
#include "base/walls/walls_package.h"
#include "mods/terrabloom/terrabloom_package.h"

namespace wh::mods {

namespace {

// Counts grid slots, not a stack: the recipe lists the reed four times, so one reed must lie in
// each of four slots.
constexpr int reeds_a_bundle = 4;
constexpr int rocks_a_brick = 4;
// A wall takes six bricks of four rocks each, so 6 x 4 = 24 rocks go into one wall.
constexpr int bricks_a_wall = 6;

// One row drives five loops below: stairs and slab, wall, brick node, brick recipe and wall
// recipe. A new row also needs its brick name in wall_order, or its recipe would name a wall that
// was not registered here.
struct brick_row {
    const char* brick;
    const char* description;
    const char* texture;  // also the stairs' sub-name, without ".png"
    const char *stair, *slab;
    // Only an ingredient here: the recipe refers to the rock by name, and nothing in this table
    // registers it.
    const char* rock;
    // Serves as the wall's node name, as its material and as the output of its recipe, so the
    // three stay the same.
    const char* wall;
    const char* wall_description;
};

// clang-format off
const brick_row bricks[] = {
    {"terrabloom:alpine_brick", "Alpine Brick", "terrabloom_alpine_rock_brick", "Alpine Brick Stair", "Alpine Brick Slab",
     "terrabloom:alpine_rock", "terrabloom:alpine_brick_wall", "Alpine Brick Wall"},
    {"terrabloom:bamboo_brick", "Bambooforest Brick", "terrabloom_bambooforest_rock_brick", "Bamboo Brick Stair",
     "Bamboo Brick Slab", "terrabloom:bambooforest_rock", "terrabloom:bamboo_brick_wall", "Bambooforest Wall"},
    {"terrabloom:beach_brick", "Beach Brick", "terrabloom_beach_rock_brick", "Beach Brick Stair", "Beach Brick Slab",
     "terrabloom:palmbeach_rock", "terrabloom:beach_brick_wall", "Palmbeach Wall"},
    {"terrabloom:med_brick", "Meditteranean Brick", "terrabloom_mediterran_rock_brick", "Med Brick Stair",
     "Med Brick Slab", "terrabloom:mediterran_rock", "terrabloom:med_brick_wall", "Mediterranean Wall"},
    {"terrabloom:outback_brick", "Outback Brick", "terrabloom_outback_rock_brick", "Outback Brick Stair",
     "Outback Brick Slab", "terrabloom:outback_rock", "terrabloom:outback_brick_wall", "Outback Wall"},
};
// The walls in the order they are registered.
const char* const wall_order[] = {"terrabloom:alpine_brick", "terrabloom:bamboo_brick", "terrabloom:med_brick",
                                  "terrabloom:outback_brick", "terrabloom:beach_brick"};
// clang-format on

constexpr const char* bundle = "terrabloom:reed_bundle";
// Each entry gets a recipe of its own with the same output, which is why a grid of mixed reeds
// matches none of them.
const char* const reeds[] = {"terrabloom:alderswamp_reed", "terrabloom:alderswamp_reed2",
                             "terrabloom:alderswamp_reed3"};

// The rows keep bare stems because the stairs take the stem as their sub-name; pictures need the
// ending, so terrabloom_beach_rock_brick becomes terrabloom_beach_rock_brick.png.
std::string png(const char* stem) { return std::string(stem) + ".png"; }

// Builds the ingredient list of a shapeless recipe: times(4, rock) gives four equal strings. The
// count must not be negative, since the cast to size_t would make it huge.
std::vector<std::string> times(int n, const char* item) { return std::vector<std::string>(size_t(n), item); }

}  // namespace

// Stairs and slabs refer to the bundle and the bricks by name before those nodes are registered
// further down, and carry their own pictures, groups and sounds.
void register_crafting(terrabloom_package& t) {
    platform& p = t.api();
    // The stairs and slabs all sound like wood, though the bricks and their walls sound like stone.
    t.stairs().register_stair_and_slab("terrabloom_adler_reed_bundle",
                                       {.recipeitem = bundle,
                                        .groups = {{"snappy", 3}, {"oddly_breakable_by_hand", 0}, {"flammable", 0}},
                                        .images = {"terrabloom_adler_reed_bundle.png"},
                                        .desc_stair = "Reed Bundle Stair",
                                        .desc_slab = "Reed Bundle Slab",
                                        .sounds = base::sounds::wood()});
    for (const brick_row& b : bricks)
        t.stairs().register_stair_and_slab(b.texture,
                                           {.recipeitem = b.brick,
                                            .groups = {{"cracky", 1}, {"oddly_breakable_by_hand", 0}, {"flammable", 0}},
                                            .images = {png(b.texture)},
                                            .desc_stair = b.stair,
                                            .desc_slab = b.slab,
                                            .sounds = base::sounds::wood()});
    // Each wall is its own material, so the registrar adds no recipe of its own; the bricks'
    // recipes below make them.
    for (const char* brick : wall_order)
        for (const brick_row& b : bricks)
            if (std::string_view(b.brick) == brick)
                t.walls().register_wall(std::string(":") + b.wall, b.wall_description, png(b.texture), b.wall,
                                        base::sounds::stone());

    // Three tiles mean top, bottom and then all four sides. Not being ground content keeps cave
    // generation from carving through the node.
    p.registry.register_node(
        bundle, {
                    .description = "Reed Bundle",
                    .groups = {{"snappy", 3}, {"flammable", 2}},
                    .tiles = {"terrabloom_adler_reed_bundle_top.png", "terrabloom_adler_reed_bundle_top.png",
                              "terrabloom_adler_reed_bundle.png"},
                    .is_ground_content = false,
                    .sounds = base::sounds::leaves(),
                });
    // The single picture covers all six faces. The stone group lets a brick stand in where a
    // recipe asks for group:stone.
    for (const brick_row& b : bricks)
        p.registry.register_node(b.brick, {
                                              .description = b.description,
                                              .groups = {{"cracky", 3}, {"stone", 2}},
                                              .tiles = {png(b.texture)},
                                              .is_ground_content = false,
                                              .sounds = base::sounds::stone(),
                                          });

    // Four reeds of one kind make a bundle; kinds do not mix.
    for (const char* reed : reeds)
        p.registry.register_craft(shapeless_recipe{.output = bundle, .recipe = times(reeds_a_bundle, reed)});
    for (const brick_row& b : bricks)
        p.registry.register_craft(shapeless_recipe{.output = b.brick, .recipe = times(rocks_a_brick, b.rock)});
    for (const brick_row& b : bricks)
        p.registry.register_craft(shapeless_recipe{.output = b.wall, .recipe = times(bricks_a_wall, b.brick)});
}

}  // namespace wh::mods
