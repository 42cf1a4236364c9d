// Tools: four kinds in six materials, and the bare hand. Each row is one tool: how fast it
// digs its group at each level (1 hardest), how long it lasts, and how hard it hits.
#include <map>
#include <string>
#include <vector>

#include "base/default/families.h"

namespace wh::base {

namespace {

enum class tool_kind { pick, shovel, axe, sword };

// Joined to tool_row through kind. The name goes into the item's name and picture, while the shape
// is a pattern that recipe_of fills in for each material.
struct tool_kind_row {
    tool_kind kind;
    const char* name;                             // pick_<material>
    const char* label;                            // "Stone Pickaxe"
    // Given to the tool with a rating of 1; it says what the tool is, not what it digs.
    const char* group;                            // what kind of tool it counts as
    // The single group the tool gets digging times for. A pick therefore has cracky times and none
    // for crumbly or choppy.
    const char* digs;                             // the group it digs
    // One inner list per row of the crafting grid. An empty string holds a cell open, which keeps
    // the pick's handle under the middle of its head.
    std::vector<std::vector<const char*>> shape;  // m: the material, s: a stick
};

struct material_row {
    const char* name;
    const char* label;
    // Either one item or a "group:" name that any member satisfies. Planks of every tree carry the
    // wood group, so any of them makes wooden tools.
    const char* ingredient;
    // Gives the tool a flammable rating and a furnace recipe; of the materials, wood alone sets
    // it.
    bool burns = false;
};

struct tool_row {
    tool_kind kind;
    const char* material;
    double full_punch_interval;  // seconds
    int max_drop_level;
    // A level left out has no digging time. The wooden pick lists only level 3, so it has none for
    // dressed stone, which is cracky 2.
    std::map<int, double> times;  // level -> seconds
    int uses;
    int maxlevel;
    int damage;  // fleshy
};

// clang-format off
const std::vector<tool_kind_row> kinds = {
    {tool_kind::pick, "pick", "Pickaxe", "pickaxe", "cracky", {{"m", "m", "m"}, {"", "s", ""}, {"", "s", ""}}},
    {tool_kind::shovel, "shovel", "Shovel", "shovel", "crumbly", {{"m"}, {"s"}, {"s"}}},
    {tool_kind::axe, "axe", "Axe", "axe", "choppy", {{"m", "m"}, {"m", "s"}, {"", "s"}}},
    {tool_kind::sword, "sword", "Sword", "sword", "snappy", {{"m"}, {"m"}, {"s"}}},
};

// Wood must stay first, because material_of falls back to the first row.
const std::vector<material_row> materials = {
    {"wood", "Wooden", "group:wood", true},
    {"stone", "Stone", "group:stone"},
    {"bronze", "Bronze", "default:bronze_ingot"},
    {"steel", "Steel", "default:steel_ingot"},
    {"mese", "Mese", "default:mese_crystal"},
    {"diamond", "Diamond", "default:diamond"},
};

// The rows are filled by position, so they follow the field order of tool_row. Uses, maxlevel and
// damage are all int and stand side by side; swapping those fields in the struct would still
// compile and quietly change each tool.
const std::vector<tool_row> tools = {
    {tool_kind::pick, "wood",    1.2, 0, {{3, 1.60}},                       10, 1, 2},
    {tool_kind::pick, "stone",   1.3, 0, {{2, 2.0}, {3, 1.00}},             20, 1, 3},
    {tool_kind::pick, "bronze",  1.0, 1, {{1, 4.50}, {2, 1.80}, {3, 0.90}}, 20, 2, 4},
    {tool_kind::pick, "steel",   1.0, 1, {{1, 4.00}, {2, 1.60}, {3, 0.80}}, 20, 2, 4},
    {tool_kind::pick, "mese",    0.9, 3, {{1, 2.4}, {2, 1.2}, {3, 0.60}},   20, 3, 5},
    {tool_kind::pick, "diamond", 0.9, 3, {{1, 2.0}, {2, 1.0}, {3, 0.50}},   30, 3, 5},

    {tool_kind::shovel, "wood",    1.2, 0, {{1, 3.00}, {2, 1.60}, {3, 0.60}}, 10, 1, 2},
    {tool_kind::shovel, "stone",   1.4, 0, {{1, 1.80}, {2, 1.20}, {3, 0.50}}, 20, 1, 2},
    {tool_kind::shovel, "bronze",  1.1, 1, {{1, 1.65}, {2, 1.05}, {3, 0.45}}, 25, 2, 3},
    {tool_kind::shovel, "steel",   1.1, 1, {{1, 1.50}, {2, 0.90}, {3, 0.40}}, 30, 2, 3},
    {tool_kind::shovel, "mese",    1.0, 3, {{1, 1.20}, {2, 0.60}, {3, 0.30}}, 20, 3, 4},
    {tool_kind::shovel, "diamond", 1.0, 1, {{1, 1.10}, {2, 0.50}, {3, 0.30}}, 30, 3, 4},

    {tool_kind::axe, "wood",    1.0, 0, {{2, 3.00}, {3, 1.60}},             10, 1, 2},
    {tool_kind::axe, "stone",   1.2, 0, {{1, 3.00}, {2, 2.00}, {3, 1.30}}, 20, 1, 3},
    {tool_kind::axe, "bronze",  1.0, 1, {{1, 2.75}, {2, 1.70}, {3, 1.15}}, 20, 2, 4},
    {tool_kind::axe, "steel",   1.0, 1, {{1, 2.50}, {2, 1.40}, {3, 1.00}}, 20, 2, 4},
    {tool_kind::axe, "mese",    0.9, 1, {{1, 2.20}, {2, 1.00}, {3, 0.60}}, 20, 3, 6},
    {tool_kind::axe, "diamond", 0.9, 1, {{1, 2.10}, {2, 0.90}, {3, 0.50}}, 30, 3, 7},

    {tool_kind::sword, "wood",    1.0, 0, {{2, 1.6}, {3, 0.40}},              10, 1, 2},
    {tool_kind::sword, "stone",   1.2, 0, {{2, 1.4}, {3, 0.40}},              20, 1, 4},
    {tool_kind::sword, "bronze",  0.8, 1, {{1, 2.75}, {2, 1.30}, {3, 0.375}}, 25, 2, 6},
    {tool_kind::sword, "steel",   0.8, 1, {{1, 2.5}, {2, 1.20}, {3, 0.35}},   30, 2, 6},
    {tool_kind::sword, "mese",    0.7, 1, {{1, 2.0}, {2, 1.00}, {3, 0.35}},   30, 3, 7},
    {tool_kind::sword, "diamond", 0.7, 1, {{1, 1.90}, {2, 0.90}, {3, 0.30}},  40, 3, 8},
};
// clang-format on

// Wooden tools burn in a furnace, the bigger ones longer.
const std::map<tool_kind, double> wooden_burn_s = {
    {tool_kind::pick, 6}, {tool_kind::shovel, 4}, {tool_kind::axe, 6}, {tool_kind::sword, 5}};

// Every tool_kind has a row in kinds, so the search succeeds for the present table. A new kind
// without a row would come back as the pick.
const tool_kind_row& kind_of(tool_kind k) {
    for (const tool_kind_row& row : kinds)
        if (row.kind == k) return row;
    return kinds.front();
}

// Compares text, not pointers. An unknown name returns the wood row instead of failing, so a
// misspelt material in tools would register under its misspelt name with a wooden label, recipe
// and burn time.
const material_row& material_of(std::string_view name) {
    for (const material_row& row : materials)
        if (name == row.name) return row;
    return materials.front();
}

// Fills a kind's pattern with real ingredients. For the steel axe, {m, m}, {m, s}, {"", s} becomes
// two ingots, then an ingot and a stick, then an empty cell and a stick.
std::vector<std::vector<std::string>> recipe_of(const tool_kind_row& kind, const material_row& material) {
    std::vector<std::vector<std::string>> grid;
    for (const auto& line : kind.shape) {
        // Valid only until the next emplace_back, which may move the rows; it is bound afresh on
        // each pass.
        auto& out = grid.emplace_back();
        // Taking the cell as a string_view makes the comparisons with "m" and "s" compare
        // characters; on plain char pointers they would compare addresses.
        for (std::string_view cell : line)
            out.push_back(cell == "m" ? material.ingredient : cell == "s" ? "group:stick" : "");
    }
    return grid;
}

// Joins a tool's row with its kind and material, then registers the item before the recipes that
// name it.
void register_tool(const family_context& c, const tool_row& row) {
    const tool_kind_row& kind = kind_of(row.kind);
    const material_row& material = material_of(row.material);
    // The item name puts the kind first, the picture the material first and with no underscore:
    // default:pick_wood is drawn from default_tool_woodpick.png.
    const std::string own = std::string(kind.name) + "_" + row.material;
    const std::string name = "default:" + own;

    item_def def{
        .description = c.S(std::string(material.label) + " " + kind.label),
        .groups = {{kind.group, 1}},
        .inventory_image = "default_tool_" + std::string(row.material) + kind.name + ".png",
        .tool_capabilities =
            tool_capabilities{
                .full_punch_interval = row.full_punch_interval,
                .max_drop_level = row.max_drop_level,
                .groupcaps = {{kind.digs, {.times = row.times, .uses = row.uses, .maxlevel = row.maxlevel}}},
                .damage_groups = {{"fleshy", row.damage}},
            },
        .sound_breaks = {"default_tool_breaks"},
    };
    // Must precede the registration, which moves the definition away.
    if (material.burns) def.groups["flammable"] = 2;
    c.p.registry.register_tool(name, std::move(def));
    c.p.registry.register_craft(shaped_recipe{.output = name, .recipe = recipe_of(kind, material)});
    // The lookup throws if a kind is missing from wooden_burn_s, so a new kind with a burning
    // material needs an entry there too.
    if (material.burns)
        c.p.registry.register_craft(fuel_recipe{.recipe = name, .burntime = wooden_burn_s.at(row.kind)});
}

// The bare hand: soft things, and a light blow.
void register_hand(const family_context& c) {
    constexpr double hand_punch_interval = 0.9;  // seconds
    // Zero uses means the hand does not wear out. It has no cracky or choppy times, so stone
    // resists it, while a trunk gives way through oddly_breakable_by_hand 1 in 3.50 seconds and
    // planks, rated 2, in 2.00. Dirt, crumbly 3, takes 0.70 and gravel, crumbly 2, takes 3.00.
    c.p.registry.register_craftitem(
        ":",
        {
            .wield_image = "wieldhand.png",
            .wield_scale = {1, 1, 2.5},
            .tool_capabilities =
                tool_capabilities{
                    .full_punch_interval = hand_punch_interval,
                    .max_drop_level = 0,
                    .groupcaps = {{"crumbly", {.times = {{2, 3.00}, {3, 0.70}}, .uses = 0, .maxlevel = 1}},
                                  {"snappy", {.times = {{3, 0.40}}, .uses = 0, .maxlevel = 1}},
                                  {"oddly_breakable_by_hand", {.times = {{1, 3.50}, {2, 2.00}, {3, 0.70}}, .uses = 0}},
                                  {"dig_immediate", {.times = {{1, 0.50}, {2, 0.30}, {3, 0.10}}, .uses = 0}}},
                    .damage_groups = {{"fleshy", 1}},
                },
        });
}

}  // namespace

void register_tools(const family_context& c) {
    register_hand(c);
    // Each row carries all its own numbers, so the order of the table does not matter here.
    for (const tool_row& row : tools) register_tool(c, row);
}

}  // namespace wh::base
