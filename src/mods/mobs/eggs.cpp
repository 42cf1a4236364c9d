// Spawn eggs and capture: every type has an egg that places a new creature and a tamed egg that
// carries one creature, fields and all; a net, a lasso or a bare hand turns a tamed creature
// into such an egg.
#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

// Wear added by one try, whether it catches or misses.
constexpr int net_wear = 4000;
constexpr int lasso_wear = 650;
// The tamed egg keeps the creature's saved text as the stack's one metadata text.
constexpr std::string_view egg_data_key = "";

}  // namespace

// Makes two items from one placing routine: `name`, which shares its name with the entity it
// places, and `name_set`, the tamed egg that egg_of() fills.
void mobs::register_egg(std::string_view raw_name, std::string_view description, std::string_view background,
                        int add_egg, bool no_creative) {
    std::string name(raw_name.starts_with(':') ? raw_name.substr(1) : raw_name);
    std::string image(background);
    if (add_egg == 1) image = "mobs_chicken_egg.png^(" + image + "^[mask:mobs_chicken_egg_overlay.png)";

    // The inner function outlives this call as the item's handler, so it holds its own copies of
    // the name and the flag.
    auto place = [this, name](bool tamed_egg) -> item_place_fn {
        return [this, name, tamed_egg](item_stack stack, player_ref placer,
                                       const pointed_thing& pointed) -> std::optional<item_stack> {
            if (!pointed.is_node()) return stack;
            const node under = p_.map.get_node(pointed.under);
            const item_def& ud = p_.registry.def(under.id);
            // A node with a right-click action of its own takes the click, and no creature is
            // placed.
            if (ud.on_rightclick) return ud.on_rightclick(pointed.under, under, placer, stack, pointed);
            const node_pos free = pointed.above;
            // Unloaded map cannot take a creature; the egg is kept, as on every refusal below.
            if (p_.map.get_node(free).id == content_ignore) return stack;
            if (p_.map.is_protected(free, placer.name())) return stack;
            if (!p_.registry.entity(name)) return stack;
            // A limit of 0 or less means no limit. Tamed eggs pass it, so a caught creature can be
            // put back in a full world.
            if (!tamed_egg && settings_.active_limit > 0 && active_mobs_ >= settings_.active_limit) {
                p_.chat.send_player(placer.name(), S_("Active Mob Limit Reached!") + "  (" +
                                                       std::to_string(active_mobs_) + " / " +
                                                       std::to_string(settings_.active_limit) + ")");
                return stack;
            }
            // A plain egg hands over empty text, so its creature starts without saved fields.
            const std::string data = tamed_egg ? stack.meta.get_string(egg_data_key) : std::string();
            auto added = p_.objects.add_entity(free.above().center(), name, data);
            if (!added) return stack;
            if (mob* m = as_mob(*added)) {
                // Holding sneak while placing a plain egg leaves the creature without an owner.
                // Monsters get none here from either egg.
                if (m->kind() != mob_kind::monster && (tamed_egg || !placer.controls().sneak)) {
                    m->owner = placer.name();
                    m->tamed = true;
                    m->update_tag();
                }
            }
            // A tamed egg is used up even in creative mode, or one caught creature could be placed
            // many times.
            if (tamed_egg || !is_creative(placer.name())) stack.take(1);
            return stack;
        };
    };

    group_map groups{{"spawn_egg", 1}};
    if (no_creative) groups["not_in_creative_inventory"] = 1;
    p_.registry.register_craftitem(name, {.description = std::string(description),
                                          .groups = groups,
                                          .inventory_image = image,
                                          .on_place = place(false)});
    // Stacks to one because the metadata belongs to a single creature.
    p_.registry.register_craftitem(name + "_set", {.description = S_("@1 (Tamed)", {description}),
                                                   .groups = {{"spawn_egg", 2}, {"not_in_creative_inventory", 1}},
                                                   .inventory_image = image,
                                                   .stack_max = 1,
                                                   .on_place = place(true)});
}

namespace {

// One tamed egg carrying the creature.
item_stack egg_of(const mob& m) {
    item_stack egg(m.name() + "_set", 1);
    egg.meta.set_string(egg_data_key, m.peek_staticdata());
    return egg;
}

}  // namespace

// The stack must be built before the call, since the creature is removed at the end. With no room
// in the inventory it drops at the player's feet.
void mobs::give_caught(mob& m, player_ref player, const item_stack& stack) {
    inventory_ref inv = player.inventory();
    if (inv.room_for_item("main", stack))
        inv.add_item("main", stack);
    else
        p_.objects.add_item(player.pos_or(m.pos().value_or(vec3{})), stack);
    m.mob_sound("default_place_node_hard");
    // A rider would stay seated on nothing.
    if (m.rider.driver.valid()) detach(m.rider.driver);
    remove(m, true);
}

// An absent chance means that this way of catching does not apply, and the result is then empty. A
// chance of 0 counts as handled without a message; a miss gives a message and an empty result.
capture_result mobs::capture_mob(mob& m, player_ref player, std::optional<int> hand, std::optional<int> net,
                                 std::optional<int> lasso, std::optional<bool> force, std::string_view replace_with) {
    if (!m.alive() || !player.valid() || !player.is_player() || !player.inventory().valid()) return {};
    const std::string give = replace_with.empty() ? m.name() : std::string(replace_with);
    item_stack tool = player.wielded_item();
    // Resolved so that an older name such as `mobs:magic_lasso` counts as the lasso. Any other
    // held item ends the try.
    const std::string held = tool.empty() ? std::string() : p_.registry.resolve(tool.name);
    if (!held.empty() && held != "mobs:net" && held != "mobs:lasso") return {};
    const std::string pname = player.name();
    // Taming and ownership are checked when `force` is present and false; absent or true skips
    // both.
    if (force && !*force) {
        if (!m.tamed) {
            p_.chat.send_player(pname, S_("Not tamed!"));
            return {};
        }
        if (m.owner != pname && !p_.players.has_privilege(pname, "protection_bypass")) {
            p_.chat.send_player(pname, S_("@1 is owner!", {m.owner}));
            return {};
        }
    }
    inventory_ref inv = player.inventory();
    // Tested before the tool wears and the chance is drawn, so a full inventory costs nothing.
    if (!inv.room_for_item("main", item_stack(give, 1))) return {.result = capture_result::kind::handled};

    std::optional<int> chance = hand;
    if (held == "mobs:net" || held == "mobs:lasso") {
        chance = held == "mobs:net" ? net : lasso;
        tool.wear += held == "mobs:net" ? net_wear : lasso_wear;
        if (tool.wear > max_wear) tool.clear();
        player.set_wielded_item(tool);
    }
    // A chance of 25 succeeds on draws 1 to 25, and 100 on every draw. With an absent or zero
    // chance no random number is drawn.
    if (chance && *chance > 0 && p_.random.range(1, 100) <= *chance) {
        item_stack caught = replace_with.empty() ? egg_of(m) : item_stack(give, 1);
        give_caught(m, player, caught);
        return {.result = capture_result::kind::caught, .caught_stack = caught};
    }
    if (!chance) return {};
    if (*chance != 0) {
        p_.chat.send_player(pname, S_("Missed!"));
        m.mob_sound("mobs_swing");
        return {};
    }
    return {.result = capture_result::kind::handled};
}

// Needs no tool, chance or ownership, and gives the creature's own tamed egg.
void mobs::force_capture(mob& m, player_ref player) {
    if (!m.alive() || !player.valid()) return;
    give_caught(m, player, egg_of(m));
}

}  // namespace wh::mods
