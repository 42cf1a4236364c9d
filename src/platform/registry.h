#pragma once
// The registry: items, nodes, tools, entities, aliases and recipes.
//
// Rules the packages count on:
// - Packages load in one fixed order; then the all-loaded callbacks run in registration
//   order. Definitions can be listed, copied, edited and cleared up to then, and node
//   handlers may still be wrapped in the first step: lookup tables are built after that,
//   or rebuilt on an edit.
// - A later registration replaces an earlier one; a leading colon is stripped; an
//   override changes only what it names. An item and an entity may share a name.
// - Aliases are plain or forced (a forced one replaces a registered item). They chain,
//   may be bare words, may lead to `air` or to nothing, and resolve late: in stacks,
//   drops, recipes, node lists, set and swap, and block load.
// - Unknown names in lists and recipes are normal: they match nothing and raise nothing.
// - Names while loading, ids while running: content ids and id sets are valid after
//   loading (frozen()).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content_set.h"
#include "platform/crafting.h"
#include "platform/item.h"
#include "platform/objects.h"

namespace wh {

class registry {
public:
    virtual ~registry() = default;

    // Registration. The name may start with a colon to enter another package's namespace.
    virtual void register_node(std::string_view name, item_def def) = 0;
    virtual void register_craftitem(std::string_view name, item_def def) = 0;
    virtual void register_tool(std::string_view name, item_def def) = 0;
    virtual void register_entity(std::string_view name, entity_type type) = 0;
    // Changes a registered item in place; nothing when it is not registered.
    virtual bool override_item(std::string_view name, const std::function<void(item_def&)>& edit) = 0;
    virtual void unregister_item(std::string_view name) = 0;
    virtual void register_alias(std::string_view from, std::string_view to) = 0;
    virtual void register_alias_force(std::string_view from, std::string_view to) = 0;

    virtual void register_craft(shaped_recipe r) = 0;
    virtual void register_craft(shapeless_recipe r) = 0;
    virtual void register_craft(cooking_recipe r) = 0;
    virtual void register_craft(fuel_recipe r) = 0;
    // Removes every recipe with this output (normal crafting) or input (cooking, fuel).
    virtual int clear_craft_output(std::string_view output) = 0;
    virtual int clear_craft_input(craft_method method, std::string_view input) = 0;

    // Runs once all packages are loaded, in registration order.
    virtual void on_mods_loaded(std::function<void()> f) = 0;
    // Aborts loading with a message; the world does not start.
    virtual void abort_loading(std::string_view why) = 0;
    virtual bool frozen() const = 0;

    // Look-ups. Names pass through aliases.
    virtual std::string resolve(std::string_view name) const = 0;
    virtual const item_def* find(std::string_view name) const = 0;  // nullptr when unknown
    virtual bool is_registered(std::string_view name) const { return find(name) != nullptr; }
    virtual std::vector<const item_def*> all_items() const = 0;  // by name
    virtual std::vector<std::pair<std::string, std::string>> aliases() const = 0;
    virtual std::vector<std::string> entity_names() const = 0;
    virtual const entity_type* entity(std::string_view name) const = 0;

    // Ids, valid while running. Unknown names give content_unknown.
    virtual content_id id(std::string_view name) const = 0;
    virtual const item_def& def(content_id id) const = 0;  // unknown ids give a plain fallback
    virtual const std::string& name(content_id id) const = 0;
    // Changes whenever what an id names or defines may have changed (the ids given out once
    // loading is over, a registration, an override or a removal after that), and no two
    // registries share one: a table made of the ids' names or definitions holds while this
    // stays the same.
    virtual std::uint64_t definitions_version() const = 0;
    // Names and "group:x" entries to ids; unknown names add nothing.
    virtual content_set ids(const std::vector<std::string>& names_and_groups) const = 0;
    // True when the item named is in the list (names or "group:" entries).
    virtual bool matches(std::string_view item, const std::vector<std::string>& names_and_groups) const = 0;

    // Crafting. The grid is read row by row with the given width.
    virtual craft_result craft(craft_method method, int width, const std::vector<item_stack>& grid) const = 0;
    virtual std::optional<shaped_recipe> recipe_for(std::string_view output) const = 0;
};

}  // namespace wh
