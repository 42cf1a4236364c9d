// Stones, cobbles, bricks and blocks of the four rocks, and obsidian.
#include <string>
#include <vector>

#include "base/default/families.h"
#include "base/default/node_sounds.h"
#include "base/default/recipe_shapes.h"

namespace wh::base {

namespace {

struct stone_row {
    const char* name;
    const char* label;
    group_map groups;
    const char* drop = nullptr;  // nullptr: itself
    // Dressed stone (bricks, blocks) is laid facing the player and never counts as ground.
    bool dressed = false;
    // Made from a square of this ingredient ...
    const char* made_of = nullptr;
    square shape = square::none;
    int yield = 1;
    // ... or cooked from it.
    const char* cooked_from = nullptr;
    // One of it breaks back into four of this (sandstone into its sand).
    const char* crumbles_to = nullptr;
};

const group_map rock = {{"cracky", 3}, {"stone", 1}};
const group_map rubble = {{"cracky", 3}, {"stone", 2}};
const group_map dressed_rock = {{"cracky", 2}, {"stone", 1}};
const group_map soft_rock = {{"crumbly", 1}, {"cracky", 3}};
const group_map soft_dressed_rock = {{"cracky", 2}};
const group_map volcanic_glass = {{"cracky", 1}, {"level", 2}};

const std::vector<stone_row> stone_rows = {
    {.name = "stone", .label = "Stone", .groups = rock, .drop = "default:cobble", .cooked_from = "default:cobble"},
    {.name = "cobble", .label = "Cobblestone", .groups = rubble},
    {.name = "stonebrick",
     .label = "Stone Brick",
     .groups = dressed_rock,
     .dressed = true,
     .made_of = "default:stone",
     .shape = square::of_four,
     .yield = 4},
    {.name = "stone_block",
     .label = "Stone Block",
     .groups = dressed_rock,
     .dressed = true,
     .made_of = "default:stone",
     .shape = square::of_nine,
     .yield = 9},
    {.name = "mossycobble", .label = "Mossy Cobblestone", .groups = {{"cracky", 3}, {"stone", 1}}},

    {.name = "desert_stone",
     .label = "Desert Stone",
     .groups = rock,
     .drop = "default:desert_cobble",
     .cooked_from = "default:desert_cobble"},
    {.name = "desert_cobble", .label = "Desert Cobblestone", .groups = rubble},
    {.name = "desert_stonebrick",
     .label = "Desert Stone Brick",
     .groups = dressed_rock,
     .dressed = true,
     .made_of = "default:desert_stone",
     .shape = square::of_four,
     .yield = 4},
    {.name = "desert_stone_block",
     .label = "Desert Stone Block",
     .groups = dressed_rock,
     .dressed = true,
     .made_of = "default:desert_stone",
     .shape = square::of_nine,
     .yield = 9},

    {.name = "sandstone",
     .label = "Sandstone",
     .groups = soft_rock,
     .made_of = "default:sand",
     .shape = square::of_four,
     .crumbles_to = "default:sand"},
    {.name = "sandstonebrick",
     .label = "Sandstone Brick",
     .groups = soft_dressed_rock,
     .dressed = true,
     .made_of = "default:sandstone",
     .shape = square::of_four,
     .yield = 4},
    {.name = "sandstone_block",
     .label = "Sandstone Block",
     .groups = soft_dressed_rock,
     .dressed = true,
     .made_of = "default:sandstone",
     .shape = square::of_nine,
     .yield = 9},

    {.name = "desert_sandstone",
     .label = "Desert Sandstone",
     .groups = soft_rock,
     .made_of = "default:desert_sand",
     .shape = square::of_four,
     .crumbles_to = "default:desert_sand"},
    {.name = "desert_sandstone_brick",
     .label = "Desert Sandstone Brick",
     .groups = soft_dressed_rock,
     .dressed = true,
     .made_of = "default:desert_sandstone",
     .shape = square::of_four,
     .yield = 4},
    {.name = "desert_sandstone_block",
     .label = "Desert Sandstone Block",
     .groups = soft_dressed_rock,
     .dressed = true,
     .made_of = "default:desert_sandstone",
     .shape = square::of_nine,
     .yield = 9},

    {.name = "silver_sandstone",
     .label = "Silver Sandstone",
     .groups = soft_rock,
     .made_of = "default:silver_sand",
     .shape = square::of_four,
     .crumbles_to = "default:silver_sand"},
    {.name = "silver_sandstone_brick",
     .label = "Silver Sandstone Brick",
     .groups = soft_dressed_rock,
     .dressed = true,
     .made_of = "default:silver_sandstone",
     .shape = square::of_four,
     .yield = 4},
    {.name = "silver_sandstone_block",
     .label = "Silver Sandstone Block",
     .groups = soft_dressed_rock,
     .dressed = true,
     .made_of = "default:silver_sandstone",
     .shape = square::of_nine,
     .yield = 9},

    {.name = "obsidian", .label = "Obsidian", .groups = volcanic_glass},
    {.name = "obsidianbrick",
     .label = "Obsidian Brick",
     .groups = volcanic_glass,
     .dressed = true,
     .made_of = "default:obsidian",
     .shape = square::of_four,
     .yield = 4},
    {.name = "obsidian_block",
     .label = "Obsidian Block",
     .groups = volcanic_glass,
     .dressed = true,
     .made_of = "default:obsidian",
     .shape = square::of_nine,
     .yield = 9},
};

item_def stone_node(const stone_row& row, const translator& S) {
    item_def def{
        .description = S(row.label),
        .groups = row.groups,
        .tiles = {std::string("default_") + row.name + ".png"},
        .is_ground_content = !row.dressed,
        .drop = row.drop ? drop_spec{std::string(row.drop)} : drop_spec{drops_itself{}},
        .sounds = sounds::stone(),
    };
    if (row.dressed) {
        def.paramtype2 = paramtype2::facedir;
        def.place_param2 = 0;
    }
    return def;
}

}  // namespace

void register_stones(const family_context& c) {
    registry& r = c.p.registry;
    for (const stone_row& row : stone_rows) {
        const std::string name = std::string("default:") + row.name;
        r.register_node(name, stone_node(row, c.S));
        if (row.made_of) craft_square(r, name, row.made_of, row.shape, row.yield);
        if (row.cooked_from) r.register_craft(cooking_recipe{.output = name, .recipe = row.cooked_from});
        if (row.crumbles_to) craft_unpack(r, name, row.crumbles_to, 4);
    }
}

}  // namespace wh::base
