// Bathroom tiles: one node a shade of grout, coloured by the extended palette, and the
// conversion of the old one-colour tiles.
#include <string>

#include "mods/hearthware_bathroom/bathroom.h"
#include "mods/hearthware_common/hearthware.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

namespace {

// Registers one tile node for each shade of grout and turns stored tiles of the old one-colour
// kind into them. Two tables drive the work: one gives each new node its tint and recipe, the
// other maps an old name's last word to a dye and a new node. The colour itself is not part of the
// node name; it sits in param2 as a palette index, with the dye's name in the metadata. The
// conversion writes both, so a converted tile carries its colour in the same two places.
struct tile_row {
    const char* name;
    const char* description;
    std::uint32_t grout;  // the tint of the overlay
    const char* dye;      // the recipe's dye word, if any
};
// The light shade has no dye, which the registration reads as a plain two by two recipe.
const tile_row tile_rows[] = {
    {"bathroom_tiles_dark", "Bathroom/kitchen tiles (dark)", 0xff606060, "dye_dark_grey"},
    {"bathroom_tiles_medium", "Bathroom/kitchen tiles (medium)", 0xffc0c0c0, "dye_grey"},
    {"bathroom_tiles_light", "Bathroom/kitchen tiles (light)", 0xffffffff, nullptr},
};

// A craft group for recipes, not a texture.
const std::string marble = "group:marble";

// Old tile nodes by their colour word, and what they become.
struct old_tile {
    // The part of the old node name after "tiles_".
    const char* word;
    // The dye without its "tintwheel:" prefix, which the conversion adds.
    const char* colour;
    // The full name of the new node; it must be one registered from the table above.
    const char* node;
};
// Words 1, 2 and 3 differ only in colour and share the light grout; 4 is the one entry that
// becomes medium.
const old_tile old_tiles[] = {
    {"1", "light_grey", "hearthware:bathroom_tiles_light"},  {"2", "grey", "hearthware:bathroom_tiles_light"},
    {"3", "black", "hearthware:bathroom_tiles_light"},       {"4", "black", "hearthware:bathroom_tiles_medium"},
    {"red", "red_s50", "hearthware:bathroom_tiles_light"},   {"tan", "yellow_s50", "hearthware:bathroom_tiles_light"},
    {"yellow", "yellow", "hearthware:bathroom_tiles_light"}, {"green", "green_s50", "hearthware:bathroom_tiles_light"},
    {"blue", "blue_s50", "hearthware:bathroom_tiles_light"},
};

}  // namespace

// Without tintwheel the tiles still exist and can be crafted plain, but they get no dye craft and
// no special digging.
void hearthware_bathroom::register_tiles() {
    for (const tile_row& r : tile_rows) {
        // The tint is set on the overlay tile alone, so the background image is shared untinted by
        // all shades.
        tile grout("hearthware_bathroom_tiles_fg.png");
        grout.color = r.grout;
        item_def node{
            .description = S_(r.description),
            .groups = {{"cracky", 3}, {std::string(colorable_group), 1}, {"dig_stone", 2}},
            .palette = std::string(extended_palette_image),
            .tiles = {"hearthware_bathroom_tiles_bg.png"},
            .overlay_tiles = {grout},
            .paramtype2 = paramtype2::color,
        };
        // A neutral tile digs back into the plain item, a coloured one keeps its colour.
        if (tw_) node.on_dig = tw_->on_dig_handler();
        // Starts as two rows of two marbles. A dye adds a third column, and the empty cell in the
        // first row keeps both rows equally wide: marble, marble, empty over marble, marble, dye.
        std::vector<std::vector<std::string>> recipe = {{marble, marble}, {marble, marble}};
        if (r.dye) {
            recipe[0].push_back("");
            recipe[1].push_back(r.dye);
        }
        const std::string full = std::string("hearthware:") + r.name;
        // The node and recipe are moved from here, so the digging handler has to be set before.
        // The " 4" makes the output a stack of four.
        hw_.register_decor(r.name, {.node = std::move(node),
                                    .crafts = {shaped_recipe{.output = full + " 4", .recipe = std::move(recipe)}},
                                    .sound_def = "node_sound_stone_defaults"});
        // Output and neutral node are the same name: dyeing changes a tile's colour, not its shade
        // of grout.
        if (tw_)
            tw_->register_color_craft({.output = full,
                                       .palette = palette_type::extended,
                                       .type = craft_kind::shapeless,
                                       .neutral_node = full,
                                       .recipe = {{"NEUTRAL_NODE", "MAIN_DYE"}}});
    }
}

// Old names are served in two ways: those that only moved get an alias, while the old tiles need
// their node and colour rewritten.
void hearthware_bathroom::register_aliases_and_conversion() {
    const char* const renamed[] = {"toilet", "toilet_open", "sink", "taps", "shower_tray", "shower_head"};
    for (const char* name : renamed) {
        p_.registry.register_alias(std::string("3radarerezo:") + name, std::string("hearthware:") + name);
        if (std::string_view(name) != "toilet_open")
            p_.registry.register_alias(name, std::string("hearthware:") + name);
    }
    p_.registry.register_alias("3radarerezo:table_lamp", "hearthware:table_lamp_off");
    p_.registry.register_alias("table_lamp", "hearthware:table_lamp_off");

    std::vector<std::string> names;
    // Built from the same table that the action searches, so every node the engine passes in has
    // an entry there.
    for (const old_tile& t : old_tiles) names.push_back(std::string("hearthware:tiles_") + t.word);
    p_.node_actions.register_lbm({
        .label = "Convert bathroom tiles to use param2 color",
        .name = "hearthware:convert_bathroom_tiles",
        .nodenames = names,
        .action =
            [this](node_pos pos, node, double) {
                // Old nodes are unregistered: their names come with the stored block.
                const std::string& name = p_.map.node_name(pos);
                // Takes what follows the first underscore: "hearthware:tiles_red" gives "red".
                // This relies on there being no underscore before "tiles_".
                const std::string word = name.substr(name.find('_') + 1);
                for (const old_tile& t : old_tiles) {
                    if (word != t.word) continue;
                    const std::string dye = std::string("tintwheel:") + t.colour;
                    // A dye without a palette entry does not stop the conversion; the index of a
                    // default palette_colour is used.
                    const int index =
                        tintwheel::getpaletteidx(dye, palette_type::extended).value_or(palette_colour{}).index;
                    // Setting the node clears its metadata, so the dye and palette strings must be
                    // written after it. A "red" tile ends as the light node with the index of
                    // "tintwheel:red_s50".
                    p_.map.set_node(pos, t.node, index);
                    const node_meta_ref meta = p_.map.meta(pos);
                    meta.set_string("dye", dye);
                    meta.set_string("palette", "ext");
                    return;
                }
            },
    });
}

}  // namespace wh::mods
