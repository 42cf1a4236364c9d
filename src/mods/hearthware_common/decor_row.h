#pragma once
// A decor piece as a row: what it is called, what it is made of, how it looks, the few ways
// it differs from the others and how it is crafted. `hearthware::piece` turns a row into a
// decor definition with the decor defaults filled in; a piece with behaviour takes that
// definition and adds its callbacks before registering it.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/item.h"

namespace wh::mods {

enum class palette_type;

// What a piece is made of. It gives the piece its digging groups, and the base game's sound
// set to a row that asks for it.
enum class decor_material {
    none,     // groups come from the row alone
    wood,     // snappy 3, dig_tree 2
    metal,    // snappy 3, dig_stone 3
    stone,    // cracky 3, dig_stone 2: marble, porcelain and the fittings set in them
    glass,    // snappy 3, dig_stone 2
    plastic,  // cracky 3, dig_immediate 2
    cloth,    // snappy 2, choppy 2, oddly_breakable_by_hand 3, flammable 3, dig_tree 2
    paper,    // snappy 3, oddly_breakable_by_hand 3, dig_stone 2
};

// One box in sixteenths of a node around the cell's centre: x1, y1, z1, x2, y2, z2.
using sixteenths = std::array<double, 6>;
aabb in_sixteenths(const sixteenths& b);
node_box boxes(const std::vector<sixteenths>& b);
inline const std::vector<sixteenths> whole_cell{{-8, -8, -8, 8, 8, 8}};

// A recipe in the console's grid words: cells apart by commas, rows apart by slashes
// ("group:wood,,group:wood/,plastic_sheet,"). A word is a key of the package's own words, else
// a crafting material's short name ("plastic_sheet" for "basic_materials:plastic_sheet"), else
// a key of the materials table, else an item name as written.
struct decor_recipe {
    std::string grid;
    int makes = 1;
    std::string output;  // empty: the piece itself
    bool shapeless = false;
};
using decor_words = std::map<std::string, std::string, std::less<>>;

// Tile helpers shared by the decor packages.
tile tinted(std::string name, std::uint32_t color);
tile animated(std::string name, int frames, double cycle_s);

struct decor_row {
    std::string name;   // after "hearthware:"
    std::string label;  // the description, through the package's translator; empty: none
    decor_material material = decor_material::none;
    group_map groups;  // over the material's: added, or replacing a rating
    // The look: tiles (a key of the textures table or of the wood tints stands for its
    // tile), and a mesh or boxes. The selection box is the node box unless given; a sign-like
    // piece hung on a wall is pointed at by a thin plate against that wall.
    std::vector<tile> tiles, overlay;
    // A palette piece: param2 holds its colour (and, wall-mounted, its direction), and a
    // neutral one digs back into the plain item.
    std::optional<palette_type> palette;
    drawtype drawn = drawtype::normal;    // normal: a mesh, boxes or a cube by what is given
    paramtype2 turns = paramtype2::none;  // none: facedir
    std::string mesh;
    std::vector<sixteenths> box, select, collide;
    std::string image;   // the inventory image
    bool wield = false;  // the inventory image is the wield image too
    texture_alpha alpha = texture_alpha::opaque;
    bool walkable = true;
    bool fixed = false;  // the screwdriver cannot turn it
    int light = 0;
    bool two_cells = false;    // reaches into the cell above, which stays free air
    int storage = 0;           // slots of the list "main"
    bool lockable = false;     // a padlocked twin beside it
    bool sounds = false;       // the material's node sounds (most decor makes none)
    std::string drop;          // empty: itself
    bool drop_colour = false;  // the drop keeps the piece's palette colour
    std::string infotext;      // written into the node's metadata when it is built
    double burns_s = 0;        // seconds it burns as fuel; 0: it does not
    bool item = false;         // a craft item, not a node: only label, image and recipes count
    std::vector<decor_recipe> recipes;
    // Behaviour, where a piece has a little: a right-click or a punch (the stack stays in the
    // hand as it was), and what happens when the node is built or goes.
    std::function<void(node_pos, node, player_ref)> click, punch;
    std::function<void(node_pos)> construct, destruct;
};

// Old nodes of one colour each, which become a palette piece once per stored block: the piece
// takes the colour in param2 (and its facing, as the conversion says), and its metadata keeps
// it as "dye" ("tintwheel:black") beside the palette's word as "palette".
struct old_colour {
    std::string name, into, colour;  // "hearthware:tiles_red", what it becomes, "red_s50"
};
// What an old node's param2 gives the new one beside its colour.
enum class old_facing {
    none,          // nothing: the colour alone
    facedir_wall,  // an old facedir 0, 1, 2, 3 turns to the wall direction 3, 4, 2, 5; any other to 3
    wall,          // the old wall direction, param2 modulo 8
    whole,         // the whole old param2, added to the colour
};
struct colour_conversion {
    std::string label, name;  // of the load-time action
    palette_type palette;
    std::string palette_word;  // empty: no "palette" is written
    std::vector<old_colour> olds;
    old_facing facing = old_facing::none;
};

}  // namespace wh::mods
