#pragma once
// A decor node as the decor packages write it: an engine node definition and the few keys
// that the decor core turns into placement, storage, locks and recipes. A piece without
// behaviour is a row (decor_row.h), which the core turns into one of these.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/crafting.h"
#include "platform/item.h"
#include "platform/screens.h"

namespace wh::mods {

// A node drawn over two cells claims the second one when placed: the cell above it, to
// the placer's right or ahead of the placer. Each value is a node name, "placeholder" or
// "air"; the last two leave plain air there.
struct decor_expand {
    std::optional<std::string> top, right, forward;
};

// Storage of a decor node: a list "main" of `size` slots and the form stored with it, and
// the owner lock.
struct decor_inventory {
    int size = 0;             // 0: no list (an oven brings its own)
    node_screen_fn formspec;  // empty: the default form for `size`
    bool locked = false;      // the node belongs to whoever placed it
    bool lockable = false;    // also register the locked twin and its padlock recipe
};

// A recipe of the node. Words that are keys of the materials table become their items; a
// recipe without output makes one of the node (a fuel without a recipe burns the node).
using decor_craft = std::variant<shaped_recipe, shapeless_recipe, cooking_recipe, fuel_recipe>;

struct decor_def {
    item_def node;
    std::optional<decor_expand> expand;
    std::function<void(node_pos)> after_unexpand;  // last step of the two-cell dig clean-up
    std::optional<decor_inventory> inventory;
    std::string infotext;  // written into the node's metadata when it is constructed
    std::vector<decor_craft> crafts;
    bool is_furnace = false;
};

}  // namespace wh::mods
