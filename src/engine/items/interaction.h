#pragma once
// The standard actions of a world: placing, digging, punching, drops, tool wear, eating,
// dropping items, and moving items between inventories (crafting included), with the
// callbacks of nodes, detached inventories and the global hooks.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/items/inventory_store.h"
#include "engine/items/item_registry.h"
#include "platform/actions.h"
#include "platform/effects.h"
#include "platform/map.h"
#include "platform/objects.h"
#include "platform/players.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace wh::engine {

// Handlers run from a copy: one may replace its own definition (or hook list) while it runs.
template <class F>
F handler(const F& f) {
    return f;
}

// One move between two slots, counted from 0. Count 0 moves the whole stack.
struct item_move {
    inventory_location from;
    std::string from_list;
    int from_index = 0;
    inventory_location to;
    std::string to_list;
    int to_index = 0;
    int count = 0;
};

class interaction : public game_actions {
public:
    interaction(item_registry& items, inventory_store& inventories, node_map& map, object_host& objects,
                player_host& players, settings& settings, random_source& random);

    // Where the sounds of placing, digging, breaking and eating go; none without it.
    void set_effects(effects* e) { effects_ = e; }

    // Opens the screen that a node's metadata names ("formspec") for a player; the
    // screens room provides it.
    void set_node_screen_opener(std::function<void(player_ref, node_pos, std::string_view screen)> f) {
        open_node_screen_ = std::move(f);
    }

    // A dead player's hand does nothing until they respawn: what follows digs, punches, places,
    // uses and drops nothing for them.
    static bool hand_is_dead(player_ref player) { return player.valid() && player.is_player() && player.hp() <= 0; }

    // A left click on a node as the player's hand does it: the wielded item's on_use when
    // it has one (it replaces punch and dig), else a punch. This is the first hit of a dig.
    void hit_node(node_pos p, player_ref player);
    // The end of a dig held long enough: the node's on_dig, else the standard dig. Nothing
    // when the wielded item has an on_use. dig() is hit_node() and then this.
    bool finish_dig(node_pos p, player_ref player);
    // A right click on a node face, or at nothing: the wielded item's on_place (or the
    // default), and the hand takes what it returns.
    void place_wielded(player_ref player, const pointed_thing& pointed);
    // Uses the wielded item (its on_use, else its secondary use when pointing at nothing).
    void use_wielded(player_ref player, const pointed_thing& pointed);
    // Drops up to count items of the wielded stack (0: all) through its on_drop.
    void drop_wielded(player_ref player, int count);

    // Moves items as a screen or the console does: the allow_* callbacks of nodes and
    // detached inventories decide how many, the on_* ones hear of it. Taking from a
    // player's craft_output crafts. Returns the number of items that left the source.
    int move_items(player_ref player, const item_move& move);
    // Puts what the player's craft grid makes into craft_output.
    void update_craft_preview(player_ref player);

    // game_actions
    std::optional<item_stack> item_place(item_stack stack, player_ref placer, const pointed_thing& pointed,
                                         std::optional<int> param2 = {}) override;
    std::pair<item_stack, std::optional<node_pos>> item_place_node(item_stack stack, player_ref placer,
                                                                   const pointed_thing& pointed,
                                                                   std::optional<int> param2 = {},
                                                                   bool prevent_after_place = false) override;
    std::optional<item_stack> item_place_object(item_stack stack, player_ref placer,
                                                const pointed_thing& pointed) override;
    bool node_dig(node_pos p, node n, player_ref digger) override;
    bool dig(node_pos p, player_ref digger) override;
    void punch_node(node_pos p, player_ref puncher) override;
    std::vector<item_stack> node_drops(node n, std::string_view tool_name, const item_stack* tool = nullptr,
                                       node_pos where = {}) override;
    void handle_node_drops(node_pos p, const std::vector<item_stack>& drops, player_ref digger) override;
    dig_params get_dig_params(const group_map& groups, const tool_capabilities& caps, int wear = 0) const override;
    hit_params get_hit_params(const group_map& armor, const tool_capabilities& caps,
                              double time_from_last) const override;
    const tool_capabilities& hand_capabilities() const override;
    double punch_knockback(object_ref target, object_ref hitter, double time_from_last, const tool_capabilities& caps,
                           vec3 dir, double distance, int damage) const override;
    const tool_capabilities& capabilities_of(const item_stack& s) const override;
    // How a node of these groups digs with the stack in hand: by the stack's own capabilities,
    // or where they cannot dig it, by the hand's (which wear nothing).
    dig_params dig_params_for(const group_map& groups, const item_stack& tool) const;
    void add_wear(item_stack& s, int amount) const override;
    // True when the named tool is in every one of the groups (a drop entry's tool groups).
    bool tool_in_groups(const std::vector<std::string>& groups, std::string_view tool_name) const;

    std::optional<item_stack> item_eat(int hp_change, std::string_view replace_with, item_stack stack, player_ref user,
                                       const pointed_thing& pointed) override;
    std::optional<item_stack> item_drop(item_stack stack, player_ref dropper, vec3 pos) override;
    void give_or_drop(player_ref player, const item_stack& s) override;

    void add_placenode_hook(placenode_hook f) override { placenode_hooks_.push_back(std::move(f)); }
    void on_dignode(std::function<void(node_pos, node oldnode, player_ref digger)> f) override {
        dignode_hooks_.push_back(std::move(f));
    }
    void run_dignode_hooks(node_pos p, node oldnode, player_ref digger) override;
    void on_punchnode(std::function<void(node_pos, node, player_ref puncher, const pointed_thing&)> f) override {
        punchnode_hooks_.push_back(std::move(f));
    }
    void on_craft(
        std::function<std::optional<item_stack>(item_stack result, player_ref player,
                                                const std::vector<item_stack>& old_grid, inventory_ref craft_inv)>
            f) override {
        craft_hooks_.push_back(std::move(f));
    }
    void on_item_eat(std::function<std::optional<item_stack>(int hp_change, std::string_view replace_with,
                                                             item_stack stack, player_ref user, const pointed_thing&)>
                         f) override {
        eat_hooks_.push_back(std::move(f));
    }

    bool is_creative_enabled(std::string_view player) const override;

private:
    // Which callbacks guard an inventory: a node's definition, a detached inventory's, or none.
    struct guard {
        const item_def* node = nullptr;
        const detached_inventory_callbacks* detached = nullptr;
        node_pos pos;
        inventory_ref inv;
    };
    guard guard_of(const inventory_location& loc);
    int allow_take(const guard& g, std::string_view list, int index, const item_stack& s, player_ref player);
    int allow_put(const guard& g, std::string_view list, int index, const item_stack& s, player_ref player);
    void taken(const guard& g, std::string_view list, int index, const item_stack& s, player_ref player);
    void put(const guard& g, std::string_view list, int index, const item_stack& s, player_ref player);
    int move_within(const guard& g, player_ref player, const item_move& m);
    int move_between(player_ref player, const item_move& m);
    int take_craft_output(player_ref player, const item_move& m);

    std::optional<int> placed_param2(const item_def& def, const item_stack& stack, player_ref placer,
                                     const pointed_thing& pointed, node_pos place_to) const;
    void wear_out_tool(player_ref digger, node dug, const dig_params& params);
    int stack_max_of(const item_stack& s) const { return items_.stack_max(s.name); }
    vec3 drop_spot(node_pos p);
    void play(const sound_spec& sound, vec3 at);
    void play_to(const sound_spec& sound, player_ref player);

    item_registry& items_;
    inventory_store& inventories_;
    node_map& map_;
    object_host& objects_;
    player_host& players_;
    settings& settings_;
    random_source& random_;
    effects* effects_ = nullptr;
    std::function<void(player_ref, node_pos, std::string_view)> open_node_screen_;

    std::vector<placenode_hook> placenode_hooks_;
    std::vector<std::function<void(node_pos, node, player_ref)>> dignode_hooks_;
    std::vector<std::function<void(node_pos, node, player_ref, const pointed_thing&)>> punchnode_hooks_;
    std::vector<
        std::function<std::optional<item_stack>(item_stack, player_ref, const std::vector<item_stack>&, inventory_ref)>>
        craft_hooks_;
    std::vector<
        std::function<std::optional<item_stack>(int, std::string_view, item_stack, player_ref, const pointed_thing&)>>
        eat_hooks_;
};

}  // namespace wh::engine
