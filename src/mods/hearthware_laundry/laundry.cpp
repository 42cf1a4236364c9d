// The laundry's three rows; the ironing board claims the cell on the placer's right.
#include "mods/hearthware_laundry/laundry.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

const group_map laundry_groups{{"snappy", 3}, {"dig_stone", 3}};
// A body lower than the cell, and a back panel to the top.
const std::vector<sixteenths> machine_body{{-8, -8, -8, 8, 5, 8}, {-8, 5, 6, 8, 8, 8}};

std::vector<tile> machine_faces(const std::string& kind) {
    const std::string base = "hearthware_" + kind;
    return {base + "_top.png",  base + "_bottom.png", base + "_sides.png", base + "_sides.png^[transformFX",
            base + "_back.png", base + "_front.png"};
}

}  // namespace

hearthware_laundry::hearthware_laundry(platform& p, const package_set& loaded) {
    hearthware& hw = *loaded.find_as<hearthware>();
    const translator S = p.translator_for("hearthware_laundry");
    // Without the wool package the board's cover is a plain dark grey square.
    const std::string cover = loaded.has("wool") ? "wool_grey.png" : "[combine:16x16^[noalpha^[colorize:#3A3B3C";
    // The board reaches from its own cell into the one on its right.
    const std::vector<sixteenths> board{{-6, -8, -4, 17, 4, 4}};
    // clang-format off
    const decor_row rows[] = {
        {.name = "washing_machine", .label = "Washing Machine", .groups = laundry_groups,
         .tiles = machine_faces("washing_machine"), .box = machine_body, .select = whole_cell,
         .recipes = {{"steel_ingot,steel_ingot,ic/steel_ingot,water_bucket,steel_ingot/steel_ingot,motor,steel_ingot"}}},
        {.name = "dryer", .label = "Tumble dryer", .groups = laundry_groups, .tiles = machine_faces("dryer"),
         .box = machine_body, .select = whole_cell,
         .recipes = {{"steel_ingot,steel_ingot,ic/steel_ingot,empty_bucket,motor/steel_ingot,heating_element,steel_ingot"}}},
    };
    const decor_row ironing_board{.name = "ironing_board", .label = "Ironing board", .groups = laundry_groups,
        .tiles = {cover, tinted("hearthware_generic_metal.png", color_med_grey)}, .mesh = "hearthware_ironing_board.obj",
        .select = board, .collide = board,
        .recipes = {{"wool_grey,wool_grey,wool_grey/,steel_ingot,/steel_ingot,,steel_ingot"}}};
    // clang-format on
    hw.register_pieces(rows, S);
    decor_def def = hw.piece(ironing_board, S);
    def.expand = decor_expand{.right = "placeholder"};
    hw.register_decor(ironing_board.name, std::move(def));
}

}  // namespace wh::mods
