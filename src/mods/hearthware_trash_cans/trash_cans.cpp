// The green can is a pair set anew at every punch, so a closed can keeps nothing of what the
// open one held.
#include "mods/hearthware_trash_cans/trash_cans.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

// Builds the green pair and the small can from decor rows and gives the open green can its form.
// The constructor turns the two green rows into definitions first, adds the inventory and the
// field handler to the open one, and only then moves both into the pair registration. In play, the
// formspec callback asks open_form for a screen bound to that can's position, and a press of its
// button returns to on_receive_fields as a field named "empty".
screen hearthware_trash_cans::open_form(node_pos pos) {
    const inventory_location here{.type = inventory_location::kind::node, .pos = pos};
    screen s{.size = {8, 9}};
    s.add(ui::button{.pos = {3, 0}, .size = {2, 1}, .name = "empty", .text = "Empty Trash"})
        .add(ui::list{.location = here, .list_name = "main", .pos = {2.5, 1}, .width = 3, .height = 3})
        .add(ui::list{.list_name = "main", .pos = {0, 5}, .width = 8, .height = 4})
        .add(ui::list_ring{.location = here, .list_name = "main"})
        .add(ui::list_ring{.list_name = "main"});
    return s;
}

hearthware_trash_cans::hearthware_trash_cans(platform& p, const package_set& loaded) {
    // The result is dereferenced at once, so hearthware has to be in the loaded set before this
    // package is built.
    hearthware& hw = *loaded.find_as<hearthware>();
    const translator S = p.translator_for("hearthware_trash_cans");
    const tile green = tinted("hearthware_generic_plastic.png", 0x00006000);
    // In sixteenths of a cell from its centre: 12 wide, 12 deep and 14 tall, standing on the cell
    // floor at -8. Both green forms share it, so a punch changes neither what can be pointed at
    // nor what blocks the way.
    const std::vector<sixteenths> can_box{{-6, -8, -6, 6, 6, 6}};
    const decor_row closed{.name = "trash_can_green",
                           .label = "Green Trash Can",
                           .groups = {{"snappy", 3}, {"dig_stone", 3}},
                           .tiles = {green},
                           .mesh = "hearthware_trash_can_green.obj",
                           .select = can_box,
                           .collide = can_box,
                           .image = "hearthware_trash_can_green_inv.png",
                           .recipes = {{"plastic_sheet,,plastic_sheet/plastic_sheet,dye_green,plastic_sheet/"
                                        "plastic_sheet,plastic_sheet,plastic_sheet"}}};
    const decor_row open{.name = "trash_can_green_open",
                         .groups = {{"snappy", 3}, {"not_in_creative_inventory", 1}, {"dig_stone", 3}},
                         .tiles = {green},
                         .mesh = "hearthware_trash_can_green_open.obj",
                         .select = can_box,
                         .collide = can_box,
                         .drop = "hearthware:trash_can_green",
                         .infotext = "Trash Can"};
    decor_def shut = hw.piece(closed, S), gaping = hw.piece(open, S);
    // Nine slots fill the 3 by 3 list that open_form draws; a change to one number needs the other
    // changed too.
    gaping.inventory = decor_inventory{.size = 9, .formspec = [](node_pos pos, player_ref) { return open_form(pos); }};
    gaping.node.on_receive_fields = [&p](node_pos pos, std::string_view, const field_map& fields, player_ref sender) {
        // A submission without the button's field leaves the contents alone.
        if (!fields.contains("empty")) return;
        const inventory_ref inv = p.map.meta(pos).inventory();
        // Overwrites each slot with an empty stack and keeps the list's size, so the can is ready
        // for use again.
        for (int i = 0; i < inv.size("main"); ++i) inv.set_stack("main", i, {});
        p.effects.sound_play({.name = "hearthware_trash_all"}, {.to_player = sender.name(), .gain = 1.0});
    };
    // Both definitions are given up here, so every change to them has to come earlier.
    hw.register_pair("trash_can_green", std::move(shut), "trash_can_green_open", std::move(gaping), {.punch = true});

    const decor_row small{.name = "trash_can",
                          .label = "Small Trash Can",
                          .groups = {{"snappy", 3}, {"dig_stone", 3}},
                          .tiles = {"hearthware_trash_can.png"},
                          .mesh = "hearthware_trash_can.obj",
                          .select = {{-5, -8, -5, 5, 2, 5}},
                          .collide = {{-5, -8, -5, 5, 2, 5}},
                          .image = "hearthware_trash_can_inv.png",
                          .alpha = texture_alpha::clip,
                          .recipes = {{"steel_wire,,steel_wire/steel_ingot,steel_ingot,steel_ingot", 3}}};
    hw.register_pieces({&small, 1}, S);
}

}  // namespace wh::mods
