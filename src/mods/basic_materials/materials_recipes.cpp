// The recipes. A cell in brackets is a material ("[steel_ingot]"), looked up in the
// materials table; "group:" cells stand as they are; any other word is one of our items.
// A recipe that needs a material this game lacks is left out.

#include <vector>

#include "mods/basic_materials/basic_materials.h"

namespace wh::mods {
namespace {

// The kind decides how much of the cells is used: a shaped recipe passes on all rows, a shapeless
// one only the first.
enum class kind { shaped, shapeless };

// The output follows the same notation as the cells, so it may be a bracketed material too, as
// "[silicon]" is. The views point at string literals, which live as long as the program; text
// built at run time would need an owner.
struct recipe_row {
    std::string_view output;
    int count = 1;
    kind type = kind::shaped;
    std::vector<std::vector<std::string_view>> cells;                        // rows; a shapeless recipe is one row
    // There is one entry for each cell that leaves something: motor lists copper_wire twice
    // because its grid holds two spools. Both sides use the cell notation.
    std::vector<std::pair<std::string_view, std::string_view>> leaves = {};  // used cell -> what stays
};

// Three of the material on a rising diagonal of a 3 by 3 grid; the bar recipes turn these three
// ingots into 6 bars.
const std::vector<std::vector<std::string_view>> diagonal_of(std::string_view m) {
    return {{"", "", m}, {"", m, ""}, {m, "", ""}};
}
// Two of the material, diagonally placed in two rows of three with the right column empty; the
// strip recipes make 12 strips from them.
const std::vector<std::vector<std::string_view>> strip_of(std::string_view m) { return {{"", m, ""}, {m, "", ""}}; }

// clang-format off
const std::vector<recipe_row> recipes = {
    {"chainlink_brass", 12, kind::shaped,
     {{"", "brass_ingot", "brass_ingot"}, {"brass_ingot", "", "brass_ingot"}, {"brass_ingot", "brass_ingot", ""}}},
    {"chain_steel", 2, kind::shaped, {{"chainlink_steel"}, {"chainlink_steel"}, {"chainlink_steel"}}},
    {"chain_brass", 2, kind::shaped, {{"chainlink_brass"}, {"chainlink_brass"}, {"chainlink_brass"}}},
    {"brass_ingot", 9, kind::shapeless, {{"brass_block"}}},
    {"brass_block", 1, kind::shaped,
     {{"brass_ingot", "brass_ingot", "brass_ingot"}, {"brass_ingot", "brass_ingot", "brass_ingot"},
      {"brass_ingot", "brass_ingot", "brass_ingot"}}},
    {"plastic_strip", 9, kind::shaped, {{"plastic_sheet", "plastic_sheet", "plastic_sheet"}}},
    {"empty_spool", 3, kind::shaped,
     {{"plastic_sheet", "plastic_sheet", "plastic_sheet"}, {"", "plastic_sheet", ""},
      {"plastic_sheet", "plastic_sheet", "plastic_sheet"}}},
    {"oil_extract", 2, kind::shapeless,
     {{"group:leaves", "group:leaves", "group:leaves", "group:leaves", "group:leaves", "group:leaves"}}},
    {"concrete_block", 6, kind::shaped,
     {{"group:sand", "wet_cement", "[gravel]"}, {"steel_bar", "wet_cement", "steel_bar"},
      {"[gravel]", "wet_cement", "group:sand"}}},
    {"motor", 2, kind::shaped,
     {{"[mese_crystal_fragment]", "copper_wire", "plastic_sheet"},
      {"[copper_ingot]", "[steel_ingot]", "[steel_ingot]"},
      {"[mese_crystal_fragment]", "copper_wire", "plastic_sheet"}},
     {{"copper_wire", "empty_spool"}, {"copper_wire", "empty_spool"}}},
    {"heating_element", 2, kind::shaped, {{"[copper_ingot]", "[mese_crystal_fragment]", "[copper_ingot]"}}},
    {"energy_crystal_simple", 2, kind::shaped,
     {{"[mese_crystal_fragment]", "[torch]", "[mese_crystal_fragment]"}, {"[diamond]", "[gold_ingot]", "[diamond]"}}},
    {"copper_wire", 2, kind::shapeless, {{"[copper_ingot]", "empty_spool", "empty_spool"}}},
    {"gold_wire", 2, kind::shapeless, {{"[gold_ingot]", "empty_spool", "empty_spool"}}},
    {"steel_wire", 2, kind::shapeless, {{"[steel_ingot]", "empty_spool", "empty_spool"}}},
    {"stainless_steel_wire", 2, kind::shapeless, {{"[stainless_steel_ingot]", "empty_spool", "empty_spool"}}},
    {"aluminum_wire", 2, kind::shapeless, {{"[aluminum_ingot]", "empty_spool", "empty_spool"}}},
    {"steel_strip", 12, kind::shaped, strip_of("[steel_ingot]")},
    {"copper_strip", 12, kind::shaped, strip_of("[copper_ingot]")},
    {"gold_strip", 12, kind::shaped, strip_of("[gold_ingot]")},
    {"lead_strip", 12, kind::shaped, strip_of("[lead_ingot]")},
    {"stainless_steel_strip", 12, kind::shaped, strip_of("[stainless_steel_ingot]")},
    {"aluminum_strip", 12, kind::shaped, strip_of("[aluminum_ingot]")},
    {"steel_bar", 6, kind::shaped, diagonal_of("[steel_ingot]")},
    {"carbon_steel_bar", 6, kind::shaped, diagonal_of("[carbon_steel_ingot]")},
    {"stainless_steel_bar", 6, kind::shaped, diagonal_of("[stainless_steel_ingot]")},
    {"aluminum_bar", 6, kind::shaped, diagonal_of("[aluminum_ingot]")},
    {"padlock", 2, kind::shaped, {{"steel_bar"}, {"[steel_ingot]"}, {"[steel_ingot]"}}},
    {"chainlink_steel", 12, kind::shaped,
     {{"", "[steel_ingot]", "[steel_ingot]"}, {"[steel_ingot]", "", "[steel_ingot]"},
      {"[steel_ingot]", "[steel_ingot]", ""}}},
    {"gear_steel", 6, kind::shaped,
     {{"", "[steel_ingot]", ""}, {"[steel_ingot]", "chainlink_steel", "[steel_ingot]"}, {"", "[steel_ingot]", ""}}},
    {"terracotta_base", 8, kind::shapeless, {{"[water_bucket]", "[clay_lump]", "[gravel]"}},
     {{"[water_bucket]", "[empty_bucket]"}}},
    {"wet_cement", 3, kind::shapeless,
     {{"[dirt]", "[dye_dark_grey]", "[dye_dark_grey]", "[dye_dark_grey]", "[water_bucket]"}},
     {{"[water_bucket]", "[empty_bucket]"}}},
    {"[silicon]", 4, kind::shaped, {{"[sand]", "[sand]"}, {"[sand]", "[steel_ingot]"}}},
    {"ic", 4, kind::shaped, {{"[silicon]", "[silicon]"}, {"[silicon]", "[copper_ingot]"}}},
    {"brass_ingot", 9, kind::shaped,
     {{"[copper_ingot]", "[tin_ingot]", "[copper_ingot]"}, {"[gold_ingot]", "[copper_ingot]", "[tin_ingot]"},
      {"[copper_ingot]", "[tin_ingot]", "[copper_ingot]"}}},
    {"silver_wire", 2, kind::shapeless, {{"[silver_ingot]", "empty_spool", "empty_spool"}}},
    {"brass_ingot", 3, kind::shapeless, {{"[copper_ingot]", "[copper_ingot]", "[silver_ingot]"}}},
};
// clang-format on

constexpr double wet_cement_cooktime = 8;  // seconds
// Given to the sheet, the oil extract and the paraffin alike by the fuel loop at the end of
// register_recipes.
constexpr double plastic_burntime = 30;    // seconds, each of the three

}  // namespace

// Needs the materials table filled, since a bracketed cell missing from it silently drops its
// recipe. The table rows come first, then the cooking and fuel recipes, which use only this
// package's items and so have no condition.
void basic_materials::register_recipes() {
    // The item a cell stands for; nothing when it needs a material this game lacks.
    auto item_of = [this](std::string_view cell) -> std::optional<std::string> {
        // An empty cell returns an empty string, not nullopt: a gap in the grid is valid and must
        // not count as a missing material.
        if (cell.empty() || cell.starts_with("group:")) return std::string(cell);
        // Takes off both brackets: "[steel_ingot]" is 13 characters, so substr(1, 11) leaves
        // "steel_ingot", which the table turns into "default:steel_ingot".
        if (cell.front() == '[') return material(cell.substr(1, cell.size() - 2));
        // No check is made that the word names a registered item, so a misspelt cell still yields
        // a name and the recipe is registered with it.
        return "basic_materials:" + std::string(cell);
    };
    for (const recipe_row& r : recipes) {
        std::vector<std::vector<std::string>> rows;
        bool complete = true;
        for (const auto& row : r.cells) {
            auto& out = rows.emplace_back();
            for (std::string_view cell : row) {
                auto item = item_of(cell);
                // Once false it stays false for the whole recipe, whatever the later cells give.
                complete = complete && item.has_value();
                // A missing material is held as an empty string only to fill its place; the recipe
                // is dropped below, so the gap never reaches the registry.
                out.push_back(item.value_or(""));
            }
        }
        std::vector<replacement> replacements;
        // For wet_cement the pair becomes bucket:bucket_water and bucket:bucket_empty, so the
        // bucket is handed back.
        for (const auto& [used, stays] : r.leaves) {
            auto a = item_of(used), b = item_of(stays);
            // A pair with an unknown side is passed over without marking the recipe incomplete;
            // only the cells and the output decide that.
            if (a && b) replacements.emplace_back(*a, *b);
        }
        const auto output_item = item_of(r.output);
        // Nothing is reported for a skipped recipe. Without moreores, silver_wire and the brass
        // recipe that uses silver go, while the other two brass_ingot recipes stay.
        if (!complete || !output_item) continue;
        // The count is written even when it is 1: "basic_materials:brass_block 1". For "[silicon]"
        // the text is "mesecons_materials:silicon 4", which relies on the forced alias to become
        // this package's silicon.
        const std::string output = *output_item + " " + std::to_string(r.count);
        if (r.type == kind::shapeless) {
            // Only the first row is moved out, so a shapeless recipe must have at least one row,
            // and cells in a second row would be lost.
            p_.registry.register_craft(
                shapeless_recipe{.output = output, .recipe = std::move(rows.front()), .replacements = replacements});
        } else {
            // The rows go in with their empty strings, which hold the positions: without them the
            // diagonal of a bar would collapse into a column.
            p_.registry.register_craft(
                shaped_recipe{.output = output, .recipe = std::move(rows), .replacements = replacements});
        }
    }
    // This and the next recipe form a chain read from the bottom up: oil extract cooks into
    // paraffin, and paraffin into a plastic sheet. Neither sets a cooktime, so both take the
    // default of cooking_recipe.
    p_.registry.register_craft(
        cooking_recipe{.output = "basic_materials:plastic_sheet", .recipe = "basic_materials:paraffin"});
    p_.registry.register_craft(
        cooking_recipe{.output = "basic_materials:paraffin", .recipe = "basic_materials:oil_extract"});
    p_.registry.register_craft(cooking_recipe{.output = "basic_materials:cement_block",
                                              .recipe = "basic_materials:wet_cement",
                                              .cooktime = wet_cement_cooktime});
    // The names are written out in full here because these recipes do not pass through item_of,
    // which would add the prefix.
    for (const char* fuel :
         {"basic_materials:plastic_sheet", "basic_materials:oil_extract", "basic_materials:paraffin"})
        p_.registry.register_craft(fuel_recipe{.recipe = fuel, .burntime = plastic_burntime});
}

}  // namespace wh::mods
