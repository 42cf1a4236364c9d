// A web's shape is chosen from which of its four horizontal neighbours are walls; anything
// but air and other webs is a wall, an unloaded cell too.
#include "mods/hearthware_cobweb/cobweb.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

// Registers four forms of one cobweb and picks among them when a web is placed. The player places
// the corner form, whose placement callback runs rotate; that reads the four horizontal neighbours
// into a bit mask, looks the mask up in a table and overwrites the node with the matching form and
// param2. Nothing here calls rotate again when the walls change later. The other three forms are
// hidden from the creative inventory and drop the corner form, so the web in hand stays the same
// item.
constexpr std::string_view web_word = "hearthware:cobweb";
// Each side has a bit of its own, so a sum names one set of walls: minus_x with plus_z is 9, and
// no other pair gives 9.
enum wall : unsigned { minus_x = 1, plus_x = 2, minus_z = 4, plus_z = 8 };

// One row per wall set that has a shape. The ten rows cover the four single walls and the six
// pairs; param2 is a facedir for the centred and flat forms but a wall-mounted direction for the
// corner.
struct shape {
    unsigned walls;
    const char* node;
    int param2;
};
// clang-format off
const shape shapes[] = {
    {minus_x | plus_z, "hearthware:cobweb_corner", 1}, {plus_x | minus_z, "hearthware:cobweb_corner", 1},
    {minus_x | minus_z, "hearthware:cobweb_corner", 0}, {plus_x | plus_z, "hearthware:cobweb_corner", 0},
    {minus_x | plus_x, "hearthware:cobweb_centered", 0}, {minus_z | plus_z, "hearthware:cobweb_centered", 1},
    {minus_x, "hearthware:cobweb_flat", 3}, {plus_x, "hearthware:cobweb_flat", 1},
    {minus_z, "hearthware:cobweb_flat", 2}, {plus_z, "hearthware:cobweb_flat", 0},
};
// clang-format on

struct web_row {
    const char* name;
    drawtype drawn;
    paramtype2 turns;
    const char* tile;
    // Left empty, these give the node no box of its own here, as for the torchlike and plantlike
    // forms.
    std::optional<std::vector<sixteenths>> box, select;
    double scale = 1;
};

}  // namespace

void hearthware_cobweb::rotate(node_pos pos) {
    const std::pair<node_pos, unsigned> sides[] = {{pos + node_pos{-1, 0, 0}, minus_x},
                                                   {pos + node_pos{1, 0, 0}, plus_x},
                                                   {pos + node_pos{0, 0, -1}, minus_z},
                                                   {pos + node_pos{0, 0, 1}, plus_z}};
    unsigned walls = 0;
    for (const auto& [cell, bit] : sides) {
        // The search for the word anywhere in the name covers all four forms, so webs side by side
        // do not take each other for walls.
        const std::string& name = p_.map.node_name(cell);
        if (name != "air" && name.find(web_word) == std::string::npos) walls |= bit;
    }
    // The mask must match exactly, so the order of rows does not matter. Walls at -x and +x give 3
    // and the centred web with param2 0; a third wall at -z gives 7, which no row has.
    for (const shape& s : shapes)
        if (s.walls == walls) {
            p_.map.set_node(pos, s.node, s.param2);
            return;
        }
    // No wall, three or four: a free-standing tuft.
    p_.map.set_node(pos, "hearthware:cobweb_plantlike", 0);
}

hearthware_cobweb::hearthware_cobweb(platform& p, const package_set& loaded)
    : p_(p), S_(p.translator_for("hearthware_cobweb")) {
    hearthware& hw = *loaded.find_as<hearthware>();
    // clang-format off
    const web_row webs[] = {
        {"cobweb_corner", drawtype::torchlike, paramtype2::wallmounted, "hearthware_cobweb_torchlike.png", {}, {}, 1.4},
        {"cobweb_centered", drawtype::nodebox, paramtype2::facedir, "hearthware_cobweb.png",
         std::vector<sixteenths>{{-8, -8, -0.01, 8, 8, 0.01}}, std::vector<sixteenths>{{-8, -8, -1.6, 8, 8, 1.6}}},
        {"cobweb_flat", drawtype::nodebox, paramtype2::facedir, "hearthware_cobweb.png",
         std::vector<sixteenths>{{-8, -8, 7.9, 8, 8, 7.95}}, std::vector<sixteenths>{{-8, -8, 6.4, 8, 8, 8}}},
        {"cobweb_plantlike", drawtype::plantlike, paramtype2::facedir, "hearthware_cobweb_plantlike.png", {}, {}, 1.189},
    };
    // clang-format on
    for (const web_row& w : webs) {
        // The full name is also both liquid alternatives, so each form is its own source and its
        // own flowing node.
        const std::string name = std::string("hearthware:") + w.name;
        const bool corner = name == "hearthware:cobweb_corner";
        decor_def def{.node = {.description = S_("Cobweb"),
                               .groups = {{"snappy", 3}, {"liquid", 3}, {"dig_glass", 1}},
                               .inventory_image = "hearthware_cobweb.png",
                               .drawtype = w.drawn,
                               .visual_scale = w.scale,
                               .tiles = {w.tile},
                               .use_texture_alpha = w.box ? texture_alpha::clip : texture_alpha::opaque,
                               .paramtype_light = true,
                               .paramtype2 = w.turns,
                               .sunlight_propagates = true,
                               .walkable = false,
                               .liquidtype = liquid_kind::source,
                               .liquid_alternative_flowing = name,
                               .liquid_alternative_source = name,
                               .liquid_viscosity = 8,
                               .liquid_renewable = false,
                               .liquid_range = 0}};
        // A reference into def, usable only until def is moved into register_decor below.
        item_def& d = def.node;
        if (w.box) d.node_box = boxes(*w.box);
        if (w.select) d.selection_box = boxes(*w.select);
        if (corner) {
            d.wield_image = "hearthware_cobweb.png";
            // The callback holds this package's pointer, so the package must live as long as the
            // node can be placed.
            d.after_place_node = [this](node_pos pos, player_ref, item_stack&, const pointed_thing&) {
                rotate(pos);
                return false;
            };
            // Five strings, four corners and the middle, make five webs.
            def.crafts.push_back(
                shaped_recipe{.output = "hearthware:cobweb_corner 5",
                              .recipe = {{"string", "", "string"}, {"", "string", ""}, {"string", "", "string"}}});
        } else {
            // Digging any of these shapes gives back the corner form, the one that reshapes itself
            // when placed again.
            d.groups["not_in_creative_inventory"] = 1;
            d.drop = std::string("hearthware:cobweb_corner");
        }
        hw.register_decor(w.name, std::move(def));
    }
}

}  // namespace wh::mods
