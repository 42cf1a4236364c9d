// The calendar's text is written when it is built and again at each right-click: nothing
// turns its page when a day passes.
#include "mods/hearthware_office/office.h"

#include <cstdio>

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

// Turns four pieces of furniture into registered nodes during construction. Two plain rows go to
// the shared hearthware helper as a batch; the desk and the calendar are first built into a
// decor_def, changed there and then registered singly. After loading, only the calendar's
// right-click handler runs code from here. It and the constructor both take their text from
// date_text, so the first infotext and the later ones have the same form. The handler keeps this,
// so the package object has to live as long as the node can be clicked.
std::string hearthware_office::date_text() const {
    const calendar_date d = p_.clock.date();
    char date[16];
    // Zero padding keeps the width steady: year 7, month 3, day 9 gives 0007-03-09. That is ten
    // characters and a terminator in a buffer of sixteen, and snprintf cuts a longer result short
    // instead of running past the end.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
    // The date is passed as an argument and not joined on, so the text to translate stays the same
    // whatever the day.
    return S_("Date (right-click to update):\n@1", {date});
}

hearthware_office::hearthware_office(platform& p, const package_set& loaded)
    : p_(p), S_(p.translator_for("hearthware_office")) {
    // A precondition: hearthware must already be in the loaded set, because the result is
    // dereferenced at once.
    hearthware& hw = *loaded.find_as<hearthware>();
    const std::string desk_box_moreblocks = "moreblocks:slab_wood";
    // clang-format off
    const std::vector<decor_row> rows = {
        {.name = "filing_cabinet", .label = "Filing cabinet", .groups = {{"snappy", 3}, {"dig_tree", 2}},
         .tiles = {"plain_wood", "hearthware_filing_cabinet_front.png", "hearthware_filing_cabinet_bottom.png"},
         .mesh = "hearthware_filing_cabinet.obj", .select = {{-8, -8, -7, 8, 8, 8}}, .collide = {{-8, -8, -7, 8, 8, 8}},
         .storage = 16, .lockable = true, .infotext = "Filing cabinet",
         .recipes = {{",group:wood,/group:wood,hearthware:drawer_small,group:wood/,group:wood,"}}},
        {.name = "desk_globe", .label = "Desk globe", .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}},
         .tiles = {"hearthware_generic_wood_red.png", tinted("hearthware_generic_metal.png", color_med_grey),
                   "hearthware_earth.png"},
         .mesh = "hearthware_desk_globe.obj", .select = {{-4, -8, -4, 4, 6, 4}}, .image = "hearthware_desk_globe_inv.png",
         .walkable = false,
         .recipes = {{"group:stick,plastic_sheet,dye_green/group:stick,plastic_sheet,plastic_sheet/group:stick,slab_wood,dye_blue"},
                     {"group:stick,plastic_sheet,dye_green/group:stick,plastic_sheet,plastic_sheet/group:stick,moreblocks:slab_wood,dye_blue"}}},
    };
    // clang-format on
    hw.register_pieces(rows, S_);

    // The desk reaches into the cell on its right, which it leaves as plain air.
    const std::vector<sixteenths> desk_box{{-8, -8, -8, 24, 8, 8}};
    // In x the shared box runs from -8 to 24 sixteenths: 16 for the desk's own cell and 16 for the
    // next. As it serves for collision too, players bump into the far half although no desk node
    // stands there.
    const decor_row desk{
        .name = "desk",
        .label = "Desk",
        .groups = {{"snappy", 3}, {"dig_tree", 2}},
        .tiles = {"plain_wood", "hearthware_desk_drawers.png", tinted("hearthware_generic_metal.png", color_black)},
        .mesh = "hearthware_desk.obj",
        .select = desk_box,
        .collide = desk_box,
        .image = "hearthware_desk_inv.png",
        .storage = 24,
        .lockable = true,
        .recipes = {{"slab_wood,slab_wood,slab_wood/hearthware:drawer_small,group:wood,group:wood/"
                     "hearthware:drawer_small,,group:wood"},
                    {"moreblocks:slab_wood,moreblocks:slab_wood,moreblocks:slab_wood/"
                     "hearthware:drawer_small,group:wood,group:wood/hearthware:drawer_small,,group:wood"}}};
    decor_def desk_def = hw.piece(desk, S_);
    // The reach to the right is set on the built definition, so it has to come before the move
    // into register_decor.
    desk_def.expand = decor_expand{.right = "placeholder"};
    hw.register_decor("desk", std::move(desk_def));
    // A stored node named desk_r resolves to air through this alias and not to an unknown node.
    p_.registry.register_alias("hearthware:desk_r", "air");

    const decor_row calendar{.name = "calendar",
                             .label = "Calendar",
                             .groups = {{"choppy", 2}, {"attached_node", 1}, {"dig_tree", 2}},
                             .tiles = {"hearthware_calendar.png"},
                             .turns = paramtype2::wallmounted,
                             .mesh = "hearthware_calendar.obj",
                             .image = "hearthware_calendar_inv.png",
                             .wield = true,
                             .alpha = texture_alpha::clip,
                             .walkable = false,
                             .recipes = {{",dye_red,/,dye_black,/,paper,"}}};
    decor_def cal = hw.piece(calendar, S_);
    cal.node.legacy_wallmounted = true;
    // One box each for ceiling, floor and wall, in fractions of a cell and not in sixteenths. Each
    // is a sheet 0.0625 thick (0.5 - 0.4375), 0.875 by 0.625 across, lying against the face it
    // hangs on.
    cal.node.selection_box = node_box{.type = node_box::kind::wallmounted,
                                      .wall_top = {box6(-0.4375, 0.4375, -0.3125, 0.4375, 0.5, 0.3125)},
                                      .wall_bottom = {box6(-0.4375, -0.5, -0.3125, 0.4375, -0.4375, 0.3125)},
                                      .wall_side = {box6(-0.5, -0.4375, -0.3125, -0.4375, 0.4375, 0.3125)}};
    // The date the package loaded on, until somebody looks again.
    cal.infotext = date_text();
    cal.node.on_rightclick = [this](node_pos pos, node, player_ref, item_stack stack,
                                    const pointed_thing&) -> std::optional<item_stack> {
        // Only the clicked calendar's metadata is written, so two calendars side by side can show
        // different days.
        p_.map.meta(pos).set_string("infotext", date_text());
        // The stack goes back as it came: a click uses up nothing in the player's hand.
        return stack;
    };
    hw.register_decor("calendar", std::move(cal));
}

}  // namespace wh::mods
