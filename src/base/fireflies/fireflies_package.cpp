/*
 * Registers two firefly nodes, one seen and one hidden, with a net and a bottle. Each node's timer
 * compares the time of day with the form it belongs to and swaps to the other when they disagree,
 * then starts itself again. The net moves a catchable node into the user's inventory, and a caught
 * firefly can then be crafted into the bottle. The handlers keep a reference to the platform, so
 * it must outlive the registered definitions.
 */
#include "base/fireflies/fireflies_package.h"

#include <string>

#include "base/default/node_sounds.h"
#include "base/default/plantlike_node.h"

namespace wh::base {

namespace {

// Fireflies are out between these times of day.
constexpr double dusk = 0.8, dawn = 0.2;
// A new delay is drawn for each check, so fireflies placed together do not all appear or vanish at
// once.
constexpr int check_min_s = 30, check_max_s = 60;
constexpr int firefly_light = 6;
constexpr int bottle_light = 9;
constexpr int net_uses = 256;

// The night runs across midnight, hence "or" rather than "and": 0.9 and 0.1 are both night. The
// limits themselves, 0.2 and 0.8, count as day.
bool night(platform& p) {
    const double t = p.clock.time_of_day();
    return t < dawn || t > dusk;
}

// Swaps between the shown and the hidden form as the time of day calls for.
std::function<bool(node_pos, double)> watch_the_sky(platform& p, bool shown, std::string other) {
    // `shown` is the form this handler is attached to, and that form belongs to the night when
    // true. By day the visible node sees false != true and swaps; by night the hidden one sees
    // true != false and swaps.
    return [&p, shown, other](node_pos pos, double) {
        if (night(p) != shown) p.map.swap_node(pos, other);
        // The timer is started by hand after a swap and also without one, otherwise the node would
        // stop watching the sky. Returning false leaves the repeat to this fresh random delay.
        p.map.timer(pos).start(p.random.range(check_min_s, check_max_s));
        return false;
    };
}

// The net catches what is `catchable` into the catcher's inventory.
std::optional<item_stack> sweep(platform& p, item_stack net, player_ref user, const pointed_thing& pointed) {
    // An empty result means that nothing was caught, and the net takes no wear on those paths.
    if (!pointed.is_node()) return std::nullopt;
    const node n = p.map.get_node(pointed.under);
    const item_def& def = p.registry.def(n.id);
    if (def.group("catchable") == 0) return std::nullopt;
    const std::string who = user.name();
    // Protection is asked only after the catchable test, so waving the net at ordinary nodes
    // records no violation.
    if (p.map.is_protected(pointed.under, who)) {
        p.map.record_protection_violation(pointed.under, who);
        return std::nullopt;
    }
    const item_stack caught(def.name);
    // Room is checked before the node is removed; with a full inventory the catch stays in the
    // world instead of being lost.
    if (!user.inventory().room_for_item("main", caught)) return std::nullopt;
    user.inventory().add_item("main", caught);
    p.map.remove_node(pointed.under);
    // The wear is charged to the local copy of the net, which is then returned. One catch costs
    // max_wear / 255, rounded down.
    if (!p.actions.is_creative_enabled(who)) p.actions.add_wear(net, max_wear / (net_uses - 1));
    return net;
}

}  // namespace

fireflies_package::fireflies_package(platform& p, const package_set&) {
    const translator S = p.translator_for("fireflies");
    tile glow("fireflies_firefly_animated.png", false);
    glow.animation_frames = 4;
    glow.animation_length = 1.5;
    // Both forms use this on construction, so whichever is placed first begins the cycle of
    // checks.
    auto start = [&p](node_pos pos) { p.map.timer(pos).start(p.random.range(check_min_s, check_max_s)); };
    p.registry.register_node("fireflies:firefly",
                             {
                                 .description = S("Firefly"),
                                 .groups = {{"catchable", 1}},
                                 .inventory_image = "fireflies_firefly.png",
                                 .wield_image = "fireflies_firefly.png",
                                 .drawtype = drawtype::plantlike,
                                 .tiles = {glow},
                                 .use_texture_alpha = texture_alpha::clip,
                                 .paramtype_light = true,
                                 .light_source = firefly_light,
                                 .sunlight_propagates = true,
                                 .walkable = false,
                                 .buildable_to = true,
                                 .floodable = true,
                                 .waving = 1,
                                 .selection_box = node_box::boxes({box6(-0.1, -0.1, -0.1, 0.1, 0.1, 0.1)}),
                                 .sounds = sounds::general(),
                                 .on_construct = start,
                                 .on_timer = watch_the_sky(p, true, "fireflies:hidden_firefly"),
                             });
    item_def hidden = hidden_marker_node(S("Hidden Firefly"), "fireflies_firefly.png");
    hidden.floodable = true;
    hidden.on_construct = start;
    // The two timer handlers name each other's node, so a rename of either form has to be made in
    // both places.
    hidden.on_timer = watch_the_sky(p, false, "fireflies:firefly");
    p.registry.register_node("fireflies:hidden_firefly", std::move(hidden));

    p.registry.register_tool(
        "fireflies:bug_net",
        {
            .description = S("Bug Net"),
            .inventory_image = "fireflies_bugnet.png",
            .on_use = [&p](item_stack s, player_ref user,
                           const pointed_thing& pointed) { return sweep(p, std::move(s), user, pointed); },
        });
    p.registry.register_craft(shaped_recipe{
        .output = "fireflies:bug_net",
        .recipe = {{"farming:string", "farming:string"}, {"farming:string", "farming:string"}, {"group:stick", ""}}});

    // The bottle has no timer and no `catchable` group: it shines by day as well, and the net does
    // not pick it up.
    p.registry.register_node("fireflies:firefly_bottle",
                             {
                                 .description = S("Firefly in a Bottle"),
                                 .groups = {{"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}},
                                 .inventory_image = "fireflies_bottle.png",
                                 .wield_image = "fireflies_bottle.png",
                                 .drawtype = drawtype::plantlike,
                                 .tiles = {"fireflies_bottle_animated.png"},
                                 .paramtype_light = true,
                                 .light_source = bottle_light,
                                 .sunlight_propagates = true,
                                 .walkable = false,
                                 .selection_box = node_box::boxes({box6(-0.25, -0.5, -0.25, 0.25, 0.3, 0.25)}),
                                 .sounds = sounds::glass(),
                             });
    p.registry.register_craft(shapeless_recipe{.output = "fireflies:firefly_bottle",
                                               .recipe = {"fireflies:firefly", "vessels:glass_bottle"}});
}

}  // namespace wh::base
