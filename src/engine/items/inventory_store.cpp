#include "engine/items/inventory_store.h"

namespace wh::engine {

using kind = inventory_location::kind;

void inventory_store::set_owner(kind k, inventory_owner* owner) {
    if (k == kind::node) nodes_ = owner;
    if (k == kind::player) players_ = owner;
}

std::vector<inventory_list>* inventory_store::lists(const inventory_location& loc, bool create) {
    switch (loc.type) {
        case kind::node:
            return nodes_ ? nodes_->lists(loc, create) : nullptr;
        case kind::player:
            return players_ ? players_->lists(loc, create) : nullptr;
        case kind::detached: {
            auto it = detached_.find(loc.name);
            return it == detached_.end() ? nullptr : &it->second.lists;
        }
        case kind::none:
            return nullptr;
    }
    return nullptr;
}

void inventory_store::changed(const inventory_location& loc) {
    if (loc.type == kind::node && nodes_) nodes_->changed(loc);
    if (loc.type == kind::player && players_) players_->changed(loc);
}

std::string inventory_store::item_name(std::string_view name) const {
    // Only an alias that leads to an item renames the stack: one that leads to nothing, or to
    // air, would empty the slot, and an unknown name stays as it is written.
    const item_def* def = items_.find(name);
    return def && def->name != "air" ? def->name : std::string(name);
}

inventory_ref inventory_store::create_detached(std::string_view name, detached_inventory_callbacks callbacks,
                                               std::string_view player_name) {
    // Making one again replaces its callbacks and keeps its lists, so a package that
    // rebuilds its screen does not lose what lies in it.
    auto& inv = detached_[std::string(name)];
    inv.callbacks = std::move(callbacks);
    inv.player = std::string(player_name);
    return inventory_ref(this, {.type = kind::detached, .name = std::string(name)});
}

bool inventory_store::remove_detached(std::string_view name) {
    auto it = detached_.find(name);
    if (it == detached_.end()) return false;
    detached_.erase(it);
    return true;
}

inventory_ref inventory_store::detached(std::string_view name) {
    return inventory_ref(this, {.type = kind::detached, .name = std::string(name)});
}

const detached_inventory_callbacks* inventory_store::detached_callbacks(std::string_view name) const {
    auto it = detached_.find(name);
    return it == detached_.end() ? nullptr : &it->second.callbacks;
}

std::string inventory_store::detached_player(std::string_view name) const {
    auto it = detached_.find(name);
    return it == detached_.end() ? std::string{} : it->second.player;
}

std::vector<std::string> inventory_store::detached_names() const {
    std::vector<std::string> out;
    for (const auto& [name, inv] : detached_) out.push_back(name);
    return out;
}

}  // namespace wh::engine
