/*
 * Turns short descriptions into full item definitions. Both functions return plain values and
 * register nothing, so a caller can still change groups, drops or callbacks before registering the
 * result.
 */
#include "base/default/plantlike_node.h"

namespace wh::base {

// The row is taken by value so its description, groups and sounds can be moved out. The picture is
// copied, because the inventory image, the wield image and the tile all need it.
item_def plantlike_node(plantlike_row row) {
    return {
        .description = std::move(row.description),
        .groups = std::move(row.groups),
        .inventory_image = row.picture,
        .wield_image = row.picture,
        .drawtype = row.draw,
        .visual_scale = row.visual_scale,
        .tiles = {row.picture},
        .paramtype_light = true,
        .sunlight_propagates = true,
        .walkable = row.walkable,
        .buildable_to = row.buildable_to,
        .is_ground_content = row.ground_content,
        .waving = row.waving,
        .selection_box = node_box::boxes({row.selection}),
        .sounds = std::move(row.sounds),
    };
}

item_def hidden_marker_node(std::string description, std::string inventory_image) {
    return {
        .description = std::move(description),
        .groups = {{"not_in_creative_inventory", 1}},
        .inventory_image = std::move(inventory_image),
        .drawtype = drawtype::airlike,
        .paramtype_light = true,
        .sunlight_propagates = true,
        .walkable = false,
        .pointable = false,
        .diggable = false,
        .buildable_to = true,
        .drop = "",
    };
}

}  // namespace wh::base
