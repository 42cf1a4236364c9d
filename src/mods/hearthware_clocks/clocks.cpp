// The clocks, one row each.
#include "mods/hearthware_clocks/clocks.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

// Registers five decor clocks from one table of rows. The strings and boxes that several rows
// share are built first, each row names only what differs from the decor defaults, and one
// register_pieces call hands over the whole table. Two aliases then lead older node names to the
// grandfather clock and to air. No row carries a callback, so the clocks are pure data here. The
// base hearthware package must be in the loaded set, since the constructor dereferences it at
// once.
hearthware_clocks::hearthware_clocks(platform& p, const package_set& loaded) {
    hearthware& hw = *loaded.find_as<hearthware>();
    // Without the base game the wooden clock's wood is a plain square of its colour.
    const std::string wood = loaded.has("default") ? "default_wood.png" : "[combine:16x16^[noalpha^[colorize:#563d2d";
    // Both analog clocks use the same mesh and its tiles go by position, so face, body and back
    // must keep this order in the two rows.
    const std::string face = "hearthware_analog_clock_face.png", back = "hearthware_analog_clock_back.png";
    // The second string is only a prefix: alarm + "top.png" gives
    // "hearthware_alarm_clock_top.png".
    const std::string edges = "hearthware_digital_clock_edges.png", alarm = "hearthware_alarm_clock_";
    // One grid row without a slash of its own. It serves as top and bottom row, so the recipe has
    // to add the slashes around its middle row.
    const std::string rim = "plastic_sheet,dye_black,plastic_sheet";
    // The wall box is a plate 8 by 8 sixteenths and one thick, from z 7 to 8 against the +z face.
    // The tall one runs from y -8 to 24, which is 32 sixteenths or two whole cells.
    const std::vector<sixteenths> on_wall{{-4, -4, 7, 4, 4, 8}}, tall{{-7, -8, -7, 7, 24, 7}};
    const auto m = decor_material::wood;
    // clang-format off
    const decor_row rows[] = {
        {.name = "analog_clock_plastic", .label = "Plastic analog clock", .material = m,
         .tiles = {face, "hearthware_generic_plastic.png", back}, .mesh = "hearthware_analog_clock.obj",
         .select = on_wall, .image = "hearthware_analog_clock_plastic_inv.png", .walkable = false,
         .recipes = {{rim + "/plastic_sheet,ic,plastic_sheet/" + rim, 2}}},
        {.name = "analog_clock_wood", .label = "Wooden analog clock", .material = m, .tiles = {face, wood, back},
         .mesh = "hearthware_analog_clock.obj", .select = on_wall, .image = "hearthware_analog_clock_wood_inv.png",
         .walkable = false,
         .recipes = {{"group:stick,dye_black,group:stick/group:stick,ic,group:stick/group:stick,dye_black,group:stick", 2}}},
        {.name = "digital_clock", .label = "Digital clock", .material = m, .tiles = {edges, edges, edges, edges,
         "hearthware_digital_clock_back.png", "hearthware_digital_clock_front.png"}, .box = {{-4.5, -4, 7, 5, 4, 8}},
         .image = "hearthware_digital_clock_inv.png", .walkable = false,
         .recipes = {{"plastic_sheet,paper,plastic_sheet/plastic_sheet,ic,plastic_sheet/"
                      "plastic_sheet,energy_crystal_simple,plastic_sheet", 2}}},
        {.name = "alarm_clock", .label = "Alarm clock", .material = m, .tiles = {alarm + "top.png", alarm + "bottom.png",
         alarm + "sides.png", alarm + "sides.png^[transformFX", alarm + "back.png", alarm + "front.png"},
         .box = {{-4.5, -8, 3.5, 5, -2.5, 8}}, .image = "hearthware_alarm_clock_inv.png", .walkable = false,
         .recipes = {{"plastic_sheet,hearthware:speaker_driver,plastic_sheet/plastic_sheet,hearthware:digital_clock,"
                      "plastic_sheet/plastic_sheet,energy_crystal_simple,plastic_sheet"}}},
        // Two cells high; the upper cell stays plain air that anyone may build into.
        {.name = "grandfather_clock", .label = "Grandfather Clock", .material = m, .tiles = {"glass",
         "hearthware_grandfather_clock_face.png", "lux_wood", "hearthware_grandfather_clock_face_edge.png",
         "hearthware_generic_metal_brass.png"}, .mesh = "hearthware_grandfather_clock.obj", .select = tall,
         .collide = tall, .image = "hearthware_grandfather_clock_inv.png", .alpha = texture_alpha::clip, .two_cells = true,
         .recipes = {{"hardwood,hearthware:analog_clock_wood,hardwood/hardwood,brass_ingot,hardwood/"
                      "hardwood,brass_ingot,hardwood"}}},
    };
    // clang-format on
    hw.register_pieces(rows, p.translator_for("hearthware_clocks"), {{"hardwood", "building_blocks:slab_hardwood"}});
    // The two halves of an older two-node clock.
    p.registry.register_alias("hearthware:grandfather_clock_bottom", "hearthware:grandfather_clock");
    // The upper half becomes air because the one-node clock already reaches into that cell; a
    // second clock there would stand inside the first.
    p.registry.register_alias("hearthware:grandfather_clock_top", "air");
}

}  // namespace wh::mods
