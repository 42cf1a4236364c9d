#pragma once
// The base game's `default`: the ground, the trees, the ores and tools, the liquids and the
// household nodes every other package builds on, and the services that go with them.
//
// The terrain of the base game (biomes, ores, decorations) is registered from this package's
// mapgen_*.cpp files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/package.h"
#include "platform/platform.h"
#include "platform/translate.h"

namespace wh::base {

// Leaves and fruit that fall once no trunk of theirs stands within `radius` nodes.
struct leafdecay_def {
    std::vector<std::string> trunks;
    std::vector<std::string> leaves;  // leaves and fruit
    int radius = 3;                   // nodes
};

// A fence post or a rail between posts, made of `material`.
struct fence_def {
    std::string description;
    std::string texture;
    std::string inventory_image;  // empty: drawn from the texture and the fence overlay
    std::string wield_image;
    std::string material;
    group_map groups;
    node_sounds sounds;
};

// A sapling as the tree families write it.
struct sapling_row {
    std::string description;
    std::string name;  // "default:sapling"
    std::string picture;
    double box_top;  // of its selection box: a tree's sapling stands taller than a bush's
    // The box around it that the grown tree fills, which must be free of protection, examined
    // every `clearance_interval` nodes.
    node_pos clearance_min, clearance_max;
    int clearance_interval;
};

class default_package : public package {
public:
    static constexpr std::string_view name = "default";

    default_package(platform& p, const package_set& loaded);

    platform& api() const { return p_; }
    const translator& S() const { return S_; }

    // Leaf decay. The entry amends its nodes, so it is registered once they all exist.
    void register_leafdecay(const leafdecay_def& def);
    // An after-place handler for leaves: leaves a player placed are marked (param2 1) and
    // never decay.
    decltype(item_def::after_place_node) after_place_leaves() const;

    // Saplings. A sapling grows when it stands on soil in light of 13 or more.
    bool can_grow(node_pos sapling) const;
    // Places a sapling unless the tree it grows into, the box from min_offset to max_offset
    // around it (examined every `interval` nodes), would reach into protection.
    std::optional<item_stack> sapling_on_place(item_stack stack, player_ref placer, const pointed_thing& pointed,
                                               std::string_view sapling, node_pos min_offset, node_pos max_offset,
                                               int interval);
    // Replaces the sapling by the tree of a schematic asset, its trunk on the sapling's cell.
    bool grow_from_schematic(node_pos sapling, std::string_view schematic_asset);
    // A sapling's wait before it tries to grow, and the timer that then grows it into the
    // schematic, or waits again where it cannot grow yet.
    void start_sapling_timer(node_pos sapling);
    decltype(item_def::on_timer) sapling_growth(std::string schematic_asset);
    // A sapling node (of this package or another): planted by sapling_on_place, its timer
    // started when it is set, then grown by `grow`.
    item_def sapling_node(const sapling_row& row, decltype(item_def::on_timer) grow);

    // True when any cell of the box, examined every `interval` nodes, is protected against
    // the player.
    bool is_area_protected(node_pos min, node_pos max, std::string_view player, int interval) const;

    // After a tall plant is dug, digs the same node stacked above it on the digger's behalf.
    void dig_up(node_pos pos, node n, player_ref digger);

    // The owner test: may this player use a node that may have an owner? The owner, a
    // player with `protection_bypass`, and one wielding a key cut for this node may.
    bool can_interact_with_node(player_ref player, node_pos pos) const;

    // Fences and the rails between their posts; both craft from the material and sticks.
    void register_fence(std::string_view name, fence_def def);
    void register_fence_rail(std::string_view name, fence_def def);

    // Trunks: laid along the axis of the face they are placed against (upright when
    // sneaking).
    std::optional<item_stack> rotate_and_place(item_stack stack, player_ref placer, const pointed_thing& pointed);

private:
    platform& p_;
    translator S_;
};

}  // namespace wh::base
