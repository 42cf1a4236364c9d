#pragma once
// Tilled soil inside the package: the soil table that dirt and soil nodes carry, and what the
// soil action reads of every node, by content id.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mods/farming/farming_package.h"

namespace wh::mods {

// The key of `item_def::fields` that holds a node's soil table: a map of the names `base`
// (the dirt it turns back into), `dry` (what a hoe makes) and `wet`.
inline constexpr std::string_view soil_field = "soil";

struct soil_names {
    std::string base, dry, wet;
};
// The node's soil table, or nothing when it has none or lacks one of the three names.
std::optional<soil_names> soil_table_of(const item_def& def);

struct farming_package::soil {
    explicit soil(farming_package& farming);

    // Reads every node type once all packages are loaded.
    void resolve();
    // Wets, dries or reverts the soil node at pos.
    void change(node_pos pos, node n);

    struct ids {
        content_id base = content_unknown, dry = content_unknown, wet = content_unknown;
    };
    struct node_kind {
        bool registered = false;
        bool walkable = false;
        bool plant = false;  // in group `plant` or `growing`
        std::optional<ids> table;
    };
    const node_kind& kind(content_id id) const;

    farming_package& f;
    content_set water;
    std::vector<node_kind> by_id;
};

}  // namespace wh::mods
