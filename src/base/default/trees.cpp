// The five trees: trunk, planks, leaves, sapling, fence and rail of each, their decay and
// their growth, and the apple that hangs in the apple tree's leaves.
#include <string>
#include <vector>

#include "base/default/default_package.h"
#include "base/default/families.h"
#include "base/default/node_sounds.h"
#include "base/default/plantlike_node.h"

namespace wh::base {

namespace {

// Node names are given without the "default:" prefix, because named and image each build a
// different string from them. The schematic is a complete file name.
struct tree_row {
    const char* kind;  // "Apple", "Jungle" ... in every label
    const char* trunk;
    const char* wood;
    const char* leaves;
    const char* leaves_label;
    const char* sapling;
    const char* fence;  // fence_<fence> and fence_rail_<fence>
    const char* schematic;
    // Null for a tree without fruit; register_tree tests it before use.
    const char* fruit = nullptr;            // hangs in the leaves and falls with them
    // A higher rating digs faster. The wooden axe takes 3.00 seconds on choppy 2 and 1.60 on
    // choppy 3, so pine and aspen fall sooner than the rest.
    int hardness;                           // choppy and flammable rating: 2 for hard woods, 3 for soft
    int decay_radius;                       // nodes; reaches the crown's farthest leaf, of the wild trees too
    // Offsets from the sapling, starting one node above it. For the apple tree -3 to 3 across and
    // 1 to 6 up make a box of 7 by 6 by 7 nodes.
    node_pos clearance_min, clearance_max;  // the grown tree's box around its sapling
};

// clang-format off
const std::vector<tree_row> tree_rows = {
    {.kind = "Apple", .trunk = "tree", .wood = "wood", .leaves = "leaves", .leaves_label = "Apple Tree Leaves",
     .sapling = "sapling", .fence = "wood", .schematic = "default_apple_tree_from_sapling.mts",
     .fruit = "apple", .hardness = 2, .decay_radius = 3, .clearance_min = {-3, 1, -3}, .clearance_max = {3, 6, 3}},
    {.kind = "Jungle", .trunk = "jungletree", .wood = "junglewood", .leaves = "jungleleaves",
     .leaves_label = "Jungle Tree Leaves", .sapling = "junglesapling", .fence = "junglewood",
     .schematic = "default_jungle_tree_from_sapling.mts",
     .hardness = 2, .decay_radius = 3, .clearance_min = {-2, 1, -2}, .clearance_max = {2, 15, 2}},
    {.kind = "Pine", .trunk = "pine_tree", .wood = "pine_wood", .leaves = "pine_needles",
     .leaves_label = "Pine Needles", .sapling = "pine_sapling", .fence = "pine_wood",
     .schematic = "default_pine_tree_from_sapling.mts",
     .hardness = 3, .decay_radius = 3, .clearance_min = {-2, 1, -2}, .clearance_max = {2, 14, 2}},
    {.kind = "Acacia", .trunk = "acacia_tree", .wood = "acacia_wood", .leaves = "acacia_leaves",
     .leaves_label = "Acacia Tree Leaves", .sapling = "acacia_sapling", .fence = "acacia_wood",
     .schematic = "default_acacia_tree_from_sapling.mts",
     .hardness = 2, .decay_radius = 4, .clearance_min = {-4, 1, -4}, .clearance_max = {4, 7, 4}},
    {.kind = "Aspen", .trunk = "aspen_tree", .wood = "aspen_wood", .leaves = "aspen_leaves",
     .leaves_label = "Aspen Tree Leaves", .sapling = "aspen_sapling", .fence = "aspen_wood",
     .schematic = "default_aspen_tree_from_sapling.mts",
     .hardness = 3, .decay_radius = 3, .clearance_min = {-2, 1, -2}, .clearance_max = {2, 12, 2}},
};
// clang-format on

// A sapling looks for its chance this often, in seconds.
// One leaf in this many drops a sapling.
constexpr int sapling_rarity = 20;
// Becomes the count in the recipe's output, as in "default:wood 4".
constexpr int planks_a_trunk = 4;
// The interval at which a sapling's future box is examined for protection.
constexpr int clearance_interval = 4;

std::string named(const char* own) { return std::string("default:") + own; }
// The suffix goes before the extension: "tree" with "_top" gives default_tree_top.png, and "fence"
// with "_wood" gives default_fence_wood.png.
std::string image(const char* own, const char* suffix = "") { return std::string("default_") + own + suffix + ".png"; }

// The end-grain picture serves for both top and bottom, and the bark for the sides. Placing goes
// through the package, held by reference, so the package must outlive the registered node.
item_def trunk_node(const family_context& c, const tree_row& row) {
    default_package& pkg = c.pkg;
    return {
        .description = c.S(std::string(row.kind) + " Tree"),
        .groups = {{"tree", 1}, {"choppy", row.hardness}, {"oddly_breakable_by_hand", 1}, {"flammable", row.hardness}},
        .tiles = {image(row.trunk, "_top"), image(row.trunk, "_top"), image(row.trunk)},
        .paramtype2 = paramtype2::facedir,
        .is_ground_content = false,
        .sounds = sounds::wood(),
        .on_place = [&pkg](
                        item_stack s, player_ref placer,
                        const pointed_thing& pointed) { return pkg.rotate_and_place(std::move(s), placer, pointed); },
    };
}

// Planks can be turned, but place_param2 fixes how they are laid, whichever way the player faces.
// The wood group is what lets the planks of any tree serve in recipes asking for "group:wood".
item_def wood_node(const family_context& c, const tree_row& row) {
    return {
        .description = c.S(std::string(row.kind) + " Wood Planks"),
        .groups = {{"choppy", row.hardness}, {"oddly_breakable_by_hand", 2}, {"flammable", row.hardness}, {"wood", 1}},
        .tiles = {image(row.wood)},
        .paramtype2 = paramtype2::facedir,
        .place_param2 = 0,
        .is_ground_content = false,
        .sounds = sounds::wood(),
    };
}

// A leaf drops at most one thing: a sapling at one in twenty, or else the leaf node itself. The
// leafdecay rating is 3 for all trees; the distance that differs between them is decay_radius,
// passed on in register_tree.
item_def leaves_node(const family_context& c, const tree_row& row) {
    return {
        .description = c.S(row.leaves_label),
        .groups = {{"snappy", 3}, {"leafdecay", 3}, {"flammable", 2}, {"leaves", 1}},
        .drawtype = drawtype::allfaces_optional,
        .tiles = {image(row.leaves)},
        .special_tiles = {image(row.leaves, "_simple")},
        .paramtype_light = true,
        .is_ground_content = false,
        .waving = 1,
        .drop = drop_table{.max_items = 1,
                           .items = {{.items = {named(row.sapling)}, .rarity = sapling_rarity},
                                     {.items = {named(row.leaves)}}}},
        .sounds = sounds::leaves(),
        .after_place_node = c.pkg.after_place_leaves(),
    };
}

// The package builds the node; this supplies the tree's box to keep clear and the growth made from
// its schematic. The selection box ends at 7/16, a sixteenth short of the node's top.
item_def sapling_node(const family_context& c, const tree_row& row) {
    return c.pkg.sapling_node({.description = c.S(std::string(row.kind) + " Tree Sapling"),
                               .name = named(row.sapling),
                               .picture = image(row.sapling),
                               .box_top = 7.0 / 16,
                               .clearance_min = row.clearance_min,
                               .clearance_max = row.clearance_max,
                               .clearance_interval = clearance_interval},
                              c.pkg.sapling_growth(std::string(row.schematic)));
}

// Registers the tree's nodes first, then what refers to them by name: the plank recipe, the fences
// and the leaf decay.
void register_tree(const family_context& c, const tree_row& row) {
    registry& r = c.p.registry;
    r.register_node(named(row.trunk), trunk_node(c, row));
    r.register_node(named(row.wood), wood_node(c, row));
    r.register_node(named(row.leaves), leaves_node(c, row));
    r.register_node(named(row.sapling), sapling_node(c, row));
    r.register_craft(shaped_recipe{.output = named(row.wood) + " " + std::to_string(planks_a_trunk),
                                   .recipe = {{named(row.trunk)}}});

    const std::string kind = row.kind;
    // Holds what post and rail share. It has no description, so each copy must set its own before
    // it is registered.
    const fence_def fence{
        .texture = image("fence", (std::string("_") + row.fence).c_str()),
        .material = named(row.wood),
        .groups = {{"choppy", row.hardness}, {"oddly_breakable_by_hand", 2}, {"flammable", row.hardness}},
        .sounds = sounds::wood(),
    };
    fence_def post = fence;
    post.description = c.S(kind + " Wood Fence");
    c.pkg.register_fence(std::string("default:fence_") + row.fence, post);
    // Copied from the shared definition and not from the post, then given its own picture, so a
    // change to the post does not reach the rail.
    fence_def rail = fence;
    rail.description = c.S(kind + " Wood Fence Rail");
    // The temporary string lasts until the end of the statement, by which time image has copied
    // the characters out of it.
    rail.texture = image("fence_rail", (std::string("_") + row.fence).c_str());
    c.pkg.register_fence_rail(std::string("default:fence_rail_") + row.fence, rail);

    // Everything that comes down once the trunk is gone. For the apple tree this is default:leaves
    // and default:apple; for the others, the leaves alone.
    std::vector<std::string> falls = {named(row.leaves)};
    // The test is required, since building a string from a null pointer is undefined.
    if (row.fruit) falls.push_back(named(row.fruit));
    c.pkg.register_leafdecay({.trunks = {named(row.trunk)}, .leaves = falls, .radius = row.decay_radius});
}

}  // namespace

void register_trees(const family_context& c) {
    // Comes before the rows because the apple tree's leaf decay names default:apple.
    register_apple(c);
    for (const tree_row& row : tree_rows) register_tree(c, row);
}

}  // namespace wh::base
