// Paintings as rows of their dye patterns; the recipes name dyes by the materials table.
#include "mods/hearthware_pictures_and_paintings/pictures.h"

#include "mods/hearthware_common/hearthware.h"
#include "platform/optional_packages.h"

namespace wh::mods {

namespace {

using dye_row = std::array<const char*, 3>;
// The two dyed rows of a painting's recipe, each from left to right. The third row is not stored
// because it is the same for all: a canvas between two empty slots. A pattern's place in the table
// is its painting's number, so inserting one in the middle would shift the recipes of all that
// follow. No two patterns are alike, and the six dyes are all that tells one painting's recipe
// from another's.
struct painting_pattern {
    dye_row top, middle;
};
// clang-format off
const painting_pattern patterns[] = {
    {{"brown", "red", "brown"}, {"dark_green", "red", "green"}},
    {{"green", "yellow", "green"}, {"green", "yellow", "green"}},
    {{"green", "pink", "green"}, {"brown", "pink", "brown"}},
    {{"black", "orange", "grey"}, {"dark_green", "orange", "orange"}},
    {{"blue", "orange", "yellow"}, {"green", "red", "brown"}},
    {{"green", "red", "orange"}, {"orange", "yellow", "green"}},
    {{"blue", "dark_green", "dark_green"}, {"green", "grey", "green"}},
    {{"blue", "blue", "blue"}, {"green", "green", "green"}},
    {{"blue", "blue", "dark_green"}, {"green", "grey", "dark_green"}},
    {{"green", "white", "green"}, {"dark_green", "white", "dark_green"}},
    {{"blue", "white", "blue"}, {"blue", "grey", "dark_green"}},
    {{"green", "green", "green"}, {"grey", "grey", "green"}},
    {{"blue", "blue", "grey"}, {"dark_green", "white", "white"}},
    {{"red", "yellow", "blue"}, {"blue", "green", "violet"}},
    {{"blue", "yellow", "blue"}, {"black", "black", "black"}},
    {{"red", "orange", "blue"}, {"black", "dark_grey", "grey"}},
    {{"orange", "yellow", "orange"}, {"black", "black", "black"}},
    {{"grey", "dark_green", "grey"}, {"white", "white", "white"}},
    {{"white", "brown", "green"}, {"green", "brown", "brown"}},
    {{"blue", "blue", "blue"}, {"red", "brown", "grey"}},
};
// clang-format on

constexpr std::string_view canvas = "hearthware:blank_canvas";

}  // namespace

// Registers the nodes, then the canvas, then the recipes that use it, and last folds the item
// list. Nothing registered here calls back into the object, so the platform, the registry and the
// translator are needed only while this runs.
hearthware_pictures_and_paintings::hearthware_pictures_and_paintings(platform& p, const package_set& loaded) {
    hearthware& hw = *loaded.find_as<hearthware>();
    const translator S = p.translator_for("hearthware_pictures_and_paintings");
    registry& r = p.registry;
    // A material the table does not know becomes an empty string, which is also how the recipes
    // below write an empty slot.
    auto m = [&hw](std::string_view key) { return hw.material(key).value_or(""); };
    // Adds the table's prefix, so dye("red") looks up "dye_red".
    auto dye = [&m](std::string_view colour) { return m("dye_" + std::string(colour)); };
    const std::string stick = "group:stick";

    std::vector<decor_row> rows;
    // The number follows the name directly, as in picture_frame1, while paintings have an
    // underscore before it. The recipes below spell out both forms.
    for (int n = 1; n <= 2; ++n) {
        const std::string i = std::to_string(n);
        rows.push_back(
            {.name = "picture_frame" + i,
             .label = S("Picture Frame @1", {i}),
             .groups = {{"snappy", 3}, {"dig_tree", 3}},
             .tiles = {"hearthware_picture_frame_image" + i + ".png", "lux_wood", "hearthware_picture_frame_back.png"},
             .mesh = "hearthware_picture_frame.obj",
             .select = {{-4, -8, 2, 4, 2, 5}},
             .image = "hearthware_picture_frame" + i + "_inv.png",
             .wield = true,
             .walkable = false});
    }
    // The count has to agree with the length of the pattern table and with the folding loop at the
    // end. The node name has an underscore and its texture has none: painting_3 shows
    // hearthware_painting3.png. The selection box is a sheet one sixteenth thick at the back of
    // the cell, from z 7 to 8.
    for (int n = 1; n <= 20; ++n) {
        const std::string i = std::to_string(n);
        rows.push_back({.name = "painting_" + i,
                        .label = S("Decorative painting #@1", {i}),
                        .groups = {{"snappy", 3}, {"dig_tree", 3}},
                        .tiles = {"default_wood", "hearthware_blank_canvas.png", "hearthware_painting" + i + ".png"},
                        .mesh = "hearthware_painting.obj",
                        .select = {{-8, -8, 7, 8, 8, 8}},
                        .walkable = false});
    }
    // The labels are translated already; the translator leaves them as they are.
    hw.register_pieces(rows, S);

    r.register_craftitem(canvas, {.description = S("Blank Canvas"), .inventory_image = "hearthware_blank_canvas.png"});
    r.register_craft(shaped_recipe{.output = std::string(canvas),
                                   .recipe = {{"", stick, ""}, {stick, m("wool_white"), stick}, {"", stick, ""}}});
    // Both frames use green, but on different sides: to the right of brown here, to the left of
    // blue in the next recipe.
    r.register_craft(shaped_recipe{.output = "hearthware:picture_frame1",
                                   .recipe = {{dye("brown"), dye("green")}, {std::string(canvas), stick}}});
    r.register_craft(shaped_recipe{.output = "hearthware:picture_frame2",
                                   .recipe = {{dye("green"), dye("blue")}, {std::string(canvas), stick}}});
    // Raised before use, so the first pattern makes painting_1 and the twentieth painting_20.
    int n = 0;
    for (const painting_pattern& pat : patterns) {
        // Turns colour words into item names. The first pattern becomes brown, red, brown over
        // dark green, red, green, with the canvas below the middle column.
        auto row_of = [&dye](const dye_row& d) { return std::vector<std::string>{dye(d[0]), dye(d[1]), dye(d[2])}; };
        r.register_craft(shaped_recipe{.output = "hearthware:painting_" + std::to_string(++n),
                                       .recipe = {row_of(pat.top), row_of(pat.middle), {"", std::string(canvas), ""}}});
    }
    // An inventory package's item list shows the paintings as one entry, the first.
    if (item_list_api* list = find_optional<item_list_api>(loaded)) {
        const std::string first = "hearthware:painting_1";
        std::vector<std::string> folded;
        // Starts at 2 because painting_1 is the entry that stands for the rest; nineteen names are
        // folded under it.
        for (int i = 2; i <= 20; ++i) folded.push_back("hearthware:painting_" + std::to_string(i));
        list->compress(first, folded);
    }
}

}  // namespace wh::mods
