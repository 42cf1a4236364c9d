#pragma once
// Inventories: named lists of stacks that belong to a player, a node or a detached name.
// An inventory_ref is a handle by location; on a gone location reads are empty and
// writes do nothing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/stack.h"

namespace wh {

struct inventory_location {
    enum class kind { none, player, node, detached } type = kind::none;
    std::string name;  // player or detached inventory name
    node_pos pos;      // node inventories
    bool operator==(const inventory_location&) const = default;
};

class inventory_host;

class inventory_ref {
public:
    inventory_ref() = default;
    inventory_ref(inventory_host* host, inventory_location loc) : host_(host), loc_(std::move(loc)) {}

    const inventory_location& location() const { return loc_; }
    bool valid() const;

    int size(std::string_view list) const;  // 0 for a list that does not exist
    void set_size(std::string_view list, int n) const;
    int width(std::string_view list) const;
    void set_width(std::string_view list, int w) const;
    std::vector<std::string> lists() const;

    // Slots are counted from 0 here, as containers are; the console counts from 1.
    item_stack stack(std::string_view list, int i) const;
    void set_stack(std::string_view list, int i, const item_stack& s) const;
    std::vector<item_stack> list(std::string_view list) const;
    void set_list(std::string_view list, const std::vector<item_stack>& stacks) const;
    bool is_empty(std::string_view list) const;

    // Stacks that go in are named by the item an alias stands for.
    // Adds into matching stacks first, then into empty slots; returns what did not fit.
    item_stack add_item(std::string_view list, const item_stack& s) const;
    bool room_for_item(std::string_view list, const item_stack& s) const;
    // By name and count; metadata is ignored unless match_meta.
    bool contains_item(std::string_view list, const item_stack& s, bool match_meta = false) const;
    // Removes up to s.count items of that name (metadata ignored); returns what was removed.
    item_stack remove_item(std::string_view list, const item_stack& s) const;

private:
    inventory_host* host_ = nullptr;
    inventory_location loc_;
};

// Callbacks of a detached inventory; the allow_* ones return counts, and -1 from
// allow_put takes the stack from its source and adds nothing (an infinite bin).
struct detached_inventory_callbacks {
    std::function<int(inventory_ref inv, std::string_view from_list, int from_index, std::string_view to_list,
                      int to_index, int count, class player_ref player)>
        allow_move;
    std::function<int(inventory_ref inv, std::string_view list, int index, const item_stack& stack,
                      class player_ref player)>
        allow_put;
    std::function<int(inventory_ref inv, std::string_view list, int index, const item_stack& stack,
                      class player_ref player)>
        allow_take;
    std::function<void(inventory_ref inv, std::string_view from_list, int from_index, std::string_view to_list,
                       int to_index, int count, class player_ref player)>
        on_move;
    std::function<void(inventory_ref inv, std::string_view list, int index, const item_stack& stack,
                       class player_ref player)>
        on_put;
    std::function<void(inventory_ref inv, std::string_view list, int index, const item_stack& stack,
                       class player_ref player)>
        on_take;
};

class inventory_host {
public:
    virtual ~inventory_host() = default;
    // The lists of a location, or nullptr when it has none (an unloaded node, a gone player).
    virtual std::vector<struct inventory_list>* lists(const inventory_location& loc, bool create) = 0;
    // Called after any write, so the owner can mark itself changed.
    virtual void changed(const inventory_location& loc) = 0;
    virtual int stack_max(std::string_view item_name) const = 0;
    // The name of the item that a name stands for: an alias resolves, so that a stack named by
    // one is the item itself (merges with it, is found by its name); other names stay.
    virtual std::string item_name(std::string_view name) const { return std::string(name); }

    virtual inventory_ref create_detached(std::string_view name, detached_inventory_callbacks callbacks,
                                          std::string_view player_name = {}) = 0;
    virtual bool remove_detached(std::string_view name) = 0;
    virtual inventory_ref detached(std::string_view name) = 0;
};

struct inventory_list {
    std::string name;
    int width = 0;
    std::vector<item_stack> stacks;
};

}  // namespace wh
