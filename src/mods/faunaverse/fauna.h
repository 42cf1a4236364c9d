#pragma once
// What the creature files of the wild animal pack share: the row a creature is, the right-click
// handling sets, the predators prey flees, and the animation that every dying creature plays.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mods/faunaverse/faunaverse.h"
#include "mods/mobs/mob_def.h"
#include "platform/optional_packages.h"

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
std::vector<row> swimmers();
std::vector<row> shore_animals();
std::vector<row> ground_birds();
std::vector<row> fliers();
std::vector<row> grazers();
std::vector<row> foragers();
std::vector<row> predators();
std::vector<row> reptiles();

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

// An animation of a mesh, with its own speed where it has one.
struct pose {
    std::string_view name;
    std::optional<double> speed = {};
};
// The frame ranges of the pack's meshes: twenty frames a pose, in the order given, from
// frame 0 (0-20, 21-40, 41-60 ...); a one-frame stand is frame 0 alone. Every "die" plays as
// `die` over one frame's length, so that a dying creature spins for one second.
mob_animation poses(std::optional<double> speed_normal, std::initializer_list<pose> names,
                    bool one_frame_stand = false);
// The same one-second death on the mesh's first two frames.
mob_animation with_quick_die(mob_animation a);

// The waters swimmers move in: every base-game water, or all but flowing river water.
extern const std::vector<std::string> four_waters;
extern const std::vector<std::string> three_waters;
// What sea creatures follow and eat; the one item of this game is the framework's raw meat.
extern const std::vector<std::string> sea_bait;
// Worms, ants, termites and fish food, for small fish.
extern const std::vector<std::string> small_bait;
// The drops most creatures share: one raw meat (up to `max`), leather that only a player's
// kill gives (0 to 2), and the creature's corpse one time in seven.
drop_row meat(int max = 1);
drop_row leather();
drop_row corpse(std::string_view word);
// A bird's raw meat and a feather; feathers of minimum 0 fall only to a player's kill, 0 to 2.
std::vector<drop_row> bird_drops(int feathers_min = 1);
// Tilled soil the creature stands in (its own cell) turns back to dirt.
extern const std::vector<replace_rule> tramples_soil;

// A list and more names after it.
std::vector<std::string> plus(std::vector<std::string> list, std::initializer_list<std::string_view> more);

// A food of the pack: its eat value and its kind of food group ("food_meat_raw"), flammable
// 2; the image is "faunaverse_" + item word + ".png" unless one is given.
void food(faunaverse& pack, std::string_view name, std::string description, int eat, std::string_view kind,
          std::string image = {});

// A projectile of the pack: a sprite half a node wide that punches a player or a creature it
// meets for `fleshy` and ends at a wall, leaving nothing behind.
void projectile(faunaverse& pack, std::string_view name, std::string texture, double velocity, int fleshy);

// The hunger package's values for the pack's foods, once every food is registered.
void register_hunger(hunger_ng* hunger);

// The two files of goods that stand alone in the load order: the trophies and corpses, and
// the tundra shrubs with their decorations.
void register_trophies(faunaverse& pack);
void register_tundra_shrubs(faunaverse& pack);

}  // namespace wh::mods::fauna
