#pragma once
// Goods and ways that several creature packs share, written once: grazing, the dairy goods made
// from milk, and thrown eggs that may hatch a young creature.

#include <functional>
#include <string>
#include <string_view>

#include "platform/item.h"
#include "platform/math.h"
#include "platform/translate.h"

namespace wh::mods {

class mob;
class mobs;

// Grazing: every node a creature eats by its `replace_what` rows (each with its height offset)
// is a mouthful; at `mouthfuls` its milk or wool is back and the count starts again. `refill`
// brings it back; without one, `gotten` is cleared.
struct grazing {
    int mouthfuls = 8;
    std::function<void(mob&)> refill;
};
// The `on_replace` hook that grazes so; it always lets the node be eaten.
std::function<bool(mob&, node_pos, std::string_view, std::string_view)> graze(grazing how);

// The dairy goods of a milk animal: a bucket of milk, a glass of milk, butter, cheese and the
// cheese block, with their recipes; the block is made of this cheese alone, by name, and
// breaks back into nine. Names in the pack's namespace; the glass is shared.
struct dairy_labels {
    std::string bucket_milk = "Bucket of Milk", glass_milk = "Glass of Milk", butter = "Butter", cheese = "Cheese",
                cheeseblock = "Cheese Block";
};
struct dairy_def {
    std::string bucket_milk = "mobs:bucket_milk";
    std::string bucket_image = "mobs_bucket_milk.png";
    std::string glass_milk = "mobs:glass_milk";
    std::string butter = "mobs:butter", butter_image = "mobs_butter.png";
    std::string cheese = "mobs:cheese", cheese_image = "mobs_cheese.png";
    std::string cheeseblock = "mobs:cheeseblock", cheeseblock_tile = "mobs_cheeseblock.png";
    std::string salt = "farming:salt";  // "default:sapling" without farming
    bool shapeless = false;             // the glass, bucket and butter recipes
    int cheeseblock_group_crumbly = 0;  // 0: oddly_breakable_by_hand 3 instead
    dairy_labels labels;
    bool translated = true;  // labels go through S, or the framework's translator when S has no domain
    translator S;
};
void register_dairy_goods(mobs& fw, const dairy_def& def);

// A throwable egg: its projectile punches what it hits and, on a node, hatches a tamed young
// creature of the thrower's one time in `hatch_one_in`.
struct thrown_egg_def {
    std::string projectile;  // "mobs_animal:egg_entity"
    std::string hatches;     // "mobs_animal:chicken"
    int hatch_one_in = 10;
    std::string texture = "mobs_chicken_egg.png";
    double speed = 19, gravity = 9, drag = 3;
    int damage = 1;
    std::string sound = "default_place_node_hard";
    // Whom a hit is blamed on: the thrower while he is online, or the egg itself.
    bool blames_thrower_for_players = true, blames_thrower_for_creatures = false;
    // Where the young one comes out: the middle of the node above the node hit, or one node
    // above the egg where it stopped.
    bool hatches_above_egg = false;
    bool spares_thrower = true;  // never hits the one who threw it
    bool is_arrow = true;        // level 2 protection refuses its hits
};
// Registers the projectile and returns the use handler of the egg item.
item_use_fn register_thrown_egg(mobs& fw, const thrown_egg_def& def);

// The egg as a node: a small plant-like egg that lies where it is placed, is eaten or thrown
// with `on_use`, and is dug at once. The packs that lay eggs add their own placing.
item_def egg_node(std::string description, item_use_fn on_use);

}  // namespace wh::mods
