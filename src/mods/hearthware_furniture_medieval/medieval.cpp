/*
 * Registers three black metal pieces through the hearthware package, then points six older item
 * names at them. The pieces build on one another: bars are an ingredient of both binding bars and
 * chains. The hearthware package has to be loaded before this one.
 */
#include "mods/hearthware_furniture_medieval/medieval.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

hearthware_furniture_medieval::hearthware_furniture_medieval(platform& p, const package_set& loaded) {
    hearthware& hw = *loaded.find_as<hearthware>();
    const translator S = p.translator_for("hearthware_furniture_medieval");
    // The metal texture turned by 270 degrees and tinted black, for the two box-built pieces. The
    // chains tint the same texture without the turn.
    const tile iron = tinted("hearthware_generic_metal.png^[transformR270", color_black);
    // Shared by all three rows, so a change here alters how each of them digs.
    const group_map groups{{"cracky", 3}, {"dig_stone", 1}};
    // clang-format off
    const std::vector<decor_row> rows = {
        {.name = "bars", .label = "Bars", .groups = groups, .tiles = {iron},
         .box = {{-8, -8, -0.5, -7, 8, 0.5}, {-0.5, -8, -0.5, 0.5, 8, 0.5}, {7, -8, -0.5, 8, 8, 0.5},
                 {-8, -8, -0.5, 8, -7, 0.5}, {-8, 7, -0.5, 8, 8, 0.5}},
         .select = {{-8, -8, -1, 8, 8, 1}},
         .recipes = {{"steel_ingot,steel_ingot,steel_ingot/hearthware:pole_wrought_iron,hearthware:pole_wrought_iron,"
                      "hearthware:pole_wrought_iron", 6}}},
        {.name = "L_binding_bars", .label = "Binding Bars", .groups = groups, .tiles = {iron},
         .box = {{-0.5, -8, -0.5, 0.5, 8, 8}, {-8, -8, -0.5, 0.5, 8, 0.5}, {-0.5, -8, 7, 0.5, 8, 8},
                 {-8, -8, -0.5, -7, 8, 0.5}, {-0.5, -8, 3.5, 0.5, 8, 4.5}, {-4.5, -8, -0.5, -3.5, 8, 0.5},
                 {-8, 7, -0.5, 0.5, 8, 8}},
         .recipes = {{"hearthware:bars,/hearthware:bars,hearthware:bars", 3}}},
        {.name = "chains", .label = "Chains", .groups = groups, .tiles = {tinted("hearthware_generic_metal.png", color_black)},
         .mesh = "roomcraft_chains.obj", .select = {{-8, -8, 4, 8, 8, 8}}, .image = "roomcraft_chains_inv.png",
         .walkable = false, .recipes = {{"steel_ingot,/hearthware:bars,hearthware:bars", 4}}},
    };
    // clang-format on
    hw.register_pieces(rows, S);
    // Left is the old name, right the registered one, which is the row's name behind
    // "hearthware:". Renaming a row means changing its targets here and the recipes that use it.
    // Note that plain "binding_bars" leads to "L_binding_bars".
    const std::pair<const char*, const char*> aliases[] = {
        {"3radarerezo:bars", "hearthware:bars"},       {"3radarerezo:L_binding_bars", "hearthware:L_binding_bars"},
        {"3radarerezo:chains", "hearthware:chains"},   {"bars", "hearthware:bars"},
        {"binding_bars", "hearthware:L_binding_bars"}, {"chains", "hearthware:chains"}};
    for (const auto& [old, now] : aliases) p.registry.register_alias(old, now);
}

}  // namespace wh::mods
