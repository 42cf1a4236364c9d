#pragma once
// Every inventory of a world, by location. Node inventories live with the node's metadata
// in the map and player inventories with the player: the store routes to their owners
// through inventory_owner. Detached inventories live here, with their callbacks.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/items/item_registry.h"
#include "platform/inventory.h"

namespace wh::engine {

// The room that keeps the lists of one kind of location.
class inventory_owner {
public:
    virtual ~inventory_owner() = default;
    // The lists of a location, or nullptr when it has none (an unloaded node, a gone player).
    virtual std::vector<inventory_list>* lists(const inventory_location& loc, bool create) = 0;
    // After any write, so the owner marks itself changed (a block for the next save).
    virtual void changed(const inventory_location& loc) = 0;
};

// An owner made of two functions, for wiring a room whose methods have other names.
class inventory_owner_fns : public inventory_owner {
public:
    using lists_fn = std::function<std::vector<inventory_list>*(const inventory_location&, bool create)>;
    using changed_fn = std::function<void(const inventory_location&)>;
    inventory_owner_fns(lists_fn lists, changed_fn changed) : lists_(std::move(lists)), changed_(std::move(changed)) {}
    std::vector<inventory_list>* lists(const inventory_location& loc, bool create) override {
        return lists_ ? lists_(loc, create) : nullptr;
    }
    void changed(const inventory_location& loc) override {
        if (changed_) changed_(loc);
    }

private:
    lists_fn lists_;
    changed_fn changed_;
};

class inventory_store : public inventory_host {
public:
    explicit inventory_store(const item_registry& items) : items_(items) {}

    // The owners of node and player inventories; absent ones have no lists.
    void set_owner(inventory_location::kind kind, inventory_owner* owner);

    inventory_ref ref(const inventory_location& loc) { return inventory_ref(this, loc); }
    // Callbacks of a detached inventory, nullptr when there is none of that name.
    const detached_inventory_callbacks* detached_callbacks(std::string_view name) const;
    // The player a detached inventory was made for; empty when it is for everyone.
    std::string detached_player(std::string_view name) const;
    std::vector<std::string> detached_names() const;

    // inventory_host
    std::vector<inventory_list>* lists(const inventory_location& loc, bool create) override;
    void changed(const inventory_location& loc) override;
    int stack_max(std::string_view item_name) const override { return items_.stack_max(item_name); }
    std::string item_name(std::string_view name) const override;
    inventory_ref create_detached(std::string_view name, detached_inventory_callbacks callbacks,
                                  std::string_view player_name = {}) override;
    bool remove_detached(std::string_view name) override;
    inventory_ref detached(std::string_view name) override;

private:
    struct detached_inventory {
        std::vector<inventory_list> lists;
        detached_inventory_callbacks callbacks;
        std::string player;
    };

    const item_registry& items_;
    inventory_owner* nodes_ = nullptr;
    inventory_owner* players_ = nullptr;
    std::map<std::string, detached_inventory, std::less<>> detached_;
};

}  // namespace wh::engine
