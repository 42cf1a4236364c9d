/*
 * Describes two shelves as decor rows and hands them to the hearthware package, which must be
 * loaded first because the pointer to it is used unchecked.
 */
#include "mods/hearthware_furniture/furniture.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

hearthware_furniture::hearthware_furniture(platform& p, const package_set& loaded) {
    hearthware& hw = *loaded.find_as<hearthware>();
    const translator S = p.translator_for("hearthware_furniture");
    // The rear half of the cell, z from 0 to 8 sixteenths, at full width and height. The bookshelf
    // is a mesh, so it names this box for both selection and collision; keep the two alike.
    const std::vector<sixteenths> back_half{{-8, -8, 0, 8, 8, 8}};
    // clang-format off
    const std::vector<decor_row> rows = {
        {.name = "openframe_bookshelf", .label = "Bookshelf (open-frame)",
         .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
         .tiles = {"hearthware_openframe_bookshelf_books.png", "default_wood"},
         .mesh = "hearthware_openframe_bookshelf.obj", .select = back_half, .collide = back_half,
         .recipes = {{"group:wood,,group:wood/book,book,book/group:wood,,group:wood"}}},
        // Crafted nowhere here.
        {.name = "wall_shelf", .label = "Wall Shelf", .groups = {{"snappy", 3}, {"dig_tree", 2}},
         .tiles = {"default_wood"}, .box = {{-8, 6, 0, 8, 8, 8}, {-8, 2, 7, 8, 6, 8}}},
    };
    // clang-format on
    hw.register_pieces(rows, S);
}

}  // namespace wh::mods
