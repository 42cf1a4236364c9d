// Minerals: each ore in stone, what digging it gives, the ingot smelted from that, and the
// block of nine. Bronze has no ore: it is alloyed from copper and tin.
#include <string>
#include <vector>

#include "base/default/families.h"
#include "base/default/node_sounds.h"
#include "base/default/recipe_shapes.h"

namespace wh::base {

namespace {

// What a row leaves null isn't registered: without ore there is no ore node, without ingot no
// smelting. Names are bare; named and image add the prefixes.
struct mineral_row {
    const char* ore = nullptr;  // in stone; nullptr: found nowhere
    const char* ore_label = nullptr;
    int ore_hardness = 3;  // cracky rating: 1 hardest
    // Has no default, and neither has block: a row must give both, since a std::string can't be
    // built from a null pointer.
    const char* gem;       // what digging the ore gives: a lump or a crystal
    const char* gem_label;
    group_map gem_groups = {};
    const char* ingot = nullptr;  // smelted from the gem
    // Read only when ingot is set, and needed then; the same goes for ore_label and ore.
    const char* ingot_label = nullptr;
    const char* block;
    const char* block_label;
    group_map block_groups;
    int block_light = 0;
    // A function, not a value, called with an empty node_sounds when the block is registered.
    // Coal, mese and diamond take stone instead of metal.
    node_sounds (*block_sound)(node_sounds) = sounds::metal;
};

// Defined ahead of mineral_rows, which copies it while the file's constants are initialized from
// top to bottom.
const group_map hard_metal = {{"cracky", 1}, {"level", 2}};

// clang-format off
const std::vector<mineral_row> mineral_rows = {
    {.ore = "stone_with_coal", .ore_label = "Coal Ore", .ore_hardness = 3,
     .gem = "coal_lump", .gem_label = "Coal Lump", .gem_groups = {{"coal", 1}, {"flammable", 1}},
     .block = "coalblock", .block_label = "Coal Block", .block_groups = {{"cracky", 3}},
     .block_sound = sounds::stone},
    {.ore = "stone_with_iron", .ore_label = "Iron Ore", .ore_hardness = 2,
     .gem = "iron_lump", .gem_label = "Iron Lump", .ingot = "steel_ingot", .ingot_label = "Steel Ingot",
     .block = "steelblock", .block_label = "Steel Block", .block_groups = hard_metal},
    {.ore = "stone_with_copper", .ore_label = "Copper Ore", .ore_hardness = 2,
     .gem = "copper_lump", .gem_label = "Copper Lump", .ingot = "copper_ingot", .ingot_label = "Copper Ingot",
     .block = "copperblock", .block_label = "Copper Block", .block_groups = hard_metal},
    {.ore = "stone_with_tin", .ore_label = "Tin Ore", .ore_hardness = 2,
     .gem = "tin_lump", .gem_label = "Tin Lump", .ingot = "tin_ingot", .ingot_label = "Tin Ingot",
     .block = "tinblock", .block_label = "Tin Block", .block_groups = hard_metal},
    {.ore = "stone_with_gold", .ore_label = "Gold Ore", .ore_hardness = 2,
     .gem = "gold_lump", .gem_label = "Gold Lump", .ingot = "gold_ingot", .ingot_label = "Gold Ingot",
     .block = "goldblock", .block_label = "Gold Block", .block_groups = {{"cracky", 1}}},
    {.ore = "stone_with_mese", .ore_label = "Mese Ore", .ore_hardness = 1,
     .gem = "mese_crystal", .gem_label = "Mese Crystal",
     .block = "mese", .block_label = "Mese Block", .block_groups = {{"cracky", 1}, {"level", 2}},
     .block_light = 3, .block_sound = sounds::stone},
    {.ore = "stone_with_diamond", .ore_label = "Diamond Ore", .ore_hardness = 1,
     .gem = "diamond", .gem_label = "Diamond",
     .block = "diamondblock", .block_label = "Diamond Block", .block_groups = {{"cracky", 1}, {"level", 3}},
     .block_sound = sounds::stone},
    {.gem = "bronze_ingot", .gem_label = "Bronze Ingot",
     .block = "bronzeblock", .block_label = "Bronze Block", .block_groups = hard_metal},
};
// clang-format on

constexpr int bronze_a_craft = 9;
// Equal to the nine slots of the square that joins them, so breaking and rejoining a crystal
// neither gains nor loses.
constexpr int fragments_a_crystal = 9;
constexpr double coal_burn_s = 40;
// Nine lumps burn for 9 * 40 = 360 s, so pressing them into a block gains 10 s.
constexpr double coal_block_burn_s = 370;

std::string named(const char* own) { return std::string("default:") + own; }
// coal_lump becomes default_coal_lump.png, while named gives default:coal_lump.
std::string image(const char* own) { return std::string("default_") + own + ".png"; }

// Call only with a row that has an ore. Its name has to begin with "stone_with_": those 11
// characters are cut off unchecked, and a shorter name would make substr throw.
item_def ore_node(const family_context& c, const mineral_row& row) {
    // "stone_with_coal" shows default_mineral_coal.png over stone.
    const std::string mineral = std::string(row.ore).substr(std::string_view("stone_with_").size());
    return {
        .description = c.S(row.ore_label),
        .groups = {{"cracky", row.ore_hardness}},
        .tiles = {"default_stone.png^default_mineral_" + mineral + ".png"},
        .drop = named(row.gem),
        .sounds = sounds::stone(),
    };
}

item_def craft_item(const family_context& c, const char* own, const char* label, group_map groups = {}) {
    return {.description = c.S(label), .groups = std::move(groups), .inventory_image = image(own)};
}

// For iron, stone_with_iron drops iron_lump, which smelts to steel_ingot, and nine of those make
// steelblock. Coal has no ingot, so nine lumps make coalblock directly.
void register_mineral(const family_context& c, const mineral_row& row) {
    registry& r = c.p.registry;
    if (row.ore) r.register_node(named(row.ore), ore_node(c, row));
    r.register_craftitem(named(row.gem), craft_item(c, row.gem, row.gem_label, row.gem_groups));
    // The item the block is made of and unpacks into: the ingot if there is one, else the gem.
    const char* stored = row.gem;
    if (row.ingot) {
        r.register_craftitem(named(row.ingot), craft_item(c, row.ingot, row.ingot_label));
        r.register_craft(cooking_recipe{.output = named(row.ingot), .recipe = named(row.gem)});
        stored = row.ingot;
    }
    // The mese row's block becomes default:mese, the name register_mapgen_ores scatters
    // underground, so the two have to agree.
    r.register_node(named(row.block), {
                                          .description = c.S(row.block_label),
                                          .groups = row.block_groups,
                                          .tiles = {image(row.block)},
                                          .light_source = row.block_light,
                                          .is_ground_content = false,
                                          .sounds = row.block_sound({}),
                                      });
    // The two recipes are a pair and must name the same item, or a block could turn one material
    // into another.
    craft_square(r, named(row.block), named(stored), square::of_nine);
    craft_unpack(r, named(row.block), named(stored));
}

// Mese crystals break into fragments and fragments join into crystals.
void register_mese_fragment(const family_context& c) {
    registry& r = c.p.registry;
    r.register_craftitem("default:mese_crystal_fragment",
                         craft_item(c, "mese_crystal_fragment", "Mese Crystal Fragment"));
    craft_unpack(r, "default:mese_crystal", "default:mese_crystal_fragment", fragments_a_crystal);
    craft_square(r, "default:mese_crystal", "default:mese_crystal_fragment", square::of_nine);
}

}  // namespace

// The bronze row goes through the table too, with bronze_ingot as its gem; only the alloying is
// added below.
void register_minerals(const family_context& c) {
    for (const mineral_row& row : mineral_rows) register_mineral(c, row);
    register_mese_fragment(c);

    registry& r = c.p.registry;
    // Eight copper ingots around one of tin give nine bronze, so no metal is lost. The tin in the
    // centre also sets this apart from nine copper ingots, which make a copperblock.
    const std::string cu = "default:copper_ingot";
    r.register_craft(shaped_recipe{.output = stack_text("default:bronze_ingot", bronze_a_craft),
                                   .recipe = {{cu, cu, cu}, {cu, "default:tin_ingot", cu}, {cu, cu, cu}}});
    r.register_craft(fuel_recipe{.recipe = "default:coal_lump", .burntime = coal_burn_s});
    r.register_craft(fuel_recipe{.recipe = "default:coalblock", .burntime = coal_block_burn_s});
}

}  // namespace wh::base
