#pragma once
// What the crops are made into: foods, drinks, bottles, blocks. One row an item, read by one
// builder; the recipes are rows of their own (recipe_row.h).

#include <optional>
#include <string>
#include <vector>

#include "platform/item.h"
#include "platform/platform.h"
#include "platform/translate.h"

namespace wh::mods {
class farming_package;
}

namespace wh::mods::crops {

enum class product_form {
    craft,   // an item in the hand
    bottle,  // a vessel standing on the node below: plantlike, not walkable, glass sounds
    cup,     // a cup on the node below: torchlike, glass sounds
    cube,    // a full block
    fruit,   // a plant-like node that needs no support
};

struct product_row {
    std::string name;
    const char* label;
    std::optional<int> eat = std::nullopt;
    std::string returns = {};  // what is left in the hand once eaten (a bowl, a glass)
    group_map groups = {};
    std::string image = {};  // empty: the name with '_' for ':' and ".png"
    product_form form = product_form::craft;
    // Nodes: the selection box (none: a full cube), the look and feel.
    std::optional<aabb> box = std::nullopt;
    double visual_scale = 1.0;
    bool walkable = false;
    bool ground_content = true;
    enum class feel { glass, leaves, stone, wood, plain, none } sounds = feel::glass;
};

// The definition a product row stands for, for a crop file that changes it further.
item_def product_def(farming_package& f, const product_row& row);
void register_products(farming_package& f, const std::vector<product_row>& rows);

// With the base game's stairs package, a stair and a slab of the block "farming:<subname>"
// ("<label> Stair", "<label> Slab"); their descriptions are the stairs' own and pass through
// no translator.
void register_block_stairs(farming_package& f, const std::string& subname, group_map groups, const std::string& label);

// The image of an item named "pkg:thing": "pkg_thing.png".
std::string image_of(std::string_view item_name);

}  // namespace wh::mods::crops
