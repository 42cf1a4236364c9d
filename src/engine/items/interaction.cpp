// Eating, dropping and giving items.

#include <algorithm>

#include "engine/items/interaction.h"

namespace wh::engine {

namespace {
// A dropped stack leaves from about the player's chest and is thrown along the look.
constexpr double drop_height = 1.2;
constexpr double drop_throw_speed = 2.9;
constexpr double drop_lift_speed = 2.0;
}  // namespace

void interaction::play(const sound_spec& sound, vec3 at) {
    if (effects_ && !sound.empty()) effects_->sound_play(sound, {.pos = at}, true);
}

void interaction::play_to(const sound_spec& sound, player_ref player) {
    if (effects_ && !sound.empty() && player.valid()) effects_->sound_play(sound, {.object = player}, true);
}

// The returned stack is what the eater's slot should hold afterwards; no value means nothing was
// eaten.
std::optional<item_stack> interaction::item_eat(int hp_change, std::string_view replace_with, item_stack stack,
                                                player_ref user, const pointed_thing& pointed) {
    if (stack.empty() || !user.valid()) return std::nullopt;
    // A hook that returns a stack has eaten it its own way.
    for (size_t i = 0; i < eat_hooks_.size(); ++i) {
        // Walking by index, with size() read on each pass, keeps the loop valid when a hook
        // registers another one and the vector's storage moves.
        if (auto result = handler(eat_hooks_[i])(hp_change, replace_with, stack, user, pointed)) return result;
    }
    if (const item_def* def = items_.find(stack.name)) play_to(def->sound_eat, user);
    user.set_hp(user.hp() + hp_change);
    stack.take(1);
    if (replace_with.empty()) return stack;
    item_stack leftover(items_.resolve(replace_with));
    // The leftover replaces the last item eaten, else it is handed out apart. From a stack of 3, 2
    // come back and the leftover goes to the inventory; from a stack of 1, the leftover itself
    // comes back.
    if (stack.empty()) return leftover;
    give_or_drop(user, leftover);
    return stack;
}

std::optional<item_stack> interaction::item_drop(item_stack stack, player_ref dropper, vec3 pos) {
    if (stack.empty()) return std::nullopt;
    vec3 at = pos;
    if (dropper.valid() && dropper.is_player()) at = dropper.pos_or(pos) + vec3{0, drop_height, 0};
    auto obj = objects_.add_item(at, stack);
    // Without an object nothing has left the hand: drop_wielded sees no value and returns before
    // it writes the slot. The empty stack at the end means that all of it was dropped.
    if (!obj) return std::nullopt;
    if (dropper.valid() && dropper.is_player()) {
        obj->set_velocity(dropper.look_dir() * drop_throw_speed + vec3{0, drop_lift_speed, 0});
    }
    return item_stack{};
}

void interaction::drop_wielded(player_ref player, int count) {
    if (!player.valid() || hand_is_dead(player)) return;
    item_stack wielded = player.wielded_item();
    if (wielded.empty()) return;
    item_stack dropping = wielded.take(count <= 0 ? wielded.count : count);
    const item_def* def = items_.find(dropping.name);
    vec3 at = player.pos_or({});
    std::optional<item_stack> left =
        def && def->on_drop ? handler(def->on_drop)(dropping, player, at) : item_drop(dropping, player, at);
    // What the handler hands back joins what stayed in the hand.
    if (!left) return;
    if (!left->empty()) {
        if (wielded.empty()) {
            wielded = *left;
        } else if (wielded.same_kind(*left)) {
            // With 10 held, 3 dropped and 1 handed back, 7 + 1 = 8 stay in hand.
            wielded.count += left->count;
        } else {
            give_or_drop(player, *left);
        }
    }
    // Until here only local copies have changed, so this write is what takes the items from the
    // hand.
    player.set_wielded_item(wielded);
}

void interaction::give_or_drop(player_ref player, const item_stack& s) {
    if (s.empty() || !player.valid()) return;
    item_stack left = player.inventory().add_item("main", s);
    // What the main list has no room for lands at the player's position, without the throw that
    // item_drop gives.
    if (!left.empty()) objects_.add_item(player.pos_or({}), left);
}

}  // namespace wh::engine
