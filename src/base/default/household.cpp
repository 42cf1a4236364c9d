// Things of the household: the craft items that recipes everywhere ask for, and the plain
// building nodes made from them.
#include <string>
#include <vector>

#include "base/default/families.h"
#include "base/default/node_sounds.h"
#include "base/default/recipe_shapes.h"
#include "base/default/storage_screen.h"

namespace wh::base {

namespace {

// Registers craft items and building nodes from two tables, so that a new item or node is mostly a
// new row. Each row is turned into a definition, and then register_recipes adds whichever of its
// shaped, cooking and fuel recipes are filled in. Building rows pass through building_node, which
// also gives a row with book slots its inventory, screen and digging rule. Names in the rows lack
// the default: prefix, which is added on registration, while the recipes spell it out.
struct craft_item_row {
    const char* name;
    const char* label;
    group_map groups = {};
    shaped_recipe recipe = {};  // its output is this item; empty rows: none
    // Null means that the item is not made by cooking.
    const char* cooked_from = nullptr;
    double burns_s = 0;  // as fuel
};

// clang-format off
const std::vector<craft_item_row> craft_item_rows = {
    {.name = "stick", .label = "Stick", .groups = {{"stick", 1}, {"flammable", 2}},
     .recipe = {.output = "default:stick 4", .recipe = {{"group:wood"}}}, .burns_s = 1},
    {.name = "paper", .label = "Paper", .groups = {{"flammable", 3}},
     .recipe = {.output = "default:paper 3", .recipe = {{"default:papyrus", "default:papyrus", "default:papyrus"}}},
     .burns_s = 1},
    {.name = "book", .label = "Book", .groups = {{"book", 1}, {"flammable", 3}},
     .recipe = {.output = "default:book", .recipe = {{"default:paper"}, {"default:paper"}, {"default:paper"}}},
     .burns_s = 3},
    {.name = "clay_lump", .label = "Clay Lump"},
    {.name = "clay_brick", .label = "Clay Brick", .cooked_from = "default:clay_lump"},
    {.name = "flint", .label = "Flint"},
    {.name = "obsidian_shard", .label = "Obsidian Shard",
     .recipe = {.output = "default:obsidian_shard 9", .recipe = {{"default:obsidian"}}}},
};
// clang-format on

struct building_row {
    const char* name;
    const char* label;
    group_map groups;
    drawtype draw = drawtype::normal;
    std::vector<tile> tiles = {};  // empty: default_<name>.png
    // Called with an empty node_sounds when the node is built, so a row names the function and
    // does not call it.
    node_sounds (*sound)(node_sounds) = sounds::stone;
    int light = 0;
    shaped_recipe recipe = {};
    const char* cooked_from = nullptr;
    double burns_s = 0;
    // Above 0 it turns the node into a shelf. Use a multiple of shelf_columns, as the screen shows
    // full rows only.
    int book_slots = 0;  // a shelf that holds only books
};

// Must stay above building_rows: both are set up at run time in the order they stand in this file,
// and the bookshelf recipe copies these strings.
const std::string wd = "group:wood", bk = "default:book";

// clang-format off
const std::vector<building_row> building_rows = {
    {.name = "glass", .label = "Glass", .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}},
     .draw = drawtype::glasslike_framed_optional, .tiles = {"default_glass.png", "default_glass_detail.png"},
     .sound = sounds::glass, .cooked_from = "group:sand"},
    {.name = "obsidian_glass", .label = "Obsidian Glass", .groups = {{"cracky", 3}},
     .draw = drawtype::glasslike_framed_optional,
     .tiles = {"default_obsidian_glass.png", "default_obsidian_glass_detail.png"},
     .sound = sounds::glass, .cooked_from = "default:obsidian_shard"},
    {.name = "brick", .label = "Brick Block", .groups = {{"cracky", 3}},
     .recipe = {.output = "default:brick", .recipe = {{"default:clay_brick", "default:clay_brick"},
                                                      {"default:clay_brick", "default:clay_brick"}}}},
    {.name = "meselamp", .label = "Mese Lamp", .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}},
     .draw = drawtype::glasslike, .sound = sounds::glass, .light = 14,
     .recipe = {.output = "default:meselamp", .recipe = {{"default:glass"}, {"default:mese_crystal"}}}},
    {.name = "bookshelf", .label = "Bookshelf", .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
     .tiles = {"default_wood.png", "default_wood.png", "default_wood.png", "default_wood.png",
               "default_bookshelf.png", "default_bookshelf.png"},
     .sound = sounds::wood,
     .recipe = {.output = "default:bookshelf", .recipe = {{wd, wd, wd}, {bk, bk, bk}, {wd, wd, wd}}},
     .burns_s = 30, .book_slots = 16},
};
// clang-format on

constexpr int shelf_columns = 8;

// Each kind of recipe is optional: an empty grid, a null source or a burning time of 0 registers
// nothing. The shaped recipe carries its own output and count, such as "default:stick 4", while
// the other two use the name. It is taken by value, so moving it leaves the constant table
// untouched.
void register_recipes(registry& r, const std::string& name, shaped_recipe recipe, const char* cooked_from,
                      double burns_s) {
    if (!recipe.recipe.empty()) r.register_craft(std::move(recipe));
    if (cooked_from) r.register_craft(cooking_recipe{.output = name, .recipe = cooked_from});
    if (burns_s > 0) r.register_craft(fuel_recipe{.recipe = name, .burntime = burns_s});
}

// A shelf: books only, and it is dug only once emptied.
void hold_books(const family_context& c, item_def& def, const std::string& name, int slots) {
    platform& p = c.p;
    p.screens.register_node_screen(name, [slots](node_pos pos, player_ref) {
        // Whole-number division gives the rows: 16 slots in 8 columns make 2.
        return storage_screen(pos, "books", shelf_columns, slots / shelf_columns);
    });
    def.paramtype2 = paramtype2::facedir;
    def.on_construct = [&p, name, slots](node_pos pos) {
        const node_meta_ref meta = p.map.meta(pos);
        // The same name under which the screen was registered above; the two have to match.
        meta.set_string("formspec", name);
        meta.inventory().set_size("books", slots);
    };
    // Without this check a shelf could be dug with books still in it.
    def.can_dig = [&p](node_pos pos, player_ref) { return p.map.meta(pos).inventory().is_empty("books"); };
    def.allow_metadata_inventory_put = [&p](node_pos, std::string_view, int, const item_stack& s, player_ref) {
        const item_def* d = p.registry.find(s.name);
        // An item that is not registered is refused like one outside the book group; a book stack
        // is accepted whole.
        return d && d->group("book") > 0 ? s.count : 0;
    };
}

item_def building_node(const family_context& c, const building_row& row) {
    // Any drawtype but the normal one is taken to let light through, so glass and the lamp pass
    // sunlight while brick and bookshelf do not. A new row with a special shape gets this too.
    const bool see_through = row.draw != drawtype::normal;
    item_def def{
        .description = c.S(row.label),
        .groups = row.groups,
        .drawtype = row.draw,
        .tiles = row.tiles.empty() ? std::vector<tile>{std::string("default_") + row.name + ".png"} : row.tiles,
        .paramtype_light = see_through,
        .light_source = row.light,
        .sunlight_propagates = see_through,
        .is_ground_content = false,
        .sounds = row.sound({}),
    };
    // Comes last because it changes the finished definition, adding the facing and the inventory
    // callbacks.
    if (row.book_slots > 0) hold_books(c, def, std::string("default:") + row.name, row.book_slots);
    return def;
}

}  // namespace

void register_household(const family_context& c) {
    registry& r = c.p.registry;
    // The row's name serves three times: with the prefix as item name, in the image file name, and
    // as the output or fuel in its recipes.
    for (const craft_item_row& row : craft_item_rows) {
        const std::string name = std::string("default:") + row.name;
        r.register_craftitem(name, {.description = c.S(row.label),
                                    .groups = row.groups,
                                    .inventory_image = std::string("default_") + row.name + ".png"});
        register_recipes(r, name, row.recipe, row.cooked_from, row.burns_s);
    }
    // The way back from shards: one obsidian gives 9 of them in the table above, and a square of
    // nine gives the block again, so nothing is gained or lost.
    craft_square(r, "default:obsidian", "default:obsidian_shard", square::of_nine);
    for (const building_row& row : building_rows) {
        const std::string name = std::string("default:") + row.name;
        // The node goes in first and its recipes follow, in the same order as for the craft items.
        r.register_node(name, building_node(c, row));
        register_recipes(r, name, row.recipe, row.cooked_from, row.burns_s);
    }
}

}  // namespace wh::base
