// Placing: the default on_place and putting a node into the world.

#include <algorithm>

#include "engine/items/interaction.h"
#include "engine/items/palette.h"

namespace wh::engine {

namespace {
// Where a dropped or placed-as-object item appears, over the cell.
constexpr double item_spawn_height = 0.0;
}  // namespace

interaction::interaction(item_registry& items, inventory_store& inventories, node_map& map, object_host& objects,
                         player_host& players, settings& settings, random_source& random)
    : items_(items),
      inventories_(inventories),
      map_(map),
      objects_(objects),
      players_(players),
      settings_(settings),
      random_(random) {}

// An empty result tells place_wielded to leave the held stack alone. A node's own right-click or
// screen goes first and ends the placing. A sneaking placer skips both, which is how a node gets
// placed against one that reacts to clicks. Without a valid placer, nobody counts as sneaking.
std::optional<item_stack> interaction::item_place(item_stack stack, player_ref placer, const pointed_thing& pointed,
                                                  std::optional<int> param2) {
    if (!pointed.is_node()) return std::nullopt;
    node under = map_.get_node(pointed.under);
    if (under.id == content_ignore) return std::nullopt;
    const item_def& under_def = items_.def(under.id);
    bool sneaking = placer.valid() && placer.controls().sneak;
    if (!sneaking) {
        if (under_def.on_rightclick)
            return handler(under_def.on_rightclick)(pointed.under, under, placer, stack, pointed);
        std::string screen = map_.meta(pointed.under).get_string("formspec");
        if (!screen.empty()) {
            // A node with a screen stops the placing even when there is nobody to show it to.
            if (open_node_screen_ && placer.valid()) open_node_screen_(placer, pointed.under, screen);
            return std::nullopt;
        }
    }
    const item_def* def = items_.find(stack.name);
    if (!def || !def->is_node()) return std::nullopt;
    // The position is dropped. A refused placing still returns the stack, so the caller then
    // writes back what was held.
    return item_place_node(std::move(stack), placer, pointed, param2).first;
}

// The result joins the stack's colour bits with a facing worked out from the click. For
// colorfacedir, a palette_index of 0x65 masked with 0xE0 leaves 0x60, and a facing of 3 then makes
// 0x63. An empty result means this kind of param2 is not worked out here, and item_place_node
// falls back to 0.
std::optional<int> interaction::placed_param2(const item_def& def, const item_stack& stack, player_ref placer,
                                              const pointed_thing& pointed, node_pos place_to) const {
    int color_bits = def.palette.empty() ? 0 : palette_color_bits(def.paramtype2);
    // The mask keeps a stray palette_index from spilling into the facing bits. Without a palette
    // the mask is 0, so the colour is 0 too.
    int color = stack.meta.get_int("palette_index") & color_bits;
    // Through the face pointed at, also when the node replaces a buildable one there.
    vec3 toward_wall = (pointed.under - pointed.above).center();
    // With no placer to look from, a fixed direction along z stands in.
    vec3 from_placer = placer.valid() ? place_to.center() - placer.pos_or(place_to.center()) : vec3{0, 0, 1};
    switch (def.paramtype2) {
        case paramtype2::wallmounted:
        case paramtype2::colorwallmounted:
            return color | dir_to_wallmounted(toward_wall);
        case paramtype2::facedir:
        case paramtype2::colorfacedir:
        case paramtype2::four_dir:
        case paramtype2::colorfour_dir:
            return color | dir_to_facedir(from_placer);
        case paramtype2::color:
            return color;
        default:
            return std::nullopt;
    }
}

// Refusals come before the first change to the map. After set_node the position is always
// returned, even if a handler has since removed the node. prevent_after_place skips the
// definition's after_place_node but not the placenode hooks.
std::pair<item_stack, std::optional<node_pos>> interaction::item_place_node(item_stack stack, player_ref placer,
                                                                            const pointed_thing& pointed,
                                                                            std::optional<int> param2,
                                                                            bool prevent_after_place) {
    std::pair<item_stack, std::optional<node_pos>> refused{stack, std::nullopt};
    const item_def* def = items_.find(stack.name);
    if (!def || !def->is_node() || stack.empty() || !pointed.is_node()) return refused;
    node under = map_.get_node(pointed.under);
    if (under.id == content_ignore) return refused;
    // A buildable node pointed at (grass, snow) is replaced; otherwise the cell in front.
    node_pos place_to = items_.def(under.id).buildable_to ? pointed.under : pointed.above;
    node old = map_.get_node(place_to);
    // When the node pointed at is itself replaced, this repeats a test already passed. It matters
    // for the cell in front, which may be occupied.
    if (old.id == content_ignore || !items_.def(old.id).buildable_to) return refused;
    std::string who = placer.valid() ? placer.name() : std::string{};
    // Protection is asked about the cell that would change, which need not be the one pointed at.
    // Without a valid placer the name is empty.
    if (map_.is_protected(place_to, who)) {
        map_.record_protection_violation(place_to, who);
        return refused;
    }

    node placed{.id = items_.id(def->name)};
    // The caller's param2 wins, then the definition's fixed one, then the one worked out from the
    // click. The clamp keeps a value too large for a byte from wrapping: 300 is stored as 255, not
    // 44.
    if (!param2) param2 = def->place_param2;
    if (!param2) param2 = placed_param2(*def, stack, placer, pointed, place_to);
    placed.param2 = std::uint8_t(std::clamp(param2.value_or(0), 0, 255));
    // The node goes in before the falling check and the handlers run, so they find it in the map.
    map_.set_node(place_to, placed);
    play(def->sounds.place, place_to.center());
    map_.check_for_falling(place_to);

    bool take = true;
    // The handler sees the live stack; it may change it, or move or remove the node.
    if (def->after_place_node && !prevent_after_place) {
        // A handler that returns true keeps the item in the stack.
        take = !handler(def->after_place_node)(place_to, placer, stack, pointed);
    }
    // One hook that answers keep is enough, and a later one cannot undo it. The size is read again
    // each round because a hook may change the list. Hooks are given the node as it was first set,
    // whatever after_place_node did to it.
    for (size_t i = 0; i < placenode_hooks_.size(); ++i)
        if (handler(placenode_hooks_[i])(place_to, placed, placer, old, stack, pointed) == placenode_answer::keep)
            take = false;
    // The item is taken from the stack as the handlers left it.
    if (take && !is_creative_enabled(who)) stack.take(1);
    return {stack, place_to};
}

// The whole stack becomes one object, so success returns an empty stack to clear the hand. If the
// object could not be added, the empty optional leaves the hand as it was.
std::optional<item_stack> interaction::item_place_object(item_stack stack, player_ref placer,
                                                         const pointed_thing& pointed) {
    if (!pointed.is_node() || stack.empty()) return std::nullopt;
    vec3 at = pointed.above.center() + vec3{0, item_spawn_height, 0};
    if (!objects_.add_item(at, stack)) return std::nullopt;
    return item_stack{};
}

// The held stack is written back only if a handler returned one. After a right-click on an object
// nothing is written back, so a change made to the hand meanwhile is not overwritten by the older
// copy.
void interaction::place_wielded(player_ref player, const pointed_thing& pointed) {
    if (!player.valid() || hand_is_dead(player)) return;
    item_stack wielded = player.wielded_item();
    const item_def* def = items_.find(wielded.name);
    std::optional<item_stack> left;
    if (pointed.is_node()) {
        // An unregistered item also goes to item_place, so it can still work a node's right-click
        // or open its screen.
        left = def && def->on_place ? handler(def->on_place)(wielded, player, pointed)
                                    : item_place(wielded, player, pointed);
    } else if (pointed.is_nothing()) {
        if (def && def->on_secondary_use) left = handler(def->on_secondary_use)(wielded, player, pointed);
    } else if (pointed.is_object()) {
        // The object's right-click runs the item's secondary use, then the object's own handler
        // if it still exists: the secondary use runs once, as a toggle (a lead, a leash) needs.
        if (pointed.object.valid()) pointed.object.right_click(player);
    }
    if (left) player.set_wielded_item(*left);
}

// on_use takes whatever is pointed at and hides the secondary use, which runs only when nothing is
// pointed at. Unlike placing, an unregistered item does nothing here.
void interaction::use_wielded(player_ref player, const pointed_thing& pointed) {
    if (!player.valid() || hand_is_dead(player)) return;
    item_stack wielded = player.wielded_item();
    const item_def* def = items_.find(wielded.name);
    if (!def) return;
    std::optional<item_stack> left;
    if (def->on_use) {
        left = handler(def->on_use)(wielded, player, pointed);
    } else if (pointed.is_nothing() && def->on_secondary_use) {
        left = handler(def->on_secondary_use)(wielded, player, pointed);
    }
    if (left) player.set_wielded_item(*left);
}

// The setting covers everyone, even an empty name. The privilege needs a named player.
bool interaction::is_creative_enabled(std::string_view player) const {
    if (settings_.get_bool("creative_mode", false)) return true;
    return !player.empty() && players_.has_privilege(player, "creative");
}

}  // namespace wh::engine
