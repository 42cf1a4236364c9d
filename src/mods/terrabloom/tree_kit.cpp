// The tree species kit: trunk, wood, leaves, sapling and the wood's pieces of every tree,
// and the stem, leaves and sapling of every bush.
#include "mods/terrabloom/tree_kit.h"

#include <string>

#include "base/default/default_package.h"
#include "base/default/node_sounds.h"
#include "base/default/plantlike_node.h"
#include "base/doors/doors_package.h"
#include "base/stairs/stairs_package.h"

namespace wh::mods {

namespace {

// Turns one tree_species row into nodes, recipes and growth. register_tree and register_bush both
// make a trunk or stem, leaves that drop a single item, and a sapling whose callback runs
// grow_species; register_tree then has register_pieces add stairs, slabs, fences and a gate. The
// callbacks hold references to the package and the species, so both must outlive the registration,
// and a species built as a temporary would leave them dangling.
constexpr int tree_sapling_rarity = 50;
constexpr int bush_sapling_rarity = 5;
constexpr int fruit_rarity = 2;
constexpr int wood_a_trunk = 4;
// A sapling that may not grow yet tries again after this many seconds.
constexpr int retry_min_s = 240, retry_max_s = 600;
// The box around a sapling that must be free of protection, examined every other node.
constexpr node_pos clearance_min{-1, 0, -1}, clearance_max{1, 1, 1};
constexpr int clearance_interval = 2;

std::string with(const char* label, const char* piece) { return std::string(label) + piece; }
// Picks the fallback when the species leaves its own picture empty. An unset field must be an
// empty string and not null, since the first character is read.
const char* either(const char* own, const char* fallback) { return *own ? own : fallback; }

// Grows the species where the sapling stands when the base game lets it, or waits a few minutes more.
void grow_species(terrabloom_package& t, const tree_species& s, node_pos sapling) {
    platform& p = t.api();
    if (!t.base().can_grow(sapling)) {
        // The sapling stays in place and this timer brings it back to grow_species in four to ten
        // minutes. Without it the sapling would not try again.
        p.map.timer(sapling).start(p.random.range(retry_min_s, retry_max_s));
        return;
    }
    // The sapling must go first: the schematic is placed without force, so it fills air but leaves
    // other nodes standing, and the sapling would block the trunk.
    p.map.remove_node(sapling);
    // No centring flag is passed, so the position is the schematic's corner. A pine sapling at
    // (100, 10, 200), with dx 9 and dz 8, puts it at (91, 10, 192). The rotation is fixed at "0"
    // because dx and dz fit only the unturned schematic.
    if (const auto tree = p.terrain.load_schematic(s.schematic))
        p.terrain.place_schematic(sapling - node_pos{s.dx, 0, s.dz}, *tree, "0", {}, false, 0);
}

item_def sapling_node(terrabloom_package& t, const tree_species& s, double box_top) {
    return t.base().sapling_node({.description = with(s.label, " Sapling"),
                                  .name = s.sapling,
                                  .picture = s.sapling_image,
                                  .box_top = box_top,
                                  .clearance_min = clearance_min,
                                  .clearance_max = clearance_max,
                                  .clearance_interval = clearance_interval},
                                 [&t, &s](node_pos pos, double) {
                                     grow_species(t, s, pos);
                                     // False keeps the engine from restarting the timer with its
                                     // old interval, which would replace the random wait just set.
                                     return false;
                                 });
}

void register_pieces(terrabloom_package& t, const tree_species& s) {
    // Stairs, gate and fence icons share this picture, so an override changes them all; the wood
    // node keeps wood_image.
    const char* wood_picture = either(s.pieces_wood_image, s.wood_image);
    const group_map stair_groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 3}};
    t.stairs().register_stair_and_slab(s.wood_stairs, {.recipeitem = s.wood,
                                                       .groups = stair_groups,
                                                       .images = {wood_picture},
                                                       .desc_stair = with(s.label, " Stair"),
                                                       .desc_slab = with(s.label, " Slab"),
                                                       .sounds = base::sounds::wood()});
    // The pictures go top, bottom, sides. The olive sets no override and shows its bark on the
    // sides; the pine names its wood picture there.
    const char* top = either(s.trunk_stairs_top, s.trunk_top);
    t.stairs().register_stair_and_slab(s.trunk_stairs, {.recipeitem = s.trunk,
                                                        .groups = stair_groups,
                                                        .images = {top, top, either(s.trunk_stairs_side, s.trunk_side)},
                                                        .desc_stair = with(s.label, " Trunk Stair"),
                                                        .desc_slab = with(s.label, " Trunk Slab"),
                                                        .sounds = base::sounds::wood()});
    t.doors().register_fencegate(s.gate, {.description = with(s.label, " Wood Fence Gate"),
                                          .texture = wood_picture,
                                          .material = s.wood,
                                          .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
                                          .sounds = base::sounds::wood()});
    // Wood is drawn between two copies of the overlay. The upper copy paints the area outside the
    // fence shape in the colour 255,126,126, and makealpha then turns that colour transparent,
    // leaving a fence cut out of the wood picture.
    auto icon = [wood_picture](const char* overlay) {
        return std::string(overlay) + "^" + wood_picture + "^" + overlay + "^[makealpha:255,126,126";
    };
    const base::fence_def fence{.description = with(s.label, " Fence"),
                                .texture = s.fence_image,
                                .inventory_image = icon("default_fence_overlay.png"),
                                .wield_image = icon("default_fence_overlay.png"),
                                .material = s.wood,
                                .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}},
                                .sounds = base::sounds::wood()};
    t.base().register_fence(s.fence, fence);
    // The rail starts as a copy, so material, texture, groups and sounds follow the fence; only
    // the description and the two icons are replaced.
    base::fence_def rail = fence;
    rail.description = with(s.label, " Fence Rail");
    rail.inventory_image = rail.wield_image = icon("default_fence_rail_overlay.png");
    t.base().register_fence_rail(s.fence_rail, rail);
}

}  // namespace

// Needs a complete row, including wood, stairs, fence and gate names, because each is registered
// without a check for empty ones.
void register_tree(terrabloom_package& t, const tree_species& s) {
    registry& r = t.api().registry;
    base::default_package& pkg = t.base();
    // Three tiles stand for top, bottom and all four sides. facedir together with rotate_and_place
    // lets a trunk be laid on its side.
    r.register_node(s.trunk,
                    {
                        .description = with(s.label, " Trunk"),
                        .groups = {{"tree", 1}, {"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 2}},
                        .tiles = {s.trunk_top, s.trunk_top, s.trunk_side},
                        .paramtype2 = paramtype2::facedir,
                        .sounds = base::sounds::wood(),
                        .on_place =
                            [&pkg](item_stack stack, player_ref placer, const pointed_thing& pointed) {
                                return pkg.rotate_and_place(std::move(stack), placer, pointed);
                            },
                    });
    r.register_node(s.wood,
                    {
                        .description = with(s.label, " Wood"),
                        .groups = {{"wood", 1}, {"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 3}},
                        .tiles = {s.wood_image},
                        .is_ground_content = false,
                        .sounds = base::sounds::wood(),
                    });
    // One trunk gives four wood, written as the wood's name, a space and 4.
    r.register_craft(
        shaped_recipe{.output = std::string(s.wood) + " " + std::to_string(wood_a_trunk), .recipe = {{s.trunk}}});
    // One item drops at most and the entries are tried in order, so the sapling comes first with a
    // chance of 1 in 50 and the leaves, which have no rarity, take the other 49. Listed first, the
    // leaves would always win.
    r.register_node(
        s.leaves,
        {
            .description = with(s.label, " Leaves"),
            .groups = {{"snappy", 3}, {"leafdecay", 3}, {"flammable", 2}, {"leaves", 1}},
            .drawtype = drawtype::allfaces_optional,
            .tiles = {s.leaves_image},
            .special_tiles = {s.leaves_image},
            .paramtype_light = true,
            .is_ground_content = false,
            .waving = 1,
            .drop = drop_table{.max_items = 1,
                               .items = {{.items = {s.sapling}, .rarity = tree_sapling_rarity}, {.items = {s.leaves}}}},
            .sounds = base::sounds::leaves(),
            .after_place_node = pkg.after_place_leaves(),
        });
    r.register_node(s.sapling, sapling_node(t, s, 7.0 / 16));
    register_pieces(t, s);
}

// Makes no wood, recipe or pieces, and its leaves lack the leafdecay group that tree leaves carry.
void register_bush(terrabloom_package& t, const tree_species& s) {
    registry& r = t.api().registry;
    // Drawn like a plant, yet walkable, so the stem blocks movement as a trunk does.
    r.register_node(s.trunk,
                    base::plantlike_node({.description = with(s.label, " Stem"),
                                          .picture = s.trunk_top,
                                          .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 2}},
                                          .selection = box6(-7.0 / 16, -0.5, -7.0 / 16, 7.0 / 16, 0.5, 7.0 / 16),
                                          .visual_scale = 1.41,
                                          .walkable = true,
                                          .sounds = base::sounds::wood()}));
    // Order matters, since only the first success drops. Without fruit the sapling has 1 in 5 and
    // the leaves 4 in 5. With fruit, half of those remaining 4 in 5 go to it, leaving 2 in 5 each
    // for fruit and leaves.
    drop_table drops{.max_items = 1, .items = {{.items = {s.sapling}, .rarity = bush_sapling_rarity}}};
    if (*s.fruit) drops.items.push_back({.items = {s.fruit}, .rarity = fruit_rarity});
    // Has to be added last: with no rarity it always succeeds, and anything after it would never
    // drop.
    drops.items.push_back({.items = {s.leaves}});
    r.register_node(s.leaves, {
                                  .description = with(s.label, " Leaves"),
                                  .groups = {{"snappy", 3}, {"flammable", 2}, {"leaves", 1}},
                                  .drawtype = drawtype::allfaces_optional,
                                  .tiles = {s.leaves_image},
                                  .paramtype_light = true,
                                  .drop = std::move(drops),
                                  .sounds = base::sounds::leaves(),
                                  .after_place_node = t.base().after_place_leaves(),
                              });
    // Passes a lower box top than a tree's sapling, 2/16 against 7/16; growth and retries are the
    // same.
    r.register_node(s.sapling, sapling_node(t, s, 2.0 / 16));
}

}  // namespace wh::mods
