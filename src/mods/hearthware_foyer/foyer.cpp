/*
 * Fills a table of decor rows and passes it, with a translator, to the shared hearthware package,
 * which does the registering. The three mats differ in colour, label and recipes alone, so a
 * helper builds their rows.
 */
#include "mods/hearthware_foyer/foyer.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

// The colour goes into both the piece name and the texture file name: "green" needs
// hearthware_welcome_mat_green.png. The box is in sixteenths of a cell from its centre, so the mat
// is 16 wide, 12 deep and half a sixteenth thick, lying on the floor at -8.
decor_row mat(const char* colour, const char* label, std::vector<decor_recipe> recipes) {
    const std::string look = std::string("hearthware_welcome_mat_") + colour + ".png";
    return {.name = std::string("welcome_mat_") + colour,
            .label = label,
            .groups = {{"crumbly", 3}, {"dig_tree", 2}},
            .tiles = {look, "hearthware_welcome_mat_bottom.png", look},
            .box = {{-8, -8, -6, 8, -7.5, 6}},
            .recipes = std::move(recipes)};
}

}  // namespace

hearthware_foyer::hearthware_foyer(platform& p, const package_set& loaded) {
    // The result is dereferenced at once, so hearthware must already be in the loaded set when
    // this constructor runs.
    hearthware& hw = *loaded.find_as<hearthware>();
    // Labels stay plain text in the rows; this translator goes along with them to register_pieces.
    const translator S = p.translator_for("hearthware_foyer");
    // clang-format off
    const std::vector<decor_row> rows = {
        {.name = "coatrack_wallmount", .label = "Wall-mounted coat rack", .groups = {{"snappy", 3}, {"dig_tree", 2}},
         .tiles = {"plain_wood"},
         .box = {{-8, 3, 7, 8, 5, 8}, {-6, 3.5, 5, -5, 4.5, 7}, {-2.5, 3.5, 5, -1.5, 4.5, 7}, {1.5, 3.5, 5, 2.5, 4.5, 7},
                 {5, 3.5, 5, 6, 4.5, 7}, {-6, 4, 4.5, -5, 5, 5}, {-2.5, 4, 4.5, -1.5, 5, 5}, {1.5, 4, 4.5, 2.5, 5, 5},
                 {5, 4, 4.5, 6, 5, 5}},
         .image = "hearthware_coatrack_wallmount_inv.png",
         .recipes = {{"group:stick,hearthware:curtainrod_wood,group:stick"}}},
        {.name = "coat_tree", .label = "Coat tree", .groups = {{"snappy", 3}, {"dig_tree", 2}},
         .tiles = {"plain_wood", "hearthware_generic_wood_old.png"}, .mesh = "hearthware_coatrack.obj",
         .select = {{-4, -8, -4, 4, 24, 4}}, .image = "hearthware_coatrack_inv.png", .walkable = false,
         .two_cells = true,
         .recipes = {{"group:stick,group:stick,group:stick/,group:stick,/,group:wood,"}}},
        mat("green", "Green welcome mat",
            {{",dye_white,/wool_dark_green,wool_dark_green,wool_dark_green", 2},
             {",dye_white,/dye_black,dye_black,dye_black/wool_green,wool_green,wool_green", 2}}),
        mat("brown", "Brown welcome mat", {{",dye_black,/wool_brown,wool_brown,wool_brown", 2}}),
        mat("grey", "Grey welcome mat", {{",dye_black,/wool_grey,wool_grey,wool_grey", 2}}),
    };
    // clang-format on
    hw.register_pieces(rows, S);
}

}  // namespace wh::mods
