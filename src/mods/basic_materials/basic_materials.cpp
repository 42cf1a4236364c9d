/*
 * Fills a table from short material keys to item names, then registers the package's nodes, craft
 * items, recipes and aliases, all from the constructor. Base materials go into the table
 * unconditionally, and ore metals only when the package that brings them is loaded. The recipe
 * step reads the table through material(), so the table has to be complete before that step runs.
 * Aliases come last and point names from other packages at items under "basic_materials:".
 */
#include "mods/basic_materials/basic_materials.h"

#include "mods/basic_materials/sound_api.h"
#include "platform/translate.h"

namespace wh::mods {
namespace {

struct material_row {
    std::string_view key, item;
};

// What the recipes use for each material, from the base game.
constexpr material_row base_materials[] = {
    {"dirt", "default:dirt"},
    {"sand", "default:sand"},
    {"gravel", "default:gravel"},
    {"copper_ingot", "default:copper_ingot"},
    {"steel_ingot", "default:steel_ingot"},
    {"gold_ingot", "default:gold_ingot"},
    {"tin_ingot", "default:tin_ingot"},
    {"mese_crystal_fragment", "default:mese_crystal_fragment"},
    {"torch", "default:torch"},
    {"diamond", "default:diamond"},
    {"clay_lump", "default:clay_lump"},
    {"water_bucket", "bucket:bucket_water"},
    {"empty_bucket", "bucket:bucket_empty"},
    {"dye_dark_grey", "dye:dark_grey"},
    // No package makes this item: the forced alias below turns it into our silicon.
    {"silicon", "mesecons_materials:silicon"},
};

// Metals that only ore packages bring; their recipes wait for them.
struct optional_material {
    // The package name decides whether the row counts at all; several rows may name one package,
    // as technic does for three metals.
    std::string_view package, key, item;
};
// Without technic, for example, "lead_ingot" never enters the table, material() returns nothing
// for it, and the lead_strip recipe is left out.
constexpr optional_material optional_materials[] = {
    {"moreores", "silver_ingot", "moreores:silver_ingot"},
    {"technic", "lead_ingot", "technic:lead_ingot"},
    {"technic", "carbon_steel_ingot", "technic:carbon_steel_ingot"},
    {"technic", "stainless_steel_ingot", "technic:stainless_steel_ingot"},
    {"aloz", "aluminum_ingot", "aloz:aluminum_ingot"},
};

// Several old names may lead to one item: hearthware:paraffin and hearthware:plastic_base both
// become basic_materials:paraffin. The from name of the silicon row must stay equal to the item
// given for "silicon" in base_materials, since recipes are registered under that name.
struct alias_row {
    std::string_view from, to;  // to: under "basic_materials:"
    bool forced = false;
};

// Names these items had in other packages.
// clang-format off
constexpr alias_row old_names[] = {
    {"hearthware:plastic_sheeting", "plastic_sheet"},   {"hearthware:plastic_strips", "plastic_strip"},
    {"hearthware:empty_spool", "empty_spool"},           {"hearthware:oil_extract", "oil_extract"},
    {"hearthware:paraffin", "paraffin"},                 {"hearthware:plastic_base", "paraffin"},
    {"hearthware:terracotta_base", "terracotta_base"},   {"gloopblocks:wet_cement", "wet_cement"},
    {"gloopblocks:cement", "cement_block"},              {"technic:concrete", "concrete_block"},
    {"hearthware:ic", "ic"},                             {"hearthware:motor", "motor"},
    {"technic:motor", "motor"},                          {"hearthware:heating_element", "heating_element"},
    {"hearthware:power_crystal", "energy_crystal_simple"}, {"hearthware:copper_wire", "copper_wire"},
    {"technic:fine_copper_wire", "copper_wire"},         {"technic:fine_silver_wire", "silver_wire"},
    {"technic:fine_gold_wire", "gold_wire"},             {"hearthware:steel_wire", "steel_wire"},
    {"hearthware:brass_ingot", "brass_ingot"},           {"technic:brass_ingot", "brass_ingot"},
    {"technic:brass_block", "brass_block"},              {"hearthware:copper_strip", "copper_strip"},
    {"hearthware:steel_strip", "steel_strip"},           {"hearthware:chainlink_brass", "chainlink_brass"},
    {"chains:chain", "chain_steel"},                     {"chains:chain_brass", "chain_brass"},
    {"pipeworks:gear", "gear_steel"},                    {"technic:rebar", "steel_bar"},
    {"mesecons_materials:silicon", "silicon", true},     {"glooptest:chainlink", "chainlink_steel", true},
    {"hearthware:chainlink_steel", "chainlink_steel", true},
};
// clang-format on

}  // namespace

basic_materials::basic_materials(platform& p, const package_set& loaded) : p_(p) {
    for (const material_row& m : base_materials) materials_.emplace(m.key, m.item);
    // emplace keeps an entry that is already there, so an optional row that reused a base key
    // would not replace the base item.
    for (const optional_material& m : optional_materials)
        if (loaded.has(m.package)) materials_.emplace(m.key, m.item);
    register_nodes(loaded);
    register_craftitems();
    register_recipes();
    register_aliases();
}

// The map compares with std::less<>, so a string_view is looked up without building a string
// first. The result is a copy, and a key that is absent gives nullopt, which the recipes take as a
// reason to skip.
std::optional<std::string> basic_materials::material(std::string_view key) const {
    auto it = materials_.find(key);
    return it == materials_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

void basic_materials::register_aliases() {
    for (const alias_row& a : old_names) {
        // The table leaves out the prefix, so "gear_steel" becomes "basic_materials:gear_steel"
        // here; a row with a full name in its second column would get the prefix twice.
        const std::string to = "basic_materials:" + std::string(a.to);
        if (a.forced)
            p_.registry.register_alias_force(a.from, to);
        else
            p_.registry.register_alias(a.from, to);
    }
}

}  // namespace wh::mods
