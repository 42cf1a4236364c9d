// Keys: a skeleton key used on a lock its holder owns becomes a key cut for that lock.
#include <string>

#include "base/default/families.h"

namespace wh::base {

namespace {

// Defines two items: the skeleton key, which asks a lock for a cut, and the key that comes out of
// it. The lock's own node definition decides through its callbacks, so this code knows nothing of
// particular locks. The agreed secret travels in the metadata of the new key, along with a
// description naming the owner and the lock.
constexpr int secret_bytes = 16;

std::string fresh_secret(random_source& random) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < secret_bytes; ++i) {
        // Takes the low 8 bits of each draw and writes them as two digits, 0xA7 as "a7", so 16
        // bytes give 32 characters.
        const auto byte = unsigned(random.next_u64() & 0xFF);
        s += hex[byte >> 4];
        s += hex[byte & 0xF];
    }
    return s;
}

item_def skeleton_key(const family_context& c) {
    platform& p = c.p;
    const translator& S = c.S;
    return {
        .description = c.S("Skeleton Key"),
        .inventory_image = "default_key_skeleton.png",
        .on_use = [&p, S](item_stack stack, player_ref user,
                          const pointed_thing& pointed) -> std::optional<item_stack> {
            if (!pointed.is_node() || !user.is_player()) return std::nullopt;
            const item_def& lock = p.registry.def(p.map.get_node(pointed.under).id);
            if (!lock.on_skeleton_key_use) return std::nullopt;
            // The fresh secret is only an offer. The key stores the one the lock returns, and if
            // it returns none, no skeleton key is spent.
            const std::optional<key_cut> cut = lock.on_skeleton_key_use(pointed.under, user, fresh_secret(p.random));
            if (!cut) return std::nullopt;

            item_stack key("default:key");
            key.meta.set_string("secret", cut->secret);
            key.meta.set_string("description", S("Key to @1's @2", {cut->owner, cut->description}));
            stack.take(1);
            // The last skeleton key is replaced in the hand by the new key; otherwise the rest
            // stays there and the new key is given separately.
            if (stack.empty()) return key;
            p.actions.give_or_drop(user, key);
            return stack;
        },
    };
}

item_def cut_key(const family_context& c) {
    platform& p = c.p;
    return {
        .description = c.S("Key"),
        .groups = {{"key", 1}, {"not_in_creative_inventory", 1}},
        .inventory_image = "default_key.png",
        .stack_max = 1,
        .on_place = [&p](item_stack stack, player_ref user, const pointed_thing& pointed) -> std::optional<item_stack> {
            if (!pointed.is_node()) return std::nullopt;
            const node under = p.map.get_node(pointed.under);
            const item_def& def = p.registry.def(under.id);
            // The node's own right-click goes first, and sneaking skips it to reach the key
            // callback.
            if (def.on_rightclick && !user.controls().sneak)
                return def.on_rightclick(pointed.under, under, user, std::move(stack), pointed);
            if (def.on_key_use) def.on_key_use(pointed.under, user);
            return std::nullopt;
        },
    };
}

}  // namespace

void register_keys(const family_context& c) {
    registry& r = c.p.registry;
    r.register_craftitem("default:skeleton_key", skeleton_key(c));
    r.register_craftitem("default:key", cut_key(c));
    r.register_craft(shaped_recipe{.output = "default:skeleton_key", .recipe = {{"default:gold_ingot"}}});
    // Keys melt back into their gold.
    for (const char* key : {"default:skeleton_key", "default:key"})
        r.register_craft(cooking_recipe{.output = "default:gold_ingot", .recipe = key, .cooktime = 5});
}

}  // namespace wh::base
