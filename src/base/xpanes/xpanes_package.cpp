/*
 * Registers panes in two forms, flat and joined, and swaps each pane between them as the nodes
 * beside it change. register_pane builds both node definitions, and update_pane picks the form by
 * asking joins() about the four sides. It runs from on_construct for a new pane and its
 * neighbours, and from the place and dig handlers for the neighbours of any other node. The two
 * forms are told apart only by the suffix `_flat`, and the group `pane` marks both.
 */
#include "base/xpanes/xpanes_package.h"

#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

// Half of the pane's depth: the boxes reach from -1/32 to 1/32, so a pane is 1/16 of a node thick.
constexpr double half_thickness = 1.0 / 32;  // node units
constexpr int panes_a_craft = 16;
constexpr int legacy_variants = 15;
constexpr std::string_view flat_suffix = "_flat";

// The four sides, in facedir order: +z, +x, -z, -x.
constexpr node_pos sides[4] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};

}  // namespace

xpanes_package::xpanes_package(platform& p, const package_set&) : p_(p), S_(p.translator_for("xpanes")) {
    const std::string glass = "default:glass", steel = "default:steel_ingot", obsidian = "default:obsidian_glass";
    register_pane("pane", {.description = S_("Glass Pane"),
                           .textures = {"default_glass.png", "", "xpanes_edge.png"},
                           .inventory_image = "default_glass.png",
                           .wield_image = "default_glass.png",
                           .groups = {{"snappy", 2}, {"cracky", 3}, {"oddly_breakable_by_hand", 3}},
                           .sounds = sounds::glass(),
                           .recipe = {{glass, glass, glass}, {glass, glass, glass}}});
    register_pane("obsidian_pane", {.description = S_("Obsidian Glass Pane"),
                                    .textures = {"default_obsidian_glass.png", "", "xpanes_edge_obsidian.png"},
                                    .inventory_image = "default_obsidian_glass.png",
                                    .wield_image = "default_obsidian_glass.png",
                                    .groups = {{"cracky", 3}},
                                    .sounds = sounds::glass(),
                                    .recipe = {{obsidian, obsidian, obsidian}, {obsidian, obsidian, obsidian}}});
    register_pane("bar", {.description = S_("Steel Bars"),
                          .textures = {"xpanes_bar.png", "", "xpanes_bar_top.png"},
                          .inventory_image = "xpanes_bar.png",
                          .wield_image = "xpanes_bar.png",
                          .groups = {{"cracky", 2}},
                          .sounds = sounds::metal(),
                          .recipe = {{steel, steel, steel}, {steel, steel, steel}}});

    // Panes beside a node that was built or dug take the form it now calls for.
    auto around = [this](node_pos pos) {
        // One ring of neighbours is enough. Both forms of a pane are in the group `pane`, so a
        // change of form never alters what joins() answers for that pane, and the update need not
        // spread further.
        for (node_pos side : sides) update_pane(pos + side);
    };
    // Both handlers hold a copy of `around`, which keeps `this`, so the package must live for as
    // long as they can be called.
    p.actions.on_placenode(
        [around](node_pos pos, node, player_ref, node, const item_stack&, const pointed_thing&) { around(pos); });
    p.actions.on_dignode([around](node_pos pos, node, player_ref) { around(pos); });
}

// These five groups must match `connects_to` in register_pane. This list decides whether a pane
// takes the joined form, the other which arms that form may show.
bool xpanes_package::joins(node_pos pos) const {
    const item_def& def = p_.registry.def(p_.map.get_node(pos).id);
    for (const char* group : {"pane", "stone", "glass", "wood", "tree"})
        if (def.group(group) > 0) return true;
    return false;
}

void xpanes_package::update_pane(node_pos pos) {
    const node n = p_.map.get_node(pos);
    const item_def& def = p_.registry.def(n.id);
    // Callers pass whatever lies beside a changed node, so most positions may hold no pane at all;
    // this test lets them call without checking first.
    if (def.group("pane") == 0) return;
    std::string base = def.name;
    // Either form leads to the same base name: "xpanes:bar_flat" and "xpanes:bar" both give
    // "xpanes:bar".
    if (base.ends_with(flat_suffix)) base.resize(base.size() - flat_suffix.size());

    bool connects[4];
    int count = 0;
    // Each answer is stored and counted in one step, a bool adding 0 or 1.
    for (int dir = 0; dir < 4; ++dir) count += connects[dir] = joins(pos + sides[dir]);
    // Joined along one line, or not at all, it stays a flat pane across that line.
    const bool along_z = connects[0] || connects[2], along_x = connects[1] || connects[3];
    // Neighbours at +x and -x give a count of 2 but only along_x, so the pane is flat; neighbours
    // at +x and -z set both flags and call for the joined form.
    if (count == 0 || !(along_z && along_x)) {
        // The flat box spans x and is thin in z, so facing 0 suits neighbours along x and 1 turns
        // the pane to run along z. A pane without neighbours keeps its param2, and so the
        // direction it already had.
        const int facing = count == 0 ? n.param2 : (along_x ? 0 : 1);
        p_.map.swap_node(pos,
                         node{.id = p_.registry.id(base + std::string(flat_suffix)), .param2 = std::uint8_t(facing)});
    } else {
        p_.map.swap_node(pos, node{.id = p_.registry.id(base)});
    }
}

void xpanes_package::register_pane(std::string_view raw_name, pane_def def) {
    const std::string name = "xpanes:" + std::string(raw_name);
    const std::string flat = name + std::string(flat_suffix);
    // Names such as "xpanes:pane_1" to "xpanes:pane_15" lead to the flat form, which adapts when
    // it is next updated.
    for (int i = 1; i <= legacy_variants; ++i) p_.registry.register_alias(name + "_" + std::to_string(i), flat);

    const std::string side = def.textures.empty() ? "" : def.textures[0];
    // The second texture is never read. A missing or empty third one falls back to the first, so a
    // definition with a single texture still covers all six faces.
    const std::string edge = def.textures.size() > 2 && !def.textures[2].empty() ? def.textures[2] : side;
    const double t = half_thickness;
    group_map groups = def.groups;
    // Added here so that a caller cannot forget it: without this group update_pane would ignore
    // the node.
    groups["pane"] = 1;
    item_def flat_def{
        .description = def.description,
        .groups = groups,
        .inventory_image = def.inventory_image,
        .wield_image = def.wield_image,
        .drawtype = drawtype::nodebox,
        .tiles = {edge, edge, side, side, side, side},
        .use_texture_alpha = texture_alpha::clip,
        .paramtype_light = true,
        .paramtype2 = paramtype2::facedir,
        .light_source = def.light_source,
        .sunlight_propagates = true,
        .is_ground_content = false,
        .node_box = node_box::boxes({box6(-0.5, -0.5, -t, 0.5, 0.5, t)}),
        .selection_box = node_box::boxes({box6(-0.5, -0.5, -t, 0.5, 0.5, t)}),
        .connect_sides = {node_side::left, node_side::right},
        .drop = flat,
        .sounds = def.sounds,
        .on_construct =
            [this](node_pos pos) {
                // The new pane settles its own form first, then the four beside it, which may now
                // have one more side to join.
                update_pane(pos);
                for (node_pos s : sides) update_pane(pos + s);
            },
    };
    // The copy must be taken before flat_def is moved away below. It keeps `drop` and
    // `on_construct`, so a joined pane also yields the flat item when dug.
    item_def joined = flat_def;
    joined.groups["not_in_creative_inventory"] = 1;
    joined.inventory_image.clear();
    joined.wield_image.clear();
    joined.paramtype2 = paramtype2::none;
    joined.connect_sides.clear();
    joined.connects_to = {"group:pane", "group:stone", "group:glass", "group:wood", "group:tree"};
    // A central post, always present, and four arms that each run from the post to one face of the
    // node; the front arm covers z from -0.5 to -1/32.
    joined.node_box = node_box{.type = node_box::kind::connected,
                               .fixed = {box6(-t, -0.5, -t, t, 0.5, t)},
                               .connect_front = {box6(-t, -0.5, -0.5, t, 0.5, -t)},
                               .connect_left = {box6(-0.5, -0.5, -t, -t, 0.5, t)},
                               .connect_back = {box6(-t, -0.5, t, t, 0.5, 0.5)},
                               .connect_right = {box6(t, -0.5, -t, 0.5, 0.5, t)}};
    joined.selection_box.reset();
    p_.registry.register_node(":" + flat, std::move(flat_def));
    p_.registry.register_node(":" + name, std::move(joined));
    // A pane without a recipe is registered all the same, just not craftable. Only the flat form
    // is ever crafted.
    if (!def.recipe.empty())
        p_.registry.register_craft(
            shaped_recipe{.output = flat + " " + std::to_string(panes_a_craft), .recipe = def.recipe});
}

}  // namespace wh::base
