#pragma once
// What the creature files of the wild animal pack share: the row a creature is, the right-click
// handling sets, the predators prey flees, and the animation that every dying creature plays.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "mods/faunaverse/faunaverse.h"
#include "mods/mobs/mob_def.h"
#include "platform/hunger.h"

namespace wh::mods::fauna {

// One creature file: its creature row and the goods it registers after it (items, nodes,
// recipes, projectiles, decorations). The egg image and the spawn rule's name may be left out:
// "a" + creature word + ".png" and the creature's name. `armor` 100, `light_damage` 0 and a
// mesh visual are every creature's and need not be written.
struct row {
    creature_row creature;
    std::function<void(faunaverse&)> goods;
};

// Each group's table, in the order of its file.
std::vector<row> small_creatures();

// The load order of the pack's files: a creature word, or one of the three files of goods
// alone. Two things hang on it: the moose comes before the reindeer, whose old name is the
// moose's, and the hunger values come last.
extern const std::vector<std::string_view> load_order;

// Predators that prey runs from ("player": any player it can see other than its owner). The
// names of absent packages stay: they match nothing here.
extern const std::vector<std::string> predator_list;
// The same without "player".
std::vector<std::string> predators_without_player();

// The handling sets: feed and tame, protect, capture by hand, net and lasso.
std::vector<click_step> wild_handling();       // 4 feeds tame, no breeding; 5 / 50 / 80
std::vector<click_step> herd_handling();       // 8 feeds tame and breed; 0 / 5 / 50
std::vector<click_step> small_pet_handling();  // 8 feeds tame and breed; 30 / 50 / 80

// A "die" range: one frame a second, once, turning the body (the definition's `die_rotate`).
inline anim_range die(double start, double end) { return {start, end, 1, false}; }

// The hunger package's values for the pack's foods, once every food is registered.
void register_hunger(hunger_ng* hunger);

}  // namespace wh::mods::fauna
