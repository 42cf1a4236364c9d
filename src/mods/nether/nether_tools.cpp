// The nether tools, the lump and ingot they are made of, and the recipes of the realm's
// building blocks.
#include <cmath>

#include "mods/nether/nether_context.h"

namespace wh::mods {

namespace {

struct tool_row {
    const char* name;
    const char* description;
    const char* image;
    const char* wield_image;
    double punch_interval;
    int max_drop_level;
    const char* digs;
    double times[3];
    int uses;
    int maxlevel;
    int damage;
    const char* group;
    std::vector<std::vector<std::string>> recipe;
};

const std::string ingot = "nether:nether_ingot";
const std::string stick = "group:stick";

const tool_row tool_rows[] = {
    {"nether:pick_nether",
     "Nether Pickaxe",
     "nether_tool_netherpick.png",
     "",
     0.8,
     3,
     "cracky",
     {1.90, 0.9, 0.3},
     35,
     2,
     4,
     "pickaxe",
     {{ingot, ingot, ingot}, {"", stick, ""}, {"", stick, ""}}},
    {"nether:shovel_nether",
     "Nether Shovel",
     "nether_tool_nethershovel.png",
     "nether_tool_nethershovel.png^[transformR90",
     1.0,
     3,
     "crumbly",
     {1.0, 0.4, 0.25},
     35,
     3,
     4,
     "shovel",
     {{ingot}, {stick}, {stick}}},
    {"nether:axe_nether",
     "Nether Axe",
     "nether_tool_netheraxe.png",
     "",
     0.8,
     1,
     "choppy",
     {1.9, 0.7, 0.4},
     35,
     3,
     7,
     "axe",
     {{ingot, ingot}, {ingot, stick}, {"", stick}}},
    {"nether:sword_nether",
     "Nether Sword",
     "nether_tool_nethersword.png",
     "",
     0.7,
     1,
     "snappy",
     {1.5, 0.6, 0.2},
     45,
     3,
     10,
     "sword",
     {{ingot}, {ingot}, {stick}}},
};

// The nether pickaxe wears a tenth as fast on the stone it is made for.
std::optional<item_stack> nether_pick_wear(platform& p, item_stack stack, node dug, const dig_params& params) {
    const item_def& def = p.registry.def(dug.id);
    const int divisor = 1 + 3 * def.group("workable_with_nether_tools");
    p.actions.add_wear(stack, int(std::floor(double(params.wear) / divisor)));
    return stack;
}

void register_tool(const nether_context& c, const tool_row& row) {
    item_def def{
        .description = c.S(row.description),
        .groups = {{row.group, 1}},
        .inventory_image = row.image,
        .wield_image = row.wield_image,
        .tool_capabilities =
            tool_capabilities{.full_punch_interval = row.punch_interval,
                              .max_drop_level = row.max_drop_level,
                              .groupcaps = {{row.digs,
                                             {.times = {{1, row.times[0]}, {2, row.times[1]}, {3, row.times[2]}},
                                              .uses = row.uses,
                                              .maxlevel = row.maxlevel}}},
                              .damage_groups = {{"fleshy", row.damage}}},
        .sound_breaks = {"default_tool_breaks"}};
    if (std::string_view(row.name) == "nether:pick_nether") {
        def.description = c.S("Nether Pickaxe") + "\n" + c.S("Well suited for mining netherrack");
        def.fields["_doc_items_longdesc"] =
            c.S("Uniquely suited for mining netherrack, with minimal wear when doing so. Blunts quickly on other "
                "materials.");
        def.after_use = [&p = c.p](item_stack stack, player_ref, node dug, const dig_params& params) {
            return nether_pick_wear(p, std::move(stack), dug, params);
        };
    }
    c.p.registry.register_tool(row.name, std::move(def));
    c.p.registry.register_craft(shaped_recipe{.output = row.name, .recipe = row.recipe});
}

struct craft_row {
    const char* output;
    const char* input;
    int width, height;  // 0: shapeless, of `height` inputs
};

// What the realm's stone becomes; none of it turns back.
const craft_row building_crafts[] = {
    {"nether:brick 4", "nether:rack", 2, 2},           {"nether:fence_nether_brick 6", "nether:brick", 3, 2},
    {"nether:brick_compressed", "nether:brick", 3, 3}, {"nether:brick_deep 4", "nether:rack_deep", 2, 2},
    {"nether:basalt_hewn", "nether:basalt", 0, 2},     {"nether:basalt_chiselled 4", "nether:basalt_hewn", 2, 2},
};

void register_block_craft(platform& p, const craft_row& row) {
    if (row.width == 0) {
        p.registry.register_craft(
            shapeless_recipe{.output = row.output, .recipe = std::vector<std::string>(row.height, row.input)});
        return;
    }
    p.registry.register_craft(shaped_recipe{
        .output = row.output, .recipe = std::vector(row.height, std::vector<std::string>(row.width, row.input))});
}

}  // namespace

void register_nether_tools(const nether_context& c) {
    for (const tool_row& row : tool_rows) register_tool(c, row);
    c.p.registry.register_craftitem("nether:nether_lump",
                                    {.description = c.S("Nether Lump"), .inventory_image = "nether_nether_lump.png"});
    c.p.registry.register_craftitem("nether:nether_ingot",
                                    {.description = c.S("Nether Ingot"), .inventory_image = "nether_nether_ingot.png"});
    register_block_craft(c.p, {"nether:nether_lump", "nether:brick_compressed", 3, 3});
    c.p.registry.register_craft(
        cooking_recipe{.output = "nether:nether_ingot", .recipe = "nether:nether_lump", .cooktime = 30});
}

void register_nether_crafts(const nether_context& c) {
    for (const craft_row& row : building_crafts) register_block_craft(c.p, row);
}

}  // namespace wh::mods
