/*
 * Registers two flames, the flint and steel that lights them, and the periodic actions that spread
 * fire, burn fuel and put flames out. A basic flame starts a timer when it appears and removes
 * itself when the timer finds nothing flammable beside it; a permanent flame has no timer. The
 * enable_fire setting is read once, at construction. With it off, flames can still be lit and
 * quenched, but they neither spread nor consume nodes, and basic ones go out when their timer
 * first fires.
 */
#include "base/fire/fire_package.h"

#include <string>

#include "base/default/loaded_id.h"
#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

constexpr int flame_light = 13;
constexpr int flame_damage_per_s = 4;
constexpr int flame_life_min_s = 30, flame_life_max_s = 60;
// strike divides max_wear by one less than this, so each use adds a 65th of the full wear, rounded
// down.
constexpr int flint_uses = 66;
constexpr double ignite_interval_s = 7, burn_interval_s = 5, quench_interval_s = 3;
// At each interval about one matching node in this many is acted on. A flammable node beside an
// igniter thus acts after roughly 7 * 12 = 84 seconds on average.
constexpr int ignite_chance = 12, burn_chance = 18;

// The part both flames have in common. The timer callbacks are added by the constructor, to the
// basic flame alone.
item_def flame(const translator& S, const char* label, bool permanent) {
    tile animated("fire_basic_flame_animated.png", false);
    animated.animation_frames = 8;
    animated.animation_length = 1;
    item_def def{
        .description = S(label),
        .groups = {{"igniter", 2}, {"dig_immediate", 3}, {"fire", 1}},
        .inventory_image = "fire_basic_flame.png",
        .drawtype = drawtype::firelike,
        .tiles = {animated},
        .paramtype_light = true,
        .light_source = flame_light,
        .sunlight_propagates = true,
        .walkable = false,
        .buildable_to = true,
        .floodable = true,
        .damage_per_second = flame_damage_per_s,
        .drop = "",
        .sounds = sounds::general(),
    };
    if (!permanent) def.groups["not_in_creative_inventory"] = 1;
    return def;
}

// Lights what is pointed at: a node that knows how to be lit, else the air above something
// that burns.
std::optional<item_stack> strike(platform& p, item_stack stack, player_ref user, const pointed_thing& pointed) {
    // Played before the checks, so a strike at nothing is heard too.
    p.effects.sound_play({"fire_flint_and_steel", 0.2}, {.pos = user.pos_or({})}, true);
    if (!pointed.is_node()) return std::nullopt;
    const node under = p.map.get_node(pointed.under);
    const item_def& def = p.registry.def(under.id);
    const std::string who = user.name();
    if (p.map.is_protected(pointed.under, who)) {
        p.map.record_protection_violation(pointed.under, who);
        return std::nullopt;
    }
    // A node's own on_ignite comes first, and then no flame is placed here even if the node is
    // flammable.
    if (def.on_ignite) {
        def.on_ignite(pointed.under, user);
    } else if (def.group("flammable") >= 1 && p.map.get_node(pointed.above).id == content_air) {
        // The flame goes in a different cell from the node struck, and that cell may be protected
        // separately.
        if (p.map.is_protected(pointed.above, who)) {
            p.map.record_protection_violation(pointed.above, who);
            return std::nullopt;
        }
        p.map.set_node(pointed.above, "fire:basic_flame");
    }
    // Wear is added even if the node struck would not light. Strikes at nothing or at protected
    // cells returned earlier and cost no wear.
    if (!p.actions.is_creative_enabled(who)) p.actions.add_wear(stack, max_wear / (flint_uses - 1));
    return stack;
}

}  // namespace

fire_package::fire_package(platform& p, const package_set&) : enabled_(p.settings.get_bool("enable_fire", true)) {
    const translator S = p.translator_for("fire");
    item_def basic = flame(S, "Fire", false);
    // Started from on_construct, so flames from the flint and from spreading both get a timer, of
    // 30 to 60 seconds.
    basic.on_construct = [&p](node_pos pos) {
        p.map.timer(pos).start(p.random.range(flame_life_min_s, flame_life_max_s));
    };
    // A flame lives while something beside it burns.
    basic.on_timer = [this, &p](node_pos pos, double) {
        // Returning true lets the timer run again, so a flame with fuel in reach is checked over
        // and over.
        if (!enabled_ || !p.map.find_node_near(pos, 1, {"group:flammable"})) {
            p.map.remove_node(pos);
            return false;
        }
        return true;
    };
    p.registry.register_node("fire:basic_flame", std::move(basic));
    p.registry.register_node("fire:permanent_flame", flame(S, "Permanent Fire", true));

    p.registry.register_tool(
        "fire:flint_and_steel",
        {
            .description = S("Flint and Steel"),
            .inventory_image = "fire_flint_steel.png",
            .sound_breaks = {"default_tool_breaks"},
            .on_use = [&p](item_stack s, player_ref user,
                           const pointed_thing& pointed) { return strike(p, std::move(s), user, pointed); },
        });
    p.registry.register_craft(
        shapeless_recipe{.output = "fire:flint_and_steel", .recipe = {"default:flint", "default:steel_ingot"}});

    // Registered before the enabled_ test below, so quenching works with fire switched off. A
    // chance of 1 means each flame beside such a node goes out at the next pass.
    p.node_actions.register_abm({
        .label = "Extinguish flame",
        .nodenames = {"fire:basic_flame", "fire:permanent_flame"},
        .neighbors = {"group:puts_out_fire"},
        .interval = quench_interval_s,
        .chance = 1,
        .catch_up = false,
        .action =
            [&p](node_pos pos, node, int, int) {
                p.map.remove_node(pos);
                p.effects.sound_play({"fire_extinguish_flame", 0.25}, {.pos = pos.center(), .max_hear_distance = 16},
                                     true);
            },
    });
    if (!enabled_) return;
    p.node_actions.register_abm({
        .label = "Ignite flame",
        .nodenames = {"group:flammable"},
        .neighbors = {"group:igniter"},
        .interval = ignite_interval_s,
        .chance = ignite_chance,
        .catch_up = false,
        .action =
            [&p](node_pos pos, node, int, int) {
                // The new flame is itself in the "igniter" group, which is how fire travels on
                // from node to node. With no air in reach nothing happens.
                if (const std::optional<node_pos> air = p.map.find_node_near(pos, 1, {"air"}))
                    p.map.set_node(*air, "fire:basic_flame");
            },
    });
    p.node_actions.register_abm({
        .label = "Remove flammable nodes",
        .nodenames = {"fire:basic_flame"},
        .neighbors = {"group:flammable"},
        .interval = burn_interval_s,
        .chance = burn_chance,
        .catch_up = false,
        .action =
            [&p](node_pos pos, node, int, int) {
                // The action is given the flame's position, not its neighbour's, so the fuel has
                // to be searched for. One node is consumed per action and the flame stays.
                const std::optional<node_pos> fuel = p.map.find_node_near(pos, 1, {"group:flammable"});
                if (!fuel) return;
                p.map.remove_node(*fuel);
                // Must follow the removal, since it is the emptied cell that lets loose nodes
                // above come down.
                p.map.check_for_falling(*fuel);
            },
    });
}

}  // namespace wh::base
