#pragma once
// The rows every biome file is written in: ground nodes, plants, fruit and decorations, each
// with one builder, and the biome itself, one row that holds them all.

#include <span>
#include <vector>

#include "mods/terrabloom/terrabloom_package.h"
#include "mods/terrabloom/tree_kit.h"

namespace wh::mods {

// Ground and stone. A litter is grass-covered ground under the base game's dirt rules.
enum class ground_kind {
    litter,        // crumbly, soil, spreading; the grass footstep
    rock,          // cracky stone
    falling_dirt,  // crumbly soil that falls like sand
    sand,          // crumbly sand that falls, with dirt sounds
    stony_sand,    // crumbly sand that falls, with stone sounds
};

struct ground_row {
    const char* name;
    const char* description;
    ground_kind kind;
    const char* top;  // the picture of every face where no bottom is given
    const char* bottom = "";
    const char* side = "";
    const char* drop = "";  // "": itself
};

// Plants drawn as crossed planes (or, for heather bushes, as a leaves cube) that let light
// through and that nobody walks on.
enum class plant_kind {
    flower,      // the flower set of groups; buildable to, attached to its ground
    tall_grass,  // snappy and flammable only; stacks of it are dug together
};

struct plant_row {
    const char* name;
    const char* description;
    const char* texture;
    double visual_scale = 1.0;
    int waving = 1;
    plant_kind kind = plant_kind::flower;
    drawtype draw = drawtype::plantlike;
};

// Fruit that hangs in a tree or a bush: eaten by using it, marked when a player places it.
struct fruit_row {
    const char* name;
    const char* description;
    const char* texture;
    drawtype draw = drawtype::plantlike;
    int eat;
    bool food_banana = false;
};

// A noise as the decoration tables give it; spread is the same along every axis.
struct noise_row {
    double offset = 0, scale = 0, spread = 0;
    int seed = 0, octaves = 0;
    double persistence = 0;
};

inline constexpr unsigned centred = 1 | 4;  // place_center_x and place_center_z
inline constexpr unsigned centred_x = 1;
inline constexpr unsigned forced = 8;

struct deco_row {
    const char* name;  // "" for none
    const char* place_on;
    const char* schematic = "";  // a schematic decoration; otherwise the node below
    const char* node = "";
    double fill = 0;
    noise_row noise = {};    // used when its scale is not 0
    const char* biome = "";  // "": any biome
    int y_min = 0, y_max = 0;
    int offset = 0;
    unsigned flags = 0;
    const char* rotation = "0";
    const char* spawn_by = "";
    int num_spawn_by = -1;
    int param2_max = 0;
    const char* place_on2 = "";
    int sidelen = 16;
};

// A biome file's whole row. The builder registers, in this order: the ground, the biome, the
// trees and bushes (a species with no wood is a bush), the fruit, the plants, the file's own
// nodes and recipes, then the decorations, whose order decides contested spots.
//
// Dungeons in the biome are of cobble, with mossy cobble and cobble stairs, unless the biome
// names its own.
struct biome_row {
    std::span<const ground_row> ground;
    biome_def biome;
    std::vector<const tree_species*> trees = {};
    std::span<const fruit_row> fruit = {};
    std::span<const plant_row> plants = {};
    std::span<const deco_row> decorations = {};
    void (*own_nodes)(terrabloom_package& t) = nullptr;  // a lily, a mushroom, hanging leaves
};

void register_biome(terrabloom_package& t, const biome_row& row);

void register_ground(terrabloom_package& t, std::span<const ground_row> rows);
void register_plants(terrabloom_package& t, std::span<const plant_row> rows);
void register_fruit(terrabloom_package& t, std::span<const fruit_row> rows);
void register_decorations(terrabloom_package& t, std::span<const deco_row> rows);

}  // namespace wh::mods
