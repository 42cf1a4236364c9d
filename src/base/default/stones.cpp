// The rocks: each a natural stone, maybe its rubble, and the brick and block dressed from it.
#include <string>
#include <vector>

#include "base/default/families.h"
#include "base/default/node_sounds.h"
#include "base/default/recipe_shapes.h"

namespace wh::base {

namespace {

struct rock_row {
    const char* name;
    const char* label;
    group_map groups;
    group_map dressed_groups;  // of its brick and block
    // Rubble that digging gives and that cooks back into the stone.
    const char* rubble = nullptr;
    const char* rubble_label = nullptr;
    // Pressed from a square of four of this, and crumbling back into four of it.
    const char* pressed_from = nullptr;
    // Dressed forms, labelled "<label> Brick" and "<label> Block".
    const char* brick = nullptr;
    const char* block = nullptr;
};

const group_map hard = {{"cracky", 3}, {"stone", 1}};
const group_map dressed_hard = {{"cracky", 2}, {"stone", 1}};
const group_map soft = {{"crumbly", 1}, {"cracky", 3}};
const group_map dressed_soft = {{"cracky", 2}};
const group_map volcanic = {{"cracky", 1}, {"level", 2}};

// clang-format off
const std::vector<rock_row> rock_rows = {
    {.name = "stone", .label = "Stone", .groups = hard, .dressed_groups = dressed_hard,
     .rubble = "cobble", .rubble_label = "Cobblestone", .brick = "stonebrick", .block = "stone_block"},
    {.name = "desert_stone", .label = "Desert Stone", .groups = hard, .dressed_groups = dressed_hard,
     .rubble = "desert_cobble", .rubble_label = "Desert Cobblestone",
     .brick = "desert_stonebrick", .block = "desert_stone_block"},
    {.name = "sandstone", .label = "Sandstone", .groups = soft, .dressed_groups = dressed_soft,
     .pressed_from = "default:sand", .brick = "sandstonebrick", .block = "sandstone_block"},
    {.name = "desert_sandstone", .label = "Desert Sandstone", .groups = soft, .dressed_groups = dressed_soft,
     .pressed_from = "default:desert_sand", .brick = "desert_sandstone_brick", .block = "desert_sandstone_block"},
    {.name = "silver_sandstone", .label = "Silver Sandstone", .groups = soft, .dressed_groups = dressed_soft,
     .pressed_from = "default:silver_sand", .brick = "silver_sandstone_brick", .block = "silver_sandstone_block"},
    {.name = "obsidian", .label = "Obsidian", .groups = volcanic, .dressed_groups = volcanic,
     .brick = "obsidianbrick", .block = "obsidian_block"},
    // Only dungeons are built of it; it has no dressed forms.
    {.name = "mossycobble", .label = "Mossy Cobblestone", .groups = hard},
};
// clang-format on

constexpr int bricks_from_four = 4;
constexpr int blocks_from_nine = 9;
constexpr int sand_in_sandstone = 4;

std::string default_name(const char* own) { return std::string("default:") + own; }

item_def rock_node(const char* own, std::string description, const group_map& groups, bool dressed) {
    item_def def{
        .description = std::move(description),
        .groups = groups,
        .tiles = {std::string("default_") + own + ".png"},
        .is_ground_content = !dressed,
        .sounds = sounds::stone(),
    };
    // Dressed stone is laid square to the world, whichever way the player faces.
    if (dressed) {
        def.paramtype2 = paramtype2::facedir;
        def.place_param2 = 0;
    }
    return def;
}

void register_rock(registry& r, const translator& S, const rock_row& row) {
    const std::string stone = default_name(row.name);
    item_def natural = rock_node(row.name, S(row.label), row.groups, false);
    if (row.rubble) {
        const std::string rubble = default_name(row.rubble);
        natural.drop = rubble;
        r.register_node(rubble, rock_node(row.rubble, S(row.rubble_label), {{"cracky", 3}, {"stone", 2}}, false));
        r.register_craft(cooking_recipe{.output = stone, .recipe = rubble});
    }
    r.register_node(stone, std::move(natural));
    if (row.pressed_from) {
        craft_square(r, stone, row.pressed_from, square::of_four);
        craft_unpack(r, stone, row.pressed_from, sand_in_sandstone);
    }
    const std::string label = row.label;
    if (row.brick) {
        r.register_node(default_name(row.brick), rock_node(row.brick, S(label + " Brick"), row.dressed_groups, true));
        craft_square(r, default_name(row.brick), stone, square::of_four, bricks_from_four);
    }
    if (row.block) {
        r.register_node(default_name(row.block), rock_node(row.block, S(label + " Block"), row.dressed_groups, true));
        craft_square(r, default_name(row.block), stone, square::of_nine, blocks_from_nine);
    }
}

}  // namespace

void register_stones(const family_context& c) {
    for (const rock_row& row : rock_rows) register_rock(c.p.registry, c.S, row);
}

}  // namespace wh::base
