// The materials and textures tables and the wood tiles: decor recipes and tiles name these
// words instead of items, so the same pieces follow whichever base game is there.
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

// Words that are the base game's item of the same name.
const char* const default_items[] = {
    "dirt",        "sand",       "gravel",         "copper_ingot",
    "steel_ingot", "gold_ingot", "tin_ingot",      "mese_crystal_fragment",
    "torch",       "diamond",    "clay_lump",      "paper",
    "book",        "iron_lump",  "coal_lump",      "stone",
    "cobble",      "brick",      "obsidian_glass",
};
// Each word is used twice: dark_green gives the key dye_dark_green and the item dye:dark_green, so
// it must be spelt exactly as the dye item is.
const char* const dye_words[] = {"dark_grey", "black",  "white", "green",      "red",    "yellow", "brown",
                                 "blue",      "violet", "grey",  "dark_green", "orange", "pink"};
// Only these colours get a wool key. A recipe cell such as wool_red finds no entry, and
// resolve_recipe leaves it as written.
const char* const wool_words[] = {"grey", "green", "dark_green", "brown", "black", "white"};

// For words whose item cannot be made by putting a fixed prefix before the word, so both sides are
// spelt out.
struct named_item {
    const char* key;
    const char* item;
};
const named_item other_items[] = {
    {"glass_block", "default:glass"},          {"water_bucket", "bucket:bucket_water"},
    {"empty_bucket", "bucket:bucket_empty"},   {"slab_stone", "stairs:slab_stone"},
    {"slab_wood", "stairs:slab_wood"},         {"glass_bottle", "vessels:glass_bottle"},
    {"silicon", "mesecons_materials:silicon"}, {"string", "farming:string"},
};

// A plain square of one colour, for a game without the base textures.
std::string square(const char* hex) { return std::string("[combine:16x16^[noalpha^[colorize:#") + hex; }

}  // namespace

// Fills the map in which material() and resolve_recipe look words up. The loops assign by key, so
// a word listed twice silently keeps the later item. Entries are made without asking whether the
// item's package is loaded; silver is the exception.
void hearthware::load_materials(const package_set& loaded) {
    for (const char* word : default_items) materials_[word] = std::string("default:") + word;
    for (const char* word : dye_words) materials_[std::string("dye_") + word] = std::string("dye:") + word;
    for (const char* word : wool_words) materials_[std::string("wool_") + word] = std::string("wool:") + word;
    for (const named_item& i : other_items) materials_[i.key] = i.item;
    // Without this package silver_ingot is no key: material() returns nothing for it and a recipe
    // keeps the bare word.
    if (loaded.has("moreores")) materials_["silver_ingot"] = "moreores:silver_ingot";
}

// Either branch assigns the whole record, so a texture added to decor_textures needs a value in
// both, or it stays empty in one kind of game. The wood tiles at the end do not depend on the
// branch.
void hearthware::load_textures(const package_set& loaded) {
    if (loaded.has("default")) {
        textures_ = {.glass = "default_glass.png",
                     .default_wood = "default_wood.png",
                     .default_junglewood = "default_junglewood.png",
                     .water = "default_water.png",
                     .wool_white = "wool_white.png",
                     .wool_black = "wool_black.png",
                     .wool_grey = "wool_grey.png",
                     .wool_dark_grey = "wool_dark_grey.png"};
    } else {
        // A clear pane with a one-pixel white frame, drawn from its row.
        textures_ = {.glass = "hearthware_glass_frame.png",
                     .default_wood = square("654321"),
                     .default_junglewood = square("563d2d"),
                     .water = square("00008b"),
                     .wool_white = square("ffffff"),
                     .wool_black = square("000000"),
                     .wool_grey = square("313b3c"),
                     .wool_dark_grey = square("313b3c")};
    }
    const std::string plain = "hearthware_generic_wood_plain.png";
    // The tint is ARGB: 0xffa76820 is opaque (ff) with red a7, green 68 and blue 20. One plain
    // image can thus serve several woods.
    auto tinted = [](std::string name, std::uint32_t color) {
        tile t(std::move(name));
        t.color = color;
        return t;
    };
    plain_wood = tinted(plain, 0xffa76820);
    mahogany_wood = tinted(plain, 0xff7d2506);
    dark_wood = tinted(plain, 0xff39240f);
    lux_wood = tinted("hearthware_generic_wood_luxury.png", 0xff643f23);
    // No tint is set here, so the tile keeps its default colour.
    white_wood = tile(plain);
}

// These recipes go straight to the registry and do not pass through resolve_recipe, so they must
// name full items or groups. A material word such as steel_ingot would not be translated here.
void hearthware::register_shared_crafts() {
    registry& r = p_.registry;
    r.register_craftitem("hearthware:roof_tile_terracotta", {.description = S_("Terracotta Roof Tile"),
                                                             .inventory_image = "hearthware_roof_tile_terracotta.png"});
    r.register_craftitem("hearthware:drawer_small",
                         {.description = S_("Small Wooden Drawer"), .inventory_image = "hearthware_drawer_small.png"});
    constexpr double shingle_burn_s = 30;
    const std::string tile_item = "hearthware:roof_tile_terracotta";
    const std::string terracotta = "hearthware:shingles_terracotta";
    const std::string stick = "group:stick", wood = "group:wood", gravel = "building_blocks:gravel_spread";
    const std::string sand = "group:sand", sheet = "basic_materials:plastic_sheet";
    r.register_craft(cooking_recipe{.output = tile_item, .recipe = "basic_materials:terracotta_base"});
    r.register_craft(fuel_recipe{.recipe = "hearthware:shingles_wood", .burntime = shingle_burn_s});
    r.register_craft(shaped_recipe{.output = terracotta, .recipe = {{tile_item, tile_item}, {tile_item, tile_item}}});
    // Undoes the recipe above: a shingles block takes four tiles, so two blocks give back 2 x 4 =
    // 8. Change one count and the other must follow, or crafting back and forth gains or loses
    // tiles.
    r.register_craft(shaped_recipe{.output = tile_item + " 8", .recipe = {{terracotta, terracotta}}});
    // A shaped recipe fixes which cell holds what, so this pattern and its mirror image are both
    // registered, with the same yield.
    r.register_craft(shaped_recipe{.output = "hearthware:shingles_wood 12", .recipe = {{stick, wood}, {wood, stick}}});
    r.register_craft(shaped_recipe{.output = "hearthware:shingles_wood 12", .recipe = {{wood, stick}, {stick, wood}}});
    r.register_craft(
        shaped_recipe{.output = "hearthware:shingles_asphalt 6",
                      .recipe = {{gravel, "dye:black", gravel}, {sand, "dye:black", sand}, {sheet, sheet, sheet}}});
}

}  // namespace wh::mods
