/*
 * Turns a material into four nodes, a stair, a slab, and an inner and an outer corner, together
 * with their recipes. The constructor feeds a table of materials through
 * `register_stair_and_slab`, and each shape then passes through `register_shape`, which chooses
 * the name, description, boxes and recipes. The placing handler given to each node comes back to
 * `place`, which works out the facing and whether the piece hangs upside down. Those handlers hold
 * `this`, so the package must outlive the nodes it registers.
 */
#include "base/stairs/stairs_package.h"

#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

// The base game's own materials.
struct stair_row {
    // The tail of the node names: "stone" gives stairs:stair_stone, stairs:slab_stone and the two
    // corners.
    const char* sub;
    // Both the ingredient of the recipes and what two slabs are crafted back into.
    const char* material;
    // This label also serves the corners, whose descriptions are built around its translation.
    const char* stair_label;
    const char* slab_label;
    group_map groups;
    std::vector<tile> images;
    // Called with an empty set of sounds when the row is registered, so the row holds the function
    // and not its result.
    node_sounds (*sound)(node_sounds);
};

// These group maps are copied into the table below while it is initialised. Objects at this level
// are initialised in the order they are written, so the maps must stay above the table.
const group_map wood_stairs = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}};
const group_map soft_wood_stairs = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}};
const group_map rough_stone = {{"cracky", 3}};
const group_map dressed_stone = {{"cracky", 2}};
const group_map metal = {{"cracky", 1}, {"level", 2}};

// clang-format off
const std::vector<stair_row> stair_rows = {
    {"wood", "default:wood", "Apple Wood Stair", "Apple Wood Slab", wood_stairs, {"default_wood.png"}, sounds::wood},
    {"junglewood", "default:junglewood", "Jungle Wood Stair", "Jungle Wood Slab", wood_stairs,
     {"default_junglewood.png"}, sounds::wood},
    {"pine_wood", "default:pine_wood", "Pine Wood Stair", "Pine Wood Slab", soft_wood_stairs,
     {"default_pine_wood.png"}, sounds::wood},
    {"acacia_wood", "default:acacia_wood", "Acacia Wood Stair", "Acacia Wood Slab", wood_stairs,
     {"default_acacia_wood.png"}, sounds::wood},
    {"aspen_wood", "default:aspen_wood", "Aspen Wood Stair", "Aspen Wood Slab", soft_wood_stairs,
     {"default_aspen_wood.png"}, sounds::wood},
    {"stone", "default:stone", "Stone Stair", "Stone Slab", rough_stone, {"default_stone.png"}, sounds::stone},
    {"cobble", "default:cobble", "Cobblestone Stair", "Cobblestone Slab", rough_stone, {"default_cobble.png"},
     sounds::stone},
    {"mossycobble", "default:mossycobble", "Mossy Cobblestone Stair", "Mossy Cobblestone Slab", rough_stone,
     {"default_mossycobble.png"}, sounds::stone},
    {"stonebrick", "default:stonebrick", "Stone Brick Stair", "Stone Brick Slab", dressed_stone,
     {"default_stonebrick.png"}, sounds::stone},
    {"stone_block", "default:stone_block", "Stone Block Stair", "Stone Block Slab", dressed_stone,
     {"default_stone_block.png"}, sounds::stone},
    {"desert_stone", "default:desert_stone", "Desert Stone Stair", "Desert Stone Slab", rough_stone,
     {"default_desert_stone.png"}, sounds::stone},
    {"desert_cobble", "default:desert_cobble", "Desert Cobblestone Stair", "Desert Cobblestone Slab", rough_stone,
     {"default_desert_cobble.png"}, sounds::stone},
    {"desert_stonebrick", "default:desert_stonebrick", "Desert Stone Brick Stair", "Desert Stone Brick Slab",
     dressed_stone, {"default_desert_stonebrick.png"}, sounds::stone},
    {"desert_stone_block", "default:desert_stone_block", "Desert Stone Block Stair", "Desert Stone Block Slab",
     dressed_stone, {"default_desert_stone_block.png"}, sounds::stone},
    {"sandstone", "default:sandstone", "Sandstone Stair", "Sandstone Slab", {{"crumbly", 1}, {"cracky", 3}},
     {"default_sandstone.png"}, sounds::stone},
    {"sandstonebrick", "default:sandstonebrick", "Sandstone Brick Stair", "Sandstone Brick Slab", dressed_stone,
     {"default_sandstone_brick.png"}, sounds::stone},
    {"sandstone_block", "default:sandstone_block", "Sandstone Block Stair", "Sandstone Block Slab", dressed_stone,
     {"default_sandstone_block.png"}, sounds::stone},
    {"desert_sandstone", "default:desert_sandstone", "Desert Sandstone Stair", "Desert Sandstone Slab",
     {{"crumbly", 1}, {"cracky", 3}}, {"default_desert_sandstone.png"}, sounds::stone},
    {"silver_sandstone", "default:silver_sandstone", "Silver Sandstone Stair", "Silver Sandstone Slab",
     {{"crumbly", 1}, {"cracky", 3}}, {"default_silver_sandstone.png"}, sounds::stone},
    {"obsidian", "default:obsidian", "Obsidian Stair", "Obsidian Slab", {{"cracky", 1}, {"level", 2}},
     {"default_obsidian.png"}, sounds::stone},
    {"brick", "default:brick", "Brick Stair", "Brick Slab", rough_stone, {"default_brick.png"}, sounds::stone},
    {"steelblock", "default:steelblock", "Steel Block Stair", "Steel Block Slab", metal,
     {"default_steel_block.png"}, sounds::metal},
    {"tinblock", "default:tinblock", "Tin Block Stair", "Tin Block Slab", metal, {"default_tin_block.png"},
     sounds::metal},
    {"copperblock", "default:copperblock", "Copper Block Stair", "Copper Block Slab", metal,
     {"default_copper_block.png"}, sounds::metal},
    {"bronzeblock", "default:bronzeblock", "Bronze Block Stair", "Bronze Block Slab", metal,
     {"default_bronze_block.png"}, sounds::metal},
    {"goldblock", "default:goldblock", "Gold Block Stair", "Gold Block Slab", {{"cracky", 1}},
     {"default_gold_block.png"}, sounds::metal},
    {"ice", "default:ice", "Ice Stair", "Ice Slab", {{"cracky", 3}, {"cools_lava", 1}, {"slippery", 3}},
     {"default_ice.png"}, sounds::ice},
    {"snowblock", "default:snowblock", "Snow Block Stair", "Snow Block Slab",
     {{"crumbly", 3}, {"cools_lava", 1}, {"snowy", 1}}, {"default_snow.png"}, sounds::snow},
    {"glass", "default:glass", "Glass Stair", "Glass Slab", {{"cracky", 3}}, {"default_glass.png"}, sounds::glass},
};
// clang-format on

constexpr int stairs_a_craft = 8;
// Three of the material make six slabs, and two slabs make one of the material, so the round trip
// gives back exactly three. A higher yield would let players multiply the material.
constexpr int slabs_a_craft = 6;
// Made from six of the material.
constexpr int inner_corners_a_craft = 7;
// Made from four of the material.
constexpr int outer_corners_a_craft = 6;
// Facedir values turned upside down, by the facing they keep.
constexpr int upside_down[4] = {20, 23, 22, 21};

// The boxes are for a piece that is upright and unturned; the node's param2 turns them. The same
// lower half is under each shape, and only the upper half differs.
std::vector<aabb> boxes_of(stair_shape shape) {
    const aabb lower = box6(-0.5, -0.5, -0.5, 0.5, 0, 0.5);
    // The upper half on the positive z side, which is the back of the step.
    const aabb back_step = box6(-0.5, 0, 0, 0.5, 0.5, 0.5);
    switch (shape) {
        case stair_shape::stair:
            return {lower, back_step};
        case stair_shape::slab:
            return {lower};
        case stair_shape::inner:
            // The extra box fills one front quarter, so the upper half covers three quarters and
            // leaves one corner open.
            return {lower, back_step, box6(-0.5, 0, -0.5, 0, 0.5, 0)};
        case stair_shape::outer:
            // Here only one quarter of the upper half is filled, at the back on the negative x
            // side.
            return {lower, box6(-0.5, 0, 0, 0, 0.5, 0.5)};
    }
    // Reached only by a value outside the four shapes, which then gets the plain lower half.
    return {lower};
}

}  // namespace

// Registration uses both the platform reference and the translator, so they are set before the
// body runs.
stairs_package::stairs_package(platform& p, const package_set&) : p_(p), S_(p.translator_for("stairs")) {
    for (const stair_row& row : stair_rows) {
        // The corner descriptions are left empty, which makes `register_shape` derive them from
        // the stair's.
        register_stair_and_slab(row.sub, {.recipeitem = row.material,
                                          .groups = row.groups,
                                          .images = row.images,
                                          .desc_stair = S_(row.stair_label),
                                          .desc_slab = S_(row.slab_label),
                                          .sounds = row.sound({})});
    }
}

// Registers one shape of one material, first the node and then its recipes. `def` is only read, so
// a caller can pass the same one for several shapes.
void stairs_package::register_shape(shape s, std::string_view subname, const stair_def& def) {
    static constexpr const char* prefixes[] = {"stairs:stair_", "stairs:slab_", "stairs:stair_inner_",
                                               "stairs:stair_outer_"};
    // The shape's number picks the prefix, so the prefixes must stand in the order of the enum's
    // values: stair, slab, inner, outer.
    const int index = int(s);
    const std::string name = prefixes[index] + std::string(subname);
    std::string description = def.desc_stair;
    if (s == shape::slab) description = def.desc_slab;
    // A description given by the caller wins; otherwise "Stone Stair" becomes "Inner Stone Stair".
    if (s == shape::inner)
        description = def.desc_stair_inner.empty() ? S_("Inner @1", {def.desc_stair}) : def.desc_stair_inner;
    if (s == shape::outer)
        description = def.desc_stair_outer.empty() ? S_("Outer @1", {def.desc_stair}) : def.desc_stair_outer;

    item_def d{
        .description = description,
        .groups = def.groups,
        .drawtype = drawtype::nodebox,
        .tiles = def.images,
        .paramtype_light = true,
        .paramtype2 = paramtype2::facedir,
        .is_ground_content = false,
        .node_box = node_box::boxes(boxes_of(s)),
        .sounds = def.sounds,
        .on_place = [this, s](item_stack st, player_ref placer,
                              const pointed_thing& pointed) { return place(s, std::move(st), placer, pointed); },
    };
    // Corners count as stairs. The group is added to this node's own copy, so it does not leak
    // into the next shape made from the same `def`.
    d.groups[s == shape::slab ? "slab" : "stair"] = 1;
    p_.registry.register_node(name, std::move(d));

    // An empty `recipeitem` gives a node that can be placed but has no recipe from here.
    if (def.recipeitem.empty()) return;
    const std::string& m = def.recipeitem;
    registry& r = p_.registry;
    switch (s) {
        case shape::stair:
            // Six of the material make eight stairs. The second recipe is the mirror image of the
            // first, so the steps may rise to either side of the grid.
            r.register_craft(shaped_recipe{.output = name + " " + std::to_string(stairs_a_craft),
                                           .recipe = {{m, "", ""}, {m, m, ""}, {m, m, m}}});
            r.register_craft(shaped_recipe{.output = name + " " + std::to_string(stairs_a_craft),
                                           .recipe = {{"", "", m}, {"", m, m}, {m, m, m}}});
            break;
        case shape::slab:
            r.register_craft(
                shaped_recipe{.output = name + " " + std::to_string(slabs_a_craft), .recipe = {{m, m, m}}});
            // Two slabs make the material again.
            r.register_craft(shaped_recipe{.output = m, .recipe = {{name}, {name}}});
            break;
        case shape::inner:
            // The gap in the middle row tells this recipe apart from a full one; the ingredients
            // come to six.
            r.register_craft(shaped_recipe{.output = name + " " + std::to_string(inner_corners_a_craft),
                                           .recipe = {{"", m, ""}, {m, "", m}, {m, m, m}}});
            break;
        case shape::outer:
            r.register_craft(shaped_recipe{.output = name + " " + std::to_string(outer_corners_a_craft),
                                           .recipe = {{"", m, ""}, {m, m, m}}});
            break;
    }
}

// A stair faces the way the player looks; placed against a ceiling or the upper half of a
// wall it hangs upside down. A slab lies in the lower half, or the upper one likewise.
std::optional<item_stack> stairs_package::place(shape s, item_stack stack, player_ref placer,
                                                const pointed_thing& pointed) {
    // Pointing at nothing or at an object hands the stack back unchanged.
    if (!pointed.is_node()) return stack;
    // This difference points out of the clicked face: y is -1 for the underside of a node, 1 for
    // its top and 0 for its sides.
    const node_pos face = pointed.above - pointed.under;
    bool upper = face.y == -1;
    // A node's position is its centre, so on a side face the hit height is compared with that.
    // Against a wall node at y 10, a hit at 10.3 hangs the piece upside down, while 9.8 or exactly
    // 10 leaves it upright.
    if (face.y == 0 && pointed.intersection_point.y > pointed.under.y) upper = true;
    int param2 = 0;
    // Slabs look the same from each side and keep 0, as does a piece without a valid placer. The
    // mask keeps only the turn about the upright axis.
    if (s != shape::slab && placer.valid()) param2 = dir_to_facedir(placer.look_dir()) & 3;
    // A plain +20 would not do, since turning a piece over also reverses the sense of its
    // rotation: facing 1 becomes 23 and facing 3 becomes 21, while a slab's 0 becomes 20.
    if (upper) param2 = upside_down[param2 & 3];
    // The stack goes on with the chosen param2, and whatever the shared placing routine returns is
    // the result.
    return p_.actions.item_place(std::move(stack), placer, pointed, param2);
}

// This and the next three register a single shape, for a material that does not need the whole
// set.
void stairs_package::register_stair(std::string_view sub, const stair_def& def) {
    register_shape(shape::stair, sub, def);
}
void stairs_package::register_slab(std::string_view sub, const stair_def& def) {
    register_shape(shape::slab, sub, def);
}
void stairs_package::register_stair_inner(std::string_view sub, const stair_def& def) {
    register_shape(shape::inner, sub, def);
}
void stairs_package::register_stair_outer(std::string_view sub, const stair_def& def) {
    register_shape(shape::outer, sub, def);
}

// The four calls share one `def` and do not depend on each other's result. No shape is an
// ingredient of another; a slab's way back leads to the material alone.
void stairs_package::register_stair_and_slab(std::string_view sub, const stair_def& def) {
    register_stair(sub, def);
    register_slab(sub, def);
    register_stair_inner(sub, def);
    register_stair_outer(sub, def);
}

}  // namespace wh::base
