#pragma once
// The standard actions that a package's own handlers fall back on: placing, digging,
// eating, dropping, and the helpers around facings.
//
// Rules the packages count on:
// - Right-click goes to the held item's on_place. The default calls the node's
//   on_rightclick unless sneaking, or opens the screen in its metadata ("formspec" key
//   names a registered node screen), else places: param2 (place_param2, facing or wall,
//   colour), set, after_place_node with the live stack (it may move or remove the node;
//   true keeps the item), global hooks, take one.
// - on_use replaces punch and dig. The first hit of a dig is a punch. on_dig replaces the
//   whole dig and can call the standard one. Drops reach the inventory before
//   after_dig_node. A handler that returns no stack leaves the hand.
// - Drop tables can be computed without digging. Palette nodes pass their colour to the
//   default drop as `palette_index`, and back into param2 when placed.
// - Tools: group levels, uses tripling per surplus level, wear up to 65535, an after-use
//   hook that replaces the default wear, a range per item. Capabilities fall back to the hand's.
// - Cells of `attached_node` follow their mounting; falling nodes fall.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/item.h"
#include "platform/players.h"
#include "platform/pointed.h"

namespace wh {

struct hit_params {
    int hp = 0;
    int wear = 0;
};

// What a placement hook answers: the item is taken as for any placement, or kept in the hand.
enum class placenode_answer { take, keep };

class game_actions {
public:
    virtual ~game_actions() = default;

    // The default on_place of items and nodes.
    virtual std::optional<item_stack> item_place(item_stack stack, player_ref placer, const pointed_thing& pointed,
                                                 std::optional<int> param2 = {}) = 0;
    // Places the stack's node at pointed.above (or under when buildable_to); returns the
    // stack left and where it went, or nothing when it could not place.
    virtual std::pair<item_stack, std::optional<node_pos>> item_place_node(item_stack stack, player_ref placer,
                                                                           const pointed_thing& pointed,
                                                                           std::optional<int> param2 = {},
                                                                           bool prevent_after_place = false) = 0;
    virtual std::optional<item_stack> item_place_object(item_stack stack, player_ref placer,
                                                        const pointed_thing& pointed) = 0;
    // The standard dig: can_dig, drops (to the digger's inventory, else into the world),
    // wear, remove, after_dig_node, global hooks. False when refused.
    virtual bool node_dig(node_pos p, node n, player_ref digger) = 0;
    // The whole dig as a player does it, on_dig included.
    virtual bool dig(node_pos p, player_ref digger) = 0;
    virtual void punch_node(node_pos p, player_ref puncher) = 0;
    virtual std::vector<item_stack> node_drops(node n, std::string_view tool_name, const item_stack* tool = nullptr,
                                               node_pos where = {}) = 0;
    virtual void handle_node_drops(node_pos p, const std::vector<item_stack>& drops, player_ref digger) = 0;
    virtual dig_params get_dig_params(const group_map& groups, const tool_capabilities& caps, int wear = 0) const = 0;
    virtual hit_params get_hit_params(const group_map& armor, const tool_capabilities& caps,
                                      double time_from_last) const = 0;
    virtual const tool_capabilities& hand_capabilities() const = 0;
    // How hard a punch knocks its target back (nodes per second along the punch's direction):
    // the rule the engine pushes a punched player by, for packages that push as a punch would.
    virtual double punch_knockback(object_ref target, object_ref hitter, double time_from_last,
                                   const tool_capabilities& caps, vec3 dir, double distance, int damage) const = 0;
    // The capabilities a stack digs with, falling back to the hand's.
    virtual const tool_capabilities& capabilities_of(const item_stack& s) const = 0;
    // Adds wear for one use of a tool with that many uses; breaks it past 65535.
    virtual void add_wear(item_stack& s, int amount) const = 0;

    // Eating: changes health by hp_change and leaves replace_with (if any) for one item.
    virtual std::optional<item_stack> item_eat(int hp_change, std::string_view replace_with, item_stack stack,
                                               player_ref user, const pointed_thing& pointed) = 0;
    // An on_use that eats.
    item_use_fn eats(int hp_change, std::string replace_with = {}) {
        return [this, hp_change, r = std::move(replace_with)](item_stack s, player_ref u, const pointed_thing& p) {
            return item_eat(hp_change, r, std::move(s), u, p);
        };
    }
    virtual std::optional<item_stack> item_drop(item_stack stack, player_ref dropper, vec3 pos) = 0;
    // Puts a stack into a player's inventory, dropping what does not fit at their feet.
    virtual void give_or_drop(player_ref player, const item_stack& s) = 0;

    // Global hooks, in registration order.
    // A placement hook runs after the node's own after-place step and sees the cell as that
    // step left it. It may answer that the placer keeps the item (it moved the node away, say);
    // one that answers nothing lets the item be taken as usual.
    using placenode_hook = std::function<placenode_answer(node_pos, node newnode, player_ref placer, node oldnode,
                                                          const item_stack& stack, const pointed_thing&)>;
    virtual void add_placenode_hook(placenode_hook f) = 0;
    template <class F>
    void on_placenode(F f) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, node_pos, node, player_ref, node, const item_stack&,
                                                          const pointed_thing&>>) {
            add_placenode_hook([f = std::move(f)](node_pos pos, node placed, player_ref placer, node old,
                                                  const item_stack& stack, const pointed_thing& pointed) mutable {
                f(pos, placed, placer, old, stack, pointed);
                return placenode_answer::take;
            });
        } else {
            add_placenode_hook(std::move(f));
        }
    }
    virtual void on_dignode(std::function<void(node_pos, node oldnode, player_ref digger)> f) = 0;
    // Runs the on_dignode hooks as a dig would, for a package that removes a node its own way
    // (a harvest that replants) and wants the world to hear of it as a dig.
    virtual void run_dignode_hooks(node_pos p, node oldnode, player_ref digger) = 0;
    virtual void on_punchnode(std::function<void(node_pos, node, player_ref puncher, const pointed_thing&)> f) = 0;
    virtual void on_craft(
        std::function<std::optional<item_stack>(item_stack result, player_ref player,
                                                const std::vector<item_stack>& old_grid, inventory_ref craft_inv)>
            f) = 0;
    virtual void on_item_eat(
        std::function<std::optional<item_stack>(int hp_change, std::string_view replace_with, item_stack stack,
                                                player_ref user, const pointed_thing&)>
            f) = 0;

    // Creative mode for a player: the setting `creative_mode`, or the privilege `creative`.
    virtual bool is_creative_enabled(std::string_view player) const = 0;
};

// Facings. Wallmounted: 0 ceiling, 1 floor, 2 +x, 3 -x, 4 +z, 5 -z.
// Facedir: 0 +z, 1 +x, 2 -z, 3 -x, and 24 in all.
int dir_to_wallmounted(vec3 dir);
vec3 wallmounted_to_dir(int wallmounted);
int dir_to_facedir(vec3 dir, bool is6d = false);
vec3 facedir_to_dir(int facedir);
double dir_to_yaw(vec3 dir);
vec3 yaw_to_dir(double yaw);
// Turns a box by a facedir (0 to 23) or wallmounted (0 to 5) value.
aabb rotate_box_facedir(aabb b, int facedir);
aabb rotate_box_wallmounted(aabb b, int wallmounted);

}  // namespace wh
