// The panes: a flat sheet through the cell's middle that others join at its left and right,
// and a post with an arm toward each neighbour that it connects to.
#include "mods/glazeline/glazeline.h"

#include "base/default/node_sounds.h"

namespace wh::mods {

namespace {

// Half a pane's thickness in node widths: a sheet from -1/32 to 1/32 is 1/16 thick. The post and
// its arms use the same value, so both forms line up where they meet.
constexpr double half = 1.0 / 32;
constexpr int pane_light = 4;
constexpr int old_names = 15;

struct pane_colour {
    // Goes into both the node name and the dye's item name, so it must be the word the dye goes
    // by: "violet" asks for "dye:violet" although its label says Purple.
    const char* word;
    const char* label;
    const char* hex;
};
const pane_colour colours[] = {
    {"white", "White", "ffffff"},   {"blue", "Blue", "0000FF"},       {"cyan", "Cyan", "00FFFF"},
    {"green", "Green", "00FF00"},   {"magenta", "Magenta", "FF00FF"}, {"orange", "Orange", "FF6103"},
    {"violet", "Purple", "800080"}, {"red", "Red", "FF0000"},         {"yellow", "Yellow", "FFFF00"},
};

// Fills in what both nodes of a pane share. The textures must hold at least one entry, since
// front() on an empty vector is undefined; with fewer than three, the side image covers top and
// bottom too.
item_def pane_form(const glazed_pane& def) {
    const std::string& side = def.textures.front();
    const std::string& top = def.textures.size() > 2 ? def.textures[2] : side;
    return {.description = def.description,
            .groups = def.groups,
            .drawtype = drawtype::nodebox,
            .tiles = {top, top, side, side, side, side},
            .use_texture_alpha = texture_alpha::blend,
            .paramtype_light = true,
            .light_source = pane_light,
            .sunlight_propagates = true,
            .is_ground_content = false,
            .sounds = def.sounds};
}

}  // namespace

void glazeline::register_pane(std::string_view name, const glazed_pane& def) {
    const std::string flat = "xpanes:" + std::string(name) + "_flat", joined = "xpanes:" + std::string(name);
    // Counts from 1 to 15 inclusive, so "xpanes:glazecraft_pane_blue_1" up to
    // "xpanes:glazecraft_pane_blue_15" lead to the flat pane.
    for (int i = 1; i <= old_names; ++i) p_.registry.register_alias(joined + "_" + std::to_string(i), flat);

    item_def sheet = pane_form(def);
    sheet.groups["pane"] = 1;
    sheet.paramtype2 = paramtype2::facedir;
    sheet.inventory_image = def.inventory_image;
    sheet.wield_image = def.wield_image;
    sheet.node_box = node_box::boxes({box6(-0.5, -0.5, -half, 0.5, 0.5, half)});
    // Copied once node_box is filled in, so the outline matches the sheet; set earlier, it would
    // copy an empty box.
    sheet.selection_box = sheet.node_box;
    sheet.connect_sides = {node_side::left, node_side::right};
    sheet.drop = flat;
    p_.registry.register_node(":" + flat, std::move(sheet));

    item_def post = pane_form(def);
    post.groups["pane"] = 1;
    post.groups["not_in_creative_inventory"] = 1;
    // Digging the connected form hands back the flat one, the form that the recipe makes.
    post.drop = flat;
    // Each arm runs from the post's face to the cell's edge, in front from z -0.5 to -1/32, so it
    // meets the post without overlapping it.
    post.node_box = node_box{.type = node_box::kind::connected,
                             .fixed = {box6(-half, -0.5, -half, half, 0.5, half)},
                             .connect_front = {box6(-half, -0.5, -0.5, half, 0.5, -half)},
                             .connect_left = {box6(-0.5, -0.5, -half, -half, 0.5, half)},
                             .connect_back = {box6(-half, -0.5, half, half, 0.5, 0.5)},
                             .connect_right = {box6(half, -0.5, -half, 0.5, 0.5, half)}};
    post.connects_to = {"group:pane", "group:stone", "group:glass", "group:wood", "group:tree"};
    p_.registry.register_node(":" + joined, std::move(post));

    p_.registry.register_craft(shaped_recipe{.output = flat + " 16", .recipe = def.recipe});
}

glazeline::glazeline(platform& p, const package_set&) : p_(p) {
    for (const pane_colour& c : colours) {
        // The last figure is the blend ratio out of 255: 122 lays the colour over the plain glass
        // at a little under half strength.
        const std::string look = std::string("glazecraft_plainglass.png^[colorize:#") + c.hex + ":122";
        const std::string glass = "default:glass";
        register_pane(
            std::string("glazecraft_pane_") + c.word,
            {.description = std::string(c.label) + " Glass Pane",
             .textures = {look, look, look},
             .groups = {{"cracky", 3}},
             .inventory_image = look,
             .wield_image = look,
             .sounds = base::sounds::glass(),
             .recipe = {{glass, glass, glass}, {glass, glass, glass}, {"", std::string("dye:") + c.word, ""}}});
    }
}

}  // namespace wh::mods
