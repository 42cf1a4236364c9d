#pragma once
// The registry of one world: items (nodes, craft items, tools), entity types, aliases and
// recipes. Packages register by name while loading; freeze() then gives every item a
// content id, and from there on def(id) is an array index.
//
// The built-ins `air`, `ignore` and `unknown` exist from the start with their fixed ids.
// Edits after freeze (an all-loaded callback re-registering crop stages, a first-step
// wrapper of node handlers) keep the ids of existing names, give new names new ids, and
// tell the rooms that keep tables by id through on_edit.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/registry.h"

namespace wh::engine {

class craft_book;

class item_registry : public registry {
public:
    item_registry();
    ~item_registry() override;
    item_registry(const item_registry&) = delete;
    item_registry& operator=(const item_registry&) = delete;

    // Loading ends: names get ids and groups id sets; recipes are indexed at the first look-up.
    void freeze();
    // The all-loaded callbacks, in registration order (once).
    void run_mods_loaded();
    // Set when a package aborted loading; the world must not start.
    const std::optional<std::string>& abort_reason() const { return abort_reason_; }
    // Runs after a definition changed once frozen, with its id.
    void on_edit(std::function<void(content_id)> f) { edit_listeners_.push_back(std::move(f)); }

    // One past the highest content id in use.
    content_id id_count() const { return content_id(by_id_.size()); }
    int stack_max(std::string_view item_name) const;

    // For the console's `names`: sorted.
    std::vector<std::string> item_names() const;
    std::vector<std::string> alias_names() const;
    // Names that a definition, recipe or alias refers to and nobody registered.
    std::vector<std::string> unresolved_names() const;
    // Another room reports a name that one of its definitions uses (a node action's nodes).
    void note_reference(std::string_view name) { references_.emplace_back(name); }

    // registry
    void register_node(std::string_view name, item_def def) override;
    void register_craftitem(std::string_view name, item_def def) override;
    void register_tool(std::string_view name, item_def def) override;
    void register_entity(std::string_view name, entity_type type) override;
    bool override_item(std::string_view name, const std::function<void(item_def&)>& edit) override;
    void unregister_item(std::string_view name) override;
    void register_alias(std::string_view from, std::string_view to) override;
    void register_alias_force(std::string_view from, std::string_view to) override;

    void register_craft(shaped_recipe r) override;
    void register_craft(shapeless_recipe r) override;
    void register_craft(cooking_recipe r) override;
    void register_craft(fuel_recipe r) override;
    int clear_craft_output(std::string_view output) override;
    int clear_craft_input(craft_method method, std::string_view input) override;

    void on_mods_loaded(std::function<void()> f) override { loaded_callbacks_.push_back(std::move(f)); }
    void abort_loading(std::string_view why) override;
    bool frozen() const override { return frozen_; }
    std::uint64_t definitions_version() const override { return version_; }

    std::string resolve(std::string_view name) const override;
    const item_def* find(std::string_view name) const override;
    std::vector<const item_def*> all_items() const override;
    std::vector<std::pair<std::string, std::string>> aliases() const override;
    std::vector<std::string> entity_names() const override;
    const entity_type* entity(std::string_view name) const override;

    content_id id(std::string_view name) const override;
    const item_def& def(content_id id) const override { return *by_id_[id < by_id_.size() ? id : content_unknown]; }
    const std::string& name(content_id id) const override { return def(id).name; }
    content_set ids(const std::vector<std::string>& names_and_groups) const override;
    bool matches(std::string_view item, const std::vector<std::string>& names_and_groups) const override;

    craft_result craft(craft_method method, int width, const std::vector<item_stack>& grid) const override;
    std::optional<shaped_recipe> recipe_for(std::string_view output) const override;

    // The id of the item a name leads to through the aliases, or nothing: unlike id(), this
    // tells a name of nobody from `unknown` itself.
    std::optional<content_id> find_id(std::string_view name) const;
    // The ids of a "group:a,b" entry (members of every group named); nothing for a group
    // nobody is in. Valid after freeze.
    content_set group_ids(std::string_view groups) const;

private:
    struct text_hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using name_index = std::unordered_map<std::string, content_id, text_hash, std::equal_to<>>;

    void add_item(std::string_view name, item_def&& def, item_type type);
    void edited(content_id id);
    void ensure_groups() const;
    void add_group_ids(content_set& out, std::string_view groups) const;
    // What a name resolves to through the aliases: the name itself or an alias's target, as
    // stored here (good until the next registration).
    std::string_view resolved(std::string_view name) const;
    // The name index entry of what a name resolves to, or its end; each name of the alias
    // chain is looked up once.
    name_index::const_iterator id_entry(std::string_view name) const;
    item_def* find_mut(std::string_view name);

    bool frozen_ = false;
    bool loaded_callbacks_ran_ = false;
    std::uint64_t version_;
    std::optional<std::string> abort_reason_;

    // While loading: definitions by name. Once frozen: by id, with the name index. Each
    // definition has an allocation of its own, so it stays where it is when later ones are
    // added (rooms and handlers hold references to definitions across callbacks that may
    // register more), and giving out the ids moves none.
    std::map<std::string, std::unique_ptr<item_def>, std::less<>> loading_;
    std::vector<std::unique_ptr<item_def>> by_id_;
    name_index ids_;
    // Once frozen, every definition sorted by name, kept so as names come and go: the
    // all-loaded callbacks of many packages walk the whole list. Definitions stay where they
    // are when edited, so only a new or removed name changes it.
    std::vector<const item_def*> sorted_;
    // Rebuilt on the first look-up after an edit, so a callback that edits a thousand
    // definitions pays once.
    mutable bool groups_dirty_ = true;
    mutable std::unordered_map<std::string, content_set, text_hash, std::equal_to<>> group_members_;

    std::map<std::string, std::string, std::less<>> aliases_;
    std::map<std::string, entity_type, std::less<>> entities_;
    std::vector<std::function<void()>> loaded_callbacks_;
    std::vector<std::function<void(content_id)>> edit_listeners_;
    std::vector<std::string> references_;
    std::unique_ptr<craft_book> crafts_;
};

}  // namespace wh::engine
